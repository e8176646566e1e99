/*
 * Keeps the voting pairs of each challenge in a list of their own and finds the next unvoted one
 * by scanning from the front. An unknown challenge reads as an empty list.
 */
#include "game/voting/ContestCache.h"

#include <algorithm>

namespace Quorvel::Game {

void ContestCache::Add(VotingResult pair)
{
    // The challenge id is read here, before the next line moves the pair away.
    Pairs& pairs = _pairs[pair.FirstPlayer.ChallengeId];
    pairs.push_back(std::make_shared<VotingResult>(std::move(pair)));
}

void ContestCache::RemoveVoted(int challengeId)
{
    // Later pairs move down, so an index from GetNextForEvent does not hold past this call.
    std::erase_if(_pairs[challengeId], std::mem_fn(&VotingResult::IsVoted));
}

int ContestCache::GetRemainingUnvotedCount(int challengeId) const
{
    return static_cast<int>(std::ranges::count(PairsOf(challengeId), false, &VotingResult::IsVoted));
}

std::shared_ptr<VotingResult> ContestCache::GetNextForEvent(int challengeId, int& pairIndex) const
{
    const Pairs& pairs = PairsOf(challengeId);
    const auto next = std::ranges::find(pairs, false, &VotingResult::IsVoted);
    pairIndex = next == pairs.end() ? -1 : static_cast<int>(next - pairs.begin());
    return next == pairs.end() ? nullptr : *next;
}

bool ContestCache::TryGetPairForEvent(int challengeId, int pairIndex, std::shared_ptr<VotingResult>& pair) const
{
    const Pairs& pairs = PairsOf(challengeId);
    pair = pairIndex >= 0 && pairIndex < std::ssize(pairs) ? pairs[pairIndex] : nullptr;
    return pair != nullptr;
}

const ContestCache::Pairs& ContestCache::PairsOf(int challengeId) const
{
    // Static, so that the returned reference stays valid after the call.
    static const Pairs none;
    const auto found = _pairs.find(challengeId);
    return found == _pairs.end() ? none : found->second;
}

} // namespace Quorvel::Game
