#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class CanvasGroup;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CharacterRenderController;
class LeaderboardData;

/// One line of a leaderboard. The first three have a portrait.
class RunwayLeaderboardPlacementCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<RunwayLeaderboardPlacementCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void SetSelectedPlayerData(const std::shared_ptr<LeaderboardData>& selected);

private:
    void OnUnregistered() override;
    void RenderAvatar();
    void OnCellSelected() { OnSelectEntryTriggered(CellDataIndex()); }

    Handle<CanvasGroup> _root;
    Handle<Label> _rankLabel;
    Handle<Label> _nameLabel;
    Handle<Label> _scoreLabel;
    Handle<Node> _avatarContainer;
    Handle<TextureImage> _avatar;
    std::vector<Handle<Node>> _currentPlayerMarks;
    Handle<Node> _selectedMark;
    Handle<Node> _topBackground;
    std::shared_ptr<LeaderboardData> _entry;
    Handle<CharacterRenderController> _render;
    /// Owns the callback of the render under way, so that one for an earlier entry is dropped.
    std::unique_ptr<Object> _renderRequest;
    Signal<int> OnSelectEntryTriggered;
};

} // namespace Quorvel::Game
