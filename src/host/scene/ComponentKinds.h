#pragma once

#include "host/base/Global.h"
#include "host/scene/Node.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Quorvel::Host {

namespace Detail {
template <class T>
struct ComponentKinds
{
    /// The last answer in each of a few slots, chosen by the class's address, in front of the table.
    struct Slot
    {
        const std::type_info* Type = nullptr;
        bool IsA = false;
    };
    std::array<Slot, 64> Recent;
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
    Detail::ComponentKinds<T>& kinds = Global<Detail::ComponentKinds<T>>();
    const std::type_info* type = &typeid(*component);
    // Type descriptions are at least 16 bytes apart.
    auto& slot = kinds.Recent[reinterpret_cast<std::uintptr_t>(type) / 16 % kinds.Recent.size()];
    if (slot.Type != type) {
        auto found = kinds.IsA.find(type);
        if (found == kinds.IsA.end())
            found = kinds.IsA.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
        slot = {type, found->second};
    }
    if (!slot.IsA)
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
