/*
 * Turns the host's frame calls and device signals into the game's own. OnCreate claims the global
 * slot, subscribes to the device and only then starts the first load, so signals that arrive
 * during loading find their handlers in place. From then on OnUpdate drives AppTicker, and each
 * change of the pause state is passed on once through GamePaused or GameResumed.
 */
#include "app/AppController.h"

#include "app/GameController.h"
#include "core/log/GameLog.h"
#include "core/time/AppTicker.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "game/services/platform/CrashReportController.h"
#include "host/assets/AssetStore.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

constexpr int FrameRate = 30;

const GameLog Logger = GameLog::CreateLogger<AppController>({0.49f, 1, 0.1f});

} // namespace

void AppController::Describe(Type<AppController>& type)
{
    type.Base<QuorBehaviour>();
}

AppController* AppController::Instance()
{
    return Global<Handle<AppController>>();
}

void AppController::OnCreate()
{
    // A second component switches itself off and returns before it subscribes or loads, so the
    // first one stays in charge.
    if (Instance()) {
        Log::Fault("There is an AppController already.");
        return SetEnabled(false);
    }
    Global<Handle<AppController>>() = this;

    // The link that launched the app is read here, as the subscription below only hears of later
    // ones.
    if (!Device::LaunchUrl().empty())
        OnDeepLinkActivated(Device::LaunchUrl());
    Device::DeepLinkActivated() += {this, &AppController::OnDeepLinkActivated};
    Device::LowMemory() += {this, &AppController::OnLowMemory};
    Device::PauseChanged() += {this, &AppController::OnPauseChanged};
    Device::Quitting() += {this, &AppController::OnQuitting};
    Device::SetTargetFrameRate(FrameRate);

    GameController::Create().Load();
}

void AppController::OnUpdate()
{
    AppTicker::Tick();
}

void AppController::OnPauseChanged(bool pause)
{
    if (pause == _isPaused)
        return;
    // Noted before the signal, so that handlers of GamePaused already measure from this pause.
    if (pause)
        _lastPauseTime = GameTime::CurrentWithoutOffset();
    Guarded(pause ? GamePaused : GameResumed);
    _isPaused = pause;
}

double AppController::TimeSinceLastPause() const
{
    // Before the first pause 0 stands in, so the result is the clock's own reading.
    return GameTime::CurrentWithoutOffset() - _lastPauseTime.value_or(0);
}

void AppController::OnDeepLinkActivated(const std::string& url)
{
    Log::Info("Deep link activated: " + url);
}

void AppController::OnLowMemory()
{
    Logger.IR("Low memory warning! Attempting to unload unused assets...");
    CrashReportController::Instance().ReportLowMemory();
    AssetStore::UnloadUnused();
}

void AppController::OnAdTrackingPermissionAnswered(const std::string& answer)
{
    TrackingPermissionAnswered(StringUtility::ParseInt(answer, -1));
}

} // namespace Quorvel::Game
