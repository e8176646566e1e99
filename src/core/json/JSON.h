#pragma once

#include "core/json/JSONNode.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvel::Core {

class PlainValue;

/// Between JSON text and node trees or plain values. Calls share no state and may run on any thread.
namespace JSON {

enum class IndentType
{
    Spaces,
    Tabs
};

enum class Precision
{
    /// 32 bits of an integer and 7 digits of a floating value: what the server expects and hashes.
    Narrow,
    /// Every number reads back unchanged: for text that the game stores for itself.
    Full,
};

constexpr int MaxDepth = 128;

/// Reading is lenient: commas are optional, a number that does not parse is 0, a malformed object or list is null in
/// its parent, and whatever follows the first value is ignored. Throws FormatError for a text that is empty or cut
/// off, for a bad \u escape and for nesting beyond MaxDepth. Objects come out in key order.
JSONNodePtr DeserializeToNodeTree(std::string_view text);
/// As DeserializeToNodeTree, and adds to `repaired` the path of each field whose value was made up, keys joined by
/// dots, once each: a number that does not parse or fit (read as 0), a word that is no value and a malformed object or
/// list (read as null). An element of a list is named by the list's field.
JSONNodePtr DeserializeNamingRepairs(std::string_view text, std::vector<std::string>& repaired);
/// The same into plain values; maps keep the order of the text.
PlainValue Deserialize(std::string_view text);

/// Reads the text as DeserializeToNodeTree would, but hands the elements of the list under `key` of the root object
/// to `take` one at a time, so that a long list is never whole in memory. Returns whether that tree would have had a
/// list there: only then are the elements handed out the whole list. Should the key come twice, `restart` is called
/// before the second list's elements. Throws as DeserializeToNodeTree does.
bool ReadListInObject(std::string_view text, std::string_view key, const std::function<void(JSONNodePtr)>& take,
                      const std::function<void()>& restart);

/// The text is pure ASCII. A floating value that is not finite is written as null.
std::string SerializeFromNodeTree(const IJSONNode* node, bool pretty = false, IndentType indent = IndentType::Spaces,
                                  Precision precision = Precision::Narrow);

inline std::string SerializeFromNodeTree(const JSONNodePtr& node, bool pretty = false,
                                         IndentType indent = IndentType::Spaces,
                                         Precision precision = Precision::Narrow)
{
    return SerializeFromNodeTree(node.get(), pretty, indent, precision);
}

/// Plain numbers are always written in full.
std::string Serialize(const PlainValue& value, bool pretty = false, IndentType indent = IndentType::Spaces);

} // namespace JSON
} // namespace Quorvel::Core
