/*
 * Checks the balance of the shipped duels by solving them with a simple shopper and stylist.
 * StagesOf lists a set's duels in order, WorthFor values each garment for one duel, BestLook
 * builds an outfit from those values, and BestBargain picks the next purchase. The first test
 * plays the career on one running game, so coins and clothes carry over from duel to duel and the
 * order of the sets matters. The second plays nothing and compares off-tag outfits with the bots.
 * Chance is switched off in SetUp and added back as a worst-case margin through Luck.
 */
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

// One playable step of a set. Challenge is not null, since StagesOf leaves out a subtheme for
// which the controller has none.
struct Stage
{
    std::shared_ptr<DuelThemeProfile> Theme;
    std::shared_ptr<DuelSubthemeProfile> Subtheme;
    std::shared_ptr<DuelChallengeProfile> Challenge;
};

/// The shipped career under the game's own scoring, prices and rewards.
class CareerBalanceTest : public RunningGameTest
{
protected:
    /// What each garment adds to an outfit's total, by id.
    using Worth = std::map<int, double>;

    void SetUp() override
    {
        RunningGameTest::SetUp();
        // With the range at zero a look scores the same each time, so totals can be compared and
        // added. The shipped value is kept because Luck still needs it.
        _luckPerRound = std::exchange(Systems().GetParametersData().DuelRandomRange, 0);
    }

    static DuelController& Duels() { return Systems().GetDuelController(); }
    static ProfileManager& Profiles() { return Systems().GetProfileManager(); }
    static ClothesList Wardrobe() { return ProfileUtility::GetAllClothes(Profiles()); }

    static std::vector<Stage> StagesOf(const ThemeSetProfile& set)
    {
        std::vector<Stage> stages;
        for (const auto& theme : Profiles().GetProfiles<DuelThemeProfile>(set.Themes))
            for (const auto& subtheme : Profiles().GetProfiles<DuelSubthemeProfile>(theme->Subthemes))
                if (const auto challenge = Duels().GetChallengeInSubtheme(*subtheme))
                    stages.push_back({theme, subtheme, challenge});
        return stages;
    }

    /// The most by which chance can shift a duel.
    int Luck(const DuelChallengeProfile& challenge) const
    {
        // Each tag makes one round. A range of 5 with two primary tags and one secondary tag gives
        // 5 * 3 = 15.
        return _luckPerRound * static_cast<int>(challenge.PrimaryTags.size() + challenge.SecondaryTags.size());
    }

    static Duel Scored(const PlayerLook& look, const DuelChallengeProfile& challenge)
    {
        // The look is scored in the player's seat against an empty one, which is why a bot's
        // result is also read from the User totals.
        Duel duel;
        duel.Outcome = Duels().GetFullOutcome(look, PlayerLook(), challenge);
        return duel;
    }

    /// The weakest first.
    static std::vector<int> BotTotals(const DuelChallengeProfile& challenge)
    {
        // A bot that lists the challenge must have a look, as it is dereferenced here. Callers
        // take front() or back(), so at least one bot must list the challenge.
        std::vector<int> totals;
        for (const auto& bot : Profiles().GetAllProfiles<DuelBotProfile>())
            if (std::ranges::count(bot->Challenges, challenge.ProfileId) > 0)
                totals.push_back(Scored(*bot->Look, challenge).UserTotalPoints());
        std::ranges::sort(totals);
        return totals;
    }

    static Worth WorthFor(const DuelChallengeProfile& challenge)
    {
        // Each garment is scored alone. The table holds the whole wardrobe, so Total can use at()
        // for any garment from it, and it is made afresh for each duel because tags differ and an
        // unworn bonus can be used up.
        Worth worth;
        for (const auto& item : Wardrobe())
            worth[item->ProfileId] = Scored(PlayerLook({item->ProfileId}), challenge).UserTotalPoints();
        return worth;
    }

    static double Total(const PlayerLook& look, const Worth& worth)
    {
        double total = 0;
        for (const int id : look.Clothes)
            total += worth.at(id);
        return total;
    }

    /// The better of a dress and of separates, each filled up with the best items that still fit.
    static PlayerLook BestLook(ClothesList items, const Worth& worth)
    {
        // Best first; the sort is stable, so garments of equal worth keep their wardrobe order and
        // the result is repeatable.
        std::ranges::stable_sort(items, std::greater(), [&](const auto& item) { return worth.at(item->ProfileId); });
        OrderedSet<int> best;
        // Leaving out dresses gives separates, leaving out tops gives the outfit around a dress.
        // Each pass is greedy: with two tops worth 40 and 30 that share an exclusion type, the 40
        // is taken and the 30 then finds its slot filled.
        for (const char* skipped : {"dresses", "tops"}) {
            OrderedSet<int> clothes;
            OrderedSet<std::string> slots;
            const auto isFilled = [&](const std::string& slot) { return slots.Contains(slot); };
            for (const auto& item : items) {
                if (item->Category == skipped || std::ranges::any_of(item->ExclusionTypes, isFilled))
                    continue;
                clothes.Add(item->ProfileId);
                slots.AddRange(item->ExclusionTypes);
            }
            // An outfit that leaves a base slot open does not count, and if neither pass fills
            // them all the result is an empty look. Because of >=, a complete outfit worth 0 still
            // replaces the empty start.
            if (std::ranges::all_of(Systems().GetParametersData().BaseSlotRequirements, isFilled) &&
                Total(PlayerLook(clothes), worth) >= Total(PlayerLook(best), worth))
                best = clothes;
        }
        return PlayerLook(best);
    }

    static ClothesList Owned()
    {
        ClothesList items = Wardrobe();
        std::erase_if(items, [](const auto& item) { return !State().Inventory().IsClothItemOwned(item->ProfileId); });
        return items;
    }

    /// Of what this duel's shop sells for the coins in hand, the item that adds the most for its price. Null for none.
    static std::shared_ptr<ClothesProfile> BestBargain(const DuelChallengeProfile& challenge, const Worth& worth)
    {
        ClothesList items = Owned();
        const double present = Total(BestLook(items, worth), worth);
        // A spare place at the end that each candidate overwrites in turn, so a trial is the owned
        // clothes plus one. BestLook sorts its own copy, which leaves this place last.
        items.emplace_back();

        std::shared_ptr<ClothesProfile> bargain;
        double bestGain = 0;
        for (const auto& item : Wardrobe()) {
            const ResourceCollection price = Systems().GetInventory().GetPrice(*item);
            int level = 0;
            Systems().GetProfileLinker().TryGetClothesForLevel(item->ProfileId, level);
            // Gem prices are passed over because the career must be winnable on coins. Passing
            // over a coin price of 0 also keeps the division below defined.
            if (item->HideInShop || item->TagFitnessFor(challenge.PrimaryTags) == 0 || price.Gems > 0 ||
                price.Coins == 0 || price.Coins > State().Player().Coins() ||
                level > State().Player().InfluencerLevel())
                continue;
            items.back() = item;
            // Gain is per coin: 300 points for 100 coins beat 400 points for 200. Starting from 0
            // with a strict comparison rejects items that do not improve the outfit, owned ones
            // among them.
            if (const double gain = (Total(BestLook(items, worth), worth) - present) / price.Coins; gain > bestGain) {
                bestGain = gain;
                bargain = item;
            }
        }
        return bargain;
    }

private:
    int _luckPerRound = 0;
};

TEST_F(CareerBalanceTest, CoinsFromDuelsBuyOutfitsThatWinEveryDuel)
{
    for (const auto& set : Duels().GetOrderedThemeSets(true)) {
        for (const auto& [theme, subtheme, challenge] : StagesOf(*set)) {
            const Worth worth = WorthFor(*challenge);
            // The strongest bot plus the worst luck, since chance is off while the test plays.
            const int toBeat = BotTotals(*challenge).back() + Luck(*challenge);
            // A tie does not win, hence <=. Each pass spends coins on a real gain or fails the
            // test, so the loop ends.
            while (Total(BestLook(Owned(), worth), worth) <= toBeat) {
                const auto bargain = BestBargain(*challenge, worth);
                ASSERT_TRUE(bargain) << "nothing affordable wins " << subtheme->Name;
                ASSERT_TRUE(Systems().GetInventory().BuyClothes({bargain}));
            }

            // The duel is played to its end so that its reward is in hand when shopping for the
            // next one.
            Duels().StartNewDuel(theme, subtheme, challenge);
            Duels().AddLookToActiveDuel(std::make_shared<PlayerLook>(BestLook(Owned(), worth).Clothes));
            Duels().AddOpponentToActiveDuel(Duels().GetNextOpponentForChallenge(*challenge));
            Duels().AddOutcomeToActiveDuel();
            Duels().ApplyOutcomeForActiveDuel();
            EXPECT_TRUE(Duels().IsSubthemeCompleted(*subtheme)) << subtheme->Name;
        }
    }
}

TEST_F(CareerBalanceTest, IgnoringTheTagsLosesEveryDuelAndTheBotsGetHarderFromSetToSet)
{
    double previousMean = 0;
    for (const auto& set : Duels().GetOrderedThemeSets(true)) {
        const std::vector<Stage> stages = StagesOf(*set);
        double mean = 0;
        for (const auto& [theme, subtheme, challenge] : stages) {
            ClothesList offTheme = Wardrobe();
            // What stays earns no base points here, so the outfit built from it lives on bonuses
            // alone.
            std::erase_if(offTheme, [&](const auto& item) {
                return Scored(PlayerLook({item->ProfileId}), *challenge).UserBasePoints() > 0;
            });
            const PlayerLook careless = BestLook(offTheme, WorthFor(*challenge));
            const int weakestBot = BotTotals(*challenge).front();
            // An empty look would pass the next check without proving anything.
            EXPECT_FALSE(careless.Clothes.empty()) << subtheme->Name;
            EXPECT_LT(Scored(careless, *challenge).UserTotalPoints() + Luck(*challenge), weakestBot) << subtheme->Name;
            // Each stage adds its share: bots of 100 and 200 over two stages add 50 and 100, a
            // mean of 150.
            mean += weakestBot / static_cast<double>(stages.size());
        }
        // The exchange hands back the earlier set's mean and stores this one for the next turn.
        // The first set is compared with 0.
        EXPECT_GT(mean, std::exchange(previousMean, mean)) << set->Name;
    }
}

} // namespace
} // namespace Quorvel::Game
