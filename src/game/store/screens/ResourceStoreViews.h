/*
 * Declares the views behind the resource popups. The base hands the packages it is bound to on to
 * its cells and passes a close click on as a signal. The stamina view keeps the last values it
 * received, so that a change in one of them can redraw the whole display.
 */
#pragma once

#include "game/store/screens/PackageCells.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class Image;
}

namespace Quorvel::Game {

class AdBanner;

/// Up to three packages side by side, of the kind that its file names.
class ResourceStoreView : public BaseMenuView
{
public:
    static void Describe(Type<ResourceStoreView>& type);

    Signal<> OnCloseButtonClickedTriggered;

private:
    void SetPackages(const PackageCell::Packages& packages) { PackageCell::FillShelf(*this, _cells, packages, _kind); }
    void OnCloseButtonClicked() { OnCloseButtonClickedTriggered(); }

    InAppType _kind = InAppType::Undefined;
    // The order matters, since a cell's index decides which package position it shows.
    std::vector<Handle<PackageCell>> _cells;
};

// Has no code of its own; what it sells depends on the kind field it inherits.
class InAppMenuTicketsView final : public ResourceStoreView
{
};

class InAppMenuGachaView final : public ResourceStoreView
{
};

/// Adds the player's stamina, the countdown to its next point and a video.
class InAppMenuStaminaView final : public ResourceStoreView
{
public:
    static void Describe(Type<InAppMenuStaminaView>& type);

    Signal<> OnAdButtonClickedTriggered;

private:
    void SetStamina(int stamina);
    void SetMaxStamina(int maxStamina);
    void SetRemainingTime(std::int64_t seconds);
    void SetAdAvailable(bool available);
    void SetAdRewardAmount(int amount);
    void OnAdButtonClicked() { OnAdButtonClickedTriggered(); }

    void CountDown();
    void Refresh();

    Handle<Label> _amountLabel;
    Handle<Label> _countdownLabel;
    Handle<Image> _fillBar;
    Handle<Label> _fillText;
    Handle<Node> _fillPicture;
    Handle<AdBanner> _adBanner;
    int _stamina = 0;
    int _maxStamina = 0;
    // In seconds and never negative, as both SetRemainingTime and CountDown clamp it.
    std::int64_t _remainingTime = 0;
};

} // namespace Quorvel::Game
