/*
 * Builds and scrolls the list of days, and hosts the flights of collected rewards. Rows are copies
 * of a template kept in _cells, where the position equals the day index, so CreateCells must run
 * before anything addresses a day. Taps, flights and the end of the unlock animation leave through
 * signals, which keeps the view free of game state apart from its count of rewards in the air.
 */
#include "game/home/daily/screens/RewardsPageMenuView.h"

#include "game/home/daily/screens/DailyRewardFlight.h"
#include "game/home/daily/screens/DailyRewardsLinkerCell.h"
#include "game/home/daily/screens/DailyRewardsThumbCell.h"
#include "host/base/Type.h"
#include "host/ui/ScrollView.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

constexpr int RowsInView = 4;

} // namespace

void RewardsPageMenuView::Describe(Type<RewardsPageMenuView>& type)
{
    using Self = RewardsPageMenuView;
    type.Base<BaseMenuView>()
        .Field("scrollArea", &Self::_scrollArea)
        .Field("templateCell", &Self::_templateCell)
        .Field("templateFlight", &Self::_templateFlight)
        .Field("tapToCollectLabel", &Self::_tapToCollectLabel)
        .Field("premiumButton", &Self::_premiumButton)
        .Field("premiumActiveLabel", &Self::_premiumActiveLabel)
        .Method("OnHelpClicked", &Self::OnHelpClicked)
        .Method("OnBuySubscriptionClicked", &Self::OnBuySubscriptionClicked)
        .Event("OnUnlockAnimationFinishedTriggered", &Self::OnUnlockAnimationFinishedTriggered)
        .Event("OnOpenHelpTriggered", &Self::OnOpenHelpTriggered)
        .Event("OnBuySubscriptionTriggered", &Self::OnBuySubscriptionTriggered)
        .Event("OnFlyingChangedTriggered", &Self::OnFlyingChangedTriggered);
}

// Appends without clearing, so a second call would add rows after the existing ones. Each copy is
// initialized before it is activated.
void RewardsPageMenuView::CreateCells(int days)
{
    for (int index = 0; index < days; ++index) {
        auto* cell = SceneObjectUtility::CreateCopy(*_templateCell, _scrollArea->Content(), false);
        cell->Initialize(*this, index);
        cell->GetNode().SetActive(true);
        _cells.emplace_back(cell);
    }
}

void RewardsPageMenuView::RefreshCell(int index, const DailyRewardInfo& free, const DailyRewardInfo& premium)
{
    _cells.at(index)->Refresh(free, premium);
}

bool RewardsPageMenuView::CanAnyRewardBeCollected() const
{
    return std::ranges::any_of(_cells, [](const auto& cell) { return cell->CanBeCollected(); });
}

void RewardsPageMenuView::RefreshTapToCollectLabel()
{
    _tapToCollectLabel->SetActive(CanAnyRewardBeCollected());
}

void RewardsPageMenuView::SetPremiumUnlocked(bool unlocked)
{
    _premiumButton->SetActive(!unlocked);
    _premiumActiveLabel->SetActive(unlocked);
}

void RewardsPageMenuView::GoToPanel(int index)
{
    // Puts the day before index on top, held within the list. With 10 rows, index 5 gives row 4,
    // index 9 gives min(8, 6) = 6, and index 0 gives 0. The outer max also covers lists shorter
    // than four rows.
    const int topRow = std::max(std::min(index - 1, static_cast<int>(_cells.size()) - RowsInView), 0);
    Node& list = *_scrollArea->Content();
    // Stops a scroll still in motion from carrying the list away from its new position.
    _scrollArea->StopMovement();
    list.SetAnchoredPosition(
        {list.AnchoredPosition().x, _templateCell->GetNode().Size().y * static_cast<float>(topRow)});
}

// An index past the last day is ignored, so a cell can pass its own index plus one without
// checking.
void RewardsPageMenuView::UpdateTimer(int index, bool premium)
{
    if (index < std::ssize(_cells))
        _cells[index]->ToggleTimer(premium);
}

// The rows above the last one in view follow it upwards, one after another.
void RewardsPageMenuView::AnimateUnlock()
{
    constexpr float FirstDelay = 0.5f, Stagger = 0.1f, Duration = 1.5f;

    int lastVisible = 0;
    for (int day = 0; day < std::ssize(_cells); ++day)
        if (_cells[day]->FreeCell->IsVisible())
            lastVisible = day;
    for (int day = 0; day < std::ssize(_cells); ++day) {
        // If row 5 is the last visible, row 4 starts at 0.6 s and row 0 at 1.0 s. Row 5 and those
        // below start at once.
        const float delay = day < lastVisible ? FirstDelay + static_cast<float>(lastVisible - day) * Stagger : 0;
        Invoke({_cells[day].Get(), &DailyRewardsLinkerCell::AnimateUnlock}, delay);
    }
    Invoke({this, [this] { OnUnlockAnimationFinishedTriggered(); }}, Duration);
}

// Two overlapping rewards count 1, 2, 1, 0, so the signal stays true until the second one has
// landed. A missing call with false would keep it true.
void RewardsPageMenuView::ToggleAnimationOverlay(bool on)
{
    _rewardsInFlight += on ? 1 : -1;
    OnFlyingChangedTriggered(_rewardsInFlight > 0);
}

// Each flight gets its own copy beside the template, so several can overlap. It is moved before
// being activated, so it never shows at the template's place.
DailyRewardFlight& RewardsPageMenuView::CreateFlight(Vec2 worldPosition) const
{
    auto& flight = *SceneObjectUtility::CreateCopy(*_templateFlight, _templateFlight->GetNode().Parent(), false);
    flight.GetNode().SetWorldPosition(worldPosition);
    flight.GetNode().SetActive(true);
    return flight;
}

} // namespace Quorvel::Game
