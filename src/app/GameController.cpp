/*
 * Decides what a pause, a resume, a quit or a change in the connection does to the systems and the
 * bridge. StartQGS hooks QGSUpdate to the frame ticker, and StopQGS lets queued events through
 * before it unhooks it. A pause stops the link and remembers whether it was up. The next resume
 * either starts it again softly, with the systems reconnected once it is active, or reloads the
 * game.
 */
#include "app/GameController.h"

#include "app/AppController.h"
#include "app/GameConfig.h"
#include "app/GameSystemProvider.h"
#include "app/StateController.h"
#include "app/loading/LoadingFailedEvent.h"
#include "app/loading/LoadingSequence.h"
#include "content/parameters/Parameters.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/time/AppTicker.h"
#include "core/time/GameTime.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Numbers.h"
#include "net/GameBridge.h"
#include "ui/frame/UIController.h"

namespace Quorvel::Game {

namespace {

// Kept outside the controller, so that subscribing to a loading signal does not create a
// GameController.
struct LoadingSignals
{
    Signal<int, int> PhaseBegun;
    Signal<int, int> Finished;
};

} // namespace

const GameLog GameController::Logger = GameLog::CreateLogger<GameController>({0, 1, 1});

GameController::GameController() = default;
GameController::~GameController() = default;

GameController& GameController::Create()
{
    return Global<GameController>();
}

GameController* GameController::Instance()
{
    return ExistingGlobal<GameController>();
}

Signal<int, int>& GameController::OnPhaseBegun()
{
    return Global<LoadingSignals>().PhaseBegun;
}

Signal<int, int>& GameController::OnLoadingFinished()
{
    return Global<LoadingSignals>().Finished;
}

GameSystemProvider& GameController::Systems() const
{
    return *Handle<GameSystemProvider>(_systems.get());
}

GameBridge& GameController::GetGameBridge() const
{
    return *Handle<GameBridge>(_gameBridge.get());
}

void GameController::SetProgress(int phase, int totalPhases)
{
    // The division is done in floats, as an integer 3 / 4 would give 0 where 75 is wanted.
    // totalPhases must be above 0.
    _progress = ToInt(static_cast<float>(phase) / static_cast<float>(totalPhases) * 100);
}

// _systemsBegun is cleared before the systems end, so a later call ends only the interface and not
// every system again.
void GameController::StopSystems()
{
    _isStopping = true;
    // Guarded, so that a system which fails to end cannot keep the game from being saved.
    Guarded([this] {
        // When loading got no further than the connection, only the interface is up, to say so.
        if (std::exchange(_systemsBegun, false))
            Systems().StopSystems();
        else
            Systems().GetUI().End();
    });
    _isStopping = false;
}

void GameController::StartQGS(bool soft)
{
    if (_qgsStarted)
        return;
    if (!soft) {
        Systems().GetParameters().Load();
        Systems().GetProfileManager().Load();
    }
    // Set before the bridge starts, so a call to StartQGS from inside Start returns at once.
    _qgsStarted = true;
    AppTicker::FrameUpdate() += {this, &GameController::QGSUpdate};
    GetGameBridge().Start(soft);
}

void GameController::QGSUpdate()
{
    if (_qgsStarted)
        GetGameBridge().Update();
}

void GameController::StopQGS()
{
    // Guarded, so that a failing event cannot keep the link from being stopped.
    Guarded(EventQueue::ExecuteQueuedEvents);
    _qgsStarted = false;
    AppTicker::FrameUpdate() -= {this, &GameController::QGSUpdate};
    // A resume may have left this handler waiting for a link that never came up. It must not fire
    // at a later start.
    GetGameBridge().ConnectionActive -= {this, &GameController::OnGameReconnected};
    GetGameBridge().Stop();
}

bool GameController::IsTimedOutInBackground() const
{
    const double away = AppController::Instance()->TimeSinceLastPause();
    // With a limit of 300, being away for 300 seconds is still in time and 301 is not. A negative
    // time, from a clock set back, counts as timed out too.
    return away > Systems().GetParametersData().BackgroundReloadTime || away < 0;
}

void GameController::OnGamePaused()
{
    if (_temporarilyUnreloadable)
        return;
    if (_gameLoaded) {
        Guarded([this] {
            Systems().GetStateController().GameEnd();
            Systems().PauseSystems();
        });
    } else {
        const double seconds = GameTime::Current() - static_cast<double>(_gameOpenedTimestamp);
        EventQueue::CallEvent(LoadingFailedEvent(this, RoundHalfEven(seconds * 1000) / 1000, _progress));
    }
    Systems().PauseSDK();
    // Has to be read before StopQGS, which clears _qgsStarted.
    _qgsStoppedByPause = _qgsStarted;
    StopQGS();
}

void GameController::OnGameResumed()
{
    // AppController notes the pause time even when OnGamePaused ignores the pause, so a prompt
    // left open for too long still leads to the full resume below.
    if (_temporarilyUnreloadable && !IsTimedOutInBackground())
        return;
    _gameOpenedTimestamp = ToInt64(GameTime::Current());
    _isResumed = true;

    const bool linkWasUp = std::exchange(_qgsStoppedByPause, false);
    // Without a server, time away never causes a reload. With one, the game goes on only if it was
    // loaded and came back in time; a resume during loading reloads.
    if (!Systems().GetConfig().IsServerEnabled() || (_gameLoaded && !IsTimedOutInBackground())) {
        if (_gameLoaded)
            Guarded([this] { Systems().ResumeSystems(); });
        // Otherwise loading has yet to start it, and with the save.
        if (linkWasUp) {
            // Added before the start, so that a link which becomes active during StartQGS is not
            // missed.
            GetGameBridge().ConnectionActive.AddOnce({this, &GameController::OnGameReconnected});
            StartQGS(true);
        }
    } else {
        if (!_gameLoaded)
            _loading->Break();
        ReloadGame();
    }
    Systems().ResumeSDK();
}

void GameController::OnGameReconnected()
{
    GetGameBridge().ConnectionActive -= {this, &GameController::OnGameReconnected};
    if (_gameLoaded)
        Systems().ReconnectSystems();
}

void GameController::OnGameEnded()
{
    // StopSystems leaves _isStopping false, so the lasting true has to be set after this block.
    if (_gameLoaded) {
        Systems().GetStateController().GameEnd();
        StopSystems();
    }
    // For good: nothing reloads a game that has quit.
    _isStopping = true;
    StopQGS();
}

} // namespace Quorvel::Game
