/*
 * Carries out the rules between items by switching nodes on and off inside an item's asset: the
 * default garments of the body, the drawing that fits a skin, and the parts that differ when
 * tucked.
 */
#include "game/closet/character/ClothesQualities.h"

#include "host/base/Type.h"

#include <algorithm>

namespace Quorvel::Game {

void SkinMainQuality::ItemVisibility::Describe(Type<ItemVisibility>& type)
{
    type.Field("slot", &ItemVisibility::Slot).Field("item", &ItemVisibility::Item);
}

void SkinMainQuality::Describe(Type<SkinMainQuality>& type)
{
    type.Base<ClothesQuality>().Field("itemVisibilities", &SkinMainQuality::ItemVisibilities);
}

void SkinMainQuality::SetShownItems(int hiddenSlots)
{
    // One shared bit is enough to hide an item: with hiddenSlots 6, a Slot of 2 is hidden (6 & 2 =
    // 2) and a Slot of 1 is shown (6 & 1 = 0).
    for (const ItemVisibility& visibility : ItemVisibilities)
        visibility.Item->SetActive((hiddenSlots & visibility.Slot) == 0);
}

void SkinPartQuality::VariantLink::Describe(Type<VariantLink>& type)
{
    type.Field("id", &VariantLink::Id).Field("sceneObject", &VariantLink::SceneObject);
}

void SkinPartQuality::Describe(Type<SkinPartQuality>& type)
{
    type.Base<ClothesQuality>().Field("variants", &SkinPartQuality::_variants);
}

void SkinPartQuality::SelectVariant(int id)
{
    const auto variant = std::ranges::find(_variants, id, &VariantLink::Id);
    if (variant == _variants.end() || variant->SceneObject.Get() == _selectedVariant.Get())
        return;
    // Before the first selection there is no earlier node to switch off.
    if (_selectedVariant)
        _selectedVariant->SetActive(false);
    _selectedVariant = variant->SceneObject;
    _selectedVariant->SetActive(true);
}

void TuckingQuality::TuckObject::Describe(Type<TuckObject>& type)
{
    type.Field("objectToTuck", &TuckObject::ObjectToTuck).Field("isActiveWhenTucked", &TuckObject::IsActiveWhenTucked);
}

void TuckingQuality::Describe(Type<TuckingQuality>& type)
{
    type.Base<ClothesQuality>()
        .Field("tuckObjects", &TuckingQuality::TuckObjects)
        .Field("isTuckingForced", &TuckingQuality::IsTuckingForced);
}

void TuckingQuality::Tuck(bool active)
{
    // An object is shown when its flag equals the argument, so Tuck(false) shows exactly those
    // that Tuck(true) hides.
    for (const TuckObject& object : TuckObjects)
        object.ObjectToTuck->SetActive(object.IsActiveWhenTucked == active);
}

} // namespace Quorvel::Game
