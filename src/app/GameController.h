#pragma once

#include "host/base/Handle.h"
#include "host/base/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Core {
class GameLog;
}

namespace Quorvel::Game {

class GameBridge;
class GameSystemProvider;
class GenericPopup;
class MenuManager;

/// The life of the game as a whole: loading and reloading, pause, resume and quit, and what happens when the connection
/// goes wrong. It owns the registry of systems and the bridge, which both outlast every reload.
class GameController final : public Object
{
public:
    /// The one controller, made on first use.
    static GameController& Create();
    /// Null where the systems run without the entry component, as in most tests.
    static GameController* Instance();

    /// As each loading phase starts: its index, from 0, and the number of phases.
    static Signal<int, int>& OnPhaseBegun();
    /// After the last phase, with the number of phases twice. GameLoaded turns true right afterwards.
    static Signal<int, int>& OnLoadingFinished();

    GameController();
    ~GameController() override;

    /// The first boot. Its first phase runs inside the call.
    void Load();
    /// Ends every system, and any loading under way, inside the call; then loads the save afresh.
    void ReloadGame();

    /// Only a start that is not soft loads the parameters, the profiles and the save. Does nothing while started.
    void StartQGS(bool soft);
    /// Lets the waiting events through first, so that no request is left behind. May be repeated.
    void StopQGS();

    bool GameLoaded() const { return _gameLoaded; }
    /// In whole seconds of game time: the first boot or the last resume.
    std::int64_t GameOpenedTimestamp() const { return _gameOpenedTimestamp; }
    /// Whether the game has ever come back from the background.
    bool IsResumed() const { return _isResumed; }
    bool IsTimedOutInBackground() const;

    /// These two exist from the first phase on.
    GameSystemProvider& Systems() const;
    GameBridge& GetGameBridge() const;

private:
    class LoadingSequence;
    class SetupPhase;
    class InitialSetupPhase;
    class NetworkingSetupPhase;
    class ControllerSetupPhase;
    class IntermediarySetupPhase;
    class LegalSetupPhase;
    class NativePopupSetupPhase;
    class MenuSetupPhase;
    class FinalSetupPhase;
    class UnloadSetupPhase;
    class ReloadInitialSetupPhase;
    using Phases = std::vector<std::shared_ptr<SetupPhase>>;

    /// Runs these, and then the phases that every loading has.
    void StartLoading(Phases opening);
    void SetProgress(int phase, int totalPhases);
    void StopSystems();
    void QGSUpdate();

    void OnGamePaused();
    void OnGameResumed();
    void OnGameReconnected();
    void OnGameEnded();

    void SubscribeToGameBridgeEvents();
    void OnConnectionClosed();
    void OnConnectionFailed();
    void OnConnectionProblem();
    void OnTooManyRejected();
    void OnOtherDeviceActive();
    void OnMustUpdate();
    void OnFirstCommunicationDone();
    void OnSaveKeptAside(const std::string& path, bool whole);
    void ShowKeptSaveNotice();
    void OnSavingFailed();
    void OnDataFolderTaken();
    void ShowSaveProblem(std::string_view bodyKey);
    void DisplayReloadingGenericPopup(std::string_view titleKey, std::string_view bodyKey);
    MenuManager& ActivatedMenus() const;

    static const GameLog Logger;

    std::unique_ptr<GameSystemProvider> _systems;
    std::unique_ptr<GameBridge> _gameBridge;
    /// Dropping it ends it: all that it waits for is silenced with it.
    std::shared_ptr<LoadingSequence> _loading;
    Handle<GenericPopup> _restartPopup;
    /// Where a damaged save was kept, and whether none of it could be read, until loading has finished.
    std::optional<std::pair<std::string, bool>> _keptSaveNotice;
    std::int64_t _gameOpenedTimestamp = 0;
    /// In percent.
    int _progress = 0;
    bool _gameLoaded = false;
    bool _isResumed = false;
    bool _qgsStarted = false;
    bool _qgsStoppedByPause = false;
    bool _systemsBegun = false;
    /// The platform's permission prompts send the game to the background, which must not count as leaving it.
    bool _temporarilyUnreloadable = false;
    /// Stopping closes the restart popup, which asks for a reload whenever it closes.
    bool _isStopping = false;
};

} // namespace Quorvel::Game
