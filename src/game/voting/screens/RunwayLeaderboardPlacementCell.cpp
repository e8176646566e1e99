/*
 * Fills one leaderboard row from a shared LeaderboardData entry and fades it in. A top-three entry
 * with clothes on also asks the character cache for a portrait, which arrives through a callback
 * tied to _renderRequest and fades in by itself. The popup's bound selection is compared with the
 * row's entry to switch the selected mark, and a tap sends the row's index out through a signal.
 */
#include "game/voting/screens/RunwayLeaderboardPlacementCell.h"

#include "app/GameSystemProvider.h"
#include "game/closet/character/CharacterCache.h"
#include "game/voting/records/LeaderboardData.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.5f;

} // namespace

void RunwayLeaderboardPlacementCell::Describe(Type<RunwayLeaderboardPlacementCell>& type)
{
    using Self = RunwayLeaderboardPlacementCell;
    type.Base<BaseGameMenuCell>()
        .Field("root", &Self::_root)
        .Field("rankLabel", &Self::_rankLabel)
        .Field("nameLabel", &Self::_nameLabel)
        .Field("scoreLabel", &Self::_scoreLabel)
        .Field("avatarContainer", &Self::_avatarContainer)
        .Field("avatar", &Self::_avatar)
        .Field("currentPlayerMarks", &Self::_currentPlayerMarks)
        .Field("selectedMark", &Self::_selectedMark)
        .Field("topBackground", &Self::_topBackground)
        .BindTo("SelectedPlayerData", &Self::SetSelectedPlayerData)
        .Method("OnCellSelected", &Self::OnCellSelected)
        .Event("OnSelectEntryTriggered", &Self::OnSelectEntryTriggered);
}

void RunwayLeaderboardPlacementCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _entry = data.As<std::shared_ptr<LeaderboardData>>();
    SetLabel(_rankLabel, _entry->Rank);
    _nameLabel->SetLiteralText(_entry->PlayerName);
    _scoreLabel->SetText(Format("{0:0.000}", _entry->Score));
    for (Node* mark : _currentPlayerMarks)
        mark->SetActive(_entry->Name == Systems().Username());
    _selectedMark->SetActive(false);
    _topBackground->SetActive(_entry->IsTopThree());
    _avatarContainer->SetActive(_entry->IsTopThree());

    _root->SetAlpha(0);
    Tweens::Fade(*_root, 1, FadeDuration);
    _avatar->SetAlpha(0);
    // The avatar was just made transparent and stays so unless all of this holds, so a bare or
    // missing look leaves no stale picture.
    if (_entry->IsTopThree() && _entry->PlayerLook && !_entry->PlayerLook->Clothes.empty() && _entry->AvatarLook)
        RenderAvatar();
}

void RunwayLeaderboardPlacementCell::RenderAvatar()
{
    const auto show = [this](CharacterRenderController& render) {
        _render = &render;
        render.DisplayIn(_avatar);
        Tweens::Fade(*_avatar, 1, FadeDuration);
    };
    _renderRequest = std::make_unique<Object>();
    Systems().GetCharacterCache().GetRenderedLook(_entry->AvatarLook, CharacterRenderScope::FaceSmall,
                                                  {_renderRequest.get(), show});
}

void RunwayLeaderboardPlacementCell::SetSelectedPlayerData(const std::shared_ptr<LeaderboardData>& selected)
{
    // This compares pointers, not contents, so the mark shows only if the list and the selection
    // hold the same object.
    _selectedMark->SetActive(selected == _entry);
}

void RunwayLeaderboardPlacementCell::OnUnregistered()
{
    // The pending callback goes first, so that a late render can't be put into an avatar whose row
    // is being given up.
    _renderRequest.reset();
    if (_render)
        _render->GetNode().Destroy();
}

} // namespace Quorvel::Game
