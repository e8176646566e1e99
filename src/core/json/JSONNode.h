#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/json/JSONNodePtr.h"
#include "core/json/NodeArena.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Core {

class NodeFreer;

/// A node made in an arena rather than on the heap, with its one use adopted. For the reader.
template <class T, class... TArguments>
NodePtr<T> MakeNodeIn(NodeArena* arena, TArguments&&... arguments);

enum class JSONKind : std::uint8_t
{
    String,
    Bool,
    Int,
    Float,
    List,
    Object
};

/// A node of a JSON document. `NodeAs<T>(node)` gives its concrete kind.
class IJSONNode
{
public:
    virtual ~IJSONNode() = default;

    JSONKind Kind() const { return _kind; }
    virtual JSONNodePtr DeepCopy() const = 0;
    /// For logs; JSON::SerializeFromNodeTree writes JSON.
    virtual std::string ToString() const = 0;
    /// Brings every object of the tree into key order.
    virtual void Sort() {}

    /// The SHA-1 of the tree's compact text and the secret, as the server computes it. Leaves the tree sorted.
    std::string GetHash(std::string_view secret);

protected:
    explicit IJSONNode(JSONKind kind) : _kind(kind) {}
    // A copy is a node of its own: it starts with one use, on the heap.
    IJSONNode(const IJSONNode& other) : _kind(other._kind) {}
    IJSONNode& operator=(const IJSONNode&) = delete;

private:
    friend class NodeFreer;
    friend void NodeUses::Retain(const IJSONNode* node);
    template <class T, class... TArguments>
    friend NodePtr<T> MakeNodeIn(NodeArena* arena, TArguments&&... arguments);

    mutable std::atomic<std::uint32_t> _uses{1};
    const JSONKind _kind;
    NodeArena* _arena = nullptr; ///< Null for a node on the heap.
};

/// A node on the heap, with its one use adopted.
template <class T, class... TArguments>
NodePtr<T> MakeNode(TArguments&&... arguments)
{
    return NodePtr<T>::Adopt(new T(std::forward<TArguments>(arguments)...));
}

template <class T, class... TArguments>
NodePtr<T> MakeNodeIn(NodeArena* arena, TArguments&&... arguments)
{
    static_assert(alignof(T) <= NodeArena::Alignment);
    T* node = new (arena->Allocate(sizeof(T))) T(std::forward<TArguments>(arguments)...);
    static_cast<IJSONNode*>(node)->_arena = arena;
    return NodePtr<T>::Adopt(node);
}

/// The node as a T, or null when it is missing or of another kind.
template <class T>
const T* NodeAs(const IJSONNode* node)
{
    return node && T::Is(node->Kind()) ? static_cast<const T*>(node) : nullptr;
}

template <class T>
NodePtr<T> NodeAs(const JSONNodePtr& node)
{
    return NodeAs<T>(node.get()) ? NodePtr<T>(static_cast<T*>(node.get())) : nullptr;
}

class IJSONNumberNode : public IJSONNode
{
public:
    using IJSONNode::IJSONNode;
    static bool Is(JSONKind kind) { return kind == JSONKind::Int || kind == JSONKind::Float; }

    virtual int ToInt() const = 0;
    virtual std::int64_t ToLong() const = 0;
    virtual double ToDouble() const = 0;
    virtual float ToFloat() const = 0;
};

class IJSONCollectionNode : public IJSONNode
{
public:
    using IJSONNode::IJSONNode;
    static bool Is(JSONKind kind) { return kind == JSONKind::List || kind == JSONKind::Object; }

    virtual int Count() const = 0;
    /// Throws std::out_of_range for an index outside the elements.
    virtual const JSONNodePtr& Get(int index) const = 0;
};

template <class T, JSONKind TKind, class TContract = IJSONNode>
class JSONValueNode : public TContract
{
public:
    JSONValueNode() : TContract(TKind) {}
    explicit JSONValueNode(T value) : TContract(TKind), Value(std::move(value)) {}

    static bool Is(JSONKind kind) { return kind == TKind; }

    T Value{};
};

class JSONStringNode final : public JSONValueNode<std::string, JSONKind::String>
{
public:
    using JSONValueNode::JSONValueNode;

    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

class JSONBoolNode final : public JSONValueNode<bool, JSONKind::Bool>
{
public:
    using JSONValueNode::JSONValueNode;

    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

class JSONIntNode final : public JSONValueNode<std::int64_t, JSONKind::Int, IJSONNumberNode>
{
public:
    using JSONValueNode::JSONValueNode;

    /// The low 32 bits.
    int ToInt() const override { return static_cast<int>(Value); }
    std::int64_t ToLong() const override { return Value; }
    float ToFloat() const override { return static_cast<float>(Value); }
    double ToDouble() const override { return static_cast<double>(Value); }

    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

class JSONFloatNode final : public JSONValueNode<double, JSONKind::Float, IJSONNumberNode>
{
public:
    using JSONValueNode::JSONValueNode;

    /// Both narrow to single precision first, then truncate.
    int ToInt() const override;
    std::int64_t ToLong() const override;
    float ToFloat() const override { return static_cast<float>(Value); }
    double ToDouble() const override { return Value; }

    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

using JSONElements = std::vector<JSONNodePtr, NodeAllocator<JSONNodePtr>>;

class JSONListNode final : public JSONValueNode<JSONElements, JSONKind::List, IJSONCollectionNode>
{
public:
    using JSONValueNode::JSONValueNode;
    static NodePtr<JSONListNode> Create();

    void Add(JSONNodePtr node);
    int Count() const override { return static_cast<int>(Value.size()); }
    const JSONNodePtr& Get(int index) const override;
    const JSONNodePtr& operator[](int index) const { return Get(index); }

    void Sort() override;
    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

using JSONFields = OrderedDictionary<std::string, JSONNodePtr, KeyComparer<std::string>,
                                     NodeAllocator<std::pair<std::string, JSONNodePtr>>>;

/// Keeps its fields in the order in which they are added. One that is parsed or made from a map starts in key order.
class JSONObjectNode final : public JSONValueNode<JSONFields, JSONKind::Object, IJSONCollectionNode>
{
public:
    JSONObjectNode() : JSONValueNode() {}
    explicit JSONObjectNode(JSONFields fields);
    explicit JSONObjectNode(const OrderedDictionary<std::string, std::string>& texts);
    static NodePtr<JSONObjectNode> Create();

    /// Throws for a key that is present.
    void Add(std::string key, JSONNodePtr node);
    bool HasField(std::string_view key) const;
    /// Null for an absent key.
    const JSONNodePtr& operator[](std::string_view key) const;

    /// The field when it is a T, else null.
    template <class T>
    NodePtr<T> GetField(std::string_view key) const
    {
        return NodeAs<T>((*this)[key]);
    }

    int Count() const override { return Value.Count(); }
    const JSONNodePtr& Get(int index) const override;

    void Sort() override;
    JSONNodePtr DeepCopy() const override;
    std::string ToString() const override;
};

} // namespace Quorvel::Core
