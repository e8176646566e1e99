/*
 * Answers the decoder's questions about one JSON node by testing its class, so a wrong kind gives
 * false, -1 or an absent value. Field and At return further views, which lets a lookup go on
 * through absent values. The integer reads also compare the result with the node's own number to
 * report a change.
 */
#include "core/codec/EncodedValue.h"

#include "core/json/JSONNode.h"

#include <cmath>
#include <limits>

namespace Quorvel::Core {
namespace {

// The member may be a field or a conversion method, since std::invoke takes both. The value is
// assigned only on a match.
template <class TNode, class T>
bool ReadAs(const IJSONNode* node, T& value, auto member)
{
    const TNode* typed = NodeAs<TNode>(node);
    if (typed)
        value = std::invoke(member, *typed);
    return typed != nullptr;
}

/// An integer is changed when it reads as some other number: beyond the type's range, or with its fraction dropped.
template <class T>
bool ReadNumber(const IJSONNode* node, T& value, bool& changed, auto member)
{
    if (!ReadAs<IJSONNumberNode>(node, value, member))
        return false;
    // Read as an int, 3.7 gives 3 and raises the flag, while 3.0 gives 3 and does not. A flag that
    // is already raised stays so.
    if (const auto* whole = NodeAs<JSONIntNode>(node))
        changed = changed || value != whole->Value;
    else
        changed = changed || static_cast<double>(value) != NodeAs<JSONFloatNode>(node)->Value;
    return true;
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
    // An empty list gives 0, so -1 is left for what is no container.
    return collection ? collection->Count() : -1;
}

EncodedValue EncodedValue::Field(std::string_view key) const
{
    const auto* object = NodeAs<JSONObjectNode>(_node);
    // The view borrows the node, so it must not outlive the document.
    return EncodedValue(object ? (*object)[key].get() : nullptr);
}

EncodedValue EncodedValue::At(int index) const
{
    const auto* collection = NodeAs<IJSONCollectionNode>(_node);
    return EncodedValue(collection ? collection->Get(index).get() : nullptr);
}

const std::string& EncodedValue::KeyAt(int index) const
{
    // Static, because the caller gets a reference that has to outlive the call.
    static const std::string none;
    const auto* object = NodeAs<JSONObjectNode>(_node);
    return object ? object->Value.GetItem(index).first : none;
}

bool EncodedValue::Read(bool& value) const
{
    return ReadAs<JSONBoolNode>(_node, value, &JSONBoolNode::Value);
}

bool EncodedValue::Read(int& value, bool& changed) const
{
    return ReadNumber(_node, value, changed, &IJSONNumberNode::ToInt);
}

bool EncodedValue::Read(std::int64_t& value, bool& changed) const
{
    return ReadNumber(_node, value, changed, &IJSONNumberNode::ToLong);
}

bool EncodedValue::Read(float& value, bool& changed) const
{
    constexpr double Largest = std::numeric_limits<float>::max();
    const auto* floating = NodeAs<JSONFloatNode>(_node);
    // Narrowing would make it infinite, which no save can hold: the nearest value that it can is kept.
    if (floating && std::isfinite(floating->Value) && std::abs(floating->Value) > Largest) {
        // -1e300 becomes about -3.4e38: copysign restores the sign that the comparison ignored.
        value = static_cast<float>(std::copysign(Largest, floating->Value));
        changed = true;
        return true;
    }
    // Plain rounding, as of 0.1, raises no flag. Infinities and NaN come through here too.
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToFloat);
}

bool EncodedValue::Read(double& value, bool& /*changed*/) const
{
    return ReadAs<IJSONNumberNode>(_node, value, &IJSONNumberNode::ToDouble);
}

bool EncodedValue::Read(std::string& value) const
{
    return ReadAs<JSONStringNode>(_node, value, &JSONStringNode::Value);
}

} // namespace Quorvel::Core
