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

std::string IJSONNode::GetHash(std::string_view secret)
{
    Sort();
    return StringUtility::SHA1Hash(JSON::SerializeFromNodeTree(this).append(secret), true);
}

JSONNodePtr JSONStringNode::DeepCopy() const
{
    return std::make_shared<JSONStringNode>(Value);
}

std::string JSONStringNode::ToString() const
{
    return Value;
}

JSONNodePtr JSONBoolNode::DeepCopy() const
{
    return std::make_shared<JSONBoolNode>(Value);
}

std::string JSONBoolNode::ToString() const
{
    return ToText(Value);
}

JSONNodePtr JSONIntNode::DeepCopy() const
{
    return std::make_shared<JSONIntNode>(Value);
}

std::string JSONIntNode::ToString() const
{
    return ToText(Value);
}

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
    return std::make_shared<JSONFloatNode>(Value);
}

std::string JSONFloatNode::ToString() const
{
    return ToText(Value);
}

std::shared_ptr<JSONListNode> JSONListNode::Create()
{
    return std::make_shared<JSONListNode>();
}

void JSONListNode::Add(JSONNodePtr node)
{
    Value.push_back(std::move(node));
}

const JSONNodePtr& JSONListNode::Get(int index) const
{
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
    Sort();
}

JSONObjectNode::JSONObjectNode(const OrderedDictionary<std::string, std::string>& texts)
{
    for (const auto& [key, text] : texts)
        Add(key, std::make_shared<JSONStringNode>(text));
    Sort();
}

std::shared_ptr<JSONObjectNode> JSONObjectNode::Create()
{
    return std::make_shared<JSONObjectNode>();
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
    static const JSONNodePtr absent;
    const JSONNodePtr* field = Value.Find(key);
    return field ? *field : absent;
}

const JSONNodePtr& JSONObjectNode::Get(int index) const
{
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
    int left = Count();
    for (const auto& [key, field] : Value)
        text += Format("\t\"{0}\": {1}", key, field) + (--left > 0 ? ",\n" : "\n");
    return text + "}";
}

} // namespace Quorvel::Core
