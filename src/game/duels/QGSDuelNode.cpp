/*
 * Carries duels between the controller and the server: it raises the requests, and puts the
 * opponents that come back into the duel state. Each request for opponents gets a number and a
 * time-out, and both the answer and the time-out end in DuelOpponentsReceived. That method
 * compares the number with the latest one to decide whether the controller hears of it and whether
 * a bot is needed.
 */
#include "game/duels/QGSDuelNode.h"

#include "core/codec/JSONDecoder.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/time/Scheduler.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"

namespace Quorvel::Game {

namespace {

/// Null for an entry without an outfit that can be shown.
std::shared_ptr<DuelOpponentState> ReadOpponent(const PayloadValue& value)
{
    const auto* entry = value.TryAs<PayloadMap>();
    const auto* lookText = entry ? entry->TryGetValue<std::string>("userLook") : nullptr;
    if (!lookText)
        return nullptr;

    const auto look = std::make_shared<PlayerLook>();
    // An outfit that cannot be decoded costs only its own entry: the exception ends here, and the
    // caller goes on with the next one.
    try {
        JSONDecoder decoder(*lookText);
        if (!look->Decode(decoder) || look->Clothes.empty())
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }

    // Stays unset when the server sends no player name, so that the opponent is shown by the user
    // name instead.
    std::optional<std::string> playerName;
    if (const auto* name = entry->TryGetValue<std::string>("playerName"))
        playerName = *name;
    return std::make_shared<DuelOpponentState>(entry->GetOrDefault<std::string>("username"), playerName, look);
}

/// With a callback, the bridge hands the answer to nobody else.
void SendIgnoringAnswer(const Object* owner, auto event)
{
    event.ResponseCallback = {owner, [](const WorkerResponse&) {}};
    EventQueue::CallEvent(std::move(event));
}

} // namespace

void DuelController::QGSDuelNode::RequestOpponents(const DuelChallengeProfile& challenge)
{
    // Captures the id and the request number by value, since the callbacks run after this call and
    // the challenge may be gone by then. Raising the counter makes every earlier request an
    // overtaken one.
    const auto settle = [this, id = challenge.ProfileId, request = ++_latestRequest](const WorkerResponse* response) {
        DuelOpponentsReceived(response, id, request);
    };

    DuelRequestOpponentsEvent event(this, challenge.ProfileId);
    event.ResponseCallback = {this, [settle](const WorkerResponse& response) { settle(&response); }};
    EventQueue::CallEvent(std::move(event));

    // There is one handle for the time-out. The old routine must be cancelled before the handle is
    // overwritten, or it could no longer be stopped.
    CancelTimeout();
    _timeout = Scheduler::ScheduleIn({this, [settle] { settle(nullptr); }}, OpponentTimeout);
}

void DuelController::QGSDuelNode::CancelTimeout() const
{
    Scheduler::UnscheduleRoutine(_timeout);
}

void DuelController::QGSDuelNode::StartDuel(const Duel& duel) const
{
    SendIgnoringAnswer(this, DuelStartedEvent(this, duel));
}

void DuelController::QGSDuelNode::EndDuel(const Duel& duel, bool didWin, const ResourceCollection& rewards) const
{
    // The duel may have finished its set, which moves it in the order that is reported.
    _controller.UpdateThemeSets();
    // The event works out the set's number while it is constructed, so it must be built after the
    // update.
    SendIgnoringAnswer(this, DuelEndedEvent(this, _controller._systems, duel, didWin, rewards));
}

void DuelController::QGSDuelNode::DuelOpponentsReceived(const WorkerResponse* response, int challengeId, int request)
{
    const bool foundAny = response && response->Status() == StatusType::OK && AddOpponents(*response, challengeId);

    // An overtaken answer may bring opponents, but the latest request is still owed its own answer or its bot.
    const bool isLatest = request == _latestRequest;
    if (isLatest)
        CancelTimeout();
    // Say request 2 follows request 1. If answer 1 brings looks, they are reported without a bot
    // and the time-out of 2 runs on. If it brings none, nothing happens. If 2 brings none or times
    // out, a bot is asked for.
    if (isLatest || foundAny)
        _controller.DuelsReceived(challengeId, !foundAny);
}

bool DuelController::QGSDuelNode::AddOpponents(const WorkerResponse& response, int challengeId) const
{
    // One usable entry is enough: of three entries with one unreadable, two are added and the
    // result is true.
    bool foundAny = false;
    for (const PayloadValue& entry : response.Data.GetOrDefault<PayloadList>("outfit")) {
        if (auto opponent = ReadOpponent(entry)) {
            _controller.State().AddOpponentForChallenge(challengeId, std::move(opponent));
            foundAny = true;
        } else {
            GameLog::WarningFormat("An opponent for challenge {0} is skipped: it has no usable look.", challengeId);
        }
    }
    return foundAny;
}

} // namespace Quorvel::Game
