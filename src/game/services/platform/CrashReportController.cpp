/*
 * Brings up crash reporting and, once that is ready, push messaging. Start must come first,
 * because it sets the provider that the later steps read. SetCustomData and StartPrivacyIntrusion
 * may be called while the dependency check is still running: the first then waits on
 * OnInitialized, the second on a flag, and OnDependenciesChecked takes both up.
 */
#include "game/services/platform/CrashReportController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/config/BuildInfo.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "data/player/PlayerState.h"
#include "game/services/records/ServiceEvents.h"
#include "host/services/CrashReportService.h"
#include "host/services/PushService.h"
#include "net/GameBridge.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<CrashReportController>({1, 0.65f, 0.2f});

ICrashReportService& Reports()
{
    return Service<ICrashReportService>::Get();
}

std::string BuildTypeName()
{
    // Indexed by the number of the build type, so the names must stay in the order of that enum: 1
    // gives "Test".
    constexpr const char* Names[] = {"Production", "Test", "Debug"};
    return Names[static_cast<int>(BuildInfo::GetBuildType())];
}

} // namespace

CrashReportController& CrashReportController::Instance()
{
    return Global<CrashReportController>();
}

void CrashReportController::Start(GameSystemProvider& systems)
{
    _systems = &systems;
    Reports().CheckDependencies({this, &CrashReportController::OnDependenciesChecked});
}

void CrashReportController::OnDependenciesChecked(const std::string& status)
{
    // Once ready, further answers are ignored, so OnInitialized fires only once. Unavailable is
    // not final: a later good answer still gets through.
    if (_status == Status::Ready)
        return;
    if (status == ICrashReportService::Available) {
        // Must be set before OnInitialized fires, because SetCustomData checks it and would
        // otherwise only queue itself again.
        _status = Status::Ready;
        Reports().EnableCollection();
        GameLog::SetCrashLog({this, [](const std::string& line) { Reports().AddLogLine(line); }});
        OnInitialized();
    } else {
        _status = Status::Unavailable;
        Logger.E("No crash reports and no push messages: {0}", status);
    }
    // Also drops those who waited in vain when the service is unavailable.
    OnInitialized.Clear();
    // The status has left Starting by now, so this call either starts push messaging or completes
    // the request at once.
    if (std::exchange(_isPushWaiting, false))
        StartPrivacyIntrusion();
}

void CrashReportController::SetCustomData()
{
    // The name is set even before the service is ready. The other keys wait, and then the whole
    // method runs again.
    Reports().SetKey("username", _systems->Username());
    if (_status != Status::Ready)
        return OnInitialized.AddOnce({this, &CrashReportController::SetCustomData});

    const GameState& state = _systems->GetGameState();
    Reports().SetKey("buildType", BuildTypeName());
    Reports().SetKey("installMode", BuildInfo::GetInstallModeString());
    Reports().SetKey("level", ToText(state.Player().InfluencerLevel()));
    Reports().SetKey("session", ToText(state.GetUserState().NumOfSessions()));
}

void CrashReportController::StartPrivacyIntrusion()
{
    // While starting, the request is only remembered; when unavailable, it is completed at once
    // without a token.
    _isPushWaiting = _status == Status::Starting;
    if (_status == Status::Unavailable)
        CompleteNotificationRequest();
    if (_status != Status::Ready)
        return;

    IPushService& push = Service<IPushService>::Get();
    // Both listeners are added before Start, so an answer given during that call is not lost.
    push.TokenReceived.AddOnce({this, &CrashReportController::OnTokenReceived});
    push.Unavailable.AddOnce({this, &CrashReportController::CompleteNotificationRequest});
    push.Start();
    SetUserId();
}

void CrashReportController::SetUserId()
{
    OnUsernameChanged(_systems->Username());
    // Follows only the next change of name.
    GameBridge::UsernameUpdated().AddOnce({this, &CrashReportController::OnUsernameChanged});
}

void CrashReportController::OnUsernameChanged(const std::string& name)
{
    // An empty name is skipped, so the reports don't get an empty user id before the player has a
    // name.
    if (!name.empty())
        Reports().SetUserId(name);
}

void CrashReportController::OnTokenReceived(const std::string& token)
{
    Logger.IR("Received a registration token.");
    // The event goes out only for a token that differs from the stored one, and after storing it.
    // The request is completed either way.
    if (token != GameBridge::PushNotificationToken()) {
        GameBridge::SetPushNotificationToken(token);
        EventQueue::CallEvent(PushNotificationTokenChanged(token, this));
    }
    CompleteNotificationRequest();
}

void CrashReportController::CompleteNotificationRequest()
{
    EventQueue::CallEvent(NotificationRequestCompleted(this));
}

void CrashReportController::ReportLowMemory()
{
    Reports().RecordNonFatal(LowMemoryWarningException());
}

} // namespace Quorvel::Game
