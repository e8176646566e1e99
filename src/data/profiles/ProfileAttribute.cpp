/*
 * Answers questions about the profile types by a linear search of one table, by class or by key,
 * and falls back to a name or an empty range for a class that isn't listed.
 */
#include "data/profiles/ProfileAttribute.h"

#include "core/codec/Encodable.h"
#include "core/utility/StringUtility.h"
#include "host/base/TypeName.h"

#include <algorithm>

namespace Quorvel::Game::ProfileAttribute {

namespace {

const ProfileTypeMetadata* FindWhere(auto matches)
{
    // Both calls must return the same vector, or the iterator and the end would not belong
    // together. The pointer leads into that table, so the caller doesn't own it.
    const auto found = std::ranges::find_if(GetAllTypes(), matches);
    return found == GetAllTypes().end() ? nullptr : &*found;
}

} // namespace

std::vector<std::string> GetAllKeys()
{
    std::vector<std::string> keys;
    for (const ProfileTypeMetadata& metadata : GetAllTypes())
        keys.push_back(metadata.Key);
    return keys;
}

const ProfileTypeMetadata* Find(const std::type_info& type)
{
    return FindWhere([&](const ProfileTypeMetadata& metadata) { return *metadata.ProfileType == type; });
}

const ProfileTypeMetadata* Find(std::string_view key)
{
    return FindWhere([&](const ProfileTypeMetadata& metadata) { return metadata.Key == key; });
}

std::string GetKeyFor(const std::type_info& type)
{
    const ProfileTypeMetadata* metadata = Find(type);
    return metadata ? metadata->Key : FullClassName(type);
}

ProfileIdRange GetIdRangeFor(const std::type_info& type)
{
    const ProfileTypeMetadata* metadata = Find(type);
    return metadata ? metadata->IdRange : ProfileIdRange();
}

std::string CreateKeyFromType(const std::type_info& type)
{
    constexpr std::string_view word = "profile";
    std::string key = StringUtility::ToLower(TypeName(type));
    // ClothesProfile becomes clothesprofile, then clothes, which ends in s and so gets no second
    // one.
    for (std::size_t at = key.find(word); at != std::string::npos; at = key.find(word, at))
        key.erase(at, word.size());
    return key.ends_with('s') ? key : key + 's';
}

} // namespace Quorvel::Game::ProfileAttribute
