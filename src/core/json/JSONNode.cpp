/*
 * Implements the counted ownership of JSON nodes and what the node kinds do beyond holding a
 * value: copying, sorting, hashing and printing. When a last share goes, one freer walks down from
 * that node, dropping one use of each child and stopping at nodes still held elsewhere. Copying,
 * sorting and printing recurse through lists and objects, where a null pointer stands for JSON
 * null.
 */
#include "core/json/JSONNode.h"

#include "core/json/JSON.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/Format.h"
#include "core/utility/StringUtility.h"
#include "host/base/Numbers.h"

namespace Quorvel::Core {
namespace {

JSONNodePtr CopyOf(const JSONNodePtr& node)
{
    return node ? node->DeepCopy() : nullptr;
}

} // namespace

/// Frees a node whose last use has gone, and whatever only it held. Every kind is known here, so that no node is
/// freed through a virtual call, and an arena is told of its frees once for the whole tree.
class NodeFreer
{
public:
    // With two holders on two threads, both may load 2 and both subtract; fetch_sub returns the
    // count before, so one gets 2 and the other 1, and only the latter frees. The acquire makes
    // writes by earlier holders visible before the node is destroyed.
    void Release(const IJSONNode* node)
    {
        // A sole owner has no one to race with; most nodes of a tree are held by their parent alone.
        if (node->_uses.load(std::memory_order_acquire) == 1 ||
            node->_uses.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free(const_cast<IJSONNode*>(node));
    }

private:
    void Free(IJSONNode* node)
    {
        switch (node->Kind()) {
        case JSONKind::String:
            return Free(static_cast<JSONStringNode*>(node));
        case JSONKind::Bool:
            return Free(static_cast<JSONBoolNode*>(node));
        case JSONKind::Int:
            return Free(static_cast<JSONIntNode*>(node));
        case JSONKind::Float:
            return Free(static_cast<JSONFloatNode*>(node));
        case JSONKind::List: {
            auto* list = static_cast<JSONListNode*>(node);
            // Detach leaves a null pointer behind, so the container's destructor does not release
            // the child a second time, and children go through this same freer.
            for (JSONNodePtr& element : list->Value)
                if (element)
                    Release(element.Detach());
            return Free(list);
        }
        case JSONKind::Object: {
            auto* object = static_cast<JSONObjectNode*>(node);
            for (auto& [key, field] : object->Value)
                if (field)
                    Release(field.Detach());
            return Free(object);
        }
        }
    }

    // Chosen over the overload above for a concrete pointer, being the exact match. The arena is
    // read first because the field dies with the node.
    template <class T>
    void Free(T* node)
    {
        if (NodeArena* arena = static_cast<IJSONNode*>(node)->_arena) {
            node->~T();
            _tree.Frees.Add(arena);
        } else {
            delete node;
        }
    }

    const NodeArena::FreeingTree _tree;
};

void NodeUses::Retain(const IJSONNode* node)
{
    // Relaxed is enough: the caller relies on a use that already exists, so the count cannot reach
    // zero meanwhile.
    node->_uses.fetch_add(1, std::memory_order_relaxed);
}

void NodeUses::Release(const IJSONNode* node)
{
    NodeFreer().Release(node);
}

std::string IJSONNode::GetHash(std::string_view secret)
{
    // The text follows field order, so without sorting first, equal objects built in different
    // orders would hash differently.
    Sort();
    return StringUtility::SHA1Hash(JSON::SerializeFromNodeTree(this).append(secret), true);
}

JSONNodePtr JSONStringNode::DeepCopy() const
{
    return MakeNode<JSONStringNode>(Value);
}

std::string JSONStringNode::ToString() const
{
    return Value;
}

JSONNodePtr JSONBoolNode::DeepCopy() const
{
    return MakeNode<JSONBoolNode>(Value);
}

std::string JSONBoolNode::ToString() const
{
    return ToText(Value);
}

JSONNodePtr JSONIntNode::DeepCopy() const
{
    return MakeNode<JSONIntNode>(Value);
}

std::string JSONIntNode::ToString() const
{
    return ToText(Value);
}

// A value of 16777217.0 becomes 16777216 here, as a float cannot hold the odd number.
int JSONFloatNode::ToInt() const
{
    return Host::ToInt(ToFloat());
}

std::int64_t JSONFloatNode::ToLong() const
{
    return ToInt64(ToFloat());
}

JSONNodePtr JSONFloatNode::DeepCopy() const
{
    return MakeNode<JSONFloatNode>(Value);
}

std::string JSONFloatNode::ToString() const
{
    return ToText(Value);
}

NodePtr<JSONListNode> JSONListNode::Create()
{
    return MakeNode<JSONListNode>();
}

void JSONListNode::Add(JSONNodePtr node)
{
    Value.push_back(std::move(node));
}

const JSONNodePtr& JSONListNode::Get(int index) const
{
    // The vector's own operator does not check its index. A list of three takes 0 to 2; an element
    // that is JSON null comes back as a null pointer.
    if (index < 0 || index >= Count())
        throw std::out_of_range(Format("A list of {0} has no element {1}.", Count(), index));
    return Value[index];
}

void JSONListNode::Sort()
{
    for (const JSONNodePtr& element : Value)
        if (element)
            element->Sort();
}

JSONNodePtr JSONListNode::DeepCopy() const
{
    auto copy = Create();
    for (const JSONNodePtr& element : Value)
        copy->Add(CopyOf(element));
    return copy;
}

std::string JSONListNode::ToString() const
{
    return Format("[{0}]", CollectionUtility::ListToString(Value, ", "));
}

JSONObjectNode::JSONObjectNode(JSONFields fields) : JSONValueNode(std::move(fields))
{
    // Nested objects are reordered too, including any that other trees share.
    Sort();
}

JSONObjectNode::JSONObjectNode(const OrderedDictionary<std::string, std::string>& texts)
{
    for (const auto& [key, text] : texts)
        Add(key, MakeNode<JSONStringNode>(text));
    Sort();
}

NodePtr<JSONObjectNode> JSONObjectNode::Create()
{
    return MakeNode<JSONObjectNode>();
}

void JSONObjectNode::Add(std::string key, JSONNodePtr node)
{
    Value.Add(std::move(key), std::move(node));
}

bool JSONObjectNode::HasField(std::string_view key) const
{
    return Value.ContainsKey(key);
}

const JSONNodePtr& JSONObjectNode::operator[](std::string_view key) const
{
    // Gives the returned reference something lasting to bind to. A field holding JSON null also
    // reads as null; HasField tells the two apart.
    static const JSONNodePtr absent;
    const JSONNodePtr* field = Value.Find(key);
    return field ? *field : absent;
}

const JSONNodePtr& JSONObjectNode::Get(int index) const
{
    // The index counts in the current field order, so Sort can change which field it means.
    return Value.GetItem(index).second;
}

void JSONObjectNode::Sort()
{
    Value.SortKeys(StringUtility::CompareOrdinal);
    for (const auto& [key, field] : Value)
        if (field)
            field->Sort();
}

JSONNodePtr JSONObjectNode::DeepCopy() const
{
    auto copy = Create();
    for (const auto& [key, field] : Value)
        copy->Add(key, CopyOf(field));
    return copy;
}

std::string JSONObjectNode::ToString() const
{
    std::string text = "{\n";
    // With two fields, this drops to 1 after the first, which gets a comma, and to 0 after the
    // last, which gets none.
    int left = Count();
    for (const auto& [key, field] : Value)
        text += Format("\t\"{0}\": {1}", key, field) + (--left > 0 ? ",\n" : "\n");
    return text + "}";
}

} // namespace Quorvel::Core
