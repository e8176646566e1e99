#include "net/OfflineController.h"

#include "net/WorkerRequestData.h"

#include <fmt/format.h>

namespace Quorvel::Game {

namespace {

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
    const auto lookHash = static_cast<std::int32_t>(std::hash<std::string>{}(look));
    PayloadMap resources;
    // TODO: PlayerState: fill `resources` with the player's "coins", "gems", "stamina" and "tickets", as ints.
    return Answer(request, ResponseType::VotingReceivedSubmittedOutfit,
                  {{"themeId", request.Data.At("profileId")},
                   {"outfitUuid", std::to_string(lookHash)},
                   {"look", look},
                   {"resources", resources}});
}

WorkerResponse OfflineController::AnswerScore(const Request& request) const
{
    std::string look = "{}";
    // TODO: VotingState: `look` is the compact JSON of this challenge's submission, else of LastSubmittedPlayerLook.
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
    // TODO: VotingChallengeProfile: add the id of each, in the database's order and in double quotes, to `quotedIds`.
    return Answer(request, ResponseType::VotingReceivedEvents,
                  {{"rankedThemes", fmt::format("[{}]", fmt::join(quotedIds, ","))}});
}

} // namespace Quorvel::Game
