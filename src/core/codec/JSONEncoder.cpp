/*
 * Builds a JSON tree in memory and turns it into text on request. Each scalar write wraps its
 * value in a node, and all writes meet in WriteNode, which attaches to the innermost open
 * container or, with none open, to the root. Begin and End push and pop that stack, so they have
 * to come in pairs.
 */
#include "core/codec/JSONEncoder.h"

#include "core/json/JSON.h"

namespace Quorvel::Core {
namespace {

JSONEncoder WithoutClassFields(const IEncodable& record)
{
    // Encode is called directly, not through WriteRecord, so the fields land in the root object
    // and the outer record gets no class field, even a forced one. Nested records can still have
    // theirs forced.
    JSONEncoder coder(false);
    record.Encode(coder);
    return coder;
}

} // namespace

JSONEncoder::JSONEncoder(bool allowClass) : _rootNode(JSONObjectNode::Create()), _allowClass(allowClass) {}

JSONEncoder::JSONEncoder(JSONNodePtr root) : _rootNode(std::move(root)) {}

JSONEncoder JSONEncoder::CreateArray()
{
    return JSONEncoder(JSONListNode::Create());
}

std::string JSONEncoder::ToJsonString(const IEncodable& record)
{
    return WithoutClassFields(record).GetString(false);
}

std::string JSONEncoder::ToStoredString(const IEncodable& record)
{
    return WithoutClassFields(record).GetStoredString(false);
}

std::string JSONEncoder::GetString(bool pretty) const
{
    return JSON::SerializeFromNodeTree(_rootNode, pretty);
}

std::string JSONEncoder::GetStoredString(bool pretty) const
{
    return JSON::SerializeFromNodeTree(_rootNode, pretty, JSON::IndentType::Spaces, JSON::Precision::Full);
}

void JSONEncoder::WriteBool(Key key, bool value)
{
    WriteNode(key, MakeNode<JSONBoolNode>(value));
}

void JSONEncoder::WriteInteger(Key key, std::int64_t value)
{
    WriteNode(key, MakeNode<JSONIntNode>(value));
}

void JSONEncoder::WriteFloating(Key key, double value)
{
    WriteNode(key, MakeNode<JSONFloatNode>(value));
}

void JSONEncoder::WriteText(Key key, std::string_view value)
{
    WriteNode(key, MakeNode<JSONStringNode>(std::string(value)));
}

void JSONEncoder::WriteRecord(Key key, const IEncodable& record)
{
    BeginObject(key);
    if (_allowClass || ForceClassField::IsForced(record))
        Add(ClassField, FullClassName(typeid(record)));
    record.Encode(*this);
    End();
}

void JSONEncoder::WriteNode(Key key, const JSONNodePtr& node)
{
    const JSONNodePtr& currentNode = _open.empty() ? _rootNode : _open.back();
    if (key) {
        if (const auto object = NodeAs<JSONObjectNode>(currentNode))
            object->Add(std::string(*key), node);
    } else if (const auto list = NodeAs<JSONListNode>(currentNode)) {
        list->Add(node);
    }
}

void JSONEncoder::BeginList(Key key)
{
    Begin(key, JSONListNode::Create());
}

void JSONEncoder::BeginObject(Key key)
{
    Begin(key, JSONObjectNode::Create());
}

void JSONEncoder::Begin(Key key, JSONNodePtr container)
{
    // Attach first, then push: the other way round, WriteNode would take the new container for its
    // own parent. The parent shares the node, so what is added later shows up in it. When the
    // context does not fit and nothing is attached, the push still happens, which keeps End
    // balanced.
    WriteNode(key, container);
    _open.push_back(std::move(container));
}

void JSONEncoder::End()
{
    _open.pop_back();
}

} // namespace Quorvel::Core
