/*
 * Drives the menu manager through popups, page changes, loading and movie mode, and checks the
 * state each menu ends in. Small menu classes each switch on one trait, such as being unique or
 * persistent, and are registered with bare views by the fixture. Most tests first finish loading,
 * which opens Hall as the page, and then let frames run so that views load and animations end.
 * Checks made before those frames show what must hold at once; checks after them show where things
 * come to rest. Several tests repeat one sequence with a different number of frames between steps
 * to hit each stage of a transition.
 */
#include "MenusTest.h"

#include "core/events/EventQueue.h"
#include "host/base/TypeName.h"
#include "host/motion/Animator.h"
#include "host/ui/Renderer.h"
#include "ui/frame/PageStateInfo.h"
#include "ui/frame/TransitionView.h"
#include "ui/menus/MenuEvents.h"

namespace Quorvel::Game {
namespace {

using enum MenuLifecycle;

// The base of the other popups here. It counts its callbacks, so one that is missed or repeated
// can be told apart.
struct Popup : BaseGameMenu
{
    static void Describe(Type<Popup>& type) { type.Base<BaseGameMenu>(); }
    void OnOpen() override { ++Opens; }
    void OnClose() override
    {
        ++Closes;
        // Set while closing, so OnReturn has to hand the value over after this has run.
        ReturnValue = 7;
    }

    int Opens = 0;
    int Closes = 0;
};

struct UniquePopup : Popup
{
    static void Describe(Type<UniquePopup>& type) { type.Base<Popup>(); }
    bool IsUnique() const override { return true; }
};

// Makes way by itself as soon as another popup is asked for.
struct Tooltip : Popup
{
    static void Describe(Type<Tooltip>& type) { type.Base<Popup>(); }
    bool AutoClose() const override { return true; }
};

// Lives on a layer of its own, survives page changes and leaves the HUD alone, so it must not
// count as an open popup when the stack is judged empty.
struct Toast : Popup
{
    static void Describe(Type<Toast>& type) { type.Base<Popup>().Attribute(ViewLayer{UILayer::Notices}); }
    bool IsPersistent() const override { return true; }
    bool AffectsHUD() const override { return false; }
};

// May leave the queue before the game has loaded, even ahead of popups that were queued earlier.
struct Consent : Popup
{
    static void Describe(Type<Consent>& type) { type.Base<Popup>().Attribute(AllowDuringLoading{}); }
};

struct Hall : BaseMenuPage
{
    static void Describe(Type<Hall>& type) { type.Base<BaseMenuPage>(); }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }
    std::string CurrentSubpageName() const override { return "Stairs"; }
    // Two entries, so that a state which names just one of them can be tested against it.
    StateInfo AdditionalStateInfo() const override { return {{"floor", "2"}, {"light", "on"}}; }
};

struct Catwalk : BaseMenuPage
{
    static void Describe(Type<Catwalk>& type) { type.Base<BaseMenuPage>(); }
    // Holds popups back in the queue for as long as this page is the current one.
    bool AllowQueuedPopups() const override { return false; }
    bool CanBeReopened() const override { return Reopenable; }
    void OnReopen() override { ++Reopens; }

    // Changed by a test while the page is open, to try both answers on the same instance.
    bool Reopenable = false;
    int Reopens = 0;
};

class MenuManagerTest : public MenusTest
{
protected:
    MenuManagerTest()
    {
        AddMenu<Popup>();
        AddMenu<UniquePopup>();
        AddMenu<Tooltip>();
        AddMenu<Toast>();
        AddMenu<Consent>();
        AddMenu<Hall>();
        AddMenu<Catwalk>();
    }

    // Queued popups wait for the end of loading, so most tests call this first. On return Hall is
    // open.
    static void FinishLoading()
    {
        Menus().OnGameLoadingComplete();
        Menus().OpenPage<Hall>();
        Settle();
    }

    // The result need not be open: a popup that was queued or dropped comes back in the state
    // Undefined.
    template <class T = Popup>
    static std::shared_ptr<T> OpenFully(MenuDisplayMode mode = MenuDisplayMode::Instant)
    {
        auto menu = Menus().OpenMenu<T>(mode);
        Settle();
        return menu;
    }

    static bool Shows(HUDSection section)
    {
        // Reads what the animator was told, so it changes at once and not when the motion ends.
        return Menus().HUD().GetSection(section)->GetComponent<Animator>()->GetBool("IsOpen");
    }
};

TEST_F(MenuManagerTest, LayersDrawInTheirOrderAndOverlayPopupsAboveAll)
{
    // Children are listed in their order in the tree, which is the order they are drawn in.
    const auto names = [](std::string_view path) {
        std::vector<std::string> children;
        for (const Node* child : NodeAt(path).Children())
            children.push_back(child->Name());
        return children;
    };
    EXPECT_THAT(names("MenuCanvas/Main"), testing::ElementsAre("Pages", "Menus", "HUD", "MenuOverlay", "Notices",
                                                               "ResourceAnimations", "Tutorials", "Transitions"));
    EXPECT_THAT(names("MenuCanvas/Overlay"), testing::ElementsAre("OverlayPopups"));
}

TEST_F(MenuManagerTest, PopupsQueueStackAndHandBackTheFocus)
{
    FinishLoading();
    // The second popup waits behind the first, while the instant one further down goes on top of
    // it without waiting.
    const auto first = Menus().OpenMenu<Popup>();
    const auto queued = Menus().OpenMenu<Popup>();
    Settle();
    const auto instant = OpenFully();
    EXPECT_EQ(Menus().CurrentPage()->CurrentState(), OutOfFocus);
    EXPECT_EQ(first->CurrentState(), OutOfFocus);
    // A waiting popup has not entered its life cycle yet.
    EXPECT_EQ(queued->CurrentState(), Undefined);
    EXPECT_FALSE(Shows(HUDSection::Bottom));

    int returned = 0;
    instant->OnReturn(Unowned([&](const Value& value) { returned = value.As<int>(); }));
    // Focus goes back to the popup below within this call, but the return value arrives only after
    // the closing has ended: 0 is expected just after it, and 7 after the frames have run.
    instant->Close();
    EXPECT_EQ(first->CurrentState(), Open);
    first->Close();
    // Already the top menu, although no frame has run since the one before it closed.
    EXPECT_EQ(Menus().TopMenu(), queued.get());
    EXPECT_EQ(returned, 0);
    Settle();
    EXPECT_EQ(returned, 7);

    // With the last popup gone, page and HUD return without waiting for a frame.
    Menus().CloseTopMenu();
    EXPECT_TRUE(Menus().CurrentPage()->IsFullyOpen());
    EXPECT_TRUE(Shows(HUDSection::Bottom));
}

TEST_F(MenuManagerTest, UniqueSingleAndPersistentPopups)
{
    FinishLoading();
    const auto unique = OpenFully<UniquePopup>();
    // A second unique popup is dropped while the first one is on top.
    EXPECT_EQ(OpenFully<UniquePopup>()->CurrentState(), Undefined);
    const auto toast = OpenFully<Toast>();
    EXPECT_TRUE(unique->IsFullyOpen());
    EXPECT_EQ(toast->View()->GetNode().Parent(), &Menus().GetLayer(UILayer::Notices));

    // Covers the unique popup. Now a new one is no longer dropped: it opens, and the older one of
    // its class closes.
    OpenFully();
    EXPECT_TRUE(OpenFully<UniquePopup>()->IsFullyOpen());
    EXPECT_EQ(unique->CurrentState(), Closed);

    // Single mode clears away everything, even the toast that stayed through the steps before.
    EXPECT_TRUE(OpenFully(MenuDisplayMode::Single)->IsFullyOpen());
    EXPECT_EQ(toast->CurrentState(), Closed);
}

TEST_F(MenuManagerTest, AnAutoClosingPopupGivesWayAndAUniqueOneReplacesItsClass)
{
    FinishLoading();
    const auto tooltip = OpenFully<Tooltip>();
    // Even a popup that is only asked to queue makes the tooltip close at once.
    const auto unique = Menus().OpenMenu<UniquePopup>(MenuDisplayMode::Queued);
    EXPECT_TRUE(tooltip->IsClosingOrClosed());
    Settle();
    EXPECT_TRUE(unique->IsFullyOpen());

    // A dropped popup still closes the tooltip, and the unique one under it is then the top menu.
    const auto tooltipOver = OpenFully<Tooltip>();
    EXPECT_EQ(OpenFully<UniquePopup>()->CurrentState(), Undefined);
    EXPECT_TRUE(tooltipOver->IsClosingOrClosed());
    EXPECT_TRUE(unique->IsFullyOpen());

    // A unique popup takes the place of one of its class that waits.
    const auto over = OpenFully();
    const auto queued = Menus().OpenMenu<UniquePopup>();
    const auto replacing = Menus().OpenMenu<UniquePopup>();
    EXPECT_TRUE(unique->IsClosingOrClosed());
    EXPECT_TRUE(queued->IsClosingOrClosed());
    over->Close();
    Settle();
    EXPECT_TRUE(replacing->IsFullyOpen());
    // It never left the queue, so it stays at Closing and does not go on to Closed.
    EXPECT_EQ(queued->CurrentState(), Closing);
}

TEST_F(MenuManagerTest, StackClearComesWhenOnlyPersistentPopupsRemain)
{
    FinishLoading();
    int clears = 0;
    EventQueue::Subscribe<MenuStackClear>(Unowned([&](MenuStackClear&) { ++clears; }));
    std::vector<std::string> order;
    // This signal is shared by all menus, and must fire after the menu's own.
    BaseMenu::AnyMenuClosed() += Unowned([&](BaseMenu&) { order.emplace_back("any"); });
    const auto toast = OpenFully<Toast>();
    const auto lower = OpenFully();
    const auto upper = OpenFully();
    upper->OnMenuClosed += Unowned([&](BaseMenu&) { order.emplace_back("own"); });

    upper->Close();
    RunFrames();
    EXPECT_THAT(order, testing::ElementsAre("own", "any"));
    // The lower popup is still open, so the stack does not count as clear yet. After it closes the
    // toast remains, and does not hold the event back.
    EXPECT_EQ(clears, 0);
    lower->Close();
    RunFrames();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(toast->IsFullyOpen());
}

TEST_F(MenuManagerTest, OpeningTheCurrentPageAgainOnlyReopensIt)
{
    FinishLoading();
    const auto catwalk = Menus().OpenPage<Catwalk>();
    Settle();
    const auto popup = OpenFully();
    // The same page must come back both times, but only the second round may call OnReopen.
    for (const bool reopenable : {false, true}) {
        catwalk->Reopenable = reopenable;
        EXPECT_EQ(Menus().OpenPage<Catwalk>(), catwalk);
    }
    Settle();
    EXPECT_EQ(catwalk->Reopens, 1);
    // The history holds classes of pages left behind. Catwalk is missing, since opening it again
    // did not leave it.
    EXPECT_THAT(Menus().PageStack(), testing::ElementsAre(&TypeOf<Hall>()));
    EXPECT_TRUE(popup->IsFullyOpen());
}

TEST_F(MenuManagerTest, ClosingIsFinalInEveryFrameOfOpening)
{
    FinishLoading();
    const std::size_t nodes = Engine::LiveNodeCount();
    // Closes after 0 to 11 frames, from before any frame has run to well into the opening.
    for (int frames = 0; frames < 12; ++frames) {
        const auto popup = Menus().OpenMenu<Popup>();
        const auto queued = Menus().OpenMenu<Popup>();
        RunFrames(frames);
        // Read before closing, for an opening that was under way must not call OnOpen afterwards.
        const int opens = popup->Opens;
        const bool hadView = popup->View();
        // Closed before the popup it waits behind, so it cannot move up when that one goes.
        queued->Close();
        popup->Close();
        popup->Close();
        Settle();

        SCOPED_TRACE(frames);
        EXPECT_EQ(popup->Opens, opens);
        // One OnClose for two calls to Close, and none at all when the view had not loaded.
        EXPECT_EQ(popup->Closes, hadView ? 1 : 0);
        EXPECT_EQ(queued->Opens, 0);
        EXPECT_EQ(Engine::LiveNodeCount(), nodes);
        EXPECT_TRUE(Menus().TopMenu()->IsFullyOpen());
    }
}

TEST_F(MenuManagerTest, WhileLoadingOnlyAnAllowedPopupLeavesTheQueue)
{
    // Loading has not finished here, yet an instant popup opens, as it skips the queue.
    const auto open = OpenFully();
    const auto waiting = Menus().OpenMenu<Popup>();
    // Queued last but shown first: the plain popup ahead of it has to wait for loading, and must
    // not block it.
    const auto consent = Menus().OpenMenu<Consent>();
    open->Close();
    Settle();
    EXPECT_TRUE(consent->IsFullyOpen());

    consent->Close();
    Settle();
    EXPECT_EQ(waiting->CurrentState(), Undefined);
    FinishLoading();
    // FinishLoading settles the page; the popup that waited for it needs time of its own.
    Settle();
    EXPECT_TRUE(waiting->IsFullyOpen());
}

TEST_F(MenuManagerTest, APageChangeClosesPopupsBlocksTouchesAndKeepsHistory)
{
    FinishLoading();
    std::vector<std::string> events;
    EventQueue::Subscribe<PageEvent>(Unowned([&](PageEvent& event) { events.push_back(TypeName(typeid(event))); }));
    const auto popup = OpenFully();
    const auto toast = OpenFully<Toast>();

    Menus().OpenPage<Catwalk>();
    // Asked for while the page is changing, so it must not be closed along with the popups of the
    // old page.
    const auto queued = Menus().OpenMenu<Popup>();
    RunFrames();
    // One frame into the change, a touch in the middle of the screen must hit the blocker. Once
    // settled it must hit nothing.
    EXPECT_EQ(Renderer::HitTest({540, 960}), &NodeAt("Blocker"));
    Settle();
    EXPECT_EQ(Renderer::HitTest({540, 960}), nullptr);
    EXPECT_THAT(events, testing::ElementsAre("PageChanged", "PageLoaded", "PageOpened"));
    EXPECT_EQ(popup->CurrentState(), Closed);
    EXPECT_TRUE(toast->IsFullyOpen());

    toast->Close();
    // Still waiting although the toast is gone, because the page itself allows no queued popups.
    EXPECT_EQ(queued->CurrentState(), Undefined);
    Menus().GoBackOnePage();
    // Two waits, one for the page to come back and one for the popup that it lets out of the
    // queue.
    Settle();
    Settle();
    EXPECT_TRUE(Menus().IsCurrentPage<Hall>());
    // Going back swaps the entries: Hall is taken from the history and the page just left goes in.
    EXPECT_THAT(Menus().PageStack(), testing::ElementsAre(&TypeOf<Catwalk>()));
    EXPECT_TRUE(queued->IsFullyOpen());
}

TEST_F(MenuManagerTest, OverlappingOrHiddenPageChangesLeaveOnePage)
{
    FinishLoading();
    for (int frames = 0; frames < 10; ++frames) {
        // Held weakly, since a shared pointer would keep the page alive and hide a leak.
        const std::weak_ptr<Catwalk> skipped = Menus().OpenPage<Catwalk>();
        RunFrames(frames);
        Menus().OpenPage<Hall>();
        RunFrames(frames);
        // Hides the pages in the middle of the change, which must still finish once they are shown
        // again.
        Menus().TogglePages(false);
        RunFrames(frames);
        Menus().TogglePages(true);
        Settle();

        SCOPED_TRACE(frames);
        EXPECT_TRUE(skipped.expired());
        EXPECT_EQ(Menus().GetLayer(UILayer::Pages).ChildCount(), 1);
        EXPECT_TRUE(Menus().CurrentPage()->IsFullyOpen());
        EXPECT_EQ(Renderer::HitTest({540, 960}), nullptr);
    }
}

TEST_F(MenuManagerTest, TheVisibleOverlayCoversTheScreenAndLetsGoOfIt)
{
    TransitionView& overlay = *Menus().TryGetTransition("default");
    // Each Play needs a Hide of its own. After two and one the veil still takes touches, and the
    // second Hide lets them through.
    overlay.Play();
    overlay.Play();
    overlay.Hide();
    Settle();
    EXPECT_EQ(Renderer::HitTest({540, 960}), &NodeAt("Veil"));
    overlay.Hide();
    Settle();
    EXPECT_EQ(Renderer::HitTest({540, 960}), nullptr);
}

TEST_F(MenuManagerTest, AReloadInMidTransitionStartsClean)
{
    FinishLoading();
    const std::size_t nodes = Engine::LiveNodeCount();
    OpenFully<Toast>();
    Menus().OpenPage<Catwalk>();
    // Ends the UI while a page is changing and a toast is open, so both a loading view and an open
    // one must be cleaned up.
    Systems().GetUI().End();
    EXPECT_FALSE(Systems().GetUI().IsValid());
    EXPECT_FALSE(Menus().HUD().IsReady());

    Systems().GetUI().Begin();
    FinishLoading();
    EXPECT_TRUE(Menus().HUD().IsReady());
    // Equal to the count before the toast and the page change, so the restart neither leaves nodes
    // behind nor builds extra ones.
    EXPECT_EQ(Engine::LiveNodeCount(), nodes);
    EXPECT_TRUE(OpenFully(MenuDisplayMode::Queued)->IsFullyOpen());
}

TEST_F(MenuManagerTest, MovieModeWaitsForTheLastPopup)
{
    FinishLoading();
    const auto popup = OpenFully();
    // With a popup open the menus stay active, and the movie canvas appears only after that popup
    // has closed.
    Systems().GetUI().EnterMovieMode();
    EXPECT_TRUE(Menus().IsActive());
    popup->Close();
    Settle();
    EXPECT_TRUE(NodeAt("MovieCanvas").ActiveSelf());
    EXPECT_FALSE(Shows(HUDSection::Top));

    Systems().GetUI().EnterMenuMode();
    Settle();
    EXPECT_FALSE(NodeAt("MovieCanvas").ActiveSelf());
    EXPECT_TRUE(Shows(HUDSection::Top));
}

TEST_F(MenuManagerTest, PageStateMatchesWhatItNames)
{
    PageStateInfo state;
    state.PageName = "Hall";
    EXPECT_FALSE(state.IsValid(Systems()));
    FinishLoading();
    state.SubpageName = "Stairs";
    // Names one of Hall's two entries. The other, "floor", need not be mentioned for the state to
    // match.
    state.AdditionalInfo = {{"light", "on"}};
    state.OpenMenusNotAllowed = true;
    EXPECT_TRUE(state.IsValid(Systems()));
    EXPECT_FALSE(state.MatchAdditionalInfo({{"light", "off"}}));
    // Counts as open from the call on, with no frame in between.
    Menus().OpenMenu<Popup>();
    EXPECT_FALSE(state.IsValid(Systems()));
}

} // namespace
} // namespace Quorvel::Game
