#pragma once

#include "app/IGameSystem.h"
#include "host/base/Object.h"

namespace Quorvel::Game {

class GameSystemProvider;
class VotingTierProfile;
struct DeepLinkResolved;
struct GameStartedEvent;

/// Takes the player to the runway tier or the offer that a link names. A link that comes during a tutorial or a duel
/// waits for the next start.
class DeepLinkController final : public Object, public IGameSystem
{
public:
    explicit DeepLinkController(GameSystemProvider& systems) : _systems(systems) {}

    void Begin() override;
    void End() override;

    /// By the id of a tier or an offer. Any other number leads nowhere.
    void Navigate(int deepLinkValue);

private:
    void OnGameStarted(const GameStartedEvent& event);
    void OnDeepLinkResolved(const DeepLinkResolved& event);
    bool CanNavigate(int deepLinkValue) const;

    void OpenMainMenu(int tierId);
    void OpenRunwayChallengePopup(const VotingTierProfile& tier);
    void OpenOfferPopup(int offerId);
    void RefreshHUD();

    GameSystemProvider& _systems;
    bool _gameStarted = false;
};

} // namespace Quorvel::Game
