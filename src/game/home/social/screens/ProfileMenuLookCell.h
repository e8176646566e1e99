#pragma once

#include "game/home/social/PlayerProfileData.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class TextureImage;
}

namespace Quorvel::Game {

class AsyncSprite;
struct OwnedClothesUpdated;

/// One runway look of a profile. Another player's leads to the list of its clothes.
class ProfileMenuLookCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<ProfileMenuLookCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void SetCharacter(CharacterRenderController& render);
    void SetPlayerProfileData(std::shared_ptr<PlayerProfileData> data) { _owner = std::move(data); }

private:
    /// Whether the player owns all of the look.
    bool UpdateOutfitOwnershipStatus();
    void OnOwnedClothesUpdated(const OwnedClothesUpdated&);
    void GetOutfitClicked();

    Handle<Label> _titleLabel;
    Handle<Label> _scoreLabel;
    Handle<TextureImage> _lookImage;
    Handle<Node> _winningMark;
    Handle<AsyncSprite> _background;
    Handle<Node> _getOutfitButton;
    Handle<Label> _getOutfitLabel;
    PlayerLookRankData _look;
    std::shared_ptr<PlayerProfileData> _owner;
};

} // namespace Quorvel::Game
