#include "host/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quorvel::Host {

std::string FullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
        name.erase(at, 1)[at] = '.';
    return name;
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Quorvel::Host
