/*
 * Plays reward popups, the purchase confirmation and the reward cards against a HUD with two
 * counters. The fixture queues amounts in those counters, and a test then collects, destroys or
 * closes something and checks when the amounts appear. ShowRewards must come before Collect,
 * because it creates the node that Collect animates. Sounds and Finishes gather what was played
 * and how often a collection ended. The card tests build on the same fixture but work through a
 * controller that is advanced by taps.
 */
#include "app/audio/SoundManager.h"
#include "data/profiles/ClothesProfile.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/ScrollView.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "ui/menus/MenusTest.h"
#include "ui/widgets/resources/PlayerResourceCell.h"
#include "ui/widgets/resources/ResourceCell.h"
#include "ui/widgets/resources/ResourceLayout.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"
#include "ui/widgets/rewards/QuorResourceAnimator.h"
#include "ui/widgets/rewards/RewardCardBehavior.h"
#include "ui/widgets/rewards/RewardCardController.h"
#include "ui/widgets/rewards/RewardCell.h"
#include "ui/widgets/rewards/RewardsLayout.h"

namespace Quorvel::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A HUD with counters for gems and coins, which show 10 and have 50 and then 60 waiting.
class RewardsTest : public MenusTest
{
protected:
    RewardsTest()
    {
        SoundManager::Create().Begin();
        SoundManager::Create().EffectPlayed += Unowned([this](const std::string& name) { Sounds.push_back(name); });
        Load(R"(<Image sprite="Backgrounds.0" fit="Cover"><Canvas sortingLayer="Background"/></Image>)");
        AddCounter(GameResource::Gems, "48");
        AddCounter(GameResource::Coins, "360");
    }

    static void AddCounter(const GameResource& kind, const std::string& x)
    {
        Node& node = Load("<Node name='" + kind.Name + "' use='UI.Kit.Counter' rect='top-left 260 72 " + x +
                          " 48' Icon.sprite='" + kind.SpriteName + R"('><Canvas order="1"/>
                             <PlayerResourceCell amountLabel="#Label"/><Edit node="Label"><DelayedValueLabel/></Edit></Node>)");
        // The counter and its icon are registered apart, the icon under its own name, so that a
        // flight can aim at the icon itself.
        Menus().HUD().RegisterInteractiveElement(kind.Name, node);
        Menus().HUD().RegisterInteractiveElement(kind.HudIconName, *node.Find("Icon"));
        // The flag is true for 10 alone, which is displayed straight away. 50 and 60 are held back
        // until something releases them, so a counter's text tells how far a collection has come.
        for (const int amount : {10, 50, 60})
            node.GetComponent<PlayerResourceCell>()->SetAmount(amount, amount == 10);
    }

    static std::string Counter(const std::string& name) { return Get<Label>(name + "/Label").Text(); }

    static void RunAndKeep(double seconds, const std::string& picture)
    {
        RunSeconds(seconds);
        Screenshot::KeepForReview(picture);
    }

    // The id is used twice: in the thumbnail's address and as the cell's last field.
    static RewardCellData Garment(int id, bool collected = false)
    {
        return {"Clothes", "Thumbs." + std::to_string(id), 1, collected, id};
    }

    // The layout's XML has to contain a node named Rewards, since both the Collect node and the
    // lookups below refer to it. The options are pasted in as further attributes of Collect. Five
    // frames pass before the return so that the cells can be made.
    static RewardsLayout& ShowRewards(const std::string& layout, const std::string& options,
                                      const std::vector<RewardCellData>& rewards)
    {
        Load("<Node><RoundedImage rect='center 984 560' color='paper' radius='48'>" + layout +
             "</RoundedImage><Node name='Collect' use='UI.Rewards.Collect' rewardsLayout='#Rewards' " + options +
             "/></Node>");
        Get<RewardsLayout>("Rewards").Initialize(nullptr, rewards);
        RunFrames(5);
        return Get<RewardsLayout>("Rewards");
    }

    void Collect()
    {
        Get<QuorResourceAnimator>("Collect").Animate(Menus().HUD(), Unowned([this] { ++Finishes; }));
    }

    static constexpr const char* Row =
        R"(<Row name="Rewards" spacing="24" align="MiddleCenter"><RewardsLayout/></Row>)";
    const RewardCellData Coins{"Coins", GameResource::Coins.LargeSpriteName, 1250};
    const RewardCellData Gems{"Gems", GameResource::Gems.LargeSpriteName, 40};
    std::vector<std::string> Sounds;
    int Finishes = 0;
};

TEST_F(RewardsTest, CurrenciesFlyToTheirCountersAndThenTheRestIsShownOff)
{
    Menus().HUD().RegisterInteractiveElement(
        "Trophy", Load(R"(<Image name="Cup" rect="top-right 72 72 48 48" sprite="Icons.UI.Trophy"/>)"));
    RewardsLayout& layout = ShowRewards(Row, "", {Coins, {"Tickets", "", 0}, Gems, Garment(11046)});
    layout.AddTrophy();
    RunAndKeep(0.2, "rewards-0");
    // Four of the five rewards have a cell: the tickets, with no sprite and an amount of 0, are
    // dropped. That leaves coins, gems, garment and trophy, hence the indices 0 and 2 below.
    ASSERT_EQ(layout.OrderedCells().size(), 4u);
    const Node& coin = layout.OrderedCells()[0]->GetIcon().GetNode();
    const Node& dress = layout.OrderedCells()[2]->GetIcon().GetNode();

    Collect();
    RunAndKeep(0.3, "rewards-1");
    RunAndKeep(0.7, "rewards-2");
    // One second in, the coins have not landed. By 1.3 seconds they have: the icon is at the
    // counter and hidden, and the number has begun to move while the gems still wait their turn.
    EXPECT_EQ(Counter("Coins"), "10");
    RunSeconds(0.3);
    EXPECT_LT(glm::distance(coin.WorldPosition(), Menus().HUD().GetIconPosition("CoinsIcon")), 10);
    EXPECT_FALSE(coin.ActiveInHierarchy());
    EXPECT_NE(Counter("Coins"), "10");
    EXPECT_EQ(Counter("Gems"), "10");

    RunAndKeep(1.5, "rewards-3");
    // The gems' counter takes its waiting amounts one after the other, 50 here and 60 by the end.
    EXPECT_EQ(Counter("Gems"), "50");
    // The garment has no counter to fly to and is shown at the centre of the screen, the world's
    // origin.
    EXPECT_LT(glm::length(dress.WorldPosition()), 1);
    RunAndKeep(1.5, "rewards-4");
    EXPECT_EQ(Finishes, 0);

    RunSeconds(3);
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(Counter("Gems"), "60");
    EXPECT_EQ(Get<Image>("Cup").GetColor().ToHex(), "F1DEC1FF");
    EXPECT_THAT(Sounds, Contains("Sounds.Effects.RewardCollectTrophy"));
    // Checked last, when the sequence has reported its end, to show that no tween outlives it.
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(RewardsTest, APopupThatGoesInMidFlightLeavesTheCountersTrue)
{
    ShowRewards(Row, "", {Coins, Gems});
    Collect();
    RunSeconds(0.8);
    // The parent holds both the cells and the animator, so the whole popup goes while the coins
    // are in the air. The counter must still reach its last amount, 60, but the finish callback
    // does not come.
    NodeAt("Collect").Parent()->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Counter("Coins"), "60");
    EXPECT_EQ(Finishes, 0);
}

TEST_F(RewardsTest, AGridBringsEachRowToTheTop)
{
    const RewardsLayout& layout = ShowRewards(
        R"(<ScrollView name="List"><Grid name="Rewards" rect="top 900" cellSize="204 228" columns="2"><RewardsLayout/></Grid></ScrollView>)",
        "scrollRect='#List'", {Garment(11046, true), Garment(14023), Garment(12029), Gems});
    const auto& cells = layout.OrderedCells();
    // Taken while the list is at its top. With two columns, cell 1 ends the first row and cell 3
    // the second, so cell 3 can reach this place only if the list scrolls by one row.
    const Vec2 secondPlace = cells[1]->GetNode().WorldPosition();
    // Starts the list at its bottom end, so the animation has to find its own way to the first
    // row.
    Get<ScrollView>("List").SetVerticalNormalizedPosition(0);
    Collect();
    RunSeconds(8);
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(cells[0]->Canvas().Alpha(), 0);
    EXPECT_LT(glm::distance(cells[3]->GetNode().WorldPosition(), secondPlace), 1);
    EXPECT_EQ(Counter("Gems"), "60");
}

TEST_F(RewardsTest, FillingALayoutAgainForgetsTheCellsThatAreThereOrOnTheirWay)
{
    RewardsLayout& rewards = ShowRewards(Row, "", {Coins, Gems});
    // No frame runs between these two calls, so the three coin cells are still being made when the
    // gems replace them. The cells from ShowRewards are already there, which covers both cases.
    rewards.Initialize(nullptr, {Coins, Coins, Coins});
    rewards.Initialize(nullptr, {Gems});

    auto& price = *Load(R"(<Row spacing="24"><ResourceLayout/></Row>)").GetComponent<ResourceLayout>();
    const ResourceCollection first({.Tickets = 2}),
        second({.Gems = 3, .Coins = 1250, .GachaCoins = 1, .Clothes = {11046}});
    price.Initialize(&first);
    price.Initialize(&second);
    RunFrames(5);

    ASSERT_EQ(rewards.OrderedCells().size(), 1u);
    EXPECT_EQ(rewards.GetNode().ChildCount(), 1);
    EXPECT_EQ(Get<Label>("RewardCell-Gems/Amount").Text(), "<sprite name=\"gems\" color=#2B1B2EFF>40");
    std::vector<std::string> names;
    for (const Node* cell : price.GetNode().Children())
        names.push_back(cell->Name());
    // The tickets of the first collection are gone and the gacha coin gets no cell. Coins come
    // before gems, whatever the order in the collection.
    EXPECT_THAT(names, ElementsAre("ResourceCell-Coins", "ResourceCell-Gems", "ResourceCell-Clothes"));
    EXPECT_EQ(Get<Label>("ResourceCell-Coins/Amount").Text(), "1,250");
}

TEST_F(RewardsTest, TheConfirmationSendsABurstToTheCounterOnceAndCloses)
{
    const auto menu = Menus().OpenMenu<InAppConfirmationMenu>();
    menu->Setup(1500, GameResource::Gems, true);
    RunAndKeep(1.2, "confirmation-0");
    EXPECT_EQ(Get<Label>("Panel/Amount").Text(), "+1500");
    EXPECT_THAT(Get<Label>("Info").Text(), testing::HasSubstr("1500 gems"));

    Finger::Tap(NodeAt("CollectButton"));
    // The second tap comes before any time has passed and must not start another burst; the count
    // of nine sounds at the end would reveal it.
    Finger::Tap(NodeAt("CollectButton"));
    RunAndKeep(0.4, "confirmation-1");
    EXPECT_EQ(Counter("Gems"), "10");
    RunAndKeep(0.45, "confirmation-2");
    RunSeconds(0.2);
    // 1.05 seconds after the taps the menu is already on its way out, although the counter has yet
    // to get the full amount.
    EXPECT_EQ(menu->CurrentState(), MenuLifecycle::Closing) << "the last icons are still in the air";
    RunSeconds(1);
    EXPECT_EQ(menu->CurrentState(), MenuLifecycle::Closed);
    EXPECT_EQ(Counter("Gems"), "60");
    EXPECT_THAT(Sounds, Contains("Sounds.Effects.RewardCurrencyCollect").Times(9));
}

TEST_F(RewardsTest, ClosingTheConfirmationUncollectedStillUpdatesTheCounter)
{
    Menus().OpenMenu<InAppConfirmationMenu>()->Setup(0, GameResource::Coins);
    Settle();
    // An amount of 0 hides the label instead of showing "+0".
    EXPECT_FALSE(NodeAt("Panel/Amount").ActiveSelf());
    Finger::Tap(NodeAt("CloseButton"));
    Settle();
    // Nothing was collected, yet closing releases both waiting amounts.
    EXPECT_EQ(Counter("Coins"), "60");
}

class RewardCardsTest : public RewardsTest
{
protected:
    static std::shared_ptr<ClothesProfile> Item(int id, std::string category, std::vector<std::string> tags)
    {
        auto item = std::make_shared<ClothesProfile>();
        item->ProfileId = id;
        item->Name = "Midnight Sequin Gown";
        item->Category = std::move(category);
        item->PrimaryDuelTags = std::move(tags);
        return item;
    }

    /// The words on the cards that lie face up.
    std::vector<std::string> FaceUp() const
    {
        std::vector<std::string> texts;
        for (const Label* label : Cards->GetNode().GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    // A handle and not a plain reference, because the controller goes away after the last tap and
    // the test then asks whether it is still there.
    Handle<RewardCardController> Cards =
        AssetStore::InstantiateNow("Scene.RewardCardController", nullptr).GetComponent<RewardCardController>();
};

TEST_F(RewardCardsTest, EachTapHurriesOrTurnsACardAndTheLastEnds)
{
    Cards->Initialize(ResourceCollection({.Coins = 1200, .Followers = 20}), {Item(11046, "dresses", {"glam"})},
                      {{11046, 2}}, Systems().GetLocalization());
    RunAndKeep(0.3, "cards-0");
    EXPECT_THAT(FaceUp(), IsEmpty());
    // Tap returns true when there is nothing left to show. This first one comes while the cards
    // are still being dealt, so it hurries the first card up instead of moving on to the second.
    EXPECT_FALSE(Cards->Tap());
    RunFrames(2);
    EXPECT_THAT(FaceUp(), ElementsAre("+20", "Followers"));

    EXPECT_FALSE(Cards->Tap());
    RunAndKeep(0.25, "cards-1");
    RunAndKeep(0.4, "cards-2");
    RunAndKeep(0.5, "cards-3");
    EXPECT_THAT(FaceUp(), ElementsAre("+1,200", "Coins"));

    EXPECT_FALSE(Cards->Tap());
    RunAndKeep(1.1, "cards-4");
    EXPECT_THAT(FaceUp(), ElementsAre("Midnight Sequin Gown", "GLAM", "Diva"));
    // One shine for each of the three cards, so hurrying the first neither skips its sound nor
    // repeats it.
    EXPECT_THAT(Sounds, Contains("Sounds.Effects.CardShine").Times(3));
    EXPECT_TRUE(Cards->Tap());
    RunFrames();
    EXPECT_FALSE(Cards);
}

TEST_F(RewardCardsTest, APackDealsACardPerRewardAndWaitsToBeNumbered)
{
    Cards->Initialize({ResourceCollection({.Gems = 50}),
                       ResourceCollection({.Coins = 5, .Stamina = 10}),
                       {},
                       ResourceCollection({.Coins = 1, .Clothes = {10201}})},
                      {Item(10201, "hair", {"glam", "chic"})}, {}, Systems().GetLocalization());
    // Being switched off and on before the cards are numbered must not lose them or start them.
    Cards->GetNode().SetActive(false);
    Cards->GetNode().SetActive(true);
    Cards->SetGacha(true);
    RunAndKeep(2, "cards-5");
    // Even after two seconds the pack stays face down, as SetOrders has not been called.
    EXPECT_THAT(FaceUp(), IsEmpty());

    Cards->SetOrders();
    std::vector<std::vector<std::string>> seen;
    // A tap follows each look at the cards, and the loop ends when Tap reports the end. The limit
    // of nine keeps a controller that never does so from hanging the test.
    do {
        RunSeconds(1.1);
        seen.push_back(FaceUp());
    } while (!Cards->Tap() && seen.size() < 9);
    // Four rewards give three cards: the empty one is skipped, and a mixed one gets a single card,
    // with the coins shown before stamina and the garment before the coin.
    EXPECT_THAT(
        seen, ElementsAre(ElementsAre("+50", "Gems"), ElementsAre("+5", "Coins"), ElementsAre("Midnight Sequin Gown")));
}

TEST_F(RewardCardsTest, AnEmptyStackEndsAtOnce)
{
    // Tickets get no card, so the stack is empty and the first tap already ends it.
    Cards->Initialize(ResourceCollection({.Tickets = 3}), {}, {}, Systems().GetLocalization());
    EXPECT_TRUE(Cards->Tap());
}

} // namespace
} // namespace Quorvel::Game
