#pragma once

#include "host/base/TypeInfo.h"

/// Questions to the type registry. Creating by name and calling by name are TypeInfo's own.
namespace Quorvel::Core::GenericsUtility {

/// The registered subclasses and implementers of T, abstract ones included, in the order of registration.
template <class T>
std::vector<const TypeInfo*> FindAllDerivedTypes()
{
    std::vector<const TypeInfo*> types = TypeRegistry::All();
    std::erase_if(types, [](const TypeInfo* type) { return type->Id() == typeid(T) || !type->IsA<T>(); });
    return types;
}

} // namespace Quorvel::Core::GenericsUtility
