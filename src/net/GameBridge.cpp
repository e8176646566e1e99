/*
 * Picks the online or offline bridge and holds what both share: the username, the routing of
 * answers, the count of rejections and the hashes of the content stores. A request's callback
 * waits in one map by identifier and a general handler in another by response type, and an answer
 * that finds neither goes onto the event bus. Request events reach the bridge only after
 * FirstCommunicationFinished has subscribed it.
 */
#include "net/GameBridge.h"

#include "core/config/Config.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/prefs/GamePrefs.h"
#include "host/base/Global.h"
#include "host/device/Device.h"
#include "net/OfflineGameBridge.h"
#include "net/OnlineGameBridge.h"
#include "net/QGSNode.h"
#include "net/QGSPrefsParameter.h"
#include "net/QGSUtility.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

const GameLog GameBridge::Logger = GameLog::CreateLogger("GameBridge", {0.37f, 0.2f, 1, 1});

std::unique_ptr<GameBridge> GameBridge::Create(const GameBridgeSetupData& setup)
{
    // Checked first because Config is dereferenced just below. An empty list of content stores
    // still counts as valid.
    if (!setup.IsValid())
        throw std::invalid_argument("Cannot create GameBridge. Invalid GameBridgeSetupData.");
    const bool isOnline = setup.Config->IsServerEnabled();
    std::unique_ptr<GameBridge> bridge;
    if (isOnline)
        bridge = std::make_unique<OnlineGameBridge>(setup);
    else
        bridge = std::make_unique<OfflineGameBridge>(setup);
    Logger.I("Starting [{0}]", isOnline ? "OnlineGameBridge" : "OfflineGameBridge");
    return bridge;
}

GameBridge::GameBridge(GameBridgeSetupData setup) : _setup(std::move(setup))
{
    // The signal does not belong to a bridge, so whoever subscribed before this one was made hears
    // the restored name.
    if (std::string username = GamePrefs::GetString(QGSPrefsParameter::LastUsernameReceived); !username.empty())
        SetUsername(std::move(username));
}

void GameBridge::Stop()
{
    // Without a name, the one stored earlier is kept for the next start.
    if (!_username.empty())
        GamePrefs::SetString(QGSPrefsParameter::LastUsernameReceived, _username);
    // The server's newest version is not stored: the requests left over are to go out under the version that made
    // them, which a first communication stores.
}

void GameBridge::SetUsername(std::string username)
{
    _username = std::move(username);
    UsernameUpdated()(_username);
}

Signal<const std::string&>& GameBridge::UsernameUpdated()
{
    // A type of its own gives this signal its own global instance, apart from any other with the
    // same signature.
    struct UsernameSignal : Signal<const std::string&>
    {
    };
    return Global<UsernameSignal>();
}

bool GameBridge::IsTooManyRejected() const
{
    return _rejectedCount >= _setup.Config->RejectedRequestLimit();
}

bool GameBridge::IsWaitingForResponse(const std::string& identifier) const
{
    return _activeResponseHandlers.contains(identifier);
}

bool GameBridge::IsWaitingForResponseType(ResponseType type) const
{
    return _passiveResponseHandlers.contains(type);
}

// An answer that still comes is then treated as one without a callback: it goes to the handler of
// its type, or onto the bus.
void GameBridge::CancelRequest(const std::string& identifier)
{
    _activeResponseHandlers.erase(identifier);
}

// A request's callback serves one answer and is then gone, while a handler by type stays for the
// next.
void GameBridge::ResponseReceived(const WorkerResponse& response)
{
    // A handler may reload the game, which clears both maps, so it is taken out or copied first.
    if (auto active = _activeResponseHandlers.extract(response.Identifier))
        active.mapped()(response);
    else if (IsWaitingForResponseType(response.ResponseType))
        ResponseHandler{_passiveResponseHandlers[response.ResponseType]}(response);
    else
        EventQueue::CallEvent(QGSResponseEvent(response));
}

void GameBridge::FirstCommunicationFinished()
{
    // Subscribed before the signal, so the bridge is already listening when a listener raises a
    // request event.
    SubscribeSelf();
    FirstCommunicationDone();
}

void GameBridge::SubscribeSelf()
{
    EventQueue::Subscribe(this, &GameBridge::HandleEventData, {.Priority = -1});
}

void GameBridge::RequestRejected()
{
    ++_rejectedCount;
    // With a limit of 3, the third rejection raises the signal, and so does each further one while
    // the count stays at the limit or above.
    if (IsTooManyRejected())
        TooManyRejected();
}

PayloadMap GameBridge::GetHashes() const
{
    PayloadMap hashes;
    for (IDataModelVerificationHandler* store : _setup.DataModelVerificators) {
        for (const auto& [name, hash] : store->Hashes(QGSUtility::SECRET_KEY)) {
            // The stores share one flat map, so a second store with the same name would silently
            // replace the first one's hash.
            if (hashes.ContainsKey(name))
                throw std::logic_error("Two content stores report \"" + name + "\".");
            hashes[name] = hash;
        }
    }
    return hashes;
}

bool GameBridge::ShouldIgnoreProfiles() const
{
    return !_setup.Config->ServerProfilesEnabled();
}

std::filesystem::path GameBridge::QGSPath()
{
    return Device::DataFolder() / "QGS";
}

} // namespace Quorvel::Game
