/*
 * Sorts the candidates that the player does not own into three tiers by the value of their
 * category, then draws one number over all the lots. The lots lie in a row, high, mid, low and
 * then blanks, and the loop walks along it to find whose lot was drawn.
 */
#include "data/progression/PrizeDraw.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

struct Tier
{
    // Bounded so that a negative chance gives no lots and the lots of three tiers add up within an
    // int.
    explicit Tier(double chance) : Percent(std::clamp(100 * chance, 0.0, 1e6)) {}

    /// The lots of a tier with nothing left to win leave the draw, and do not turn into blanks.
    int Lots() const { return Items.empty() ? 0 : ToInt(Percent); }

    double Percent;
    ClothesList Items;
};

} // namespace

std::shared_ptr<ClothesProfile> DrawUnownedPrize(const GameSystemProvider& systems, const std::vector<int>& candidates,
                                                 const RewardItemChances& chances, int (*wholePercent)(double))
{
    const ParametersData& parameters = systems.GetParametersData();
    const int highAbove = parameters.TierValueThresholds.GetOrDefault("highTier");
    const int midAbove = parameters.TierValueThresholds.GetOrDefault("midTier");
    Tier high(chances.HighTier), mid(chances.MidTier), low(chances.LowTier);
    for (const auto& item : systems.GetProfileManager().GetProfiles<ClothesProfile>(candidates)) {
        const int value = parameters.DuelItemValueMapping.GetOrDefault(item->Category);
        if (!systems.GetGameState().Inventory().IsClothItemOwned(item->ProfileId))
            (value > highAbove ? high : value > midAbove ? mid : low).Items.push_back(item);
    }

    // An emptied tier still counts here. If wholePercent gives 25, 50 and 0, there are 25 blanks,
    // and they stay 25 when the high tier has run out and the draw shrinks from 100 lots to 75.
    const int blanks =
        std::max(0, 100 - wholePercent(high.Percent) - wholePercent(mid.Percent) - wholePercent(low.Percent));
    int drawn = Random::Range(0, high.Lots() + mid.Lots() + low.Lots() + blanks);
    for (const Tier* tier : {&high, &mid, &low}) {
        // A tier without items has no lots, so no element is asked of an empty list.
        if (drawn < tier->Lots())
            return CollectionUtility::RandomElement(tier->Items);
        drawn -= tier->Lots();
    }
    return nullptr;
}

} // namespace Quorvel::Game
