/*
 * Keeps the current tab, subpages and chosen ids of the home page, and tells listeners when they
 * move. A step first writes the place, then goes through an id setter where an id changes, which
 * makes Update look up the matching profiles, and last calls MarkDirty. Setters used alone refresh
 * the profiles but announce nothing. Lookups need Fill to have supplied the profile manager.
 */
#include "game/home/records/MainMenuState.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<MainMenuState>({0.17f, 0.75f, 1.0f});

} // namespace

void MainMenuState::Describe(Type<MainMenuState>& type)
{
    // The name must match the one that MarkDirty passes to SetProperty.
    type.Base<ModelBase>().Property("IsDirty", &MainMenuState::IsDirty);
}

void MainMenuState::OpenTab(MainMenuTab newTab)
{
    // Switching tabs drops open details back to the theme list, with theme and subtheme cleared
    // and the set kept. Opening the current tab again leaves the details open.
    if (newTab != Tab() && ThemeTabSubpage() == MainMenuSubpage::ThemeDetails)
        LeaveThemeDetails();
    _place.Tab = newTab;
    MarkDirty("OpenTab");
    EventQueue::CallEvent(ThemeMenuTabSwitched(this, newTab));
}

void MainMenuState::PrepareThemeList(int themeSetId)
{
    _place.ThemeTabSubpage = MainMenuSubpage::ThemeList;
    // A list chosen now replaces the one remembered for ReturnToThemeList.
    _cachedSetProfile = nullptr;
    SetSetId(themeSetId);
    MarkDirty("PrepareThemeList");
}

void MainMenuState::OpenThemeList(int themeSetId)
{
    _place.Tab = MainMenuTab::Themes;
    PrepareThemeList(themeSetId);
}

void MainMenuState::OpenThemeSetList()
{
    // This must come before SetSetId(0), whose Update replaces the set's profile.
    _cachedSetProfile = _place.Set;
    _place.Tab = MainMenuTab::Themes;
    _place.ThemeTabSubpage = MainMenuSubpage::ThemeSetList;
    _place.ThemeId = 0;
    SetSetId(0);
    MarkDirty("OpenThemeSetList");
}

bool MainMenuState::ReturnToThemeList()
{
    if (!_cachedSetProfile)
        return false;
    // The id is passed by value, so it outlives the cached pointer that PrepareThemeList clears.
    OpenThemeList(_cachedSetProfile->ProfileId);
    return true;
}

void MainMenuState::OpenThemeDetails(int setId, int themeId, int subthemeId)
{
    _place.Tab = MainMenuTab::Themes;
    _place.ThemeTabSubpage = MainMenuSubpage::ThemeDetails;
    // Set and theme are written directly, so that the one Update in SetSubthemeId looks up all the
    // ids together.
    _place.SetId = setId;
    _place.ThemeId = themeId;
    SetSubthemeId(subthemeId);
    MarkDirty("OpenThemeDetails");
}

void MainMenuState::CloseThemeDetails()
{
    _place.Tab = MainMenuTab::Themes;
    LeaveThemeDetails();
    MarkDirty("CloseThemeDetails");
}

void MainMenuState::LeaveThemeDetails()
{
    _place.ThemeTabSubpage = MainMenuSubpage::ThemeList;
    _place.ThemeId = 0;
    SetSubthemeId(0);
}

void MainMenuState::ChangeSubthemeDetails(int subthemeId)
{
    SetSubthemeId(subthemeId);
    MarkDirty("ChangeSubthemeDetails");
}

void MainMenuState::OpenVotingOnTier(int tierId)
{
    _place.Tab = MainMenuTab::Voting;
    _place.VotingTabSubpage = MainMenuSubpage::Voting;
    SetTierId(tierId);
    MarkDirty("OpenVotingOnTier");
}

void MainMenuState::DeselectVotingTier(bool forceDeselect)
{
    // The tier is cleared either way; unforced, the listeners are not told, so the page is not
    // made to refresh.
    SetTierId(0);
    if (forceDeselect)
        MarkDirty("DeselectVotingTier");
}

void MainMenuState::ReopenLeaderboard(LeaderboardMenuInfo leaderboardMenuInfo)
{
    // The info stays until ClearReopenLeaderboard. Info whose Data is empty counts as no request
    // to reopen.
    _reopenLeaderboardData = std::move(leaderboardMenuInfo);
    _place.Tab = MainMenuTab::Voting;
    _place.VotingTabSubpage = MainMenuSubpage::Voting;
    MarkDirty("ReopenLeaderboard");
}

void MainMenuState::ResetThemeData()
{
    _place.SetId = 0;
    _place.ThemeId = 0;
    SetSubthemeId(0);
    // The pointers are cleared after SetSubthemeId, because its Update assigns them again.
    _place.Set = nullptr;
    _place.Theme = nullptr;
    _place.Subtheme = nullptr;
    _place.Tier = nullptr;
}

void MainMenuState::Fill(ProfileManager& profileManager)
{
    // Ids set before this point are resolved now by Update.
    _profileManager = &profileManager;
    Update();
}

void MainMenuState::SetSetId(int id)
{
    _place.SetId = id;
    Update();
}

void MainMenuState::SetThemeId(int id)
{
    _place.ThemeId = id;
    Update();
}

void MainMenuState::SetSubthemeId(int id)
{
    _place.SubthemeId = id;
    Update();
}

void MainMenuState::SetTierId(int id)
{
    _place.TierId = id;
    Update();
}

MainMenuSubpage MainMenuState::GetSubpageForTab(MainMenuTab tab) const
{
    return tab == MainMenuTab::Voting ? VotingTabSubpage() : ThemeTabSubpage();
}

// Only the id that the subpage is built on is checked: the theme for details, the set for a list.
// It tests the range alone, so a valid id may still have no profile; IsFilled tells that.
bool MainMenuState::IsValid() const
{
    if (CurrentSubpage() == MainMenuSubpage::ThemeDetails)
        return ProfileManager::GetProfileIdRange<DuelThemeProfile>().Contains(ThemeId());
    if (CurrentSubpage() == MainMenuSubpage::ThemeList)
        return ProfileManager::GetProfileIdRange<ThemeSetProfile>().Contains(SetId());
    return true;
}

bool MainMenuState::IsFilled() const
{
    return (SetId() == 0 || _place.Set) && (ThemeId() == 0 || _place.Theme);
}

std::shared_ptr<MainMenuState> MainMenuState::Clone() const
{
    auto copy = std::make_shared<MainMenuState>();
    // The copy has no profile manager, so changing an id on it leaves the old profiles in place
    // until it is filled.
    copy->_place = _place;
    return copy;
}

void MainMenuState::Update()
{
    if (!_profileManager)
        return;
    _place.Set = _profileManager->GetProfile<ThemeSetProfile>(SetId());
    _place.Theme = _profileManager->GetProfile<DuelThemeProfile>(ThemeId());
    _place.Subtheme = _profileManager->GetProfile<DuelSubthemeProfile>(SubthemeId());
    _place.Tier = _profileManager->GetProfile<VotingTierProfile>(TierId());
    // Each id setter ends here and overwrites the flag, so SetForceSubtheme lasts only if called
    // after the last of them.
    _forceSubtheme = _place.Subtheme != nullptr;
    _stateInfoCache = {
        {"tab", EnumName(Tab())},
        {"themeSubpage", EnumName(ThemeTabSubpage())},
        {"votingSubpage", EnumName(VotingTabSubpage())},
        {"setId", ToText(SetId())},
        {"themeId", ToText(ThemeId())},
        {"subthemeId", ToText(SubthemeId())},
        {"tierId", ToText(TierId())},
    };
}

void MainMenuState::MarkDirty(std::string_view context)
{
    PrintState(context);
    // A step taken while the flag is up is not announced again, which keeps the view from reloading inside itself.
    SetProperty(_isDirty, true, "IsDirty");
    // The flag falls before the signal, so a step taken by a StateChanged listener is announced in
    // full.
    _isDirty = false;
    _isInitialized = true;
    StateChanged(*this);
}

std::string MainMenuState::ToString() const
{
    return JSONEncoder::ToJsonString(*this);
}

void MainMenuState::PrintState(std::string_view context) const
{
    Logger.D("{0}: {1}", context, ToString());
}

void MainMenuState::Encode(IEncoder& coder) const
{
    coder.Add("tab", Tab());
    coder.Add("themeSubpage", ThemeTabSubpage());
    coder.Add("votingSubpage", VotingTabSubpage());
    coder.Add("setId", SetId());
    coder.Add("themeId", ThemeId());
    coder.Add("subthemeId", SubthemeId());
    coder.Add("forceSubtheme", ForceSubtheme());
    coder.Add("tierId", TierId());
}

bool MainMenuState::Decode(IDecoder& coder)
{
    coder.Get("tab", _place.Tab, MainMenuTab::Themes);
    coder.Get("themeSubpage", _place.ThemeTabSubpage, MainMenuSubpage::ThemeSetList);
    coder.Get("votingSubpage", _place.VotingTabSubpage, MainMenuSubpage::ThemeSetList);
    coder.Get("setId", _place.SetId);
    coder.Get("themeId", _place.ThemeId);
    coder.Get("subthemeId", _place.SubthemeId);
    coder.Get("tierId", _place.TierId);
    // The flag "forceSubtheme" is written by Encode but not read above: Update derives it from the
    // subtheme it finds.
    Update();
    return IsValid();
}

} // namespace Quorvel::Game
