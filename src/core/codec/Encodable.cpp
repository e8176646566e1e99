#include "core/codec/Encodable.h"

#include "host/base/TypeName.h"

namespace Quorvel::Core {

std::string FullClassName(const std::type_info& type)
{
    // Our namespaces are two deep, so any further dot stands between a class and one nested in it.
    constexpr int NamespaceDepth = 2;
    std::string name = FullTypeName(type);
    int dots = 0;
    for (char& c : name)
        if (c == '.' && ++dots > NamespaceDepth)
            c = '+';
    return name;
}

} // namespace Quorvel::Core
