#pragma once

#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class ScrollView;
}

namespace Quorvel::Game {

class DailyRewardFlight;
class DailyRewardsLinkerCell;
struct DailyRewardInfo;

/// The calendar's rows, and the layer above them through which collected rewards fly.
class RewardsPageMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<RewardsPageMenuView>& type);

    void CreateCells(int days);
    void RefreshCell(int index, const DailyRewardInfo& free, const DailyRewardInfo& premium);
    void RefreshTapToCollectLabel();
    void SetPremiumUnlocked(bool unlocked);
    /// Keeps the day before it in view. Any index will do.
    void GoToPanel(int index);
    /// Starts the countdown on that day's cell, if there is such a day.
    void UpdateTimer(int index, bool premium);
    void AnimateUnlock();

    /// Calls come in pairs, and those of several rewards may overlap.
    void ToggleAnimationOverlay(bool on);
    DailyRewardFlight& CreateFlight(Vec2 worldPosition) const;

    Signal<> OnUnlockAnimationFinishedTriggered;
    Signal<> OnOpenHelpTriggered;
    Signal<> OnBuySubscriptionTriggered;
    /// The first reward has taken off, or the last has landed.
    Signal<bool> OnFlyingChangedTriggered;

private:
    bool CanAnyRewardBeCollected() const;
    void OnHelpClicked() { OnOpenHelpTriggered(); }
    void OnBuySubscriptionClicked() { OnBuySubscriptionTriggered(); }

    Handle<ScrollView> _scrollArea;
    Handle<DailyRewardsLinkerCell> _templateCell;
    Handle<DailyRewardFlight> _templateFlight;
    Handle<Node> _tapToCollectLabel;
    Handle<Node> _premiumButton;
    Handle<Node> _premiumActiveLabel;
    std::vector<Handle<DailyRewardsLinkerCell>> _cells;
    int _rewardsInFlight = 0;
};

} // namespace Quorvel::Game
