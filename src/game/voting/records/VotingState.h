#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/model/ModelBase.h"
#include "game/voting/records/VotingEventState.h"

namespace Quorvel::Game {

/// The runway's part of the save. Its maps are keyed by challenge id.
class VotingState : public ModelBase, public IMultiSerializable
{
public:
    static void Describe(Type<VotingState>& type);

    OrderedDictionary<int, std::shared_ptr<VotingEventState>> VotingSubmissions;
    /// The votes cast, only while a sequence of votes runs.
    OrderedDictionary<int, int> VotingProgress;
    /// Those whose reward has been collected.
    std::vector<int> FinishedVotingChallenges;
    int MiniVotingSubmissions = 0;
    /// When the player last took part. The server keeps this up.
    OrderedDictionary<int, int> ParticipatedChallenges;
    std::vector<std::shared_ptr<FinishedVotingEventState>> BestFinishedSubmissions;
    /// 0 for never.
    double LastTicketBoostStart = 0;
    /// The time of the participation whose result the player has seen.
    OrderedDictionary<int, int> AcknowledgedLeaderboards;
    /// Outfit uuids by the time they were entered. The server keeps this up.
    OrderedDictionary<int, OrderedDictionary<int, std::string>> AppliedOutfits;

    QUORVEL_PROPERTY(int, RunwaySubmissions, _runwaySubmissions);
    QUORVEL_PROPERTY(bool, ExtraTicketActive, _extraTicketActive);

    void IncrementMiniVotingSubmissions() { ++MiniVotingSubmissions; }
    void IncrementRunwaySubmissions() { AddToRunwaySubmissions(1); }
    void AddToRunwaySubmissions(int amount);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
