#include "MenusTest.h"

#include "host/motion/Tweens.h"
#include "host/ui/Label.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "ui/menus/EmptyPageMenu.h"
#include "ui/menus/GenericPopup.h"

namespace Quorvel::Game {
namespace {

class GenericPopupTest : public MenusTest
{
protected:
    std::shared_ptr<GenericPopup> Open()
    {
        auto popup = Menus().OpenMenu<GenericPopup>();
        popup->Setup("Connection lost", "We could not reach the atelier. Check your connection and try again.",
                     "Try again", Unowned([this] { Answers += "accept "; }), Unowned([this] { Answers += "reject "; }));
        return popup;
    }

    std::string Answers;
};

TEST_F(GenericPopupTest, AnswersOnceWhicheverWayItCloses)
{
    const Vec2 background{540, 100};
    Menus().OpenMenu<EmptyPageMenu>()->Setup("Coming soon");
    Settle();
    Screenshot::KeepForReview("empty-page");

    Open();
    RunFrames(3);
    Finger::Tap(background);
    Settle();
    Screenshot::KeepForReview("generic-popup");
    EXPECT_EQ(Get<Label>("Accept/Label").Text(), "Try again");
    Finger::Tap(NodeAt("Accept"));
    Settle();
    EXPECT_EQ(Answers, "accept ");

    const auto popup = Open();
    Settle();
    Finger::Tap(background);
    Finger::Tap(background);
    popup->Close();
    EXPECT_EQ(Answers, "accept reject ");
}

TEST_F(GenericPopupTest, OpeningAndClosingLeavesNothingBehind)
{
    const std::size_t nodes = Engine::LiveNodeCount();
    const std::size_t tweens = Tweens::LiveCount();
    std::vector<std::weak_ptr<GenericPopup>> popups;
    for (int round = 0; round < 500; ++round) {
        popups.push_back(Open());
        RunFrames(round % 12);
        Menus().CloseTopMenu();
    }
    Settle();

    EXPECT_EQ(Engine::LiveNodeCount(), nodes);
    EXPECT_EQ(Tweens::LiveCount(), tweens);
    EXPECT_TRUE(std::ranges::all_of(popups, &std::weak_ptr<GenericPopup>::expired));
}

} // namespace
} // namespace Quorvel::Game
