/*
 * Records an event's sender through its Life and describes the event by its run-time class, so
 * subclasses supply only the detail.
 */
#include "core/events/EventData.h"

#include "host/base/TypeName.h"

namespace Quorvel::Core {

EventData::EventData(const Object* sender) : _sender(sender ? sender->GetLife() : Life()) {}

std::string EventData::ToString() const
{
    const std::string detail = AdditionalDebugString();
    return "[Ev. " + FullTypeName(typeid(*this)) + (detail.empty() ? "" : " ") + detail + "]";
}

} // namespace Quorvel::Core
