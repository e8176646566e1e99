/*
 * Turns save text into the live game state and reports the start and end of play sessions. A load
 * builds a fresh state, notes what was damaged, swaps it in and then tells the registry. The
 * session calls stamp the current save first and queue an event for the server afterwards, so they
 * need a loaded save. Between Begin and End it also answers a lack of resources by opening a menu.
 */
#include "app/StateController.h"

#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/SessionEvents.h"
#include "content/localization/LocalizationManager.h"
#include "core/codec/JSONDecoder.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/time/GameTime.h"
#include "data/player/PlayerState.h"
#include "game/home/LevelController.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/store/screens/MissingResourcesMenu.h"
#include "host/base/Clock.h"
#include "host/base/Numbers.h"
#include "ui/frame/UIController.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("Quorvel.Game.StateController", {0, 1, 1});

} // namespace

StateController::StateController(GameSystemProvider& systems) : _systems(systems) {}

StateController::~StateController() = default;

std::vector<std::string> StateController::LoadSaveGame(const std::string& text)
{
    // The new state is built apart from the current one, so an exception while decoding leaves the
    // old save in place.
    auto state = std::make_unique<GameState>();
    std::vector<std::string> damaged;
    if (!text.empty()) {
        JSONDecoder decoder(text);
        decoder.Get(GameState::RootKey, *state);
        const std::string root = std::string(GameState::RootKey) + ".";
        // Paths are reported relative to the root: with a root key of "r", "r.playerState.x"
        // becomes "playerState.x".
        for (const std::string& path : decoder.Damaged())
            damaged.push_back(path.starts_with(root) ? path.substr(root.size()) : path);
    }
    // This runs for an empty text too. The keys it returns count as damaged, but one that decoding
    // has already reported is not listed twice.
    for (const std::string& key : _systems.GetLevelController().KeepOnLadder(state->Player()))
        if (std::string path = "playerState." + key; std::ranges::find(damaged, path) == damaged.end())
            damaged.push_back(std::move(path));
    _gameState = std::move(state);
    // Every load creates a new player, so the trackers must be attached again each time.
    _gameState->Player().CurrencySpent += &InstallAttributionController::TrackCurrencySpent;
    _gameState->Player().CurrencyLacking += &InstallAttributionController::TrackNotEnoughResources;
    _systems.OnSaveGameLoaded();
    return damaged;
}

std::string StateController::GetEncodedState() const
{
    return _systems.GetGameState().ToString();
}

void StateController::GameStart()
{
    const std::int64_t now = ToInt64(GameTime::Current());
    _systems.GetGameState().GetUserState().GameStarted(now);
    InstallAttributionController::TrackGameStart();
    const GameController* game = GameController::Instance();
    // The time since the start is told as a float, as the server has always received it.
    const double sinceStart = static_cast<float>(Clock::Realtime());
    // After a resume this is the whole seconds since the game was reopened; otherwise it is the
    // time since the start, rounded to milliseconds, so 12.3456 becomes 12.346.
    const double loadTime = game && game->IsResumed() ? static_cast<double>(now - game->GameOpenedTimestamp())
                                                      : RoundHalfEven(sinceStart * 1000) / 1000;
    EventQueue::CallEvent(GameStartedEvent(now, loadTime, _systems.GetLocalization().Language().Code, this));
}

void StateController::GameEnd()
{
    const std::int64_t now = ToInt64(GameTime::Current());
    UserState& user = _systems.GetGameState().GetUserState();
    user.GameEnded(now);
    EventQueue::CallEvent(GameEndedEvent(now, now - user.LastGameStartTime(), this));
}

void StateController::Begin()
{
    EventQueue::Subscribe(this, &StateController::OnMissingResources);
}

void StateController::End()
{
    EventQueue::Unsubscribe(this, &StateController::OnMissingResources);
}

void StateController::OnMissingResources(const NotEnoughResourcesEvent& event)
{
    Logger.I("The player lacks {0}.", event.MissingResources.GetPrimaryResource().Name);
    MissingResourcesMenu::OpenWithStore(_systems.GetUI().GetMenuManager(), event.MissingResources);
}

} // namespace Quorvel::Game
