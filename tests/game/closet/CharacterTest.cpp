/*
 * Dresses a live character and asks the cache for rendered ones, using the real wardrobe and its
 * assets. A change of clothes is only requested at first and takes effect once the assets have
 * loaded, so the checks run frames between asking and looking. Renders go through a queue and
 * reach the requester's callback, tagged with the number given in the request. They can be handed
 * back for reuse, and requests whose owner node is gone must leave nothing behind.
 */
#include "content/assets/Assets.h"
#include "data/player/PlayerLook.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/ClothesComponent.h"
#include "host/draw/SpriteRenderer.h"
#include "host/ui/Image.h"
#include "support/Screenshot.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;
using Scope = CharacterRenderScope;

// MakeUp, Hair and Dress are also the starting points from which the hair colour sheet counts up
// to other items.
constexpr int Skin = 10003, OtherSkin = 10006, MakeUp = 10101, Hair = 10201;
constexpr int Dress = 11001, Tee = 12001, OtherTop = 12005, Jeans = 13001, Sneakers = 15014;

class CharacterTest : public GameTest
{
protected:
    CharacterTest()
    {
        // Profiles must be loaded before any item can be looked up by id.
        Systems().GetProfileManager().Load();
        Load(R"(<CharacterClothingController name="Live" layer="2"/>)");
        RunFrames();
    }

    static CharacterCache& Cache() { return Systems().GetCharacterCache(); }
    static CharacterClothingController& Live() { return Get<CharacterClothingController>("Live"); }
    static std::shared_ptr<ClothesProfile> Item(int id)
    {
        return Systems().GetProfileManager().GetProfile<ClothesProfile>(id);
    }
    static std::shared_ptr<PlayerLook> Look(OrderedSet<int> clothes, int hairColor = 0)
    {
        return std::make_shared<PlayerLook>(std::move(clothes), false, hairColor);
    }
    static void Wear(OrderedSet<int> clothes)
    {
        Live().ApplyLook(*Look(std::move(clothes)), Systems());
        // Two frames are enough for requested items to load and for those they replace to be taken
        // off.
        RunFrames(2);
    }
    static std::vector<int> Worn()
    {
        const auto look = Live().GetLook();
        return {look->Clothes.begin(), look->Clothes.end()};
    }
    // Layers are child nodes of the character; one that is hidden counts as not showing, just as
    // one under a hidden parent.
    static bool Shows(const std::string& layer) { return NodeAt("Live/" + layer).ActiveInHierarchy(); }

    void Request(const std::shared_ptr<PlayerLook>& look, Scope scope, int tag = 0)
    {
        // The callback has no owner node, so it is not tied to the life of one, and it keeps
        // handles to the renders in order of arrival.
        Cache().GetRenderedLook(
            look, scope, Unowned([this](CharacterRenderController& render) { Renders.push_back(&render); }), tag);
    }

    std::vector<Handle<CharacterRenderController>> Renders;
};

TEST_F(CharacterTest, EveryItemOfTheWardrobeLoadsAndShowsSomething)
{
    for (const auto& item : Systems().GetProfileManager().GetAllProfiles<ClothesProfile>()) {
        Wear({Skin, item->ProfileId});
        // Stops at the first failure, because the next check takes the last worn item, which has
        // to exist and be the one just added.
        ASSERT_TRUE(Live().HasClothes(*item) && Live().IsEverythingLoaded()) << item->ProfileId;
        EXPECT_TRUE(Live().ClothesWorn().back().Component->GetNode().GetComponentInChildren<SpriteRenderer>())
            << item->ProfileId;
    }
}

TEST_F(CharacterTest, AnItemReplacesThoseInItsSlotsOnceItHasLoaded)
{
    Wear({Skin, Tee, Jeans, Sneakers});
    Live().AddClothes(Item(Dress));
    // Before the dress has loaded, the old clothes stay on beside it, so the character is never
    // seen undressed. Afterwards it pushes out the top and the jeans, whose slots it takes, but
    // not the sneakers.
    EXPECT_THAT(Worn(), ElementsAre(Skin, Tee, Jeans, Sneakers, Dress));
    RunFrames(2);
    EXPECT_THAT(Worn(), ElementsAre(Skin, Sneakers, Dress));
    EXPECT_FALSE(Shows("underwear-top") || Shows("underwear-bottom"));

    Wear({Skin, Tee});
    // Each underwear layer is hidden by what covers its own half, so a tee alone leaves the lower
    // one showing.
    EXPECT_FALSE(Shows("underwear-top"));
    EXPECT_TRUE(Shows("underwear-bottom"));
}

TEST_F(CharacterTest, TheLatestRequestWinsAndLeavesNoGhost)
{
    // All five requests are made before a frame runs. The jeans asked for, removed and asked for
    // again must be worn once, and the tee must give way to the later top although neither had
    // loaded.
    Live().AddClothes(Item(Jeans));
    Live().RemoveClothes(*Item(Jeans));
    Live().AddClothes(Item(Jeans));
    Live().AddClothes(Item(Tee));
    Live().AddClothes(Item(OtherTop));
    RunFrames(2);
    EXPECT_THAT(Worn(), ElementsAre(Jeans, OtherTop));
    // One node for each worn item: a superseded request must not leave its garment in the scene.
    EXPECT_EQ(Live().GetNode().ChildCount(), 2);
}

TEST_F(CharacterTest, MakeUpFollowsTheSkinWhicheverComesFirst)
{
    // The make-up layer carries the id of the skin it is drawn for. It has to be chosen once the
    // skin is known, and chosen again when the skin changes, without the make-up being put on
    // anew.
    Wear({MakeUp, Skin});
    EXPECT_TRUE(Shows("makeup-10003"));
    Live().AddClothes(Item(OtherSkin));
    RunFrames(2);
    EXPECT_FALSE(Shows("makeup-10003"));
    EXPECT_TRUE(Shows("makeup-10006"));
}

TEST_F(CharacterTest, TuckingTakesTwoItemsAndSomeForceIt)
{
    Wear({Tee});
    EXPECT_FALSE(Live().CanBeTucked());
    Wear({Tee, Jeans});
    EXPECT_TRUE(Live().CanBeTucked());
    EXPECT_TRUE(Shows("top-loose"));

    const auto isPaperbag = [](const ClothesProfile& item) { return item.Name == "Paperbag Trousers"; };
    Live().AddClothes(Systems().GetProfileManager().GetProfiles<ClothesProfile>(isPaperbag).at(0));
    RunFrames(2);
    // The trousers turn tucking on by themselves, and since that leaves nothing to choose, tucking
    // is no longer offered.
    EXPECT_TRUE(Live().GetLook()->Tucking);
    EXPECT_FALSE(Live().CanBeTucked() || Shows("top-loose"));
}

TEST_F(CharacterTest, AnItemWithoutAnAssetDropsOutOfTheLook)
{
    // No asset belongs to this id, so the item must disappear from the look once loading has
    // failed instead of staying as something worn but invisible.
    const auto missing = std::make_shared<ClothesProfile>();
    missing->ProfileId = 19999;
    Live().AddClothes(missing);
    RunFrames(2);
    EXPECT_THAT(Worn(), ElementsAre());
    EXPECT_EQ(Live().GetLook()->HairColorVariant, 0);
}

TEST_F(CharacterTest, RendersArriveOnceAndInOrderEvenWhenACallbackAsksForMore)
{
    const auto look = Look({Skin, Hair});
    // Asks for three more renders while the first is still being delivered. Those use the plain
    // callback of Request, so the chain ends after four. Even the look without clothes is
    // rendered.
    const auto askAgain = [&](CharacterRenderController& render) {
        Renders.push_back(&render);
        Request(look, Scope::Body, 1);
        Request(Look({}), Scope::Face, 2);
        Request(look, Scope::BodySmall, 3);
    };
    Cache().GetRenderedLook(look, Scope::FaceSmall, Unowned(askAgain), 0);
    RunFrames(12);

    std::vector<std::pair<int, int>> arrived;
    for (const auto& render : Renders)
        arrived.emplace_back(render->Tag.As<int>(), render->GetTexture()->Width());
    // The widths tell the scopes apart: FaceSmall 200, Body 1080, Face 400 and BodySmall 720.
    EXPECT_THAT(arrived, ElementsAre(std::pair(0, 200), std::pair(1, 1080), std::pair(2, 400), std::pair(3, 720)));
    // The studio is cleared after the last render; a character left on it would show up in the
    // next picture.
    EXPECT_EQ(NodeAt("Studio/Model").ChildCount(), 0);
}

TEST_F(CharacterTest, OnlyTheSameLookAndScopeFindAReturnedRender)
{
    const auto look = Look({Skin});
    Request(look, Scope::Face);
    RunFrames(3);
    Cache().ReturnToCache(look, *Renders.at(0));

    // Neither request is served at once: the first differs in scope, and the second brings an
    // equal look that is another object, so a returned render is matched by the look's identity.
    Request(look, Scope::Body);
    Request(Look({Skin}), Scope::Face);
    EXPECT_EQ(Renders.size(), 1u);
    // The same look object and scope get the returned render during the call, with no frame in
    // between.
    Request(look, Scope::Face);
    EXPECT_EQ(Renders.at(1).Get(), Renders.at(0).Get());
}

TEST_F(CharacterTest, NothingPilesUpWhenRequestersGoAndImagesAreReused)
{
    auto& image = *Load("<TextureImage/>").GetComponent<TextureImage>();
    Node& gone = Node::Create("Gone");
    Cache().GetRenderedLook(Look({Skin}), Scope::Face, {&gone, [](CharacterRenderController&) {}});
    Cache().GetLayeredLook(Look({Skin}), {&gone, [](CharacterClothingController&) {}});
    // Both owners go before a frame has run, so their renders have nobody to go to and must not be
    // kept.
    gone.DestroyImmediate();
    // Each render shown in the image replaces the one before, hence a single child at the end.
    for (int i = 0; i < 3; ++i)
        Cache().GetRenderedLook(Look({Skin}), Scope::Face, {&image, [&](auto& render) { render.DisplayIn(&image); }});
    RunFrames(12);

    EXPECT_EQ(NodeAt("Shelf").ChildCount(), 0);
    EXPECT_EQ(image.GetNode().ChildCount(), 1);
    EXPECT_FALSE(image.GetTexture()->Layers().empty());
}

TEST_F(CharacterTest, EveryHairColourShowsAtEverySize)
{
    Node& sheet = Load(R"(<RoundedImage color="linen"/>)");
    for (const auto& color : Systems().GetProfileManager().GetAllProfiles<HairColorProfile>()) {
        const int i = color->AssetIndex;
        // The index selects a different outfit for each colour, and skins and make-up repeat after
        // six.
        const auto look =
            Look({10001 + i % 6, MakeUp + i % 6, Hair + i, Dress + i * 5, 15001 + i * 2, 17001 + i, 18001 + i},
                 color->ProfileId);
        // Lays the sheet out in four columns 270 wide and rows 960 high: index 5 lands at left
        // 270, top 960. The face takes 270 and the body 680 below it, 950 in all, so rows do not
        // overlap.
        const auto show = [&](Scope scope, int height, int top) {
            auto* image = Load(fmt::format(R"(<TextureImage rect="top-left 270 {} {} {}"/>)", height, i % 4 * 270,
                                           top + i / 4 * 960))
                              .GetComponent<TextureImage>();
            // The sheet owns the callback, and the image pointer is copied because this lambda has
            // returned long before the render arrives.
            Cache().GetRenderedLook(look, scope, {&sheet, [image](auto& render) { render.DisplayIn(image); }});
        };
        // Odd indexes use the large scopes and even ones the small, so all four sizes appear on
        // one sheet.
        show(i % 2 ? Scope::Face : Scope::FaceSmall, 270, 0);
        show(i % 2 ? Scope::Body : Scope::BodySmall, 680, 270);
    }
    RunFrames(40);

    const Screenshot screen;
    // Samples one point near the top of each head; index 5 is read at 390, 1020. A set drops
    // duplicates, so eight entries mean that no two colours look alike there.
    std::set<std::string> crowns;
    for (int i = 0; i < 8; ++i)
        crowns.insert(screen.At(static_cast<float>(i % 4 * 270 + 120), static_cast<float>(i / 4 * 960 + 60)));
    EXPECT_EQ(crowns.size(), 8u);
    Screenshot::KeepForReview("hair-colours");
}

} // namespace
} // namespace Quorvel::Game
