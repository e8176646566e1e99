#pragma once

#include "core/codec/IDecoder.h"

namespace Quorvel::Core {

/// Reads records and values from a JSON tree, which it shares and never changes.
class JSONDecoder final : public IDecoder
{
public:
    /// Without a tree: every read finds nothing.
    JSONDecoder() = default;
    /// Throws as JSON::DeserializeToNodeTree does. What the reader had to make up counts as damaged from the start.
    explicit JSONDecoder(std::string_view encoded);
    explicit JSONDecoder(NodePtr<const IJSONNode> newRoot);

private:
    EncodedValue Current() const override { return EncodedValue(_currentNode); }
    bool ReadRecord(EncodedValue from, IDecodable& record) override;
    NodePtr<const IJSONNode> Share(EncodedValue value) const override;

    NodePtr<const IJSONNode> _rootNode;
    const IJSONNode* _currentNode = nullptr;
};

} // namespace Quorvel::Core
