#pragma once

#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class CanvasGroup;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class CharacterRenderController;
class CommunityTopOutfitData;
class VotingChallengeProfile;

/// One top outfit, with its owner and the way to her profile.
class SocialTopLookCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<SocialTopLookCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void SetPanelIndex(int index) { _panelIndex = index; }
    /// The pictures are made once this panel or a neighbour is selected.
    void OnPanelSelected(int panelIndex);

private:
    void ShowOutfit(CharacterRenderController& render);
    void ShowFace(CharacterRenderController& render);
    void VisitPlayer();

    Handle<Label> _nameLabel;
    Handle<Label> _statusLabel;
    Handle<Label> _levelLabel;
    Handle<Label> _challengeLabel;
    Handle<TextureImage> _outfitImage;
    Handle<TextureImage> _faceImage;
    Handle<AsyncSprite> _background;
    Handle<Node> _visitButton;
    Handle<CanvasGroup> _spinner;

    std::shared_ptr<CommunityTopOutfitData> _data;
    std::shared_ptr<VotingChallengeProfile> _challenge;
    Handle<CharacterRenderController> _outfitRender;
    Handle<CharacterRenderController> _faceRender;
    int _panelIndex = 0;
    bool _loadingBegun = false;
};

} // namespace Quorvel::Game
