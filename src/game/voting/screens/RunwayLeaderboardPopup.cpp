/*
 * Runs the leaderboard popup: it prepares the list, tracks the selected entry and answers the
 * view's requests. Setup must come before the view loads, because OnViewLoaded picks the first
 * selection from the list that Setup stored. A tapped entry that is incomplete is shown at once
 * while its remaining data is requested; the reply arrives as an event and replaces the entry in
 * both list and selection. Closing the popup ends the event subscription.
 */
#include "game/voting/screens/RunwayLeaderboardPopup.h"

#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/records/StatusProfile.h"
#include "game/home/social/PlayerProfileData.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/voting/VotingController.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/screens/RunwayLeaderboardPlacementCell.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

namespace {

constexpr int PlacesListed = 100;

} // namespace

void RunwayLeaderboardPopup::Describe(Type<RunwayLeaderboardPopup>& type)
{
    using Self = RunwayLeaderboardPopup;
    type.Base<BaseGameMenu>()
        .Attribute(ControlsCell<RunwayLeaderboardPlacementCell>())
        .Property("Challenge", &Self::Challenge)
        .Property("PlayerList", &Self::PlayerList)
        .Property("PlayerName", &Self::PlayerName)
        .Property("SelectedPlayerData", &Self::SelectedPlayerData)
        .Property("IsFetching", &Self::IsFetching)
        .Method("SelectEntry", &Self::SelectEntry)
        .Method("GetStatusName", &Self::GetStatusName)
        .Method("GetLookRender", &Self::GetLookRender)
        .Method("VisitPlayer", &Self::VisitPlayer)
        .Method("TapClose", &Self::TapClose);
}

void RunwayLeaderboardPopup::Setup(int challengeId, Leaderboard data, std::string openLocation)
{
    _challengeId = challengeId;
    _openLocation = std::move(openLocation);
    SetChallenge(Profiles().GetProfile<VotingChallengeProfile>(challengeId));
    SetPlayerName(Systems().Username());

    const Entry own = FindEntryOf(data, _playerName);
    // The player counts as having applied only with a rank of 1 or more and clothes on her avatar
    // look; otherwise her entry is neither moved nor selected at the start.
    _didPlayerApply = own && own->Rank >= 1 && own->AvatarLook && !own->AvatarLook->Clothes.empty();
    // Rank 100 stays where it is, while rank 101 or 250 moves to index 0. Erasing first keeps the
    // entry from being listed twice, and own holds its own reference, so the entry survives the
    // erase.
    if (_didPlayerApply && own->Rank > PlacesListed) {
        std::erase(data, own);
        data.insert(data.begin(), own);
    }
    SetPlayerList(std::move(data));
}

void RunwayLeaderboardPopup::Setup(const LeaderboardMenuInfo& info)
{
    Setup(info.ChallengeId, info.Data, info.OpenLocation);
}

void RunwayLeaderboardPopup::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    // Returning here leaves the selection null and skips the subscription, so OnFullDataReceived
    // can rely on there being a selected entry.
    if (_playerList.empty())
        return VotingLog.W("A leaderboard popup was opened without any entries!");
    EventQueue::Subscribe(this, &RunwayLeaderboardPopup::OnFullDataReceived);
    // This goes straight to Select, so the opening selection sends no request for further data.
    Select(_didPlayerApply ? FindEntryOf(_playerList, _playerName) : _playerList.front());
}

void RunwayLeaderboardPopup::OnClose()
{
    EventQueue::UnsubscribeAll(this);
}

void RunwayLeaderboardPopup::SelectEntry(int index)
{
    // The index is a position in _playerList, not a rank: with the player moved to the front,
    // index 1 is the entry ranked first. An index out of range throws.
    const Entry entry = _playerList.at(index);
    // The server hears of the request for the rest before it hears that the entry was shown.
    if (!entry->IsComplete()) {
        // The flag goes up before the request, so a reply that came at once would still find it
        // set and clear it afterwards.
        SetIsFetching(true);
        Systems().GetVotingController().GetVotingLeaderboardUserFullData(entry->Name, entry->Uuid, _challengeId);
    }
    Select(entry);
}

// Publishes the selection to the view and reports it to the voting controller with the location
// that opened the popup.
void RunwayLeaderboardPopup::Select(const Entry& entry)
{
    SetSelectedPlayerData(entry);
    Systems().GetVotingController().LeaderboardEntryShown(_challengeId, entry->Rank, entry->PlayerName, _openLocation);
}

void RunwayLeaderboardPopup::OnFullDataReceived(const VotingLeaderboardUserFullDataReceivedEvent& event)
{
    SetIsFetching(false);
    const Entry& completed = event.LeaderboardEntry;
    // The completed entry is a different object from the selected one, so the two are matched by
    // rank and account name. A reply for another entry changes neither list nor selection.
    if (completed->Rank != _selectedPlayerData->Rank || completed->Name != _selectedPlayerData->Name)
        return;
    Leaderboard entries = _playerList;
    std::ranges::replace(entries, _selectedPlayerData, completed);
    // The list and the selection must end up with the same new object, because the rows and the
    // view's scrolling find the selected entry by pointer.
    SetPlayerList(std::move(entries));
    SetSelectedPlayerData(completed);
}

std::string RunwayLeaderboardPopup::GetStatusName(int status) const
{
    const auto ladder = ProfileUtility::GetStarStatus(Profiles());
    // The status is an index into the levels: with five levels, 0 to 4 give a name, while -1, 5 or
    // a missing ladder give an empty string.
    return ladder && status >= 0 && status < std::ssize(ladder->Levels) ? ladder->Levels[status].Name : std::string();
}

void RunwayLeaderboardPopup::GetLookRender(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                                           Action<CharacterRenderController&> callback)
{
    Systems().GetCharacterCache().GetRenderedLook(std::move(look), scope, std::move(callback));
}

void RunwayLeaderboardPopup::VisitPlayer()
{
    if (_selectedPlayerData->Name == _playerName)
        return VotingLog.W("Attempting to visit self. Cancelling..");
    const Entry entry = _selectedPlayerData->IsValid() ? _selectedPlayerData : _playerList.front();
    if (!entry->IsValid())
        return VotingLog.W("Selected player data is invalid.");
    if (entry->Version.empty())
        return VotingLog.W("Selected player version is invalid or empty.");
    if (!ProfileMenu::CheckVersionForVisit(Systems(), entry->Version))
        return;

    // The change of page closes this popup.
    const auto keepAlive = Shared(this);
    // The members passed to SetupBackToLeaderboardButton are read after Visit returns, when the
    // popup may already be closed; keepAlive is what keeps them valid until then.
    ProfileMenu::Visit(Systems(), PlayerProfileData::CreateFromLeaderboardData(Systems(), *entry, _challenge),
                       entry->Uuid)
        .SetupBackToLeaderboardButton(_challengeId, _playerList, _openLocation);
}

// Only the player's own closing counts as having seen her result: a change of page does not.
void RunwayLeaderboardPopup::TapClose()
{
    VotingController& voting = Systems().GetVotingController();
    // The raw pointer is null if the player has no entry; otherwise the list keeps the entry alive
    // during the call.
    voting.LeaderboardResultsAcknowledged(_challengeId, FindEntryOf(_playerList, _playerName).get());
    voting.LeaderboardResultsClosed(_challengeId);
    Close();
}

} // namespace Quorvel::Game
