#include "data/tunables/ParametersData.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/screens/HelpOverlayMenu.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

using HelpTest = RunningGameTest;

TEST_F(HelpTest, EveryTopicHasItsOwnPage)
{
    std::set<std::string> titles;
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

    Systems().GetParametersData().ClosetHelp = nullptr;
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Closet);
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<HelpOverlayMenu>());
}

} // namespace
} // namespace Quorvel::Game
