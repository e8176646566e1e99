/*
 * Makes up the server's answers to four voting requests from the local game state and profiles.
 * Handle picks the builder by request type and passes its result to the event's callback before it
 * returns; for other types it does not even generate the request. Lists go out as JSON text inside
 * the payload, as in "outfits" and "rankedThemes".
 */
#include "net/OfflineController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/codec/JSONEncoder.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingState.h"
#include "net/WorkerRequestData.h"

#include <fmt/format.h>

namespace Quorvel::Game {

namespace {

// Carries the request's own Identifier, which ties the answer to its request.
WorkerResponse Answer(const Request& request, ResponseType type, const PayloadMap& data)
{
    return {type, request.Identifier, StatusType::OK, data};
}

} // namespace

void OfflineController::Handle(const WorkerRequestData& event) const
{
    switch (event.GetRequestType()) {
    case RequestType::VotingRequestPair:
        return event.ResponseCallback(AnswerPair(event.GenerateRequest()));
    case RequestType::VotingSubmitOutfit:
        return event.ResponseCallback(AnswerSubmission(event.GenerateRequest()));
    case RequestType::VotingGetScore:
        return event.ResponseCallback(AnswerScore(event.GenerateRequest()));
    case RequestType::VotingGetEvents:
        return event.ResponseCallback(AnswerEvents(event.GenerateRequest()));
    default:
        return;
    }
}

WorkerResponse OfflineController::AnswerPair(const Request& request) const
{
    return Answer(request, ResponseType::VotingReceivedPair,
                  {{"profileId", request.Data.At("profileId")}, {"outfits", R"({"list": []})"}});
}

WorkerResponse OfflineController::AnswerSubmission(const Request& request) const
{
    const std::string& look = request.Data.Get<std::string>("look");
    // Cut to 32 bits and signed, so the id may be negative. Equal looks give equal ids within one
    // run; std::hash promises nothing across runs.
    const auto lookHash = static_cast<std::int32_t>(std::hash<std::string>{}(look));
    const PlayerState& player = _systems->GetGameState().Player();
    // The player's present amounts, with nothing deducted or added for the submission.
    const PayloadMap resources{{"coins", player.Coins()},
                               {"gems", player.Gems()},
                               {"stamina", player.Stamina()},
                               {"tickets", player.Tickets()}};
    return Answer(request, ResponseType::VotingReceivedSubmittedOutfit,
                  {{"themeId", request.Data.At("profileId")},
                   {"outfitUuid", std::to_string(lookHash)},
                   {"look", look},
                   {"resources", resources}});
}

WorkerResponse OfflineController::AnswerScore(const Request& request) const
{
    const GameState& state = _systems->GetGameState();
    // Get<int> throws PayloadError when profileId is missing or not exactly an int.
    const auto submission = state.Voting().VotingSubmissions.GetOrDefault(request.Data.Get<int>("profileId"));
    // Prefers the look submitted under this id, then the player's last submitted one; with
    // neither, the answer carries an empty JSON object.
    const auto worn = submission && submission->Look ? submission->Look : state.Player().LastSubmittedPlayerLook();
    const std::string look = worn ? JSONEncoder::ToJsonString(*worn) : "{}";
    // The outcome is fixed: five votes each way, and a score of 0.5.
    return Answer(request, ResponseType::VotingReceivedScore,
                  {{"finished", 1},
                   {"score", 0.5},
                   {"profileId", request.Data.At("profileId")},
                   {"look", look},
                   {"votesFor", 5},
                   {"votesAgainst", 5}});
}

WorkerResponse OfflineController::AnswerEvents(const Request& request) const
{
    std::vector<std::string> quotedIds;
    for (const auto& challenge : _systems->GetProfileManager().GetAllProfiles<VotingChallengeProfile>())
        quotedIds.push_back(fmt::format("\"{}\"", challenge->ProfileId));
    // Ids 3 and 7 give ["3","7"], and no profiles give [].
    return Answer(request, ResponseType::VotingReceivedEvents,
                  {{"rankedThemes", fmt::format("[{}]", fmt::join(quotedIds, ","))}});
}

} // namespace Quorvel::Game
