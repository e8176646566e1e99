/*
 * Fills the promotion popup for one level whose reward has yet to be collected: the player's face,
 * the rewards and the level number. The level controller supplies the rewards, pays them, and is
 * asked afterwards whether another popup should open, so several levels gained at once can be
 * celebrated one at a time.
 */
#include "game/home/screens/LevelPopupMenu.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/LevelController.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void LevelPopupMenu::Describe(Type<LevelPopupMenu>& type)
{
    type.Base<PromotionPopup>()
        .Property("Level", &LevelPopupMenu::Level)
        .Property("PlayerAvatar", &LevelPopupMenu::PlayerAvatar);
}

void LevelPopupMenu::OnInitialized()
{
    PlayerController& player = Systems().GetPlayerController();
    Systems().GetCharacterCache().GetRenderedLook(
        player.GetPlayerProfileLook(), CharacterRenderScope::Face,
        {this, [this](CharacterRenderController& face) { SetPlayerAvatar(&face); }});
    ShowRewards(Systems().GetLevelController().GetNextLevelPendingRewards());
    // Counts from the last reward collected rather than from the player's current level. With
    // rewards collected up to level 4, this popup is for level 5 even if the player has already
    // reached 7.
    SetLevel(player.Player().LastCollectedInfluencerReward() + 1);
}

void LevelPopupMenu::OnViewLoaded()
{
    Systems().GetAudio().PlayEffect(SoundParameters::RewardShineSmall(), 1, 1);
}

void LevelPopupMenu::PayRewards()
{
    // No reward is passed along: the controller picks the next pending one itself, so it must
    // still be the one that OnInitialized showed.
    Systems().GetLevelController().ProcessNextPendingInfluencerRewards();
}

void LevelPopupMenu::OpenNext()
{
    Systems().GetLevelController().TryOpenLevelPopupMenu();
}

void LevelPopupMenuView::Describe(Type<LevelPopupMenuView>& type)
{
    using Self = LevelPopupMenuView;
    type.Base<PromotionPopupView>()
        .Field("avatarImage", &Self::_avatarImage)
        .Field("levelLabel", &Self::_levelLabel)
        .Field("nextLevelLabel", &Self::_nextLevelLabel)
        .BindTo("Level", &Self::SetLevel)
        .BindTo("PlayerAvatar", &Self::SetPlayerAvatar);
}

void LevelPopupMenuView::SetLevel(int level)
{
    // Level is the one just reached, so 5 is shown as a step from 4 to 5.
    SetLabel(_levelLabel, level - 1);
    SetLabel(_nextLevelLabel, level);
}

void LevelPopupMenuView::SetPlayerAvatar(const Handle<CharacterRenderController>& avatar)
{
    // Nothing is drawn while the face is still missing; the binding runs again when it is set.
    if (avatar)
        avatar->DisplayIn(_avatarImage);
}

} // namespace Quorvel::Game
