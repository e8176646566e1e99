#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Quorvel::Host {

/// The name without its namespaces: "DuelMenu".
std::string TypeName(const std::type_info& type);
/// The same, from the name with its namespaces.
std::string TypeName(std::string_view fullName);
/// The name with dotted namespaces: "Quorvel.Game.DuelMenu".
std::string FullTypeName(const std::type_info& type);

} // namespace Quorvel::Host
