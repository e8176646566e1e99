/*
 * Keeps the career's progress, the recent results and the opponents that wait for each challenge.
 * Progress passes through one field list for saving and loading, while the opponent queues live in
 * memory only. Callers look at the front opponent and remove it in a separate step.
 */
#include "game/duels/records/DuelState.h"

#include "core/codec/Codec.h"
#include "core/log/GameLog.h"
#include "game/duels/records/Duel.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void DuelState::Describe(Type<DuelState>& type)
{
    type.Base<ModelBase>().Property("Stars", &DuelState::Stars).Property("DuelsWon", &DuelState::DuelsWon);
}

void DuelState::UpdateRecentDuels(bool didWin, int size)
{
    // With a size of 3, the list 1, 0, 1 becomes 0, 1, 1 after a win. The test for empty keeps
    // erase off an empty list when the size is 0 or less.
    if (!RecentDuelOutcomes.empty() && std::ssize(RecentDuelOutcomes) >= size)
        RecentDuelOutcomes.erase(RecentDuelOutcomes.begin());
    RecentDuelOutcomes.push_back(didWin ? 1 : 0);
}

void DuelState::AddOpponentForChallenge(int challengeId, std::shared_ptr<DuelOpponentState> opponent)
{
    _availableOpponents[challengeId].push_back(std::move(opponent));
}

std::shared_ptr<DuelOpponentState> DuelState::GetOpponentForChallenge(int challengeId) const
{
    // The check comes first because at() throws for an unknown challenge and front() needs a queue
    // that isn't empty.
    return IsOpponentAvailable(challengeId) ? _availableOpponents.at(challengeId).front() : nullptr;
}

bool DuelState::IsOpponentAvailable(int challengeId) const
{
    const auto queue = _availableOpponents.find(challengeId);
    // A queue that has run out stays in the map, so finding the challenge is not enough.
    return queue != _availableOpponents.end() && !queue->second.empty();
}

void DuelState::RemoveOpponentForChallenge(int challengeId)
{
    if (IsOpponentAvailable(challengeId))
        _availableOpponents.at(challengeId).pop_front();
}

void DuelState::ListFields(auto&& fields, auto& self)
{
    fields("finishedThemeSets", self.FinishedThemeSetIds);
    fields("finishedThemes", self.FinishedThemesIds);
    fields("subthemesProgress", self.SubThemesProgress);
    fields("stars", self._stars);
    fields("recentDuelOutcomes", self.RecentDuelOutcomes);
    fields("coinsCollected", self.CoinsCollected);
    fields("gemsCollected", self.GemsCollected);
}

void DuelState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
    // Older saves kept the duel in progress; it is read for them and no longer written.
    coder.LeaveOut("activeDuel");
}

bool DuelState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);

    // Cleared first, so that loading over an older state leaves no stale duel when the save has
    // none or its player look is missing.
    ActiveDuel = nullptr;
    if (const auto duel = coder.GetOr<std::shared_ptr<Duel>>("activeDuel"); duel && duel->PlayerLook) {
        if (duel->Opponent->OpponentLook())
            ActiveDuel = duel;
        else
            GameLog::Warning("The saved duel is dropped: its opponent has no look.");
    }
    return true;
}

} // namespace Quorvel::Game
