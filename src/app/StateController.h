#pragma once

#include "app/IGameSystem.h"
#include "net/GameBridgeSetupData.h"

namespace Quorvel::Game {

class GameState;
struct NotEnoughResourcesEvent;

/// Owns the loaded save, counts the play sessions in it, and offers the store when the player cannot pay.
class StateController : public Object, public IGameSystem, public ISaveGameLoader, public ISaveGameSource
{
public:
    explicit StateController(GameSystemProvider& systems);
    ~StateController() override;

    /// Null until the first save has been loaded.
    GameState* GetGameState() const { return _gameState.get(); }

    /// Replaces the save; what the text lacks starts empty. A damaged text throws and changes nothing.
    std::vector<std::string> LoadSaveGame(const std::string& text) override;
    std::string GetEncodedState() const override;

    void GameStart();
    void GameEnd();

    void Begin() override;
    void End() override;
    void Pause() override { End(); }
    void Resume() override { Begin(); }
    void Reconnect() override { GameStart(); }

private:
    void OnMissingResources(const NotEnoughResourcesEvent& event);

    GameSystemProvider& _systems;
    std::unique_ptr<GameState> _gameState;
};

} // namespace Quorvel::Game
