#include "net/OfflineGameBridge.h"

#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "host/base/Clock.h"
#include "net/LocalSaveController.h"

namespace Quorvel::Game {

using namespace LocalSaveController;

namespace {

/// The loader would take any text without a game state for a new game, and the next save would then destroy it.
void RequireGameState(const std::string& text)
{
    const auto root = NodeAs<JSONObjectNode>(JSON::DeserializeToNodeTree(text));
    if (!root || !root->GetField<JSONObjectNode>("gameState"))
        throw std::runtime_error("It holds no game state.");
}

} // namespace

OfflineGameBridge::OfflineGameBridge(GameBridgeSetupData setup)
    : GameBridge(std::move(setup)), _offlineController(_setup.SystemProvider)
{
}

void OfflineGameBridge::Start(bool soft)
{
    _nextAutosave = Clock::Realtime() + AutosaveInterval;
    if (!soft) {
        _savedText.clear();
        if (!LoadLocalSave()) {
            Logger.I("Loading default save game.");
            SaveGameLoader().LoadSaveGame(GetDefaultSaveGameString().value_or("{}"));
        }
        Location = UserLocationData::CreateOffline();
        FirstCommunicationFinished();
    }
    ConnectionStateActive();
}

void OfflineGameBridge::Stop()
{
    SaveIfChanged();
    GameBridge::Stop();
}

void OfflineGameBridge::Update()
{
    if (Clock::Realtime() < _nextAutosave)
        return;
    _nextAutosave = Clock::Realtime() + AutosaveInterval;
    SaveIfChanged();
}

void OfflineGameBridge::HandleEventData(const WorkerRequestData& event)
{
    _offlineController.Handle(event);
}

bool OfflineGameBridge::LoadLocalSave()
{
    try {
        const std::optional<std::string> text = GetLocalSaveGameString(SAVE_GAME_FILENAME);
        if (text) {
            RequireGameState(*text);
            SaveGameLoader().LoadSaveGame(*text);
        }
        return text.has_value();
    } catch (const std::exception& error) {
        Logger.E("The save game is damaged, and is kept as {0}. {1}", SetAside(SAVE_GAME_FILENAME).string(),
                 error.what());
        return false;
    }
}

void OfflineGameBridge::SaveIfChanged()
{
    if (!_setup.GameLoadedCheckCallback())
        return;
    std::string text = _setup.StateController->GetEncodedState();
    if (text == _savedText)
        return;
    try {
        SaveLocalSaveGame(text, SAVE_GAME_FILENAME);
        _savedText = std::move(text);
    } catch (const std::system_error& error) {
        Logger.E("The game could not be saved. {0}", error.what());
    }
}

} // namespace Quorvel::Game
