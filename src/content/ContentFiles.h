#pragma once

#include "core/json/JSONNode.h"
#include "host/base/Namespaces.h"

#include <filesystem>
#include <optional>

/// What the stores of downloadable content have in common. A damaged file or a full disk must never stop the game from
/// loading, so nothing here throws.
namespace Quorvel::Game::ContentFiles {

/// Content name to hash.
using HashList = OrderedDictionary<std::string, std::string>;

/// Null for a text that is empty, cut off or otherwise no JSON.
JSONNodePtr TryParse(std::string_view text);
/// Nothing unless the node is an object of texts.
std::optional<HashList> ToHashList(const JSONNodePtr& node);

/// As readable JSON with every number in full. Logs and returns false when it cannot.
bool Save(const std::filesystem::path& file, const JSONNodePtr& node);
bool Save(const std::filesystem::path& file, const HashList& hashes);

} // namespace Quorvel::Game::ContentFiles
