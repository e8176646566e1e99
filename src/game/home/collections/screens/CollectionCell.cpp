/*
 * Fills a collection's card and keeps it current. Initialize takes the profile out of the cell
 * data, sets the name and cover, then the reward, then the ownership state. Only that last part is
 * repeated when the owned-clothes event arrives. A tap just passes the profile on through the
 * signal.
 */
#include "game/home/collections/screens/CollectionCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "data/player/InventoryState.h"
#include "data/profiles/HairColorProfile.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/screens/RewardDisplay.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/resources/ResourceCell.h"

namespace Quorvel::Game {

void CollectionCell::Describe(Type<CollectionCell>& type)
{
    using Self = CollectionCell;
    type.Base<BaseGameMenuCell>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("completedOverlay", &Self::_completedOverlay)
        .Field("ownedOverlay", &Self::_ownedOverlay)
        .Field("ownedLabel", &Self::_ownedLabel)
        .Field("hairColorCell", &Self::_hairColorCell)
        .Field("hairColorSwatch", &Self::_hairColorSwatch)
        .Field("resourceCell", &Self::_resourceCell)
        .Field("cover", &Self::_cover)
        .Field("contentImage", &Self::_contentImage)
        .Method("OnClicked", &Self::OnClicked)
        .Event("OnCollectionSelectedTriggered", &Self::OnCollectionSelectedTriggered);
}

void CollectionCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // ShowReward and RefreshCell dereference _collection without a check, so it has to be set
    // before either runs, and the data must hold a profile.
    _collection = data.As<std::shared_ptr<CollectionProfile>>();
    GetNode().SetName(Format("{0} Collection Cell", _collection));
    SetLabel(_nameLabel, _collection->Name);

    const std::string address = _collection->CoverAddress();
    _cover->GetNode().SetName(Format("[{0}] Thumbnail Image [{1}]", _collection->ProfileId, address));
    _cover->Initialize(address);
    _cover->LoadSpriteAdv();

    ShowReward();
    RefreshCell();
    SubscribeToGameEvent(&CollectionCell::OnOwnedClothesUpdated);
}

// A hair colour takes the place of the resources, so exactly one of the two cells is active. Both
// are switched on every call, which leaves nothing of an earlier collection's reward on a cell
// that is given another.
void CollectionCell::ShowReward()
{
    const auto hairColor = Systems().GetCollections().GetHairColorReward(_collection->ProfileId);
    const ResourceCollection& reward = _collection->Reward;
    _hairColorCell->SetActive(hairColor != nullptr);
    _resourceCell->GetNode().SetActive(!hairColor);
    if (hairColor)
        _hairColorSwatch->SetColor(hairColor->MenuColor);
    else
        _resourceCell->Initialize(RewardDisplay::PrimaryAmount(reward), RewardDisplay::IconAddress(reward));
}

void CollectionCell::RefreshCell()
{
    const CollectionController& collections = Systems().GetCollections();
    // The controller decides completion; the two numbers in the label are not compared here. With
    // 3 of 8 items owned the label reads 3/8.
    const bool isCompleted = collections.IsCollectionCompleted(*_collection);
    _completedOverlay->SetActive(isCompleted);
    _ownedOverlay->SetActive(!isCompleted);
    SetLabel(_ownedLabel, Format("{0}/{1}", collections.GetNumberOfItemsOwnedInCollection(*_collection),
                                 _collection->ClothesCount()));
}

Vec4 CollectionCell::OverlayableRadius() const
{
    return _contentImage->Radius();
}

void CollectionCell::OnUnregistered()
{
    // The counterpart of LoadSpriteAdv in Initialize.
    _cover->UnloadSprite();
}

} // namespace Quorvel::Game
