/*
 * Fills one cell of a profile page with a ranked look and keeps the outfit button's caption in
 * step with what the player owns. Initialize takes the look from the cell data, and the rendered
 * character arrives separately through SetCharacter. While some clothes are still missing, the
 * cell listens for ownership changes and recomputes the caption on each. A click on the button
 * opens the outfit details with the look's clothes and the data of its owner, which must have been
 * set by then.
 */
#include "game/home/social/screens/ProfileMenuLookCell.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/store/screens/OutfitDetailsPopup.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.1f;

ClothesList ClothesOf(const PlayerLook& look, GameSystemProvider& systems)
{
    return systems.GetProfileManager().GetProfiles<ClothesProfile>(look.Clothes);
}

} // namespace

void ProfileMenuLookCell::Describe(Type<ProfileMenuLookCell>& type)
{
    using Self = ProfileMenuLookCell;
    type.Base<BaseGameMenuCell>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("scoreLabel", &Self::_scoreLabel)
        .Field("lookImage", &Self::_lookImage)
        .Field("winningMark", &Self::_winningMark)
        .Field("background", &Self::_background)
        .Field("getOutfitButton", &Self::_getOutfitButton)
        .Field("getOutfitLabel", &Self::_getOutfitLabel)
        .Method("GetOutfitClicked", &Self::GetOutfitClicked);
}

void ProfileMenuLookCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    _look = data.As<PlayerLookRankData>();
    SetLabel(_titleLabel, _look.Profile->Name);
    // Three decimals are always written, so 4.25 is shown as 4.250.
    SetLabel(_scoreLabel, Format("{0:0.000}", _look.DisplayedScore));
    _background->Show(Address::Background(_look.Profile->BackgroundOrDefault()));
    _winningMark->SetActive(_look.Rank == 1);
    _getOutfitButton->SetActive(_look.CanBuyOutfit);
    // UpdateOutfitOwnershipStatus sets the caption as well as giving the answer, so it has to run
    // even for a look that is fully owned. Only an incomplete one needs the subscription.
    if (!UpdateOutfitOwnershipStatus())
        SubscribeToGameEvent(&ProfileMenuLookCell::OnOwnedClothesUpdated);
}

void ProfileMenuLookCell::SetCharacter(CharacterRenderController& render)
{
    // The fade is started only when the render was really put into the image.
    if (render.TryDisplayIn(_lookImage))
        Tweens::Fade(*_lookImage, 1, FadeDuration);
}

bool ProfileMenuLookCell::UpdateOutfitOwnershipStatus()
{
    const InventoryState& inventory = Systems().GetGameState().Inventory();
    // Body parts count as owned, since they must not keep a look incomplete. A look with no
    // clothes at all counts as fully owned, because all_of is true for an empty list.
    const bool ownsAll = std::ranges::all_of(ClothesOf(*_look.PlayerLook, Systems()), [&](const auto& item) {
        return ProfileUtility::IsBodyPart(*item) || inventory.IsClothItemOwned(item->ProfileId);
    });
    SetLabel(_getOutfitLabel, Systems().GetLocalization().GetStringForKey(ownsAll ? "ProfileMenuLookCell.SeeOutfit"
                                                                                  : "ProfileMenuLookCell.GetOutfit"));
    return ownsAll;
}

void ProfileMenuLookCell::OnOwnedClothesUpdated(const OwnedClothesUpdated&)
{
    // Once nothing is missing the caption has reached its last state, so the cell stops listening.
    if (UpdateOutfitOwnershipStatus())
        UnsubscribeFromAllGameEvents();
}

void ProfileMenuLookCell::GetOutfitClicked()
{
    const OutfitDetailsPopup::LookSource source{_owner->Username, _owner->Origin, _look.Rank, _look.Profile};
    Systems().GetUI().GetMenuManager().OpenMenu<OutfitDetailsPopup>()->Setup(ClothesOf(*_look.PlayerLook, Systems()),
                                                                             source);
}

} // namespace Quorvel::Game
