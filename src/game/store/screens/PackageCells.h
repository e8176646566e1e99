#pragma once

#include "game/store/records/InAppProfile.h"
#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class Gradient;
}

namespace Quorvel::Game {

class AsyncSprite;

/// One package with its buy button. A file may leave out any label.
class PackageCell : public BaseGameMenuCell
{
public:
    using Packages = std::vector<std::shared_ptr<InAppProfile>>;

    static void Describe(Type<PackageCell>& type);
    /// Gives each cell the last package of the kind whose position is the cell's index, and hides a cell that has none.
    static void FillShelf(BaseMenuView& view, const std::vector<Handle<PackageCell>>& cells, const Packages& packages,
                          InAppType kind);

    void Initialize(BaseMenuView* view, const CellData& data) final;

    Signal<const std::shared_ptr<InAppProfile>&> OnBuyTriggered;

protected:
    virtual void Show(const InAppProfile& package) = 0;
    virtual std::string BadgeText(const std::string& packageType) const { return packageType; }

    Handle<Label> _valueLabel;
    Handle<Label> _priceLabel;
    Handle<AsyncSprite> _rewardPicture;

private:
    void OnBuyClicked();

    Handle<Label> _nameLabel;
    Handle<Label> _bonusLabel;
    Handle<Label> _badgeLabel;
    Handle<Node> _badgeGroup;
};

/// A row of the store: gems for money, or coins for gems.
class InAppMenuCell final : public PackageCell
{
public:
    static void Describe(Type<InAppMenuCell>& type);

private:
    void Show(const InAppProfile& package) override;
    std::string BadgeText(const std::string& packageType) const override;

    Handle<Gradient> _badgeGradient;
    Handle<AsyncSprite> _background;
    Handle<AsyncSprite> _rewardIcon;
    Handle<Node> _gemPriceGroup;
    Handle<Label> _gemPriceLabel;
};

/// Only the name and the price in dollars.
class InAppCell final : public PackageCell
{
public:
    static void Describe(Type<InAppCell>& type);

private:
    void Show(const InAppProfile& package) override;
};

/// A card of the popups that sell stamina, tickets or gacha coins for gems.
class ResourceStoreCell final : public PackageCell
{
public:
    static void Describe(Type<ResourceStoreCell>& type);

private:
    void Show(const InAppProfile& package) override;
};

} // namespace Quorvel::Game
