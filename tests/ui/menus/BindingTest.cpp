/*
 * Opens a menu whose view, cells and extra model record what reaches them, then checks the wiring
 * between them. Values flow from the menu and its wallet to the setters of the view and cells,
 * while events flow back to the menu's methods. The fixture fills the menu before its view has
 * loaded, so each test starts from values that are waiting to be pulled. Later tests look up
 * elements by tutorial key and compare cell data without any menu.
 */
#include "MenusTest.h"

#include "core/events/EventQueue.h"
#include "data/profiles/ClothesProfile.h"
#include "ui/frame/TutorialUIElementProvider.h"

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

// A model apart from the menu, with a property of the same name as one of the menu's, so a mix-up
// of the two sources would show.
struct Purse : ModelBase
{
    static void Describe(Type<Purse>& type) { type.Base<ModelBase>().Property("Price", &Purse::Price); }

    QUORVEL_PROPERTY(int, Price, _price);
};

// Keeps a list of prices and a count of events rather than the last value, so a cell wired twice
// would show up as a repeat.
struct RackCell : BaseGameMenuCell
{
    static void Describe(Type<RackCell>& type)
    {
        type.Base<BaseGameMenuCell>()
            .BindTo("Price", &RackCell::SetPrice)
            .Event("OnBuyTriggered", &RackCell::OnBuyTriggered)
            .Event("MR_Doubled", &RackCell::MR_Doubled);
    }
    void SetPrice(int price) { Prices.push_back(price); }
    // Kept out of the setup so that a test subscribes once the cell is registered.
    void Listen() { SubscribeToGameEvent(&RackCell::OnReady); }
    void OnReady(const HUDReadyEvent&) { ++Heard; }

    Signal<> OnBuyTriggered;
    Delegate<int(int)> MR_Doubled;
    std::vector<int> Prices;
    int Heard = 0;
};

// Inherits the bindings and events of RackCell, but no menu names it in ControlsCell. It must
// therefore stay unwired, although its base class is named.
struct StrayCell : RackCell
{
    static void Describe(Type<StrayCell>& type) { type.Base<RackCell>(); }
};

struct Rack : BaseGameMenu
{
    static void Describe(Type<Rack>& type)
    {
        type.Base<BaseGameMenu>()
            .Attribute(ControlsCell<RackCell>())
            .Property("Price", &Rack::Price)
            .Property("Title", &Rack::Title)
            .Property("Alert", &Rack::Alert)
            .Method("Buy", &Rack::Buy)
            .Method("Doubled", &Rack::Doubled);
    }
    // The 1 is the source id that the view's first binding asks for.
    void OnSetupAdditionalBinders() override { View()->AddBinder(Wallet, 1); }
    void Buy() { ++Bought; }
    // Shows that an event can bring a result back to the cell: 21 comes back as 42.
    int Doubled(int number) const { return 2 * number; }

    Purse Wallet;
    int Bought = 0;

    QUORVEL_PROPERTY(int, Price, _price);
    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(std::string, Alert, _alert);
};

// Describes Buy again although Rack has it already. One click must still reach the method once,
// not once for each description.
struct SaleRack : Rack
{
    static void Describe(Type<SaleRack>& type)
    {
        type.Base<Rack>().Attribute(ControlsCell<RackCell>()).Method("Buy", &SaleRack::Buy);
    }
};

struct RackView : BaseMenuView
{
    static void Describe(Type<RackView>& type)
    {
        // The number after a setter is its source, 0 for the menu and 1 for the wallet. The false
        // on Alert turns off the first pull, so that setter hears later changes only.
        type.Base<BaseMenuView>()
            .BindTo("Price", &RackView::SetPurse, 1)
            .BindTo("Title", &RackView::SetText)
            .BindTo("Alert", &RackView::SetText, 0, false)
            .BindTo("Price", &RackView::SetPrice)
            .Event("OnBuyTriggered", &RackView::OnBuyTriggered);
    }
    void SetText(const std::string& text) { Shown.push_back(text); }
    void SetPrice(int price) { SetText("price " + std::to_string(price)); }
    void SetPurse(int coins) { SetText("purse " + std::to_string(coins)); }

    Signal<> OnBuyTriggered;
    std::vector<std::string> Shown;
};

/// Its children are its cells.
struct Shelf : BaseCellProvider
{
    static void Describe(Type<Shelf>& type) { type.Base<BaseCellProvider>(); }
    std::string Name() const override { return "Shelf"; }
    int Count() const override { return GetNode().ChildCount(); }
    // The data comes from the cell itself, so an item can be looked up only after its cell has
    // been initialized.
    CellData ItemAt(int index) const override { return CellAt(index)->BaseData(); }
    BaseMenuCell* CellAt(int index) const override
    {
        return GetNode().Children().at(index)->GetComponent<BaseMenuCell>();
    }
};

class BindingTest : public MenusTest
{
protected:
    BindingTest()
    {
        Register<Purse, RackView, StrayCell, Shelf>();
        // Key "k" is there twice on purpose, and "a::b" holds the separator itself. First has a
        // provider of its own, while Stray has none.
        AddMenu<SaleRack>("RackView", R"(
            <TutorialMenuProvider/>
            <TutorialUIElementProvider id="Main">
              <elements key="a::b" value="#List"/><elements key="k" value="#First"/><elements key="k" value="#Stray"/>
            </TutorialUIElementProvider>
            <Shelf name="List">
              <RackCell name="First">
                <TutorialUIElementProvider><elements key="tag" value="#Tag"/></TutorialUIElementProvider>
                <Node name="Tag"/>
              </RackCell>
              <StrayCell name="Stray"/>
            </Shelf>)");
        Menu = Menus().OpenMenu<SaleRack>();
        Menu->SetTitle("Hats");
        // Set before the view has loaded, so it must not turn up in what the view shows.
        Menu->SetAlert("early");
        Menu->SetPrice(5);
    }

    static RackView& View() { return Get<RackView>("SaleRack"); }

    std::shared_ptr<SaleRack> Menu;
};

TEST_F(BindingTest, AViewPullsInOrderThenFollowsAndIsAnsweredOnce)
{
    Settle();
    Menu->SetAlert("late");
    Menu->Wallet.SetPrice(9);
    View().OnBuyTriggered();
    // The first three are pulled, those of the menu before the wallet although the wallet's
    // binding is described first. "early" is absent, and the last two follow the changes made
    // after loading.
    EXPECT_THAT(View().Shown, ElementsAre("Hats", "price 5", "purse 0", "late", "purse 9"));
    EXPECT_EQ(Menu->Bought, 1);
}

TEST_F(BindingTest, ACellIsWiredOnlyWhileRegisteredAndNamedByTheMenu)
{
    Settle();
    RackCell& cell = Get<RackCell>("First");
    RackCell& stray = Get<RackCell>("Stray");
    // Registered here and again by the next call. The single price and purchase expected below
    // show that the wiring is not doubled.
    View().RegisterCell(cell);
    // A package brings its own index, here 4. Plain data such as the 200 below leaves the cell
    // with 1, its place on the shelf.
    cell.InitializeAndRegister(&View(), IndexedDataPackage<int>{4, 100});
    stray.InitializeAndRegister(&View(), 200);
    cell.Listen();
    EXPECT_EQ(cell.CellDataIndex(), 4);
    EXPECT_EQ(stray.CellDataIndex(), 1);
    EXPECT_EQ(cell.MR_Doubled(21), 42);

    // In the first round the cell is wired, and it is unregistered at the end. The second must
    // change nothing, so 7 is not recorded, and the second Unregister finds nothing left to undo.
    for (const int price : {6, 7}) {
        Menu->SetPrice(price);
        cell.OnBuyTriggered();
        stray.OnBuyTriggered();
        EventQueue::CallEvent(HUDReadyEvent());
        RunFrames();
        cell.Unregister();
    }
    // The price of 5 that the menu had before is missing too: a cell hears changes, not the value
    // at the time it registers.
    EXPECT_THAT(cell.Prices, ElementsAre(6));
    EXPECT_EQ(Menu->Bought, 1);
    EXPECT_EQ(cell.Heard, 1);
}

// What is destroyed may be freed frames later: until then its model must not reach it.
TEST_F(BindingTest, ADestroyedViewOrCellHearsNoMoreOfItsModel)
{
    Settle();
    RackView& view = View();
    RackCell& cell = Get<RackCell>("First");
    view.RegisterCell(cell);
    cell.InitializeAndRegister(&view, 100);
    Menu->SetPrice(6);
    // Copied while the view is alive, to compare with what the same object holds after its node is
    // destroyed.
    const std::vector<std::string> shown = view.Shown;
    // Proves that the cell was following the menu, without which the same check after the
    // destruction would mean nothing.
    EXPECT_THAT(cell.Prices, ElementsAre(6));
    view.GetNode().DestroyImmediate();
    Menu->SetPrice(8);
    Menu->Wallet.SetPrice(9);
    EXPECT_THAT(cell.Prices, ElementsAre(6));
    EXPECT_EQ(view.Shown, shown);
}

TEST_F(BindingTest, TutorialKeysFindElementsAndCells)
{
    // The view has not loaded yet, so even a good key finds nothing.
    EXPECT_EQ(Menu->TryGetTutorialUIElement("Main::k"), nullptr);
    Settle();
    // Gives the cells data to be found by, a string and a profile, without registering them.
    Get<RackCell>("First").InitializeWithoutView("hats/red");
    const auto profile = std::make_shared<ClothesProfile>();
    profile->ProfileId = 12;
    Get<RackCell>("Stray").InitializeWithoutView(profile);

    // Empty parts of a key are skipped, and "k-1" takes the second element named "k", counting
    // from 0. After the provider's name, "i" looks by index, "p" by profile id and "v" by value,
    // where the value may hold a slash. A further part is looked up inside the cell found, so
    // "tag" works for First and fails for Stray.
    const std::pair<std::string, std::string> cases[] = {
        {"Main::k", "First"},
        {"::Main::::k-1::", "Stray"},
        {"Main::a::b", "List"},
        {"cell::Shelf::i/1", "Stray"},
        {"cell::Shelf::p/12", "Stray"},
        {"cell::Shelf::v/hats/red::tag", "Tag"},
        {"cell::Shelf::i/1::tag", ""},
        {"cell::Shelf::i/2", ""},
        {"cell::Shelf::i/-1", ""},
        {"cell::Shelf::i/x", ""},
        {"cell::Shelf::p/13", ""},
        {"cell::Shelf::1", ""},
        {"cell::Shelf", ""},
        {"Other::k", ""},
        {"", ""},
    };
    for (const auto& [key, expected] : cases) {
        const Node* found = Menu->TryGetTutorialUIElement(key);
        // An empty name stands for a null result, which a bad index, an unknown provider and an
        // empty key must all give.
        EXPECT_EQ(found ? found->Name() : "", expected) << key;
    }
}

TEST(CellDataTest, ItemsShareACellOnlyWhenTheyAreTheSame)
{
    // With a CellKey, the key alone decides: stock 2 and stock 3 under id 1 are the same item.
    struct Keyed
    {
        int CellKey() const { return Id; }
        int Id;
        int Stock;
    };
    // Has neither a key nor a comparison, so even two empty ones count as different items.
    struct Plain
    {
    };
    const auto purse = std::make_shared<Purse>();

    EXPECT_TRUE(CellData(Keyed{1, 2}) == CellData(Keyed{1, 3}));
    // The same object held through its base class is still the same item.
    EXPECT_TRUE(CellData(purse) == CellData(std::shared_ptr<ModelBase>(purse)));
    // Key 1 and the number 1 differ because the types do.
    EXPECT_FALSE(CellData(Keyed{1, 2}) == CellData(1));
    EXPECT_FALSE(CellData(Plain{}) == CellData(Plain{}));
    EXPECT_FALSE(CellData(IndexedDataPackage<int>{1, 2}) == CellData(IndexedDataPackage<int>{2, 1}));

    EXPECT_EQ(CellData(purse).As<std::shared_ptr<const ModelBase>>(), purse);
    // Asking for a type the data does not hold throws instead of converting.
    EXPECT_THROW(CellData(purse).As<int>(), std::invalid_argument);
}

} // namespace
} // namespace Quorvel::Game
