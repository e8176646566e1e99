/*
 * Taps and closes the generic popup to see that it answers exactly once, then opens and closes
 * hundreds to see that nothing stays alive. Answers are gathered in one string, so their order and
 * any repeat are visible. The second test compares node and tween counts with those taken before
 * the first popup.
 */
#include "MenusTest.h"

#include "host/motion/Tweens.h"
#include "host/ui/Label.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "ui/menus/EmptyPageMenu.h"
#include "ui/menus/GenericPopup.h"

namespace Quorvel::Game {
namespace {

struct Studio : BaseMenuPage
{
    static void Describe(Type<Studio>& type) { type.Base<BaseMenuPage>(); }
};

struct Atelier : BaseMenuPage
{
    static void Describe(Type<Atelier>& type) { type.Base<BaseMenuPage>(); }
};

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

    // Closes the top menu unless that is the page, so a call with no popup open does nothing.
    static void ClosePopup()
    {
        if (BaseMenu* top = Menus().TopMenu(); top && top != Menus().CurrentPage())
            top->Close();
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
    // Three frames in, the popup is still opening. This tap must not count, or "reject " would
    // stand before "accept " below.
    Finger::Tap(background);
    Settle();
    Screenshot::KeepForReview("generic-popup");
    EXPECT_EQ(Get<Label>("Accept/Label").Text(), "Try again");
    Finger::Tap(NodeAt("Accept"));
    Settle();
    EXPECT_EQ(Answers, "accept ");

    const auto popup = Open();
    Settle();
    // Two taps and a Close all ask for the same thing, and only the first may add a "reject ".
    Finger::Tap(background);
    Finger::Tap(background);
    popup->Close();
    EXPECT_EQ(Answers, "accept reject ");
}

TEST_F(GenericPopupTest, OpeningAndClosingLeavesNothingBehind)
{
    AddMenu<Studio>();
    AddMenu<Atelier>();
    Menus().OnGameLoadingComplete();
    Menus().OpenPage<Studio>();
    Settle();
    // Counted with the page settled and no popup open, so the page's own nodes are part of the
    // figure.
    const std::size_t nodes = Engine::LiveNodeCount();
    const std::size_t tweens = Tweens::LiveCount();
    std::vector<std::weak_ptr<BaseMenu>> menus;
    for (int round = 0; round < 500; ++round) {
        // Every few rounds the page changes, and back, under popups that are opening, waiting or closing.
        if (round % 25 == 12)
            menus.push_back(Menus().OpenPage<Atelier>());
        if (round % 25 == 20)
            menus.push_back(Menus().OpenPage<Studio>());
        menus.push_back(Open());
        // Rounds open more popups than they close, so a queue builds up behind the top one.
        if (round % 3 == 0)
            menus.push_back(Menus().OpenMenu<GenericPopup>(MenuDisplayMode::Queued));
        // From 0 to 11 frames pass, so that the close falls at different moments of the opening.
        RunFrames(round % 12);
        ClosePopup();
        if (round % 5 == 0)
            ClosePopup();
    }
    // Empties what is left in the queue. The limit of 200 makes a popup that will not close a
    // failed check rather than an endless loop.
    for (int left = 0; left < 200 && Menus().IsMenuOpenOrQueued<GenericPopup>(); ++left) {
        ClosePopup();
        RunFrames(left % 4);
    }
    Settle();

    EXPECT_TRUE(Menus().IsCurrentPage<Studio>());
    EXPECT_FALSE(Menus().IsMenuOpenOrQueued<GenericPopup>());
    EXPECT_EQ(Engine::LiveNodeCount(), nodes);
    EXPECT_EQ(Tweens::LiveCount(), tweens);
    // The page shown now is the only one left.
    EXPECT_EQ(std::ranges::count_if(menus, [](const auto& menu) { return !menu.expired(); }), 1);
}

} // namespace
} // namespace Quorvel::Game
