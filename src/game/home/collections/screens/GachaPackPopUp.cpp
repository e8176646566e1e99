/*
 * Plays the opening of a pack over the current screen. Setup stores the cell, the gacha and the
 * rewards, and loading the view starts the loading of the pack, which gets those rewards once it
 * arrives. From then on each press of the collect button is a tap on the pack, until the tap that
 * reports the last card closes the menu. Closing refreshes the wallet and tells the cell, but
 * gives nothing.
 */
#include "game/home/collections/screens/GachaPackPopUp.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "content/assets/Assets.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileLinker.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/GachaCell.h"
#include "game/home/collections/screens/GachaPackController.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/screens/RewardDisplay.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void GachaPackPopUp::Describe(Type<GachaPackPopUp>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Method("CollectButton", &GachaPackPopUp::CollectButton);
}

void GachaPackPopUp::Setup(GachaCell& cell, int gachaId, std::vector<ResourceCollection> rewards)
{
    _cell = &cell;
    _gachaId = gachaId;
    _rewards = std::move(rewards);
}

void GachaPackPopUp::OnViewLoaded()
{
    Assets::Instantiate<GachaPackController>(Address::SceneComponent<GachaPackController>(),
                                             {this, &GachaPackPopUp::OnPackLoaded},
                                             &static_cast<GachaPackPopUpView&>(*View()).Stage());
}

void GachaPackPopUp::OnPackLoaded(GachaPackController* pack)
{
    // The menu can close before the pack has loaded. OnClose then had no pack to release, so it is
    // released here.
    if (IsClosingOrClosed())
        return pack->Release();
    _pack = pack;
    const auto items = Systems().GetCollections().GetClothesProfilesFromRewards(_rewards);
    RewardCardController::CollectionTypes types;
    for (const auto& item : items)
        types[item->ProfileId] = GetCollectionType(item->ProfileId);
    pack->Initialize(_gachaId, _rewards, items, types, Systems());
    pack->OnSetTapOverlayActiveTriggered +=
        {static_cast<GachaPackPopUpView*>(View()), &GachaPackPopUpView::SetTapOverlayActive};
}

int GachaPackPopUp::GetCollectionType(int clothesId) const
{
    std::shared_ptr<CollectionProfile> collection;
    if (!Systems().GetProfileLinker().TryGetClothesForCollection(clothesId, collection))
        return 0;
    const auto set = Systems().GetCollections().GetCollectionSetFromCollection(collection->ProfileId);
    // The tier is the last digit of the set's id plus one, so a set with id 203 gives 3 + 1 = 4.
    // An item without a collection or a set gets 0.
    return set ? set->ProfileId % 10 + 1 : 0;
}

void GachaPackPopUp::CollectButton()
{
    // A press before the pack has loaded does nothing.
    if (_pack && _pack->Tap())
        Close();
}

void GachaPackPopUp::OnClose()
{
    if (_pack)
        _pack->Release();
    ResourceCollection total;
    // The rewards are summed first, so the wallet is refreshed once and not card by card.
    for (const ResourceCollection& reward : _rewards)
        total.Add(reward);
    RewardDisplay::AnimateWalletRefresh(Menus().HUD(), total);
    if (_cell)
        _cell->OnCardsAnimationFinished();
}

void GachaPackPopUpView::Describe(Type<GachaPackPopUpView>& type)
{
    using Self = GachaPackPopUpView;
    type.Base<BaseMenuView>()
        .Field("stage", &Self::_stage)
        .Field("tapOverlay", &Self::_tapOverlay)
        .Method("OnCollectClicked", &Self::OnCollectClicked)
        .Event("OnCollectButtonTriggered", &Self::OnCollectButtonTriggered);
}

} // namespace Quorvel::Game
