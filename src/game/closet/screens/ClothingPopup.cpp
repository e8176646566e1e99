/*
 * Fills a popup about a garment or a resource and leads the player on to where a garment is won.
 * One of the Setup overloads comes first and sets the properties that the view shows. For a
 * garment seen from the collections, FindSource looks up a duel, a voting tier or a card pack and
 * keeps the ids of the page to open; seen from elsewhere, FindCollection looks up its collection
 * instead. Go reads those ids later, and 0 means that there is no such page.
 */
#include "game/closet/screens/ClothingPopup.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/GameResource.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/collections/screens/CollectionsMenu.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/MainMenu.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

// The view binds to these names as strings, so a property renamed here must be renamed there too.
void ClothingPopup::Describe(Type<ClothingPopup>& type)
{
    type.Base<BaseGameMenu>()
        .Property("Title", &ClothingPopup::Title)
        .Property("Description", &ClothingPopup::Description)
        .Property("SpriteAddress", &ClothingPopup::SpriteAddress)
        .Property("PrimaryDuelTags", &ClothingPopup::PrimaryDuelTags)
        .Property("IsCollected", &ClothingPopup::IsCollected)
        .Property("PartOfCollection", &ClothingPopup::PartOfCollection)
        .Property("ClothesLocation", &ClothingPopup::ClothesLocation)
        .Property("ViewedFromCollections", &ClothingPopup::ViewedFromCollections)
        .Property("IsAvailable", &ClothingPopup::IsAvailable)
        .Property("Stars", &ClothingPopup::Stars)
        .Method("Go", &ClothingPopup::Go);
}

void ClothingPopup::Setup(const ClothesProfile& clothes, bool viewedFromCollections)
{
    ShowClothes(clothes);
    SetIsCollected(Systems().GetGameState().Inventory().IsClothItemOwned(clothes.ProfileId));
    SetViewedFromCollections(viewedFromCollections);
    if (viewedFromCollections)
        FindSource(clothes.ProfileId);
    else
        FindCollection(clothes.ProfileId);
    // Has to follow the search, which fills in the location. The flag is therefore also true for a
    // garment from a duel, a voting tier or a card pack.
    SetPartOfCollection(!_clothesLocation.empty());
}

void ClothingPopup::Setup(const std::string& name, std::string spriteAddress, bool isMinivoting)
{
    ShowResource(std::move(spriteAddress));
    const char* key =
        name == GameResource::GachaCoins.Name ? "ClothingPopup.StarCoinsInfo" : "ClothingPopup.GemsCashStarInfo";
    // isMinivoting overrules the name, and the key picked above is then not used.
    SetDescription(Localization()->GetStringForKey(isMinivoting ? "ClothingPopup.GemsCashInfo" : key));
}

// No source is looked up here, so the location is not set, and isCollected decides both flags.
void ClothingPopup::Setup(const ClothesProfile& clothes, float score, bool isCollected)
{
    ShowClothes(clothes);
    SetStars(score);
    SetIsAvailable(isCollected);
    SetIsCollected(isCollected);
}

void ClothingPopup::Setup(const std::string& name, std::string spriteAddress, float score)
{
    ShowResource(std::move(spriteAddress));
    SetStars(score);
    // A score above NoScore needs no text: 3.5 is shown as stars, while 0 goes on to the
    // description.
    if (score > NoScore)
        return;
    SetDescription(name == GameResource::Coins.Name
                       ? Localization()->GetStringForKey("ClothingPopup.ResourceInfoCash")
                       : Localization()->GetFormattedStringForKey("ClothingPopup.ResourceInfoOther", name));
}

void ClothingPopup::ShowClothes(const ClothesProfile& clothes)
{
    SetTitle(clothes.Name);
    SetPrimaryDuelTags(clothes.PrimaryDuelTags);
    SetSpriteAddress(Format(GameResource::Clothes.SpriteName, clothes.ProfileId));
}

void ClothingPopup::ShowResource(std::string spriteAddress)
{
    SetTitle(Localization()->GetStringForKey("ClothingPopup.RewardTitle"));
    SetSpriteAddress(std::move(spriteAddress));
    SetIsAvailable(true);
}

// Tries duels, then voting, then card packs, and stops at the first match, so a garment found in
// both a duel and a voting tier points to the duel. With no match the location is left as it was,
// which Setup reads as having no source when it is empty.
void ClothingPopup::FindSource(int clothesId)
{
    const ProfileLinker& linker = Systems().GetProfileLinker();
    if (std::shared_ptr<DuelSubthemeProfile> subtheme; linker.TryGetClothesForDuels(clothesId, subtheme)) {
        SetClothesLocation(subtheme->Name);
        const auto theme = ProfileUtility::GetThemeForSubtheme(linker, subtheme->ProfileId);
        const auto set = theme ? ProfileUtility::GetSetForTheme(linker, theme->ProfileId) : nullptr;
        // The name is shown even without a theme or a set, but the ids are stored only when all
        // three are known, since Go passes them on together.
        if (!set)
            return;
        _setId = set->ProfileId;
        _themeId = theme->ProfileId;
        _subthemeId = subtheme->ProfileId;
        // Every level has to be open, from the outermost in: the career tab, the set, the theme
        // and then the subtheme.
        SetIsAvailable(GetParametersData().CareerTabUnlockRequirement.IsSatisfied(Systems()) &&
                       set->Requirements.IsSatisfied(Systems()) && theme->Requirements.IsSatisfied(Systems()) &&
                       Systems().GetDuelController().IsSubthemeUnlocked(*theme, *subtheme));
    } else if (std::shared_ptr<VotingTierProfile> tier; linker.TryGetClothesForVoting(clothesId, tier)) {
        SetClothesLocation(tier->Name);
        _tierId = tier->ProfileId;
        SetIsAvailable(tier->IsActive() && tier->Requirements.IsSatisfied(Systems()));
    } else if (std::shared_ptr<CollectionProfile> collection; linker.TryGetClothesForGacha(clothesId, collection)) {
        // No id is stored for card packs, so Go opens no page for them and turns to the
        // collections page if that is the current one.
        SetClothesLocation(Localization()->GetStringForKey("Clothes.Location.FashionCardPacks"));
        SetIsAvailable(true);
    }
}

void ClothingPopup::FindCollection(int clothesId)
{
    std::shared_ptr<CollectionProfile> collection;
    if (!Systems().GetProfileLinker().TryGetClothesForCollection(clothesId, collection))
        return;
    SetClothesLocation(collection->Name);
    SetIsAvailable(Systems().GetCollections().IsUnlocked());
}

void ClothingPopup::Go()
{
    // Keeps the popup alive to the end of the method, since Close is still to be called on it
    // after the other menus have been.
    const auto keepAlive = Shared(this);
    MainMenuState& home = *Systems().GetGameState().GetUIState().MainMenu;
    // The destination is set on the main menu's state before the page is opened. A subtheme goes
    // before a tier, though one run of FindSource sets only one of the two.
    if (_subthemeId != 0)
        home.OpenThemeDetails(_setId, _themeId, _subthemeId);
    else if (_tierId != 0)
        home.OpenVotingOnTier(_tierId);
    if (_subthemeId != 0 || _tierId != 0)
        Menus().OpenPage<MainMenu>();
    else if (auto* collections = Menus().IsCurrentPage<CollectionsMenu>())
        collections->CollectionSelected(nullptr);
    Close();
}

} // namespace Quorvel::Game
