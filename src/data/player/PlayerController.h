#pragma once

#include "app/IGameSystem.h"
#include "host/base/Object.h"

#include <string>

namespace Quorvel::Game {

class GameSystemProvider;
class PlayerLook;
class PlayerState;

/// The player's name and outfits, with the defaults for a player who has none. No look that it gives is null.
class PlayerController : public Object, public IGameSystem
{
public:
    explicit PlayerController(GameSystemProvider& systems) : _systems(systems) {}

    PlayerState& Player() const;

    /// Both tell the server. The caller has checked the name.
    void ChangePlayerName(const std::string& name);
    void ChangeProfileLook(const std::shared_ptr<PlayerLook>& look);

    std::shared_ptr<PlayerLook> GetPlayerProfileLook();
    /// The closet's outfit in progress.
    std::shared_ptr<PlayerLook> GetCurrentPlayerLook();
    /// What the closet starts from.
    std::shared_ptr<PlayerLook> GetShopLook() const;
    /// The default outfit.
    std::shared_ptr<PlayerLook> GetBaseLook() const;
    /// The default outfit, with what the look has in the categories that are kept between outfits.
    std::shared_ptr<PlayerLook> FilterSavedCategories(const PlayerLook& fromLook) const;

private:
    GameSystemProvider& _systems;
};

} // namespace Quorvel::Game
