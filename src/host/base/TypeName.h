#pragma once

#include <string>
#include <typeinfo>

namespace Quorvel::Host {

/// The name without its namespaces: "DuelMenu".
std::string TypeName(const std::type_info& type);
/// The name with dotted namespaces: "Quorvel.Game.DuelMenu".
std::string FullTypeName(const std::type_info& type);

} // namespace Quorvel::Host
