/*
 * Fills the panel of an open theme set: its themes in two columns and, below them, a preview of
 * the set that follows. Initialize builds it all, and the two event handlers then refresh what
 * progress can change without building the columns again. Themes are numbered in one sequence
 * across both columns, and ItemAt and CellAt rely on the way SetupColumns deals them out. The next
 * set has an index of its own, NextSetIndex, outside that sequence.
 */
#include "game/duels/screens/ThemeSetDetailsBlock.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelThemeCell.h"
#include "game/duels/screens/ThemeSetCell.h"
#include "game/home/records/LevelEvents.h"
#include "game/voting/records/VotingEvents.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/scroll/ScrollRectWrapper.h"

namespace Quorvel::Game {

void ThemeSetDetailsBlock::Describe(Type<ThemeSetDetailsBlock>& type)
{
    using Block = ThemeSetDetailsBlock;
    type.Base<ExpandingPanel>()
        .Field("titleLabel", &Block::_titleLabel)
        .Field("setDescriptionLabel", &Block::_setDescriptionLabel)
        .Field("trophyCountLabel", &Block::_trophyCountLabel)
        .Field("trophyImage", &Block::_trophyImage)
        .Field("contentScrollRect", &Block::_contentScrollRect)
        .Field("leftColumnContainer", &Block::_leftColumnContainer)
        .Field("rightColumnContainer", &Block::_rightColumnContainer)
        .Field("nextSetArea", &Block::_nextSetArea)
        .Field("nextSetCell", &Block::_nextSetCell)
        .Field("nextSetThumbnail", &Block::_nextSetThumbnail)
        .Field("goToSetListButton", &Block::_goToSetListButton)
        .Method("OnGoToSetsClicked", &Block::OnGoToSetsClicked)
        .Event("OnReturnToThemeSetListTriggered", &Block::OnReturnToThemeSetListTriggered);
}

void ThemeSetDetailsBlock::Initialize(BaseMenuView* view, const CellData& data)
{
    ExpandingPanel::Initialize(view, data);
    _profile = data.TryAs<std::shared_ptr<ThemeSetProfile>>().value_or(nullptr);
    if (!_profile)
        return;
    // The scroll is stopped before it is moved to the top, or leftover momentum could carry the
    // content away again.
    _contentScrollRect->StopMovement();
    _contentScrollRect->Content()->SetAnchoredPosition({0, 0});
    SetLabel(_titleLabel, _profile->Name);
    SetLabel(_setDescriptionLabel, _profile->Description);
    SetupTrophies();
    SetupColumns();
    SetupNextSet();

    UnsubscribeFromAllGameEvents();
    SubscribeToGameEvent(&ThemeSetDetailsBlock::OnStatusIncreased);
    SubscribeToGameEvent(&ThemeSetDetailsBlock::OnVotingResultsAcknowledged);
}

std::string ThemeSetDetailsBlock::CoverAddress() const
{
    // Needs a profile, so it can't be called for a block without data.
    return _profile->CoverAddress();
}

void ThemeSetDetailsBlock::SetupTrophies()
{
    const int trophies = Systems().GetDuelController().GetThemeSetProgress(*_profile);
    SetLabel(_trophyCountLabel, Format("{0}/{1}", trophies, _profile->Themes.size()));
    _trophyImage->SetColor(trophies > 0 ? CareerColors::TrophyWon : CareerColors::TrophyMissing);
}

// The first theme stands on the right, beside the description.
void ThemeSetDetailsBlock::SetupColumns()
{
    std::vector<CellData> left, right;
    _themes.clear();
    // The size of _themes is the index of the theme at hand, so it must be read before the theme
    // is added. Five themes put 0, 2 and 4 on the right and 1 and 3 on the left.
    for (const auto& theme : Systems().GetProfileManager().GetProfiles<DuelThemeProfile>(_profile->Themes)) {
        (_themes.size() % 2 == 0 ? right : left).emplace_back(theme);
        _themes.emplace_back(theme);
    }
    _leftColumnContainer->Initialize(BaseView());
    _rightColumnContainer->Initialize(BaseView());
    _leftColumnContainer->UpdateList(left);
    _rightColumnContainer->UpdateList(right);
}

void ThemeSetDetailsBlock::SetupNextSet()
{
    const DuelController::ThemeSets sets = Systems().GetDuelController().GetOrderedThemeSets(true);
    const auto own = std::ranges::find(sets, _profile->ProfileId, &ThemeSetProfile::ProfileId);
    // The last set is 1 away from the end, and a set that isn't in the list gives 0, so neither
    // has a next one. In a list of four, the third is 2 away and is followed by own[1].
    const bool hasNext = sets.end() - own > 1;
    _nextSetArea->SetActive(hasNext);
    if (!hasNext)
        return;
    const std::shared_ptr<ThemeSetProfile>& next = own[1];
    _nextSetCell->InitializeAndRegister(BaseView(), next);
    // Comes after the initialization because it runs the cell's Setup again, which reads the
    // profile.
    _nextSetCell->SetupAsNextSetPreview();
    _nextSetThumbnail->FadeTo(next->CoverAddress());
    // The way back to the list is offered while the next set is still locked.
    _goToSetListButton->SetActive(!next->Requirements.IsSatisfied(Systems()));
}

void ThemeSetDetailsBlock::RefreshDuelThemeCells()
{
    DuelThemeCell::RefreshAll(*_leftColumnContainer);
    DuelThemeCell::RefreshAll(*_rightColumnContainer);
}

void ThemeSetDetailsBlock::OnStatusIncreased(const StatusUpRewardCollected&)
{
    RefreshDuelThemeCells();
    // The next set's requirements may now be met. The trophy count is left alone, as only the
    // voting handler refreshes it.
    SetupNextSet();
}

void ThemeSetDetailsBlock::OnVotingResultsAcknowledged(const VotingChallengeResultsAcknowledged& event)
{
    if (std::ranges::count(_profile->Themes, event.ThemeId) == 0)
        return;
    // A mini vote ends its theme, which may unlock the next theme or set.
    SetupTrophies();
    RefreshDuelThemeCells();
    SetupNextSet();
}

CellData ThemeSetDetailsBlock::ItemAt(int index) const
{
    // An index outside the themes gives empty data.
    return index >= 0 && index < Count() ? _themes[index] : CellData();
}

BaseMenuCell* ThemeSetDetailsBlock::CellAt(int index) const
{
    // Tested before the check for negatives, so NextSetIndex works whatever its sign. The area is
    // hidden when no set follows, and its cell then counts as absent.
    if (index == NextSetIndex)
        return _nextSetArea->ActiveSelf() ? _nextSetCell.Get() : nullptr;
    if (index < 0)
        return nullptr;
    // Undoes the dealing in SetupColumns: theme 3 is odd, so it is on the left, at 3 / 2 = 1, the
    // second cell there.
    return (index % 2 == 0 ? _rightColumnContainer : _leftColumnContainer)->CellAt(index / 2);
}

int ThemeSetDetailsBlock::GetIndexOf(const CellData& item) const
{
    // Only the type is checked, so any theme set passed in is taken for the next one.
    return item.Is<std::shared_ptr<ThemeSetProfile>>() ? NextSetIndex : ExpandingPanel::GetIndexOf(item);
}

} // namespace Quorvel::Game
