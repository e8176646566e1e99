/*
 * Updates the player's name and looks in the player state, and supplies a look where none is
 * stored. The outfit in progress falls back to the shop look, which derives from the last
 * submitted look or, without one, from the default outfit. The profile look falls straight back to
 * the default. Both of those getters store the fallback, so calling them can change the state.
 */
#include "data/player/PlayerController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"

namespace Quorvel::Game {

namespace {

constexpr int BaseHairColorVariant = 4;

// A look without clothes counts as missing, just like a null one.
bool HasClothes(const std::shared_ptr<PlayerLook>& look)
{
    return look && !look->Clothes.IsEmpty();
}

} // namespace

PlayerState& PlayerController::Player() const
{
    return _systems.GetGameState().Player();
}

void PlayerController::ChangePlayerName(const std::string& name)
{
    // The state changes first, so listeners to the event already see the new name.
    Player().SetPlayerName(name);
    EventQueue::CallEvent(PlayerNameChanged(name, this));
}

void PlayerController::ChangeProfileLook(const std::shared_ptr<PlayerLook>& look)
{
    Player().SetProfileLook(look);
    EventQueue::CallEvent(ProfileLookChanged(look, this));
}

std::shared_ptr<PlayerLook> PlayerController::GetPlayerProfileLook()
{
    if (!HasClothes(Player().ProfileLook()))
        Player().SetProfileLook(GetBaseLook());
    return Player().ProfileLook();
}

std::shared_ptr<PlayerLook> PlayerController::GetCurrentPlayerLook()
{
    if (!HasClothes(Player().LastNotSubmittedPlayerLook()))
        Player().SetLastNotSubmittedPlayerLook(GetShopLook());
    return Player().LastNotSubmittedPlayerLook();
}

// Both paths build a new look, so changing the result leaves the last submitted one as it was.
std::shared_ptr<PlayerLook> PlayerController::GetShopLook() const
{
    const std::shared_ptr<PlayerLook>& last = Player().LastSubmittedPlayerLook();
    return last ? FilterSavedCategories(*last) : GetBaseLook();
}

std::shared_ptr<PlayerLook> PlayerController::GetBaseLook() const
{
    return std::make_shared<PlayerLook>(OrderedSet<int>(_systems.GetParametersData().ShopLook), false,
                                        BaseHairColorVariant);
}

std::shared_ptr<PlayerLook> PlayerController::FilterSavedCategories(const PlayerLook& fromLook) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    const ProfileManager& profiles = _systems.GetProfileManager();
    const ClothesList worn = profiles.GetProfiles<ClothesProfile>(fromLook.Clothes);

    // Works on a copy of the default ids and swaps entries in place, so a worn item whose category
    // the default outfit lacks is dropped. With defaults 1 (dress) and 2 (shoes), worn 7 (dress)
    // and 9 (shoes), and only shoes saved, the result is 1 and 9.
    std::vector<int> ids = parameters.ShopLook;
    for (int& id : ids) {
        const auto item = profiles.GetProfile<ClothesProfile>(id);
        // A default id without a profile has no category to match, so it stays as it is.
        if (!item || std::ranges::count(parameters.SavedCategories, item->Category) == 0)
            continue;
        if (const auto kept = std::ranges::find(worn, item->Category, &ClothesProfile::Category); kept != worn.end())
            id = (*kept)->ProfileId;
    }
    return std::make_shared<PlayerLook>(OrderedSet<int>(ids), false,
                                        parameters.SaveHairColor ? fromLook.HairColorVariant : 0);
}

} // namespace Quorvel::Game
