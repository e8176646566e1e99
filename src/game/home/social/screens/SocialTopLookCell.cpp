/*
 * Shows one top outfit with its owner's name, status and level, and leads to her profile. Texts
 * are filled at once, but the two character pictures and the background are requested only when
 * the selection comes within one panel. The cell remembers the renders it was given, so that
 * VisitPlayer can hand them back to the cache before the profile page opens. The panel index must
 * be set before the first selection is reported, as both the loading and the way back depend on
 * it.
 */
#include "game/home/social/screens/SocialTopLookCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "content/assets/AsyncSprite.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/social/PlayerProfileData.h"
#include "game/home/social/records/CommunityTopOutfitData.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.3f;

} // namespace

void SocialTopLookCell::Describe(Type<SocialTopLookCell>& type)
{
    using Self = SocialTopLookCell;
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("statusLabel", &Self::_statusLabel)
        .Field("levelLabel", &Self::_levelLabel)
        .Field("challengeLabel", &Self::_challengeLabel)
        .Field("outfitImage", &Self::_outfitImage)
        .Field("faceImage", &Self::_faceImage)
        .Field("background", &Self::_background)
        .Field("visitButton", &Self::_visitButton)
        .Field("spinner", &Self::_spinner)
        .Method("OnVisitButtonClicked", &Self::VisitPlayer);
}

void SocialTopLookCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _data = data.As<std::shared_ptr<CommunityTopOutfitData>>();
    const ProfileManager& profiles = Systems().GetProfileManager();
    // Assumed to be found, as it is dereferenced below and again when loading. SocialMenu removes
    // outfits whose challenge is unknown.
    _challenge = profiles.GetProfile<VotingChallengeProfile>(_data->EventID);

    _nameLabel->SetLiteralText(_data->PlayerName.empty() ? _data->Username : _data->PlayerName);
    SetLabel(_statusLabel, ProfileUtility::GetStarStatusName(profiles, _data->Status));
    // A level below 1 is shown as 1.
    SetLabel(_levelLabel, std::max(_data->Level, 1));
    SetLabel(_challengeLabel, _challenge->Name);
    // There is no visit button on the player's own outfit.
    _visitButton->SetActive(_data->Username != Systems().Username());
}

void SocialTopLookCell::OnPanelSelected(int panelIndex)
{
    // The distance is tested first, so a far selection does not use up the single load. For panel
    // 3, a selection of 0 or 1 returns with the flag still false, 2 starts the loading, and any
    // later call returns because the flag is set.
    if (std::abs(panelIndex - _panelIndex) > 1 || std::exchange(_loadingBegun, true))
        return;
    _spinner->GetNode().SetActive(true);
    CharacterCache& cache = Systems().GetCharacterCache();
    cache.GetRenderedLook(_data->OutfitLook, CharacterRenderScope::BodySmall, {this, &SocialTopLookCell::ShowOutfit});
    cache.GetRenderedLook(_data->AvatarLook, CharacterRenderScope::Face, {this, &SocialTopLookCell::ShowFace});
    _background->Show(Address::Background(_challenge->BackgroundOrDefault()));
}

void SocialTopLookCell::ShowOutfit(CharacterRenderController& render)
{
    // Kept so that VisitPlayer can return this render under the look it was requested with.
    _outfitRender = &render;
    render.DisplayIn(_outfitImage);
    Tweens::Fade(*_outfitImage, 1, FadeDuration);
    // A wheel that went on turning unseen would keep the screen being drawn.
    Tweens::Fade(*_spinner, 0, FadeDuration).OnComplete({this, [this] { _spinner->GetNode().SetActive(false); }});
}

void SocialTopLookCell::ShowFace(CharacterRenderController& render)
{
    _faceRender = &render;
    render.DisplayIn(_faceImage);
    Tweens::Fade(*_faceImage, 1, FadeDuration);
}

void SocialTopLookCell::VisitPlayer()
{
    // Checked before anything is given up, so a refused visit leaves the cell's pictures in place.
    if (!ProfileMenu::CheckVersionForVisit(Systems(), _data->Version))
        return;

    // The profile page starts with these same two pictures.
    CharacterCache& cache = Systems().GetCharacterCache();
    // The exchange empties the handle as the render is taken, so a second visit cannot return the
    // same one again. A picture that has not arrived yet leaves the handle empty and is skipped.
    if (const auto render = std::exchange(_outfitRender, {}))
        cache.ReturnToCache(_data->OutfitLook, *render);
    if (const auto render = std::exchange(_faceRender, {}))
        cache.ReturnToCache(_data->AvatarLook, *render);

    const auto profile = PlayerProfileData::CreateFromCommunityTopOutfitData(Systems(), *_data, _challenge);
    // The panel index goes along so that the way back can reopen the social tab on this outfit.
    ProfileMenu::Visit(Systems(), profile, _data->UUID).SetupBackToSocialButton(_panelIndex);
}

} // namespace Quorvel::Game
