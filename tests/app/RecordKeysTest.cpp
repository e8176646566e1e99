/*
 * Compares the keys that a record's Encode writes with the keys that its Decode asks for, and
 * fails where the two sets differ. KeyMismatchOf makes the comparison for one type and gives two
 * lists, one for each direction; ExpectKeysMatch runs it over a list of types. The first test
 * tries the comparison on a record with a known mismatch, because the long second test would prove
 * nothing if differences went unseen.
 */
#include "app/GameState.h"
#include "core/model/BaseGameState.h"
#include "core/model/UserState.h"
#include "data/player/InventoryState.h"
#include "data/player/ParkedPurchases.h"
#include "data/player/PlayerLook.h"
#include "data/player/PlayerState.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "data/progression/RequirementListener.h"
#include "data/progression/RequirementsCollection.h"
#include "data/progression/SequentialEventSubscription.h"
#include "data/tunables/RecommendedStyleData.h"
#include "game/closet/records/FilterElementData.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/DailyRewardsProfile.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/home/records/GachaProfile.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/records/StatusProfile.h"
#include "game/home/social/records/CommunityTopOutfitData.h"
#include "game/services/records/RatePopupTrigger.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SeasonalOfferData.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/records/SpecialOfferState.h"
#include "game/tutorial/records/HelpOverlayData.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/tutorial/steps/FocusUITutorialStep.h"
#include "game/tutorial/steps/SimpleTutorialSteps.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "game/tutorial/steps/TutorialUIElementData.h"
#include "game/voting/records/LeaderboardData.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "support/game/KeyUse.h"
#include "ui/frame/PageStateInfo.h"

#include <gtest/gtest.h>

namespace Quorvel::Game {

namespace {

/// Reads "name" and "colour", and writes "name" and "color".
struct MisspeltRecord : IMultiSerializable
{
    std::string Name;
    std::string Colour;
    int Size = 0;

    void Encode(IEncoder& coder) const override
    {
        coder.Add("name", Name);
        coder.Add("color", Colour);
        // AddIfSet can leave the key out of the output, as for a Size still at 0. The test below
        // expects "size" in neither list, so a key offered this way has to count as written even
        // when its value is not saved.
        coder.AddIfSet("size", Size);
    }

    bool Decode(IDecoder& coder) override
    {
        coder.Get("name", Name);
        // Encode writes this field as "color", so a saved value would not be found here. One slip
        // gives two entries: "colour" is read and not written, "color" is written and not read.
        coder.Get("colour", Colour);
        coder.Get("size", Size);
        return true;
    }
};

// The fold over the comma operator takes the types one after another, in the order given. The
// inner call passes two arguments, so it goes to another overload and does not recurse.
template <class... T>
void ExpectKeysMatch()
{
    (ExpectKeysMatch(FullClassName(typeid(T)), KeyMismatchOf<T>()), ...);
}

} // namespace

TEST(RecordKeys, AMisspeltKeyShowsOnBothSidesAndAFieldLeftOutCounts)
{
    const KeyMismatch mismatch = KeyMismatchOf<MisspeltRecord>();
    // Whole lists are compared, not just searched for the bad key, so "name" and "size" turning up
    // here would fail as well.
    EXPECT_EQ(mismatch.ReadNotWritten, std::vector<std::string>{"colour"});
    EXPECT_EQ(mismatch.WrittenNotRead, std::vector<std::string>{"color"});
}

// Every record that is both written and read. A key that a record reads for older files or content, and never
// writes, is named by the record's Encode with LeaveOut, or in its field list with ReadOnly.
TEST(RecordKeys, EveryRecordWritesTheKeysItReads)
{
    // Nothing collects the types by itself. A new record that is both written and read is checked
    // once it is named in this list, and its header has to be included above because typeid and
    // the comparison need the complete type.
    ExpectKeysMatch<
        GameState, BaseGameState, Purchase, UserState, InventoryState, SeasonalOfferPurchase, TopOutfitPurchase,
        PlayerLook, PlayerState, ResourceCollection, BaseProfile, ClothesProfile, HairColorProfile, RequirementListener,
        RequirementsCollection, EventSubscriptionRequirement, SequentialEventSubscription, RecommendedStyleData,
        FilterElementData, Duel, DuelBotProfile, DuelChallengeProfile, DuelState, DuelSubthemeProfile, DuelThemeProfile,
        ThemeSetProfile, CollectionLookData, CollectionProfile, CollectionSetProfile, DailyRewardsProfile,
        DailyRewardsState, DynamicDailyRewardData, GachaProfile, StatusLevelData, StatusProfile,
        CommunityTopOutfitCache, CommunityTopOutfitData, RatePopupTrigger, InAppProfile, SeasonalOfferData,
        SpecialOfferProfile, SpecialOfferState, HelpOverlayContent, HelpOverlayData, TutorialProfile, TutorialState,
        FocusUITutorialStep, AnimationSlideshowTutorialStep, GoToVotingTierTutorialStep, OpenHelpOverlayStep,
        WaitingTutorialStep, TutorialCheckpointData, TutorialStep, TutorialCopyCharRenderData, TutorialFocusData,
        TutorialFocusImageData, LeaderboardData, VotingChallengeProfile, FinishedVotingEventState, VotingEventState,
        VotingState, VotingTierProfile, PageStateInfo>();
    // Worked out again from the subtheme on reading.
    const KeyMismatch menu = KeyMismatchOf<MainMenuState>();
    // MainMenuState can't join the list above, since it writes "forceSubtheme" without reading it
    // back. Both directions are therefore spelled out, and the exact list still catches a second
    // key that is written and not read.
    EXPECT_TRUE(menu.ReadNotWritten.empty());
    EXPECT_EQ(menu.WrittenNotRead, std::vector<std::string>{"forceSubtheme"});
}

} // namespace Quorvel::Game
