/*
 * Dresses a live character and settles how its clothes affect each other. AddClothes lists an item
 * without a component and starts its load; OnClothesLoaded finds the entry again by request
 * number, fills it in and has ApplyClothes remove rivals and set skin, tucking and hair. An entry
 * without a component is thus still loading, and the character counts as loaded when there is
 * none. ApplyLook and each finished load check for that and then announce it.
 */
#include "game/closet/character/CharacterClothingController.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "content/assets/Assets.h"
#include "data/player/PlayerLook.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/character/ClothesQualities.h"
#include "game/closet/character/HairColorQuality.h"
#include "host/base/Global.h"
#include "host/base/Type.h"
#include "ui/widgets/motion/LoadingSpinner.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

using WornItem = CharacterClothingController::WornItem;

// Held once for all characters, so listeners tell them apart by the argument.
struct SharedSignals
{
    Signal<CharacterClothingController&> EverythingLoaded;
};

int IdOf(const WornItem& item)
{
    return item.Profile->ProfileId;
}

template <class Quality>
Quality* QualityOf(const WornItem& item)
{
    // Null both for an item that is still loading and for one without the quality, so callers skip
    // the two alike.
    return item.Component ? item.Component->TryGetQuality<Quality>() : nullptr;
}

bool ShareASlot(const ClothesProfile& a, const ClothesProfile& b)
{
    // One common slot is enough: an item for "top" and "bottom" conflicts with one for "bottom".
    return std::ranges::any_of(a.ExclusionTypes,
                               [&](const std::string& slot) { return b.ExclusionTypes->Contains(slot); });
}

} // namespace

// Leaves out items that are still loading; ApplyClothes gives them the current state when they
// arrive.
template <class Quality>
std::vector<Quality*> CharacterClothingController::Qualities() const
{
    std::vector<Quality*> qualities;
    for (const WornItem& item : _clothesWorn)
        if (Quality* quality = QualityOf<Quality>(item))
            qualities.push_back(quality);
    return qualities;
}

void CharacterClothingController::Describe(Type<CharacterClothingController>& type)
{
    type.Base<CharacterRenderer>();
}

void CharacterClothingController::Create(std::shared_ptr<PlayerLook> look, GameSystemProvider& systems, Loaded onLoaded,
                                         Node* parent)
{
    const auto dress = [look, &systems, onLoaded](CharacterClothingController& character) {
        // Stored before the look is applied, because a look without clothes is announced inside
        // ApplyLook.
        character._onFirstLoaded = {&character, [&character, onLoaded] { onLoaded(character); }};
        character.ApplyLook(*look, systems);
    };
    CreateEmpty({&systems, dress}, parent);
}

void CharacterClothingController::CreateEmpty(Loaded onLoaded, Node* parent)
{
    Assets::Instantiate<CharacterClothingController>(
        Address::SceneComponent<CharacterClothingController>(),
        {onLoaded.Owner(), [onLoaded](CharacterClothingController* character) { onLoaded(*character); }}, parent);
}

Signal<CharacterClothingController&>& CharacterClothingController::EverythingLoaded()
{
    return Global<SharedSignals>().EverythingLoaded;
}

void CharacterClothingController::ApplyLook(const PlayerLook& look, GameSystemProvider& systems)
{
    // Walks a copy, since RemoveClothes erases from the list.
    for (const WornItem& item : std::vector(_clothesWorn))
        if (!look.Clothes.Contains(IdOf(item)))
            RemoveClothes(*item.Profile);

    const ProfileManager& profiles = systems.GetProfileManager();
    SetTucked(look.Tucking);
    SetColor(ProfileUtility::GetHairColorForVariant(profiles, look.HairColorVariant));
    for (const auto& profile : profiles.GetProfiles<ClothesProfile>(look.Clothes))
        AddClothes(profile);
    // Needed when the look adds nothing to load, for example when only the hair color changes, as
    // no load would then announce it.
    AnnounceIfLoaded();
}

std::shared_ptr<PlayerLook> CharacterClothingController::GetLook() const
{
    OrderedSet<int> clothes;
    for (const WornItem& item : _clothesWorn)
        clothes.Add(IdOf(item));
    return std::make_shared<PlayerLook>(std::move(clothes), _isTucked, _hairColor ? _hairColor->ProfileId : 0);
}

void CharacterClothingController::AddClothes(const std::shared_ptr<ClothesProfile>& profile)
{
    if (HasClothes(*profile))
        return;
    // The number tells apart two loads of the same item. If it is added as request 3, removed and
    // added again as 4, the result of 3 finds no entry and is released.
    const int request = ++_lastRequest;
    // Listed before the load starts, so the callback finds the entry however soon it runs.
    _clothesWorn.push_back({profile, nullptr, request});
    ClothesComponent::Create(profile->ProfileId,
                             {this, [this, request](ClothesComponent* loaded) { OnClothesLoaded(request, loaded); }},
                             &GetNode(), _assignedSpinner);
}

void CharacterClothingController::OnClothesLoaded(int request, ClothesComponent* component)
{
    const auto item = std::ranges::find(_clothesWorn, request, &WornItem::Request);
    if (item == _clothesWorn.end()) {
        Assets::Release(component);
    } else if (!component) {
        // A failed load drops its item, which would otherwise keep the character from ever
        // counting as loaded.
        _clothesWorn.erase(item);
    } else {
        item->Component = component;
        // Passes a copy, because removing rivals shifts the entries of the list.
        ApplyClothes(WornItem(*item));
    }
    AnnounceIfLoaded();
}

// The outcome does not depend on which load ends first. If a top is request 2 and a dress sharing
// its slot is request 4, the top goes when the dress arrives, even if the top is still loading.
void CharacterClothingController::ApplyClothes(const WornItem& item)
{
    // Only older items give way. A newer one that is still loading replaces this one when it arrives.
    for (const WornItem& other : std::vector(_clothesWorn))
        if (other.Request < item.Request && ShareASlot(*item.Profile, *other.Profile))
            RemoveClothes(*other.Profile);

    // Goes over all parts each time, since the new item may be the skin itself or one of its
    // parts.
    const auto skin = std::ranges::find_if(_clothesWorn, QualityOf<SkinMainQuality>);
    if (skin != _clothesWorn.end())
        for (SkinPartQuality* part : Qualities<SkinPartQuality>())
            part->SelectVariant(IdOf(*skin));

    if (auto* tucking = QualityOf<TuckingQuality>(item)) {
        // Goes through SetTucked so that the other clothes follow as well.
        if (tucking->IsTuckingForced)
            SetTucked(true);
        tucking->Tuck(_isTucked);
    }
    if (auto* hair = QualityOf<HairColorQuality>(item))
        hair->SetVariant(HairColorVariant());
    CheckForDefaultClothes();
}

bool CharacterClothingController::RemoveClothes(const ClothesProfile& profile)
{
    const auto item = std::ranges::find(_clothesWorn, profile.ProfileId, IdOf);
    if (item == _clothesWorn.end())
        return false;
    Assets::Release(item->Component.Get());
    _clothesWorn.erase(item);
    CheckForDefaultClothes();
    return true;
}

void CharacterClothingController::RemoveClothes(const std::vector<std::shared_ptr<ClothesProfile>>& profiles)
{
    for (const auto& profile : profiles)
        RemoveClothes(*profile);
}

void CharacterClothingController::CheckForDefaultClothes()
{
    // Built anew from the worn items, so a removed item's bits vanish unless another item sets
    // them. Masks 1 and 4 combine to 5; an item that is still loading adds nothing.
    int hiddenSlots = 0;
    for (const WornItem& item : _clothesWorn)
        if (item.Component)
            hiddenSlots |= static_cast<int>(item.Profile->HiddenItems);
    for (SkinMainQuality* skin : Qualities<SkinMainQuality>())
        skin->SetShownItems(hiddenSlots);
}

void CharacterClothingController::AnnounceIfLoaded()
{
    if (!IsEverythingLoaded())
        return;
    // Emptied before anyone is told, so the callback runs for the first completion only, even if a
    // listener changes the clothes and leads back here.
    const Action<> onFirstLoaded = std::exchange(_onFirstLoaded, nullptr);
    EverythingLoaded()(*this);
    onFirstLoaded();
}

bool CharacterClothingController::HasClothes(const ClothesProfile& profile) const
{
    return std::ranges::find(_clothesWorn, profile.ProfileId, IdOf) != _clothesWorn.end();
}

bool CharacterClothingController::IsEverythingLoaded() const
{
    // Also true when nothing is worn.
    return std::ranges::all_of(_clothesWorn, [](const WornItem& item) { return item.Component.Get() != nullptr; });
}

bool CharacterClothingController::IsSlotFilled(const std::string& slot) const
{
    return std::ranges::any_of(_clothesWorn,
                               [&](const WornItem& item) { return item.Profile->ExclusionTypes->Contains(slot); });
}

void CharacterClothingController::SetTucked(bool isTucked)
{
    _isTucked = isTucked;
    for (TuckingQuality* tucking : Qualities<TuckingQuality>())
        tucking->Tuck(isTucked);
}

bool CharacterClothingController::CanBeTucked() const
{
    const auto tuckable = Qualities<TuckingQuality>();
    // Needs two loaded items that can tuck, and none that forces it.
    return tuckable.size() >= 2 && std::ranges::none_of(tuckable, &TuckingQuality::IsTuckingForced);
}

void CharacterClothingController::SetColor(std::shared_ptr<HairColorProfile> hairColor)
{
    // Stored first, because HairColorVariant reads it here and for hair that loads later.
    _hairColor = std::move(hairColor);
    for (HairColorQuality* hair : Qualities<HairColorQuality>())
        hair->SetVariant(HairColorVariant());
}

int CharacterClothingController::HairColorVariant() const
{
    return _hairColor ? _hairColor->AssetIndex : 0;
}

void CharacterClothingController::AssignSpinner(LoadingSpinner* spinner)
{
    // Used by loads started from now on, so it has to be assigned before the clothes are added.
    _assignedSpinner = spinner;
}

} // namespace Quorvel::Game
