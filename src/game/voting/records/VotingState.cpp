#include "game/voting/records/VotingState.h"

#include "core/codec/Codec.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void VotingState::Describe(Type<VotingState>& type)
{
    type.Base<ModelBase>()
        .Property("RunwaySubmissions", &VotingState::RunwaySubmissions)
        .Property("ExtraTicketActive", &VotingState::ExtraTicketActive);
}

void VotingState::AddToRunwaySubmissions(int amount)
{
    SetRunwaySubmissions(SaturatingAdd(_runwaySubmissions, amount));
}

void VotingState::Encode(IEncoder& coder) const
{
    coder.Add("votingSubmissions", VotingSubmissions.Values());
    coder.Add("votingProgress", VotingProgress);
    coder.Add("finishedChallenges", FinishedVotingChallenges);
    coder.Add("miniVotingSubmissions", MiniVotingSubmissions);
    coder.Add("runwaySubmissions", _runwaySubmissions);
    coder.Add("participatedEvents", ParticipatedChallenges);
    coder.Add("bestFinishedSubmissions", BestFinishedSubmissions);
    coder.Add("lastTicketBoostStart", LastTicketBoostStart);
    coder.Add("acknowledgedVotingLeaderboards", AcknowledgedLeaderboards);
    coder.Add("extraTicketActive", _extraTicketActive);
    coder.Add("appliedOutfits", AppliedOutfits);
}

bool VotingState::Decode(IDecoder& coder)
{
    VotingSubmissions.Clear();
    for (const auto& submission : coder.GetOr<std::vector<std::shared_ptr<VotingEventState>>>("votingSubmissions"))
        VotingSubmissions.SetValue(submission->ChallengeId, submission);
    coder.Get("votingProgress", VotingProgress);
    coder.Get("finishedChallenges", FinishedVotingChallenges);
    coder.Get("miniVotingSubmissions", MiniVotingSubmissions);
    coder.Get("runwaySubmissions", _runwaySubmissions);
    coder.Get("participatedEvents", ParticipatedChallenges);
    coder.Get("bestFinishedSubmissions", BestFinishedSubmissions);
    coder.Get("lastTicketBoostStart", LastTicketBoostStart);
    coder.Get("acknowledgedVotingLeaderboards", AcknowledgedLeaderboards);
    coder.Get("extraTicketActive", _extraTicketActive);
    coder.Get("appliedOutfits", AppliedOutfits);
    return true;
}

} // namespace Quorvel::Game
