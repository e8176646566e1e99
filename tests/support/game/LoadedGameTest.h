#pragma once

#include "app/GameState.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "net/Request.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {

/// A game with the shipped tunables and profiles, linked, and a new player's save. There is no bridge and no screen,
/// and a test begins the controllers that it needs.
class LoadedGameTest : public GameTest
{
protected:
    LoadedGameTest();

    /// Replaces all the tunables: `{"shopLook": [11001]}`.
    static void UseParameters(std::string_view json);
    /// Replaces one type's list and links again: `"clothes", [{"id": 11001, "category": "dresses"}]`. Shipped profiles
    /// that it does not replace can still be found by id.
    static void UseProfiles(std::string_view key, std::string_view json);
    /// Replaces the save: `{"playerState": {"coins": 50}}`.
    static void UseSave(std::string_view json);

    static GameState& State() { return Systems().GetGameState(); }
    static PlayerState& Player() { return State().Player(); }
    static InventoryState& Inventory() { return State().Inventory(); }
    static ProfileManager& Profiles() { return Systems().GetProfileManager(); }

    /// Runs a frame, and gives the data of every such request that has been raised so far.
    std::vector<PayloadMap> Sent(RequestType type);

private:
    Object _listener;
    std::vector<Request> _requests;
};

} // namespace Quorvel::Game
