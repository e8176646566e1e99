/*
 * Reads records by moving a cursor over a shared JSON tree. _rootNode keeps the tree alive while
 * the raw _currentNode points into it, and ReadRecord moves that cursor to a nested value for one
 * Decode call and then back.
 */
#include "core/codec/JSONDecoder.h"

#include "core/json/JSON.h"
#include "core/utility/Format.h"
#include "host/base/Log.h"

namespace Quorvel::Core {

JSONDecoder::JSONDecoder(std::string_view encoded)
{
    std::vector<std::string> repaired;
    _rootNode = JSON::DeserializeNamingRepairs(encoded, repaired);
    _currentNode = _rootNode.get();
    for (const std::string& path : repaired)
        NoteDamaged(path);
}

JSONDecoder::JSONDecoder(NodePtr<const IJSONNode> newRoot)
    : _rootNode(std::move(newRoot)), _currentNode(_rootNode.get())
{
}

bool JSONDecoder::ReadRecord(EncodedValue from, IDecodable& record)
{
    // Nested records re-enter this method, so each call's local holds one step of the way back.
    const IJSONNode* enclosing = std::exchange(_currentNode, from.Node());
    bool accepted = false;
    try {
        accepted = record.Decode(*this);
    } catch (...) {
        // A caller that catches the error reads on from where it was.
        _currentNode = enclosing;
        throw;
    }
    _currentNode = enclosing;
    // A refusal is logged and returned, while an exception passes through unlogged.
    if (!accepted)
        Log::Error(Format("Failed to decode class of type: {0}", FullClassName(typeid(record))));
    return accepted;
}

NodePtr<const IJSONNode> JSONDecoder::Share(EncodedValue value) const
{
    return NodePtr<const IJSONNode>(value.Node());
}

} // namespace Quorvel::Core
