#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "core/model/ModelBase.h"

#include <deque>
#include <unordered_map>

namespace Quorvel::Game {

class Duel;
class DuelOpponentState;

/// The career's part of the save.
class DuelState : public ModelBase, public IMultiSerializable
{
public:
    static void Describe(Type<DuelState>& type);

    /// Both in order of completion.
    std::vector<int> FinishedThemeSetIds;
    std::vector<int> FinishedThemesIds;
    /// By subtheme: the duels won, plus 1 for a finished mini vote.
    OrderedDictionary<int, int> SubThemesProgress;
    /// The subthemes that have paid their one-time coins, and gems.
    std::vector<int> CoinsCollected;
    std::vector<int> GemsCollected;
    /// 1 for a win and 0 for a loss, oldest first.
    std::vector<int> RecentDuelOutcomes;
    /// Never written: only the server's copy of the save holds one.
    std::shared_ptr<Duel> ActiveDuel;

    /// One for each finished theme.
    QUORVEL_PROPERTY(int, Stars, _stars);
    /// Not saved. The duel controller keeps it up to date, for those who want to follow it.
    QUORVEL_PROPERTY(int, DuelsWon, _duelsWon);

    void IncrementStars() { SetStars(_stars + 1); }
    /// Drops at most one old entry, so a list that is longer than `size` keeps its length.
    void UpdateRecentDuels(bool didWin, int size);

    /// Opponents wait in a queue for each challenge. They are not saved.
    void AddOpponentForChallenge(int challengeId, std::shared_ptr<DuelOpponentState> opponent);
    std::shared_ptr<DuelOpponentState> GetOpponentForChallenge(int challengeId) const;
    bool IsOpponentAvailable(int challengeId) const;
    void RemoveOpponentForChallenge(int challengeId);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    std::unordered_map<int, std::deque<std::shared_ptr<DuelOpponentState>>> _availableOpponents;
};

} // namespace Quorvel::Game
