#pragma once

#include "data/analytics/ClosetContext.h"

namespace Quorvel::Game {

class GameSystemProvider;

/// A page that is one of the menu phases: the home page, or the closet in one of its modes.
class IMenuPhasePage
{
public:
    virtual MenuPhase CurrentPhase() const = 0;
    /// What the player is dressing for, or -1.
    virtual int ChallengeId() const { return -1; }

protected:
    ~IMenuPhasePage() = default;
};

/// Tells where in the game the player is. Only the current page counts, never a popup over it.
class GameMenuUtility
{
public:
    explicit GameMenuUtility(GameSystemProvider& systems) : _systems(systems) {}

    MenuPhase GetCurrentMenuPhase() const;
    /// -1 outside the closet.
    int GetCurrentShopMenuChallenge() const;

private:
    const IMenuPhasePage* CurrentPage() const;

    GameSystemProvider& _systems;
};

} // namespace Quorvel::Game
