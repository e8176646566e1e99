#pragma once

#include "host/base/Namespaces.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace Quorvel::Core {

class IJSONNode;

namespace NodeUses {
void Retain(const IJSONNode* node);
void Release(const IJSONNode* node);
} // namespace NodeUses

/// A share of a node. The count lives in the node, so that a tree of a thousand nodes is not a thousand control blocks,
/// and any pointer into a tree can be made a share again: one held outside its tree keeps that node, its part of the
/// tree and the memory they lie in alive once the rest has gone. A node starts with one use, which its maker adopts.
template <class T>
class NodePtr
{
public:
    using element_type = T;

    NodePtr() = default;
    NodePtr(std::nullptr_t) {} // NOLINT(google-explicit-constructor)
    /// Takes a new share of a node that is already held elsewhere.
    explicit NodePtr(T* node) : _node(node)
    {
        if (_node)
            NodeUses::Retain(_node);
    }
    NodePtr(const NodePtr& other) : _node(other._node)
    {
        if (_node)
            NodeUses::Retain(_node);
    }
    NodePtr(NodePtr&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor)
    requires std::convertible_to<U*, T*> NodePtr(const NodePtr<U>& other) : NodePtr(other.get()) {}
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor)
    requires std::convertible_to<U*, T*> NodePtr(NodePtr<U>&& other) : _node(other.Detach()) {}
    // Only the base is named here, so that a holder of a node of an incomplete class can still be copied and freed.
    ~NodePtr()
    {
        if (_node)
            NodeUses::Release(_node);
    }

    NodePtr& operator=(NodePtr other) noexcept
    {
        std::swap(_node, other._node);
        return *this;
    }

    /// The use that a node was made with, or that Detach let go of.
    static NodePtr Adopt(T* node)
    {
        NodePtr adopted;
        adopted._node = node;
        return adopted;
    }
    /// Lets go of the node without giving up its use.
    T* Detach() { return Cast(std::exchange(_node, nullptr)); }
    void reset() { NodePtr().swap(*this); }
    void swap(NodePtr& other) noexcept { std::swap(_node, other._node); }

    T* get() const { return Cast(_node); }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return _node != nullptr; }

    template <class U>
    bool operator==(const NodePtr<U>& other) const
    {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return _node == nullptr; }

private:
    static T* Cast(const IJSONNode* node) { return static_cast<T*>(const_cast<IJSONNode*>(node)); }

    const IJSONNode* _node = nullptr;
};

/// Trees share their nodes. There is no node for JSON null: it is a null pointer.
using JSONNodePtr = NodePtr<IJSONNode>;

} // namespace Quorvel::Core
