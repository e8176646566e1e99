/*
 * Polls a set of requirements through a scheduled routine and reports once when they hold. Listen
 * arms the wait, and either Done or Cancel ends it and drops the callback. Only the requirements
 * are encoded, not a wait in progress.
 */
#include "data/progression/RequirementListener.h"

#include "core/codec/Codec.h"
#include "core/log/GameLog.h"
#include "core/time/Scheduler.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("ReqListen", {0.8f, 0.38f, 0.33f});

} // namespace

RequirementListener::RequirementListener(const RequirementsCollection& requirements)
    : _requirements(std::make_shared<RequirementsCollection>(requirements))
{
}

// The systems are kept by pointer and read at each poll, so they must outlive the wait.
void RequirementListener::Listen(GameSystemProvider& systems, Action<> onComplete)
{
    // Ends an earlier wait first, so that one listener never has two routines running. The earlier
    // callback is dropped without being called.
    Cancel();
    _systems = &systems;
    _onComplete = std::move(onComplete);
    _isListening = true;
    if (!_requirements) {
        Done(false);
        return;
    }
    _ticker =
        Scheduler::ScheduleWhen({this, [this] { Done(true); }}, {this, &RequirementListener::AreRequirementsSatisfied});
}

void RequirementListener::Cancel()
{
    _isListening = false;
    _onComplete = {};
    Scheduler::UnscheduleRoutine(std::exchange(_ticker, {}));
}

bool RequirementListener::AreRequirementsSatisfied() const
{
    return !_requirements || (_systems && _requirements->IsSatisfied(*_systems));
}

void RequirementListener::Done(bool success)
{
    _isListening = false;
    _ticker = {};
    if (!success)
        Logger.WR("No requirements specified. Proceeding...");
    // Taken out of the member before the call, and after the rest of the state is reset, so that
    // the callback may call Listen again without its new wait being wiped.
    std::exchange(_onComplete, {})();
}

void RequirementListener::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("requirements", self._requirements);
}

void RequirementListener::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool RequirementListener::Decode(IDecoder& coder)
{
    // Cleared first, so that a record without the key leaves no requirements from an earlier
    // decode.
    _requirements = nullptr;
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
