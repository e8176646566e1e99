#pragma once

#include "core/containers/OrderedDictionary.h"
#include "core/json/NodeArena.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Core {

class IJSONNode;

/// Trees share their nodes. There is no node for JSON null: it is a null pointer.
using JSONNodePtr = std::shared_ptr<IJSONNode>;

enum class JSONKind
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

    virtual JSONKind Kind() const = 0;
    virtual JSONNodePtr DeepCopy() const = 0;
    /// For logs; JSON::SerializeFromNodeTree writes JSON.
    virtual std::string ToString() const = 0;
    /// Brings every object of the tree into key order.
    virtual void Sort() {}

    /// The SHA-1 of the tree's compact text and the secret, as the server computes it. Leaves the tree sorted.
    std::string GetHash(std::string_view secret);
};

/// The node as a T, or null when it is missing or of another kind.
template <class T>
const T* NodeAs(const IJSONNode* node)
{
    return node && T::Is(node->Kind()) ? static_cast<const T*>(node) : nullptr;
}

template <class T>
std::shared_ptr<T> NodeAs(const JSONNodePtr& node)
{
    return NodeAs<T>(node.get()) ? std::static_pointer_cast<T>(node) : nullptr;
}

class IJSONNumberNode : public IJSONNode
{
public:
    static bool Is(JSONKind kind) { return kind == JSONKind::Int || kind == JSONKind::Float; }

    virtual int ToInt() const = 0;
    virtual std::int64_t ToLong() const = 0;
    virtual double ToDouble() const = 0;
    virtual float ToFloat() const = 0;
};

class IJSONCollectionNode : public IJSONNode
{
public:
    static bool Is(JSONKind kind) { return kind == JSONKind::List || kind == JSONKind::Object; }

    virtual int Count() const = 0;
    /// Throws std::out_of_range for an index outside the elements.
    virtual const JSONNodePtr& Get(int index) const = 0;
};

template <class T, JSONKind TKind, class TContract = IJSONNode>
class JSONValueNode : public TContract
{
public:
    JSONValueNode() = default;
    explicit JSONValueNode(T value) : Value(std::move(value)) {}

    static bool Is(JSONKind kind) { return kind == TKind; }
    JSONKind Kind() const final { return TKind; }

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
    static std::shared_ptr<JSONListNode> Create();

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
    JSONObjectNode() = default;
    explicit JSONObjectNode(JSONFields fields);
    explicit JSONObjectNode(const OrderedDictionary<std::string, std::string>& texts);
    static std::shared_ptr<JSONObjectNode> Create();

    /// Throws for a key that is present.
    void Add(std::string key, JSONNodePtr node);
    bool HasField(std::string_view key) const;
    /// Null for an absent key.
    const JSONNodePtr& operator[](std::string_view key) const;

    /// The field when it is a T, else null.
    template <class T>
    std::shared_ptr<T> GetField(std::string_view key) const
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
