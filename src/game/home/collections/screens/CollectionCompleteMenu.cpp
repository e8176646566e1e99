/*
 * Pays a completed collection's reward and presents it in a popup. Setup fills three properties
 * and gives the resources at once, and the view's bound setters turn those properties into
 * pictures and text. Closing gives nothing more: it only asks for the wallet animation.
 */
#include "game/home/collections/screens/CollectionCompleteMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/InventoryState.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/screens/RewardDisplay.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void CollectionCompleteMenu::Describe(Type<CollectionCompleteMenu>& type)
{
    using Self = CollectionCompleteMenu;
    // These property names must match the ones in the view's BindTo calls, or the view would not
    // receive the values.
    type.Base<BaseGameMenu>()
        .Property("ResourceReward", &Self::ResourceReward)
        .Property("HairColor", &Self::HairColor)
        .Property("CollectionName", &Self::CollectionName)
        .Method("Continue", &Self::Continue);
}

void CollectionCompleteMenu::Setup(const ResourceCollection& resourceReward,
                                   std::shared_ptr<HairColorProfile> hairColor, int collectionId)
{
    SetResourceReward(resourceReward);
    SetHairColor(std::move(hairColor));
    // An id without a profile only leaves the name unset; the reward and the payment go ahead.
    if (const auto collection = Profiles().GetProfile<CollectionProfile>(collectionId))
        SetCollectionName(collection->Name);

    GameState& state = Systems().GetGameState();
    // The check has to come before the marking below, or it would find the id each time and
    // nothing would be paid. A second Setup for the same id still fills the properties, but gives
    // nothing.
    if (!state.Inventory().CollectionRewardsCollected().Contains(collectionId))
        state.Give(resourceReward);
    // Marked whether or not anything was given, so a collection with an empty resource reward is
    // recorded too.
    state.Inventory().CollectCollectionReward(collectionId);
}

// Here rather than in Continue: a tap beside the popup closes it too.
void CollectionCompleteMenu::OnClose()
{
    RewardDisplay::AnimateWalletRefresh(Menus().HUD(), _resourceReward);
}

void CollectionCompleteMenuView::Describe(Type<CollectionCompleteMenuView>& type)
{
    using Self = CollectionCompleteMenuView;
    type.Base<BaseMenuView>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("rewardImage", &Self::_rewardImage)
        .Field("smallIcon", &Self::_smallIcon)
        .Field("amountLabel", &Self::_amountLabel)
        .Field("hairColorInfo", &Self::_hairColorInfo)
        .Field("hairColorSwatch", &Self::_hairColorSwatch)
        .BindTo("CollectionName", &Self::SetCollectionName)
        .BindTo("ResourceReward", &Self::SetResourceReward)
        .BindTo("HairColor", &Self::SetHairColorReward)
        .Method("OnContinueClicked", &Self::OnContinueClicked)
        .Event("OnContinueTriggered", &Self::OnContinueTriggered);
}

void CollectionCompleteMenuView::SetCollectionName(const std::string& name)
{
    SetLabel(_nameLabel, name);
}

// Shares _amountLabel with SetHairColorReward. Each writes it only when it has something to show
// and leaves it alone otherwise; clearing it here for an empty reward could wipe out the hair
// colour's text, depending on which setter runs last.
void CollectionCompleteMenuView::SetResourceReward(const ResourceCollection& reward)
{
    _rewardImage->GetNode().SetActive(!reward.IsEmpty());
    _smallIcon->GetNode().SetActive(!reward.IsEmpty());
    if (reward.IsEmpty())
        return;
    _smallIcon->Show(RewardDisplay::IconAddress(reward));
    _rewardImage->Show(RewardDisplay::PictureAddress(reward));
    SetLabel(_amountLabel, RewardDisplay::PrimaryAmount(reward));
}

void CollectionCompleteMenuView::SetHairColorReward(std::shared_ptr<HairColorProfile> color)
{
    // Set before the early return, so that a null colour hides the panel.
    _hairColorInfo->SetActive(color != nullptr);
    if (!color)
        return;
    _hairColorSwatch->SetColor(color->MenuColor);
    // A colour has no amount, so a localized text takes the number's place.
    SetLabel(_amountLabel, GetLocalizationManager()->GetStringForKey("CollectionCompleteMenu.HairAmount"));
}

} // namespace Quorvel::Game
