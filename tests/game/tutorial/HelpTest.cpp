/*
 * Opens the help overlay through the tutorial controller and checks which page a topic shows and
 * which parts an item shows. The pages come from the parameters, which the tests clear or replace
 * before opening.
 */
#include "data/tunables/ParametersData.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/screens/HelpOverlayMenu.h"
#include "host/scene/Engine.h"
#include "host/ui/Image.h"
#include "support/game/Records.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using HelpTest = RunningGameTest;

TEST_F(HelpTest, EveryTopicHasItsOwnPage)
{
    std::set<std::string> titles;
    // Topics are taken as consecutive numbers ending with Collections, so a topic added after it
    // would not be visited. Two topics with one title would leave the set short of eight.
    for (int topic = 0; topic <= static_cast<int>(HelpTopic::Collections); ++topic) {
        Systems().GetTutorial().ShowHelpOverlay(static_cast<HelpTopic>(topic));
        Until("#Item3");
        titles.insert(Menus().GetMenu<HelpOverlayMenu>()->Title());
        Wait(1);
        Shot("help-" + EnumName(static_cast<HelpTopic>(topic)));
        Tap("#CloseHelp");
        Gone("#HelpOverlayMenu");
    }
    EXPECT_EQ(titles.size(), 8u);

    // A topic without data opens nothing and leaves nothing waiting in the queue.
    Systems().GetParametersData().ClosetHelp = nullptr;
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Closet);
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<HelpOverlayMenu>());
}

TEST_F(HelpTest, AnItemShowsOnlyThePartsItHas)
{
    // The first item has a picture and no header, the second text alone, the third a header. The
    // bigIconRight flag moves the picture to RightPicture and leaves LeftPicture off.
    Systems().GetParametersData().ClosetHelp = Decoded<HelpOverlayData>(R"({"title": "Dressing", "items": [
        {"icon": "Icons.Resource.Trophy", "bigIcon": "Icons.Resource.Trophy", "bigIconRight": true, "text": "Both"},
        {"text": "Words alone"},
        {"header": "Heads", "text": "Headed"}]})");
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Closet);
    Until("#Item3");
    const auto active = [](const std::string& path) { return Engine::Root().Find(path)->ActiveSelf(); };
    EXPECT_TRUE(active("Item1/Icon"));
    EXPECT_TRUE(active("Item1/RightPicture"));
    EXPECT_FALSE(active("Item1/LeftPicture"));
    EXPECT_FALSE(active("Item1/Heading"));
    for (const char* part : {"Icon", "LeftPicture", "RightPicture", "Heading", "InnerHeading"})
        EXPECT_FALSE(active(std::string("Item2/") + part)) << part;
    EXPECT_TRUE(active("Item3/Heading"));

    // A help picture is opaque from the start of its load.
    Wait(0.1);
    EXPECT_EQ(Engine::Root().Find("Item1/Icon")->GetComponent<Image>()->GetColor(), Color::White());
}

} // namespace
} // namespace Quorvel::Game
