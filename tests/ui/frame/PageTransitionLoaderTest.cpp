/*
 * Checks how page transition options read from JSON settle on an overlay, and which page changes
 * clear the history. Neither test opens a menu.
 */
#include "ui/frame/PageTransitionLoader.h"

#include "core/codec/JSONDecoder.h"
#include "host/base/Type.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using PageTransitionLoaderTest = GameTest;

TEST_F(PageTransitionLoaderTest, OptionsResolveTheirOverlay)
{
    // An overlay named without the play flag gives "empty", the flag alone gives "default", both
    // together give the named one, and neither leaves the name blank.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"overlayTransition": "curtain"})", "empty"},
        {R"({"playOverlayTransition": true})", "default"},
        {R"({"playOverlayTransition": true, "overlayTransition": "curtain", "blockTouch": false})", "curtain"},
        {R"({"blockTouch": false})", ""},
    };
    for (const auto& [json, overlay] : cases) {
        JSONDecoder decoder(json);
        PageTransitionOptions options;
        options.Decode(decoder);
        EXPECT_EQ(options.TransitionOverlayOverride, overlay) << json;
    }
}

// The loader knows pages by name alone. These stay out of the registry, where they would hide the real ones.
struct MainMenu
{
};
struct ShopMenu
{
};

TEST_F(PageTransitionLoaderTest, OnlyTheWayHomeResetsTheHistory)
{
    // Built straight from the type ids, so the loader gets a class name without a registered
    // class.
    const TypeInfo home(typeid(MainMenu));
    const TypeInfo closet(typeid(ShopMenu));
    const PageTransitionLoader loader;
    // The arguments run from the page left to the page entered; swapping the two must turn the
    // reset off.
    EXPECT_TRUE(loader.GetOptionsFor(&closet, home).ResetPageStack);
    EXPECT_FALSE(loader.GetOptionsFor(&home, closet).ResetPageStack);
    EXPECT_THAT(loader.GetTransitionViews(), testing::IsSupersetOf({"empty", "default"}));
}

} // namespace
} // namespace Quorvel::Game
