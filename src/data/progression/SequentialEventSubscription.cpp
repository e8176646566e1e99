/*
 * Walks through a list of awaited events one at a time. Listen subscribes to the types of the
 * entries, and HandleEvent then compares each arriving event with the current entry alone and
 * moves the index on when it matches. After the last match the subscriptions are dropped and the
 * callback runs. Entries compare an event by encoding it to JSON and reading the wanted fields
 * back as text.
 */
#include "data/progression/SequentialEventSubscription.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "host/base/TypeInfo.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("SES", {0.22f, 0.62f, 0.8f});

// Only strings, flags and numbers have a text. Other nodes give no value, which equals no
// parameter, not even an empty one.
std::optional<std::string> TextOf(const IJSONNode* value)
{
    if (const auto* text = NodeAs<JSONStringNode>(value))
        return text->Value;
    if (const auto* flag = NodeAs<JSONBoolNode>(value))
        return flag->Value ? "True" : "False";
    if (const auto* integer = NodeAs<JSONIntNode>(value))
        return ToText(integer->Value);
    if (const auto* number = NodeAs<JSONFloatNode>(value))
        return ToText(number->Value);
    return std::nullopt;
}

} // namespace

// A registered type that is not an event counts as unknown too, so callers need only the one null
// check.
const TypeInfo* EventSubscriptionRequirement::EventType() const
{
    const TypeInfo* type = TypeRegistry::Find(TYPE_NAMESPACE_ROOT + EventName);
    return type && type->IsA<EventData>() ? type : nullptr;
}

// An event that cannot be encoded has no fields to compare, so it passes only when there are no
// parameters. Texts must match exactly: a true flag meets "True" but not "true".
bool EventSubscriptionRequirement::IsSatisfied(const EventData& event) const
{
    if (Parameters.IsEmpty())
        return true;
    const auto* encodable = dynamic_cast<const IEncodable*>(&event);
    if (!encodable)
        return false;
    const auto fields = NodeAs<JSONObjectNode>(JSON::DeserializeToNodeTree(JSONEncoder::ToJsonString(*encodable)));
    return std::ranges::all_of(Parameters, [&](const auto& parameter) {
        return TextOf((*fields)[parameter.first].get()) == parameter.second;
    });
}

std::string EventSubscriptionRequirement::ToString() const
{
    return Format("[ESR: {0} Params:{1}]", EventName, Parameters.Count());
}

void EventSubscriptionRequirement::ListFields(auto&& fields, auto& self)
{
    fields("name", self.EventName);
    fields.IfSet("params", self.Parameters);
}

void EventSubscriptionRequirement::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool EventSubscriptionRequirement::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

void SequentialEventSubscription::Listen(Action<> onComplete)
{
    Cancel();
    _onComplete = std::move(onComplete);
    _currentIndex = 0;
    _isListening = true;
    for (const EventSubscriptionRequirement& entry : _subData) {
        const TypeInfo* type = entry.EventType();
        if (!type) {
            Logger.W("There is no event named {0}.", entry.EventName);
            // HandleEvent cannot get past an entry without a type, so the entries after it need no
            // subscription.
            break;
        }
        // The bus keeps only one of several equal subscriptions.
        EventQueue::Subscribe(
            EventSubscription::To(*type, {this, &SequentialEventSubscription::HandleEvent}, {.Priority = -1}));
    }
}

void SequentialEventSubscription::Cancel()
{
    EventQueue::UnsubscribeAll(this);
    _isListening = false;
    _onComplete = {};
}

void SequentialEventSubscription::HandleEvent(EventData& event)
{
    // The last match is kept when listening stops or starts over. If the callback calls Listen,
    // the event that ended the old sequence cannot also be the first step of the new one.
    if (!_isListening || event.GetLife() == _lastMatch)
        return;
    const EventSubscriptionRequirement& entry = _subData.at(_currentIndex);
    const TypeInfo* type = entry.EventType();
    if (!type || !type->IsInstance(event) || !entry.IsSatisfied(event))
        return;
    _lastMatch = event.GetLife();
    // With two entries the first match moves the index to 1 and waits on; the second makes it 2
    // and completes. Listening ends there, so the index never goes past the list in the lookup
    // above.
    if (++_currentIndex < _subData.size())
        return;
    // Copied because Cancel clears the member, and called last so that a Listen made inside the
    // callback is not cancelled.
    const Action<> onComplete = _onComplete;
    Cancel();
    onComplete();
}

void SequentialEventSubscription::ListFields(auto&& fields, auto& self)
{
    fields("sequence", self._subData);
}

void SequentialEventSubscription::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool SequentialEventSubscription::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
