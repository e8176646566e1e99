#pragma once

#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class RoundedImage;
}

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;
class ClothesProfile;
struct OwnedClothesUpdated;

/// One look's section of the details: its name over its clothes.
class CollectionDetailCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<CollectionDetailCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void OnUnregistered() override;

    Handle<Label> _headerTitle;
    Handle<CellContainer> _items;
};

/// A garment of a collection, greyed until it is owned. A tap tells where to get it.
class CollectionThumbCell : public BaseGameMenuCell
{
public:
    static void Describe(Type<CollectionThumbCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

protected:
    virtual void ShowOwnership(bool isOwned);

    std::shared_ptr<ClothesProfile> _item;

private:
    void OnUnregistered() override;
    void OnOwnedClothesUpdated(const OwnedClothesUpdated&) { RefreshOwnership(); }
    void RefreshOwnership();
    void OnClicked();

    Handle<AsyncSprite> _thumbnail;
    Handle<Node> _collectedBadge;
    Color _unownedTint{0.5f, 0.5f, 0.5f, 1};
};

/// The same on a card whose colours follow, with the garment's id in a debug build.
class CollectionDetailItemCell final : public CollectionThumbCell
{
public:
    static void Describe(Type<CollectionDetailItemCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;

private:
    void ShowOwnership(bool isOwned) override;

    Handle<RoundedImage> _background;
    Handle<Label> _debugIdLabel;
    Color _borderActiveColor{0.87f, 0.87f, 0.87f, 1};
    Color _borderInactiveColor{0.70f, 0.71f, 0.71f, 1};
    Color _backgroundActiveColor{0.91f, 0.92f, 0.92f, 1};
    Color _backgroundInactiveColor{0.73f, 0.74f, 0.74f, 1};
};

} // namespace Quorvel::Game
