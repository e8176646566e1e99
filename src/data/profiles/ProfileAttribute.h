#pragma once

#include "host/base/Namespaces.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Quorvel::Game {

class BaseProfile;

/// The ids from Start to End, both included. By default it holds none.
struct ProfileIdRange
{
    int Start = -1;
    int Length = -1;

    int End() const { return Start + Length; }
    bool Contains(int id) const { return Start <= id && id <= End(); }
};

/// One type of profile.
struct ProfileTypeMetadata
{
    const std::type_info* ProfileType = nullptr;
    /// The name of its file, and of the list inside.
    std::string Key;
    ProfileIdRange IdRange;
    std::shared_ptr<BaseProfile> (*Create)() = nullptr;
};

/// The table of profile types.
namespace ProfileAttribute {

/// In the order of loading.
const std::vector<ProfileTypeMetadata>& GetAllTypes();
std::vector<std::string> GetAllKeys();

/// Null for what is not listed.
const ProfileTypeMetadata* Find(const std::type_info& type);
const ProfileTypeMetadata* Find(std::string_view key);

/// The class's full name when it is not listed.
std::string GetKeyFor(const std::type_info& type);
ProfileIdRange GetIdRangeFor(const std::type_info& type);
/// "haircolors" for HairColorProfile.
std::string CreateKeyFromType(const std::type_info& type);

} // namespace ProfileAttribute
} // namespace Quorvel::Game
