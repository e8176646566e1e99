/*
 * Runs a game from a local save file. Start loads the file or falls back to the default save,
 * Update and Stop hand changed states to the file writer, and Written takes in the result.
 * _textWritten holds the text on its way to the file and _savedText the last one that arrived;
 * comparing against them avoids needless writes. While _pendingKeep is set, a damaged save still
 * awaits its copy and no new save goes out.
 */
#include "net/OfflineGameBridge.h"

#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "core/utility/CollectionUtility.h"
#include "host/base/Clock.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"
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

// setup has been moved from by the time the members are built, so the provider is read from the
// base's _setup.
OfflineGameBridge::OfflineGameBridge(GameBridgeSetupData setup)
    : GameBridge(std::move(setup)), _offlineController(_setup.SystemProvider)
{
}

void OfflineGameBridge::Start(bool soft)
{
    _nextAutosave = Clock::Realtime() + AutosaveInterval;
    if (!soft) {
        // What this run asked to save lands, and is told, before the file is read again.
        FileWriter::FinishShared(GetSaveGameFullPath(SAVE_GAME_FILENAME));
        // Cleared only after FinishShared, whose late results would fill _savedText again through
        // Written. The first save after a load then goes out even if the state has not changed.
        _savedText.clear();
        _textWritten.reset();
        _pendingKeep.reset();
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
    // Counted from now, so a long pause leads to one save and not to a run of overdue ones.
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
        // The closure owns the text that was loaded, so a later retry need not read it again.
        KeepAside(fields, false, [text = std::move(*text)] { return KeepCopy(SAVE_GAME_FILENAME, text); });
    }
    return true;
}

void OfflineGameBridge::KeepAside(const std::string& reason, bool whole, std::function<std::filesystem::path()> keep)
{
    // Stored before the first try, so that a failure leaves it for SaveIfChanged to retry.
    _pendingKeep = PendingKeep{reason, whole, std::move(keep)};
    if (TryKeepAside())
        return;
    // The player learns of the damage now, and that nothing is saved until the copy can be made.
    Logger.E("The save game is damaged, and could not be kept aside, so this game will not be saved until it is. {0}",
             reason);
    SaveKeptAside("", whole);
}

bool OfflineGameBridge::TryKeepAside()
{
    if (!_pendingKeep)
        return true;
    try {
        const std::string kept = _pendingKeep->Keep().string();
        Logger.W("The save game is damaged, and is kept as {0}. {1}", kept, _pendingKeep->Reason);
        const bool whole = _pendingKeep->Whole;
        _pendingKeep.reset();
        SaveKeptAside(kept, whole);
        return true;
    } catch (const std::exception& error) {
        Logger.E("The damaged save game cannot be kept aside. {0}", error.what());
        return false;
    }
}

void OfflineGameBridge::SaveIfChanged()
{
    if (!_setup.GameLoadedCheckCallback() || _folderTaken)
        return;
    // Comes before the comparison below, because a folder made anew clears _savedText and so calls
    // for a new write.
    if (!HoldDataFolder())
        return;
    if (!TryKeepAside()) {
        ReportSaveFailed();
        return;
    }
    std::string text = _setup.StateController->GetEncodedState();
    // A text still on its way counts before the saved one. With A saved and B under way, a return
    // to A must be written again, or the file would end up with B.
    if (text == (_textWritten ? *_textWritten : _savedText))
        return;
    _textWritten = text;
    FileWriter::Done done{this, [this, text](const std::system_error* failure) { Written(text, failure); }};
    SaveLocalSaveGame(std::move(text), SAVE_GAME_FILENAME, std::move(done));
}

void OfflineGameBridge::Written(const std::string& text, const std::system_error* failure)
{
    // A newer text may be under way by now: the result for B must not clear C.
    if (_textWritten == text)
        _textWritten.reset();
    // On failure _savedText stays as it was, so the next due save tries again.
    if (failure) {
        Logger.E("The game could not be saved. {0}", failure->what());
        ReportSaveFailed();
        return;
    }
    _savedText = text;
    _saveFailing = false;
}

bool OfflineGameBridge::HoldDataFolder()
{
    try {
        // The save went with the folder.
        if (const int made = Device::HoldDataFolder(); made != std::exchange(_foldersMade, made))
            _savedText.clear();
        return true;
    } catch (const FolderInUseError& error) {
        // Nothing sets this back, so SaveIfChanged gives up for good and DataFolderTaken is called
        // once; after other errors the next due save tries again.
        _folderTaken = true;
        Logger.E("This copy of the game stops saving. {0}", error.what());
        DataFolderTaken();
    } catch (const std::exception& error) {
        Logger.E("The game could not be saved. {0}", error.what());
        ReportSaveFailed();
    }
    return false;
}

void OfflineGameBridge::ReportSaveFailed()
{
    if (!std::exchange(_saveFailing, true))
        SavingFailed();
}

} // namespace Quorvel::Game
