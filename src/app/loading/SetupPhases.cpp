// The phases of loading, and the order in which the game controller runs them.

#include "app/AppController.h"
#include "app/GameConfig.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/StateController.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "app/loading/LoadingSequence.h"
#include "content/parameters/Parameters.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/screens/DuelMenu.h"
#include "game/home/daily/screens/RewardsPageMenu.h"
#include "game/services/LegalNoticeController.h"
#include "game/services/console/DebugController.h"
#include "game/services/records/ServiceEvents.h"
#include "game/services/screens/LegalNoticeMenu.h"
#include "game/store/AdController.h"
#include "host/assets/AssetStore.h"
#include "host/base/Numbers.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"
#include "net/GameBridge.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

/// Makes all that lasts for the whole run.
class GameController::InitialSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        EventQueue::Create();
        _controller._systems = std::make_unique<GameSystemProvider>();
        GameSystemProvider& systems = Systems();
        // The systems must exist by now, because the bridge is handed pointers to several of them.
        _controller._gameBridge =
            GameBridge::Create({.DataModelVerificators = {&systems.GetProfileManager(), &systems.GetParameters()},
                                .SaveGameLoader = &systems.GetStateController(),
                                .Config = &systems.GetConfig(),
                                .StateController = &systems.GetStateController(),
                                .GameLoadedCheckCallback = {&_controller, &GameController::GameLoaded},
                                .SystemProvider = &systems});
        _controller.SubscribeToGameBridgeEvents();
        SubscribeToGameFlowEvents();
        if (Device::IsDebugBuild())
            DebugController::Create().SetSystemProvider(systems);
        systems.StartInitialSDK();
        Finish();
    }

private:
    void SubscribeToGameFlowEvents() const
    {
        AppController& app = *AppController::Instance();
        app.GamePaused += {&_controller, &GameController::OnGamePaused};
        app.GameResumed += {&_controller, &GameController::OnGameResumed};
        app.GameEnded += {&_controller, &GameController::OnGameEnded};
    }
};

/// Loads the content and waits for the save. The controller tells the player of a failure.
class GameController::NetworkingSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    // Whichever signal comes first decides the phase: FirstCommunicationDone finishes it, and the
    // failures end it without a next phase. End then silences the remaining subscriptions.
    void OnStart() override
    {
        GameBridge& bridge = _controller.GetGameBridge();
        for (Signal<>* failure : {&bridge.ConnectionFailed, &bridge.ConnectionClosed, &bridge.MustUpdate,
                                  &bridge.OtherDeviceActive, &bridge.TooManyRejected})
            *failure += {this, &NetworkingSetupPhase::Fail};
        bridge.ConnectionProblem += {this, &NetworkingSetupPhase::GiveUp};
        bridge.FirstCommunicationDone += {this, &NetworkingSetupPhase::Finish};
        // Comes after the subscriptions, so that an answer given inside this call is heard.
        _controller.StartQGS(false);
    }

private:
    /// Loading stops here, and only the popup's restart leads on. A reconnect would open a session beneath the popup
    /// that no loading takes up, so the connection is given up as well.
    void GiveUp()
    {
        // Fail comes first and silences this phase, so signals raised while the connection stops
        // no longer reach it.
        Fail();
        _controller.StopQGS();
    }
};

// Starts the systems once the first communication is done, with the SDK identification set
// beforehand.
class GameController::ControllerSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        Systems().SetSDKIdentification();
        // Set before the call, so code that runs inside StartSystems already finds it true.
        _controller._systemsBegun = true;
        Systems().StartSystems();
        Finish();
    }
};

/// Hands out the answers that came while nobody listened, and waits for the HUD.
class GameController::IntermediarySetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        // The systems were started in the phase before, so they are there to take these answers.
        _controller.GetGameBridge().ProcessIncomingMessages();
        // The HUD may have become ready before this phase, so its state is checked before the
        // event is awaited.
        if (Systems().GetUI().GetMenuManager().HUD().IsReady())
            Finish();
        else
            EventQueue::Subscribe<HUDReadyEvent>({this, [this](auto&) { Finish(); }}, {.IsOneOff = true});
    }
};

// Passes straight through when the terms are accepted already; otherwise the sequence rests here
// until the player accepts them.
class GameController::LegalSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        LegalNoticeController& legal = Systems().GetLegalNoticeController();
        if (legal.HasAcceptedAllLegalTerms())
            return OnAccepted();
        // The wait is set up before the menu opens, so an acceptance cannot come ahead of it.
        legal.WaitUntilAccepted({this, &LegalSetupPhase::OnAccepted});
        Systems().GetUI().GetMenuManager().OpenMenu<LegalNoticeMenu>();
    }

private:
    // Both routes end here, so consent is saved on every pass, even when nothing new was accepted.
    // The SDKs that depend on consent start only after that.
    void OnAccepted()
    {
        Systems().GetLegalNoticeController().SaveConsent();
        Systems().StartPostConsentSDK();
        Finish();
    }
};

/// Lets the platform ask for its permissions.
class GameController::NativePopupSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        // Stays true through both popups and the wait for the app to resume, and is cleared just
        // before Finish. StartLoading clears it too.
        _controller._temporarilyUnreloadable = true;
        // The notification step is the callback of the tracking popup, so the two requests run one
        // after the other.
        AdController::ShowTrackingPopupIfApplicable({this, &NativePopupSetupPhase::ShowNotificationsPopupIfApplicable});
    }

private:
    void ShowNotificationsPopupIfApplicable()
    {
        const bool mayAskPlayer = GameBridge::PushNotificationToken().empty();
        // Subscribes before StartNativePopupSDK, so a quick answer is not missed. With a token
        // already present there is no answer to wait for, and the phase ends by itself below.
        if (mayAskPlayer)
            EventQueue::Subscribe<NotificationRequestCompleted>({this, [this](auto&) { EndWhenUnpaused(); }});
        Systems().StartNativePopupSDK();
        if (!mayAskPlayer)
            EndWhenUnpaused();
    }

    void EndWhenUnpaused()
    {
        const auto end = [this] {
            _controller._temporarilyUnreloadable = false;
            Finish();
        };
        // A system dialog can pause the app, so loading goes on only when the pause is over. If
        // the app is not paused, the condition holds from the start.
        Scheduler::ScheduleWhen({this, end}, [] { return !AppController::Instance()->IsPaused(); });
    }
};

class GameController::MenuSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        constexpr float MusicFadeIn = 3;

        OpenFirstPage(Systems().GetUI().GetMenuManager());
        Systems().GetAudio().PlayMusicClip(SoundParameters::MainMusicClip(), true, true, true, MusicFadeIn);
        Finish();
    }

private:
    void OpenFirstPage(MenuManager& menus) const
    {
        // A duel still under way takes precedence over the rewards page and the main menu.
        if (Systems().GetGameState().Duel().ActiveDuel) {
            menus.OpenPage<DuelMenu>();
            return;
        }
        RewardsPageMenu::OpenIfDueElseMainMenu(Systems());
    }
};

class GameController::FinalSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        // Runs when the first page is open and the music has been started. OnLoadingFinished
        // follows on the next frame, so the game does not yet count as loaded here.
        Systems().GetStateController().GameStart();
        Finish();
    }
};

// Takes the running game down ahead of a reload. The systems stop before the connection does, and
// file writes are finished after both, so whatever either wrote last is on the disk before the
// next phases read it.
class GameController::UnloadSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        _controller.StopSystems();
        AssetStore::UnloadUnused();
        _controller.StopQGS();
        // The save and the systems' files are read back from the disk as the game loads again.
        FileWriter::FinishShared();
        // The queue made at launch also serves the reloaded game, so subscriptions left from the
        // last run would otherwise hear its events.
        EventQueue::ClearSubscriptions(true);
        _controller._gameLoaded = false;
        Finish();
    }
};

// Takes the place of InitialSetupPhase on a reload: the systems, the bridge and the app's pause
// subscriptions are kept from launch, and only the UI goes back to menu mode.
class GameController::ReloadInitialSetupPhase final : public SetupPhase
{
public:
    using SetupPhase::SetupPhase;

    void OnStart() override
    {
        Systems().GetUI().EnterMenuMode();
        Finish();
    }
};

void GameController::Load()
{
    _gameOpenedTimestamp = ToInt64(GameTime::Current());
    _isResumed = false;
    StartLoading({std::make_shared<InitialSetupPhase>(*this)});
}

void GameController::ReloadGame()
{
    // A game that is stopping is not loaded again; the request is dropped.
    if (!_isStopping)
        StartLoading({std::make_shared<UnloadSetupPhase>(*this), std::make_shared<ReloadInitialSetupPhase>(*this)});
}

// Puts the opening phases ahead of the seven that launch and reload share: 1 + 7 = 8 phases at
// launch, 2 + 7 = 9 on a reload. The order matters, since later phases use what earlier ones
// started.
void GameController::StartLoading(Phases opening)
{
    Phases phases = std::move(opening);
    phases.insert(phases.end(),
                  {std::make_shared<NetworkingSetupPhase>(*this), std::make_shared<ControllerSetupPhase>(*this),
                   std::make_shared<IntermediarySetupPhase>(*this), std::make_shared<LegalSetupPhase>(*this),
                   std::make_shared<NativePopupSetupPhase>(*this), std::make_shared<MenuSetupPhase>(*this),
                   std::make_shared<FinalSetupPhase>(*this)});
    // An earlier sequence may have been left during the native popups, with the flag still true.
    _temporarilyUnreloadable = false;
    // The copy keeps it alive if its first phase leads to yet another reload.
    const auto sequence = _loading = std::make_shared<LoadingSequence>(*this, std::move(phases));
    // The first phase runs inside this call; the others follow on later frames.
    sequence->Start();
}

} // namespace Quorvel::Game
