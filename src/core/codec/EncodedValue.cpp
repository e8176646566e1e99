#include "core/codec/EncodedValue.h"

#include "core/json/JSONNode.h"

namespace Quorvel::Core {
namespace {

template <class TNode, class T>
bool ReadAs(const IJSONNode* node, T& value, auto member)
{
    const TNode* typed = NodeAs<TNode>(node);
    if (typed)
        value = std::invoke(member, *typed);
    return typed != nullptr;
}

} // namespace

bool EncodedValue::IsList() const
{
    return NodeAs<JSONListNode>(_node) != nullptr;
}

bool EncodedValue::IsObject() const
{
    return NodeAs<JSONObjectNode>(_node) != nullptr;
}

bool EncodedValue::IsInteger() const
{
    return NodeAs<JSONIntNode>(_node) != nullptr;
}

int EncodedValue::Count() const
{
    const auto* collection = NodeAs<IJSONCollectionNode>(_node);
    return collection ? collection->Count() : -1;
}

EncodedValue EncodedValue::Field(std::string_view key) const
{
    const auto* object = NodeAs<JSONObjectNode>(_node);
    return EncodedValue(object ? (*object)[key].get() : nullptr);
}

EncodedValue EncodedValue::At(int index) const
{
    const auto* collection = NodeAs<IJSONCollectionNode>(_node);
    return EncodedValue(collection ? collection->Get(index).get() : nullptr);
}

const std::string& EncodedValue::KeyAt(int index) const
{
    static const std::string none;
    const auto* object = NodeAs<JSONObjectNode>(_node);
    return object ? object->Value.GetItem(index).first : none;
}

bool EncodedValue::Read(bool& value) const
{
    return ReadAs<JSONBoolNode>(_node, value, &JSONBoolNode::Value);
}

bool EncodedValue::Read(int& value) const
{
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToInt);
}

bool EncodedValue::Read(std::int64_t& value) const
{
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToLong);
}

bool EncodedValue::Read(float& value) const
{
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToFloat);
}

bool EncodedValue::Read(double& value) const
{
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToDouble);
}

bool EncodedValue::Read(std::string& value) const
{
    return ReadAs<JSONStringNode>(_node, value, &JSONStringNode::Value);
}

} // namespace Quorvel::Core
