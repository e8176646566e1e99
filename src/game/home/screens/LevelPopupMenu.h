/*
 * Declares a promotion popup for a single influencer level and its view; the menu publishes the
 * level and the face as properties, and the view turns them into labels and a picture.
 */
#pragma once

#include "game/home/screens/PromotionPopup.h"

namespace Quorvel::Host {
class TextureImage;
}

namespace Quorvel::Game {

class CharacterRenderController;

/// Celebrates one new influencer level, and pays its reward.
class LevelPopupMenu final : public PromotionPopup
{
public:
    static void Describe(Type<LevelPopupMenu>& type);

    // The level being reached, not the one being left; the view works out the lower number.
    QUORVEL_PROPERTY(int, Level, _level);
    QUORVEL_PROPERTY(Handle<CharacterRenderController>, PlayerAvatar, _playerAvatar);

private:
    void OnInitialized() override;
    void OnViewLoaded() override;
    // Paying and moving on are separate steps, both handed to the level controller.
    void PayRewards() override;
    void OpenNext() override;
};

class LevelPopupMenuView final : public PromotionPopupView
{
public:
    static void Describe(Type<LevelPopupMenuView>& type);

private:
    void SetLevel(int level);
    void SetPlayerAvatar(const Handle<CharacterRenderController>& avatar);

    Handle<TextureImage> _avatarImage;
    Handle<Label> _levelLabel;
    Handle<Label> _nextLevelLabel;
};

} // namespace Quorvel::Game
