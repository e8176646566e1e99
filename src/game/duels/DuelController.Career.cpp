/*
 * Tracks progress through subthemes, themes and theme sets, and pays out when a set is finished. A
 * won duel or an ended mini vote raises the count of its subtheme, and CompleteIfFinished carries
 * the result up to the theme and then to its set. Completion is derived from those counts and from
 * lists of finished ids, so what was once recorded stays complete. UpdateThemeSets rebuilds the
 * cached order of the sets and announces the ones that are no longer locked.
 */
#include "game/duels/DuelController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/progression/ProgressUtility.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/SetCompletePopup.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

/// -1 when the list lacks it.
int IndexOf(const std::vector<int>& ids, int id)
{
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

bool Lists(const std::vector<int>& ids, int id)
{
    return IndexOf(ids, id) >= 0;
}

int CountIf(const std::vector<int>& ids, auto condition)
{
    return static_cast<int>(std::ranges::count_if(ids, condition));
}

} // namespace

int DuelController::GetCompletedChallengesInSubtheme(int subthemeId) const
{
    return State().SubThemesProgress.GetOrDefault(subthemeId);
}

void DuelController::IncrementSubthemeProgress(int subthemeId)
{
    ++State().SubThemesProgress[subthemeId];
    RefreshDuelsWon();
}

bool DuelController::IsSubthemeCompleted(const DuelSubthemeProfile& subtheme) const
{
    // A voting challenge counts as one more step: three challenges and a vote need a count of 4,
    // three challenges alone need 3. Replays keep raising the count, so the test below is for at
    // least that many. With no challenges and no vote, zero steps are needed and the subtheme is
    // complete at once.
    const auto steps = std::ssize(subtheme.Challenges) + (subtheme.VotingChallengeId != 0 ? 1 : 0);
    return GetCompletedChallengesInSubtheme(subtheme.ProfileId) >= steps;
}

bool DuelController::IsSubthemeCompleted(int subthemeId) const
{
    const auto subtheme = Profiles().GetProfile<DuelSubthemeProfile>(subthemeId);
    return subtheme && IsSubthemeCompleted(*subtheme);
}

bool DuelController::IsThemeCompleted(const DuelThemeProfile& theme) const
{
    // The recorded id comes first, so a finished theme stays finished even if its profile gains
    // subthemes later. An empty theme counts as complete, since 0 equals 0.
    return Lists(State().FinishedThemesIds, theme.ProfileId) ||
           GetCompletedSubthemes(theme) == std::ssize(theme.Subthemes);
}

bool DuelController::IsThemeCompleted(int themeId) const
{
    const auto theme = Profiles().GetProfile<DuelThemeProfile>(themeId);
    return theme && IsThemeCompleted(*theme);
}

bool DuelController::IsSetComplete(const ThemeSetProfile& set) const
{
    return Lists(State().FinishedThemeSetIds, set.ProfileId) || GetThemeSetProgress(set) == std::ssize(set.Themes);
}

void DuelController::CompleteTheme(int themeId)
{
    // Winning a replay in a finished theme leads here again, so the recorded id is what limits the
    // star to one per theme.
    if (Lists(State().FinishedThemesIds, themeId))
        return;
    State().FinishedThemesIds.push_back(themeId);
    State().IncrementStars();
}

void DuelController::CompleteThemeSet(const ThemeSetProfile& set)
{
    // Later wins in a finished set reach this point too; without the check each would pay the
    // reward again.
    if (Lists(State().FinishedThemeSetIds, set.ProfileId))
        return;
    // Recorded and paid together, since the game may be closed before the popup has its turn.
    State().FinishedThemeSetIds.push_back(set.ProfileId);
    GiveSetCompletedReward(set);
    _systems.GetUI().GetMenuManager().OpenMenu<SetCompletePopup>()->Setup(set, set.Reward.Gems, GameResource::Gems);
}

void DuelController::GiveSetCompletedReward(const ThemeSetProfile& set)
{
    _systems.GetGameState().Give(set.Reward);
}

void DuelController::ActiveDuelWon()
{
    const Duel& duel = ActiveDuel();
    // Raised before the test below, so the win that completes the subtheme is already counted.
    IncrementSubthemeProgress(duel.Subtheme->ProfileId);
    if (IsSubthemeCompleted(*duel.Subtheme))
        CompleteIfFinished(*duel.Theme);
}

void DuelController::VotingEnded(const VotingChallengeProfile& votingChallenge)
{
    std::shared_ptr<DuelSubthemeProfile> subtheme;
    std::shared_ptr<DuelThemeProfile> theme;
    if (ProfileUtility::IsMiniVoting(_systems.GetProfileLinker(), votingChallenge.ProfileId, subtheme, theme)) {
        IncrementSubthemeProgress(subtheme->ProfileId);
        // The theme pointer is checked separately, so the subtheme's progress counts even when no
        // theme was found for it.
        if (theme)
            CompleteIfFinished(*theme);
    }
    // Runs after any vote, mini or not, and after the progress above, so the new order takes that
    // progress into account.
    UpdateThemeSets();
}

void DuelController::CompleteIfFinished(const DuelThemeProfile& theme)
{
    if (!IsThemeCompleted(theme))
        return;
    CompleteTheme(theme.ProfileId);
    if (const auto set = GetContainingSet(theme); set && IsSetComplete(*set))
        CompleteThemeSet(*set);
}

int DuelController::GetCompletedSubthemes(const DuelThemeProfile& theme) const
{
    return CountIf(theme.Subthemes, [this](int id) { return IsSubthemeCompleted(id); });
}

float DuelController::GetThemeProgressNormalized(int themeId) const
{
    const auto theme = Profiles().GetProfile<DuelThemeProfile>(themeId);
    // An unknown theme reads as no progress, and the check for an empty list prevents a division
    // by zero. Otherwise 2 completed subthemes of 4 give 0.5.
    if (!theme || theme->Subthemes.empty())
        return 0;
    return static_cast<float>(GetCompletedSubthemes(*theme)) / static_cast<float>(theme->Subthemes.size());
}

int DuelController::GetThemeSetProgress(const ThemeSetProfile& set) const
{
    return CountIf(set.Themes, [this](int id) { return IsThemeCompleted(id); });
}

DuelController::CollectionProgress DuelController::GetThemeCollectionProgress(const DuelThemeProfile& theme) const
{
    const InventoryState& inventory = _systems.GetGameState().Inventory();
    CollectionProgress progress;
    for (const auto& subtheme : Profiles().GetProfiles<DuelSubthemeProfile>(theme.Subthemes)) {
        // Each subtheme is counted on its own, so an item listed in two collections adds two to
        // Total and, if owned, two to Owned.
        progress.Owned += CountIf(subtheme->Collection, [&](int id) { return inventory.IsClothItemOwned(id); });
        progress.Total += static_cast<int>(subtheme->Collection.size());
    }
    return progress;
}

int DuelController::GetNumberOfItemsInThemeCollection(const DuelThemeProfile& theme) const
{
    return GetThemeCollectionProgress(theme).Total;
}

int DuelController::GetNumberOfOwnedItemsInThemeCollection(const DuelThemeProfile& theme) const
{
    return GetThemeCollectionProgress(theme).Owned;
}

DuelController::CollectionProgress DuelController::GetThemeSetCollectionProgress(const ThemeSetProfile& set) const
{
    CollectionProgress sum;
    for (const auto& theme : Profiles().GetProfiles<DuelThemeProfile>(set.Themes)) {
        const CollectionProgress progress = GetThemeCollectionProgress(*theme);
        sum.Owned += progress.Owned;
        sum.Total += progress.Total;
    }
    return sum;
}

bool DuelController::IsCollectionInSubthemeFinished(const DuelSubthemeProfile& subtheme) const
{
    const InventoryState& inventory = _systems.GetGameState().Inventory();
    // An empty collection counts as finished, because all_of is true for an empty range.
    return std::ranges::all_of(subtheme.Collection, [&](int id) { return inventory.IsClothItemOwned(id); });
}

bool DuelController::AreResourcesCollected(int subthemeId) const
{
    // PayOnce adds a subtheme to each list when it first pays that resource, so this holds only
    // after both coins and gems have been paid.
    return Lists(State().CoinsCollected, subthemeId) && Lists(State().GemsCollected, subthemeId);
}

int DuelController::GetNumberOfDuelsWon() const
{
    return ProgressUtility::GetNumberOfDuelsWon(_systems);
}

int DuelController::GetNumberOfMiniVoteResults() const
{
    return ProgressUtility::GetNumberOfMiniVoteResults(_systems);
}

void DuelController::RefreshDuelsWon()
{
    State().SetDuelsWon(GetNumberOfDuelsWon());
}

bool DuelController::IsSubthemeUnlocked(const DuelThemeProfile& theme, const DuelSubthemeProfile& subtheme) const
{
    const int index = IndexOf(theme.Subthemes, subtheme.ProfileId);
    // The first subtheme is open from the start, and each later one needs the one before it
    // completed. A subtheme that the theme does not list has index -1 and stays locked.
    return index == 0 || (index > 0 && IsSubthemeCompleted(theme.Subthemes[index - 1]));
}

std::shared_ptr<DuelChallengeProfile> DuelController::GetChallengeInSubtheme(const DuelSubthemeProfile& subtheme) const
{
    return subtheme.Challenges.empty() ? nullptr : Profiles().GetProfile<DuelChallengeProfile>(subtheme.Challenges[0]);
}

int DuelController::GetIDOfNextSubthemeForTheme(const DuelThemeProfile& theme) const
{
    if (theme.Subthemes.empty())
        return 0;
    // The number of completed subthemes serves as the index of the next one: with 2 of 5
    // completed, it is Subthemes[2]. That relies on them being completed in list order, as
    // IsSubthemeUnlocked demands. The index stays in range, because an unfinished theme has fewer
    // completed subthemes than it lists.
    if (!IsThemeCompleted(theme))
        return theme.Subthemes[GetCompletedSubthemes(theme)];

    const int lastPlayed = GamePrefs::GetInt(GamePrefsParameter::LastPlayedSubthemeForTheme(theme.ProfileId));
    // A finished theme goes round in a circle. With three subthemes and the last one played, (2 +
    // 1) % 3 leads back to index 0. An id that is not in the list has index -1, which also gives
    // 0.
    return theme.Subthemes[(IndexOf(theme.Subthemes, lastPlayed) + 1) % std::ssize(theme.Subthemes)];
}

int DuelController::GetIDOfNextSubthemeForTheme(int themeId) const
{
    const auto theme = Profiles().GetProfile<DuelThemeProfile>(themeId);
    return theme ? GetIDOfNextSubthemeForTheme(*theme) : 0;
}

std::shared_ptr<ThemeSetProfile> DuelController::GetContainingSet(const DuelThemeProfile& theme) const
{
    return ProfileUtility::GetSetForTheme(_systems.GetProfileLinker(), theme.ProfileId);
}

DuelController::ThemeSets DuelController::GetOrderedThemeSets(bool updateOrdering)
{
    if (updateOrdering)
        UpdateThemeSets();
    return _orderedThemeSets;
}

DuelController::ThemeSets DuelController::GetUnlockedThemeSets()
{
    // The order is built only if none is cached, and the filter works on a copy, so the cache
    // keeps its locked sets. Requirements are checked anew on each call, whatever the cached order
    // says.
    ThemeSets sets = GetOrderedThemeSets(_orderedThemeSets.empty());
    std::erase_if(sets, [this](const auto& set) { return !set->Requirements.IsSatisfied(_systems); });
    return sets;
}

std::shared_ptr<ThemeSetProfile> DuelController::GetDefaultSet()
{
    for (const auto& set : GetUnlockedThemeSets())
        if (!IsSetComplete(*set))
            return set;
    // Reached when no unlocked set is left to finish. The front of the order is then a complete
    // set if there is one, and otherwise a locked set.
    return _orderedThemeSets.empty() ? nullptr : _orderedThemeSets.front();
}

void DuelController::UpdateThemeSets()
{
    ThemeSets sets = Profiles().GetAllProfilesForRegion<ThemeSetProfile>(Region::Universal);
    // Sorting by id first and then using stable partitions keeps each group in id order: complete
    // sets, then unlocked ones, then locked ones. If 1 is locked, 2 complete and 3 unlocked, the
    // result is 2, 3, 1. The second partition touches only the sets that are not complete, so a
    // complete set never counts as locked.
    std::ranges::stable_sort(sets, {}, [](const auto& set) { return set->ProfileId; });
    const auto open = std::ranges::stable_partition(sets, [this](const auto& set) { return IsSetComplete(*set); });
    const auto locked = std::ranges::stable_partition(
        open, [this](const auto& set) { return set->Requirements.IsSatisfied(_systems); });

    // The ids are copied out here because the range of locked sets refers to the vector that is
    // moved away below.
    std::vector<int> lockedIds;
    for (const auto& set : locked)
        lockedIds.push_back(set->ProfileId);
    _orderedThemeSets = std::move(sets);
    // The exchange stores the new ids and passes on the previous ones. It gets a copy of
    // lockedIds, since the second argument still reads them.
    CheckNewlyUnlockedThemeSets(std::exchange(_lockedThemeSetIds, lockedIds), lockedIds);
}

void DuelController::CheckNewlyUnlockedThemeSets(const std::vector<int>& oldLocked, const std::vector<int>& newLocked)
{
    // Only sets that were locked at the previous update can be announced. With 4 and 5 locked
    // before and only 5 now, set 4 and its themes are reported; with an empty old list nothing is.
    for (const auto& set : Profiles().GetProfiles<ThemeSetProfile>(oldLocked)) {
        if (Lists(newLocked, set->ProfileId))
            continue;
        EventQueue::CallEvent(ThemeSetUnlockedEvent(this, CareerPosition::Of(_systems, *set)));
        for (const auto& theme : Profiles().GetProfiles<DuelThemeProfile>(set->Themes))
            ReportThemeUnlocked(*theme, *set);
    }
}

void DuelController::CheckIfThemeGotUnlocked(const DuelThemeProfile& theme, bool locked, const ThemeSetProfile& set)
{
    // Reports only the change from locked to open. The erase succeeds only if an earlier call saw
    // the theme locked, so a theme that is open from the start stays silent, and repeated calls do
    // not report it again.
    if (locked)
        _lockedThemeIds.insert(theme.ProfileId);
    else if (_lockedThemeIds.erase(theme.ProfileId) > 0)
        ReportThemeUnlocked(theme, set);
}

void DuelController::ReportThemeUnlocked(const DuelThemeProfile& theme, const ThemeSetProfile& set) const
{
    // A theme without subthemes is reported with subtheme id 0.
    const int firstSubtheme = theme.Subthemes.empty() ? 0 : theme.Subthemes.front();
    EventQueue::CallEvent(ThemeUnlockedEvent(this, CareerPosition::Of(_systems, set, theme, firstSubtheme)));
}

} // namespace Quorvel::Game
