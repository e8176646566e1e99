#include "net/OfflineGameBridge.h"

#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "core/utility/CollectionUtility.h"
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
        _mayOverwrite = true;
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
    std::optional<std::string> text;
    std::vector<std::string> damaged;
    try {
        text = GetLocalSaveGameString(SAVE_GAME_FILENAME);
        if (!text)
            return false;
        RequireGameState(*text);
        damaged = SaveGameLoader().LoadSaveGame(*text);
    } catch (const std::exception& error) {
        KeepAside(error.what(), true, [] { return SetAside(SAVE_GAME_FILENAME); });
        return false;
    }
    if (!damaged.empty()) {
        const std::string fields =
            "Some values could not be read as they stood: " + CollectionUtility::ListToString(damaged, ", ") + ".";
        KeepAside(fields, false, [&text] { return KeepCopy(SAVE_GAME_FILENAME, *text); });
    }
    return true;
}

void OfflineGameBridge::KeepAside(const std::string& reason, bool whole,
                                  const std::function<std::filesystem::path()>& keep)
{
    try {
        const std::string kept = keep().string();
        Logger.W("The save game is damaged, and is kept as {0}. {1}", kept, reason);
        SaveKeptAside(kept, whole);
    } catch (const std::exception& error) {
        // Then the only copy is the file itself, and no save of this run may replace it.
        _mayOverwrite = false;
        Logger.E("The save game is damaged, and could not be kept aside, so this game will not be saved. {0} {1}",
                 reason, error.what());
    }
}

void OfflineGameBridge::SaveIfChanged()
{
    if (!_setup.GameLoadedCheckCallback())
        return;
    if (!_mayOverwrite) {
        ReportSaveFailed();
        return;
    }
    std::string text = _setup.StateController->GetEncodedState();
    if (text == _savedText)
        return;
    try {
        SaveLocalSaveGame(text, SAVE_GAME_FILENAME);
        _savedText = std::move(text);
        _saveFailing = false;
    } catch (const std::system_error& error) {
        Logger.E("The game could not be saved. {0}", error.what());
        ReportSaveFailed();
    }
}

void OfflineGameBridge::ReportSaveFailed()
{
    if (!std::exchange(_saveFailing, true))
        SavingFailed();
}

} // namespace Quorvel::Game
