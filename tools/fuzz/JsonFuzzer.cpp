// Any bytes must give a tree, nothing or a FormatError, and what the writer makes of a tree must read back the same.

#include "core/json/JSON.h"
#include "core/json/PlainValue.h"
#include "core/utility/Format.h"

#include <cstdlib>

using namespace Quorvel::Core;

namespace {

std::string Stored(const JSONNodePtr& tree)
{
    return JSON::SerializeFromNodeTree(tree, false, JSON::IndentType::Spaces, JSON::Precision::Full);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JSONNodePtr tree;
    try {
        tree = JSON::DeserializeToNodeTree(text);
    } catch (const FormatError&) {
        return 0;
    }
    JSON::Deserialize(JSON::Serialize(JSON::Deserialize(text)));
    JSON::DeserializeToNodeTree(JSON::SerializeFromNodeTree(tree, true));

    // The first trip may change the tree: bytes that are not UTF-8 are replaced, which can merge two keys.
    const std::string stored = Stored(JSON::DeserializeToNodeTree(Stored(tree)));
    if (Stored(JSON::DeserializeToNodeTree(stored)) != stored)
        std::abort();
    return 0;
}
