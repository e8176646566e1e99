#include "core/json/JSON.h"
#include "core/utility/Format.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Files.h"
#include "support/TemporaryFolder.h"
#include "support/game/RunningGameTest.h"

#include <ctime>

namespace Quorvel::Game {
namespace {

/// 11 January 2027 at 10:00, when the daily tier turns to its first challenge.
constexpr int EventStart = 1'799'661'600;
constexpr int SlotLength = 900;
constexpr int Entered = 275040;

class OnlineVotingTest : public LaunchTest
{
protected:
    /// The player entered during the last slot, and that challenge's voting is over.
    void SetUp() override
    {
        const std::string votingState = Format(R"({{"votingSubmissions": [{{"eventId": {0}, "startTime": {1}}}],
            "participatedEvents": {{"{0}": {1}}}, "appliedOutfits": {{"{0}": {{"{1}": "own-outfit"}}}}}})",
                                               Entered, EventStart + 5);
        const auto save = NodeAs<JSONObjectNode>(
            JSON::DeserializeToNodeTree(Files::Read("assets/resources/defaultSave.json").value()));
        save->GetField<JSONObjectNode>("gameState")->Value["votingState"] = JSON::DeserializeToNodeTree(votingState);
        Files::WriteAtomically(_folder.Path() / "save.json", JSON::SerializeFromNodeTree(save));

        Play("server start tests/server/server.py");
        Play("server save " + (_folder.Path() / "save.json").string());
        Play("server clock " + std::to_string(EventStart + SlotLength + 300 - std::time(nullptr)));
        PlayFirstStart();
    }

private:
    TemporaryFolder _folder;
};

TEST_F(OnlineVotingTest, TheServerGivesPairsAScoreAndThePlayersPlace)
{
    VotingController& voting = Systems().GetVotingController();
    Until("Place 7");
    Until("You");
    EXPECT_FALSE(Shows("#Visit"));
    Wait(1);
    Shot("leaderboard-own");

    int index = 0;
    const auto pair = voting.GetNextVotingPair(voting.GetStartingVotingChallenge()->ProfileId, index);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->FirstPlayer.Uuid, "outfit-0");
    EXPECT_DOUBLE_EQ(State().Voting().VotingSubmissions.GetValue(Entered)->VotingScore, 4);

    // Her data is not found: the last player's level must go, and the list must take taps again.
    Play("reveal \"Paloma\"");
    Tap("Paloma");
    Until("Place 5");
    EXPECT_FALSE(Shows("Level *"));
    Gone("#Details/Spinner");
    Tap("Mei");
    Until("Level 12");
    Tap("#Visit");
    Until("Update to visit");
    Tap("#Accept");

    Play("reveal \"Amara\"");
    Tap("<b>Zoe</b>");
    Until("Place 2");
    Wait(1);
    Shot("leaderboard-top");

    // It opened by itself, and does so again after a visit.
    Tap("#Visit");
    Until("#ProfileMenu/Dots/*:3");
    Tap("Back to the leaderboard");
    Until("Place 7");

    Tap("#RunwayLeaderboardPopup/Panel/CloseButton");
    Play(R"(server until "1" count 291)");
    EXPECT_EQ(State().Voting().BestFinishedSubmissions.at(0)->Rank, 7);
    EXPECT_FALSE(voting.UserLeaderboards().ContainsKey(Entered));

    // The server's score is what the results show, and its pairs are what the player votes on.
    Play("reveal \"Results\"");
    Tap("Results");
    Until("#Votes/Value");
    EXPECT_TRUE(Shows("+4.00"));
    Wait(1);
    Shot("results-online");
    Tap("#CollectResults");
    Gone("#CollectResults");
    Wait(1);
    Shot("runway-online");
    Play("reveal #Vote");
    Tap("#Vote");
    Tap("#Interlude");
    Tap("#LeftLook");
    Until("Amara");
    Until("<b>Zoe</b>");
    Play(R"(server until "1" count 209)");
}

} // namespace
} // namespace Quorvel::Game
