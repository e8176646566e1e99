#pragma once

#include "core/json/JSONNode.h"

namespace Quorvel::Core {

/// Lays one tree over another and gives the merged copy. The destination keeps its shape: keys and elements that only
/// the patch has are ignored, and so is a value that is null or of another kind than the one it would replace.
class JSONPatcher
{
public:
    /// Warns when the two roots are of different kinds.
    JSONPatcher(JSONNodePtr destination, JSONNodePtr patch);

    /// Null when a root is missing or their kinds differ. Neither tree is changed.
    JSONNodePtr Patch();
    /// The last result; an empty object before the first.
    const JSONNodePtr& CachedResult() const { return _cachedResult; }

private:
    JSONNodePtr _destination;
    JSONNodePtr _patch;
    JSONNodePtr _cachedResult = JSONObjectNode::Create();
};

} // namespace Quorvel::Core
