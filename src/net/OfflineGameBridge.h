#pragma once

#include "net/GameBridge.h"
#include "net/OfflineController.h"

#include <filesystem>
#include <functional>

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
    /// Keeps the file as it is under a new name, before anything can overwrite it.
    void KeepAside(const std::string& reason, bool whole, const std::function<std::filesystem::path()>& keep);
    void SaveIfChanged();
    /// Once, until a save works again.
    void ReportSaveFailed();

    OfflineController _offlineController;
    /// What this run last wrote to the file.
    std::string _savedText;
    double _nextAutosave = 0;
    /// False when a damaged save could not be kept aside.
    bool _mayOverwrite = true;
    bool _saveFailing = false;
};

} // namespace Quorvel::Game
