#pragma once

#include "net/GameBridge.h"
#include "net/OfflineController.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Quorvel::Game {

/// The bridge of a game without a server: the save lives in a local file, and the loading sequence sees the same
/// events as online, all within Start.
class OfflineGameBridge final : public GameBridge
{
public:
    static constexpr double AutosaveInterval = 30;

    explicit OfflineGameBridge(GameBridgeSetupData setup);

    /// A damaged save is kept under another name, and the game starts anew.
    void Start(bool soft) override;
    /// Saves, if the game has finished loading.
    void Stop() override;
    /// Saves now and then, so that a crash loses little.
    void Update() override;

private:
    void HandleEventData(const WorkerRequestData& event) override;

    bool LoadLocalSave();
    /// Keeps the file as it is under a new name, before anything can overwrite it. Until that works nothing is saved,
    /// and it is tried again whenever a save is due.
    void KeepAside(const std::string& reason, bool whole, std::function<std::filesystem::path()> keep);
    /// Whether the damaged save is kept, or there was none.
    bool TryKeepAside();
    /// Asks the file writer to save the game, unless the file has or will have the same text.
    void SaveIfChanged();
    void Written(const std::string& text, const std::system_error* failure);
    /// Whether the data folder is still this copy's to save in.
    bool HoldDataFolder();
    /// Once, until a save works again.
    void ReportSaveFailed();

    OfflineController _offlineController;
    /// What this run last wrote to the file.
    std::string _savedText;
    /// What this run last asked the file writer to write, until it is written or fails.
    std::optional<std::string> _textWritten;
    double _nextAutosave = 0;
    /// Of a damaged save that could not be kept aside yet, which the file must not be overwritten before.
    struct PendingKeep
    {
        std::string Reason;
        bool Whole = false;
        std::function<std::filesystem::path()> Keep;
    };
    std::optional<PendingKeep> _pendingKeep;
    bool _saveFailing = false;
    /// Another copy of the game holds the data folder now: this one saves nothing more.
    bool _folderTaken = false;
    /// Device::HoldDataFolder's count when this run last saved.
    int _foldersMade = 0;
};

} // namespace Quorvel::Game
