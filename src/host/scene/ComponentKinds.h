#pragma once

#include "host/base/Global.h"
#include "host/scene/Node.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Quorvel::Host {

namespace Detail {
template <class T>
struct ComponentKinds
{
    /// By the class of a component: whether it is a T.
    std::unordered_map<const std::type_info*, bool> IsA;
};
} // namespace Detail

/// The component as a T, or null: dynamic_cast with its answer kept for each class. A cast compares the classes' names
/// as text at every step, which shows where the same few kinds are asked of every node many times a frame, as the
/// layout does.
template <class T>
T* ComponentAs(Component* component)
{
    std::unordered_map<const std::type_info*, bool>& known = Global<Detail::ComponentKinds<T>>().IsA;
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found == known.end())
        found = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    if (!found->second)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

/// Node::GetComponent, by ComponentAs.
template <class T>
T* FindComponent(const Node& node)
{
    for (Component* component : node.Components())
        if (T* match = ComponentAs<T>(component))
            return match;
    return nullptr;
}

} // namespace Quorvel::Host
