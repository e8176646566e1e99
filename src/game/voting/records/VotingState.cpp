/*
 * Saves and loads the voting state and lets the count of runway submissions grow. Encode and
 * Decode run the same ListFields with a writer or a reader, so a field added there is both saved
 * and loaded under one name. VotingSubmissions is handled apart in both, because its saved shape
 * differs from the one in memory.
 */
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
    // Saturates, so a large amount stops at the limit of int instead of wrapping round.
    SetRunwaySubmissions(SaturatingAdd(_runwaySubmissions, amount));
}

void VotingState::ListFields(auto&& fields, auto& self)
{
    fields("votingProgress", self.VotingProgress);
    fields("finishedChallenges", self.FinishedVotingChallenges);
    fields("miniVotingSubmissions", self.MiniVotingSubmissions);
    fields("runwaySubmissions", self._runwaySubmissions);
    fields("participatedEvents", self.ParticipatedChallenges);
    fields("bestFinishedSubmissions", self.BestFinishedSubmissions);
    fields("lastTicketBoostStart", self.LastTicketBoostStart);
    fields("acknowledgedVotingLeaderboards", self.AcknowledgedLeaderboards);
    fields("extraTicketActive", self._extraTicketActive);
    fields("appliedOutfits", self.AppliedOutfits);
}

void VotingState::Encode(IEncoder& coder) const
{
    // Kept by challenge, and written as a list.
    coder.Add("votingSubmissions", VotingSubmissions.Values());
    ListFields(FieldWriter(coder), *this);
}

bool VotingState::Decode(IDecoder& coder)
{
    // Emptied first, or submissions from an earlier decode could stay beside the new ones.
    VotingSubmissions.Clear();
    // The saved list has no keys of its own, so each entry goes back under its ChallengeId.
    for (const auto& submission : coder.GetOr<std::vector<std::shared_ptr<VotingEventState>>>("votingSubmissions"))
        VotingSubmissions.SetValue(submission->ChallengeId, submission);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
