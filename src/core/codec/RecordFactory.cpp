/*
 * Chooses a record's class from its class field. CreateNamed has three answers: nothing lets
 * Create make a plain T, null makes Create return null, and an object is cast to T.
 */
#include "core/codec/RecordFactory.h"

#include "core/codec/Encodable.h"
#include "core/utility/Format.h"
#include "host/base/TypeInfo.h"

#include <algorithm>

namespace Quorvel::Core::RecordFactory {

std::optional<std::shared_ptr<Object>> CreateNamed(EncodedValue from, const std::type_info& wanted)
{
    std::string name;
    if (!from.Field(ClassField).Read(name))
        return std::nullopt;
    // The registry is asked with dots, so "A+B" is looked up as "A.B".
    std::ranges::replace(name, '+', '.');
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type || type->FullName() != name || type->Id() == wanted)
        return std::nullopt;
    // The name may come from outside, so no constructor runs before this check.
    if (!type->IsA(wanted))
        return nullptr;
    if (!type->CanCreate())
        ThrowNotCreatable(type->Id());
    return type->Create();
}

void ThrowNotCreatable(const std::type_info& type)
{
    throw FormatError(Format("A record of the class {0} cannot be created.", FullClassName(type)));
}

} // namespace Quorvel::Core::RecordFactory
