/*
 * Turns JSON text into nodes and hash lists, and writes them back to files. Parse errors become
 * null, a wrong shape becomes an empty optional, and a file system error becomes a logged false.
 */
#include "content/ContentFiles.h"

#include "core/json/JSON.h"
#include "core/log/GameLog.h"
#include "host/base/Files.h"

namespace Quorvel::Game::ContentFiles {

JSONNodePtr TryParse(std::string_view text)
{
    try {
        return JSON::DeserializeToNodeTree(text);
    } catch (const FormatError&) {
        return nullptr;
    }
}

std::optional<HashList> ToHashList(const JSONNodePtr& node)
{
    const auto object = NodeAs<JSONObjectNode>(node);
    if (!object)
        return std::nullopt;
    HashList hashes;
    for (const auto& [name, value] : object->Value) {
        const auto hash = NodeAs<JSONStringNode>(value);
        // One value that is no text rejects the whole list: {"a": "x", "b": 3} gives nothing, not
        // a list with only "a".
        if (!hash)
            return std::nullopt;
        hashes.SetValue(name, hash->Value);
    }
    return hashes;
}

bool Save(const std::filesystem::path& file, const JSONNodePtr& node)
{
    try {
        // The write is atomic, so an interrupted save does not leave a half-written file.
        Files::WriteAtomically(
            file, JSON::SerializeFromNodeTree(node, true, JSON::IndentType::Spaces, JSON::Precision::Full));
        return true;
    } catch (const std::system_error& error) {
        GameLog::Error(error.what());
        return false;
    }
}

bool Save(const std::filesystem::path& file, const HashList& hashes)
{
    return Save(file, MakeNode<JSONObjectNode>(hashes));
}

} // namespace Quorvel::Game::ContentFiles
