/*
 * Plays the running game to check the bars around its pages: the wallet, the face, the back button
 * and the tabs. It also covers the settings, the name entry and the layer that films the
 * character. Steps are taps and typed text, followed by waits for what should appear or go, and
 * some tests restart the game to see what was stored.
 */
#include "app/audio/SoundManager.h"
#include "app/scene/SceneController.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/home/screens/BottomHUDView.h"
#include "game/home/screens/EnterNameMenu.h"
#include "game/home/screens/MenuPreviewMenu.h"
#include "game/home/screens/SettingsMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "host/draw/Texture.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "support/game/RunningGameTest.h"

namespace Quorvel::Game {
namespace {

class HudTest : public RunningGameTest
{
protected:
    static TopHUDView& Top() { return *Menus().HUD().TryGetSection<TopHUDView>(); }

    // The slot keeps its node while hidden and gives up its width instead, so the width tells
    // whether the button shows. The wait lets a running change finish first.
    bool BackButtonSettlesShown()
    {
        Wait(0.6);
        return Top().GetNode().Find("BackSlot")->GetComponent<LayoutElement>()->PreferredWidth() > 0;
    }

    void EnterName(const std::string& name)
    {
        Open<EnterNameMenu>();
        Play("type \"" + name + "\"");
        Shot("name");
        Tap("#Confirm");
    }
};

TEST_F(HudTest, TheWalletWaitsForARefreshButStaminaRunsByItself)
{
    State().Give(ResourceCollection({.Coins = 11545}));
    Wait(0.1);
    // The 11545 new coins are owned but not yet shown. After the refresh the wallet reads 800 +
    // 11545 = 12,345.
    EXPECT_TRUE(Shows("800"));
    State().Player().RemoveStamina(3);
    Top().RefreshAll();
    Until("12,345");
    Until("17");
    // No refresh is asked for from here on, so the step from 17 to 18 comes from the stamina's own
    // timer. The time skipped during the pause must count as well, which takes the display past
    // 18.
    Wait(119);
    Until("18");
    Play("pause\nskip 600\nresume");
    Gone("18");
    Shot("hud");
}

TEST_F(HudTest, TheFaceFollowsTheProfileLook)
{
    const auto* face = Menus().HUD().TryGetNode<TextureImage>("Profile");
    const auto before = face->GetTexture()->Layers();
    Systems().GetPlayerController().ChangeProfileLook(std::make_shared<PlayerLook>(OrderedSet<int>{10006, 10204}));
    Wait(0.3);
    // An empty texture would also differ from the old one, so it is ruled out first.
    EXPECT_FALSE(face->GetTexture()->Layers().empty());
    EXPECT_TRUE(face->GetTexture()->Layers() != before);
}

TEST_F(HudTest, ABackCallbackRunsOnceAndYieldsToAForcedHide)
{
    int presses = 0;
    Top().ForceHideBackButton();
    Top().SetBackCallback(Unowned([&] {
        // The callback takes itself away before it counts, which is why the button hides again
        // after a single press.
        Top().ResetBackCallback();
        ++presses;
    }));
    EXPECT_FALSE(BackButtonSettlesShown());
    // The callback was set while the button was forced to hide, and it must still be there when
    // that ends.
    Top().UndoBackButtonForcedHide();
    EXPECT_TRUE(BackButtonSettlesShown());

    // Turns on what else can crowd the HUD, for the picture alone.
    Top().GetNode().Find("Gacha")->SetActive(true);
    auto& bottom = *Menus().HUD().TryGetSection<BottomHUDView>();
    bottom.ToggleTabToggle(BottomHUDView::PageType::Rewards, false);
    bottom.ToggleNewCollectionsIndicator(true);
    bottom.SetActiveTabToggle(BottomHUDView::PageType::Profile);
    Wait(0.2);
    Shot("hud-crowded");

    Tap("#BackButton");
    EXPECT_FALSE(BackButtonSettlesShown());
    EXPECT_EQ(presses, 1);
}

TEST_F(HudTest, TheBackButtonLeadsToThePreviousPage)
{
    Open<MenuPreviewMenu>();
    Tap("Duel opponent");
    Until("Margot");
    Tap("Return");
    Tap("Vote");
    Shot("preview");

    Top().Open();
    // No callback has been set, and the button still shows and leads away from the page, whose own
    // Return goes with it.
    EXPECT_TRUE(BackButtonSettlesShown());
    Tap("#BackButton");
    Gone("Return");
}

TEST_F(HudTest, SettingsAndTheNameSurviveARestart)
{
    int closings = 0;
    Open<SettingsMenu>([&](SettingsMenu& menu) { menu.Setup(Unowned([&] { ++closings; })); });
    Tap("#Music");
    Wait(0.3);
    Shot("settings");
    Tap("#CloseButton");
    Gone("Settings");
    EXPECT_EQ(closings, 1);

    // The accent and the space at the end have to come back unchanged after the restart. Turning
    // the music off must not take the sound effects with it.
    EnterName("Zoë 2 ");
    Gone("#NameField");
    Restart();
    EXPECT_FALSE(Systems().GetAudio().IsBgmOn());
    EXPECT_TRUE(Systems().GetAudio().IsSfxOn());
    EXPECT_EQ(State().Player().PlayerName(), "Zoë 2 ");
}

TEST_F(HudTest, ATabClosesTheSettingsWithoutTheirCallback)
{
    // The callback fails the test if it runs: it belongs to the close button, not to leaving
    // through a tab.
    Open<SettingsMenu>([](SettingsMenu& menu) { menu.Setup([] { ADD_FAILURE(); }); });
    Tap("#ProfileTab");
    Gone("Help and support");
}

TEST_F(HudTest, ABadNameIsRefusedAndABlankOneChangesNothing)
{
    const std::string before = State().Player().PlayerName();
    // The underscore is refused as a character. The second name uses a no-break space and a plain
    // one to split a word, which must not get it through.
    const std::pair<std::string, std::string> refusals[] = {{"Ann_Lee", "Keep it simple"},
                                                            {"Bas\u00A0ta rd", "Try another name"}};
    for (const auto& [name, title] : refusals) {
        EnterName(name);
        Until(title);
        Tap("Okay");
        Gone(title);
        // A refusal leaves the field open for another try, while the blank name below closes it
        // without a message.
        EXPECT_TRUE(Shows("#NameField"));
        Tap("#CloseButton");
        Gone("#NameField");
    }
    EnterName("   ");
    Gone("#NameField");
    EXPECT_EQ(State().Player().PlayerName(), before);
}

TEST_F(HudTest, TheLayerFilmsOnlyTheCharacterAskedForLast)
{
    auto& layer = *Systems().GetSceneController().GetActiveLayer<DefaultLayerController>();
    const auto look = std::make_shared<PlayerLook>(OrderedSet<int>{10006});
    const auto texture = std::make_shared<Texture>(1080, 1920);
    layer.LoadCharacter(Systems().GetPlayerController().GetBaseLook());
    // The second request follows at once, without a frame in between, and must win over the first.
    layer.LoadCharacter(look);
    layer.AssignRenderTexture(texture);
    Wait(0.2);
    EXPECT_TRUE(layer.GetLook()->Clothes == look->Clothes);
    // A single child means that no earlier character was left standing beside the new one.
    EXPECT_EQ(layer.Character()->GetNode().Parent()->ChildCount(), 1);
    EXPECT_FALSE(texture->Layers().empty());

    layer.UnloadCharacter();
    EXPECT_EQ(layer.GetLook(), nullptr);
}

} // namespace
} // namespace Quorvel::Game
