#include "host/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <optional>

namespace Quorvel::Host {

namespace {

// Most types are classes in namespaces, whose mangled names are only words, each after its length
// ("N7Quorvel4Game8DuelMenuE"). Every registered type's name is made at start, and the demangler takes thousands of
// instructions a name, so these are read here; anything else (templates, unnamed namespaces, built-in types) is not.
std::optional<std::string> WordsOnly(std::string_view mangled)
{
    const bool nested = mangled.starts_with('N') && mangled.ends_with('E');
    if (nested)
        mangled = mangled.substr(1, mangled.size() - 2);
    std::string name;
    int words = 0;
    while (!mangled.empty()) {
        std::size_t digits = 0;
        std::size_t length = 0;
        while (digits < mangled.size() && mangled[digits] >= '0' && mangled[digits] <= '9' && length < mangled.size())
            length = length * 10 + static_cast<std::size_t>(mangled[digits++] - '0');
        if (digits == 0 || length == 0 || length > mangled.size() - digits)
            return std::nullopt;
        const std::string_view word = mangled.substr(digits, length);
        if (word.starts_with("_GLOBAL__N"))
            return std::nullopt;
        if (words++ > 0)
            name += '.';
        name += word;
        mangled.remove_prefix(digits + length);
    }
    if (words == 0 || (!nested && words > 1))
        return std::nullopt;
    return name;
}

} // namespace

std::string FullTypeName(const std::type_info& type)
{
    if (std::optional<std::string> name = WordsOnly(type.name()))
        return *std::move(name);
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
        name.erase(at, 1)[at] = '.';
    return name;
}

std::string TypeName(const std::type_info& type)
{
    return TypeName(FullTypeName(type));
}

std::string TypeName(std::string_view fullName)
{
    return std::string(fullName.substr(fullName.rfind('.', fullName.find('<')) + 1));
}

} // namespace Quorvel::Host
