#include "host/assets/Catalogue.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Quorvel::Host {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.'))
                files.push_back(entry.path());
    return files;
}

std::vector<std::string> KeysStartingWith(const auto& map, std::string_view prefix)
{
    std::vector<std::string> keys;
    for (auto at = map.lower_bound(prefix); at != map.end() && at->first.starts_with(prefix); ++at)
        keys.push_back(at->first);
    return keys;
}

const std::string* Lookup(const std::map<std::string, std::string, std::less<>>& map, std::string_view key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

Catalogue::Catalogue(const fs::path& assetsFolder)
{
    const fs::path file = assetsFolder / "catalogue.xml";
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(file.c_str()); !parsed)
        throw std::runtime_error(fmt::format("Cannot read {}: {}.", file.string(), parsed.description()));

    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string_view kind = entry.name();
        const auto attribute = [&](const char* name) -> std::string {
            if (!entry.attribute(name))
                throw std::runtime_error(fmt::format("{}: <{}> needs '{}'.", file.string(), kind, name));
            return entry.attribute(name).value();
        };
        if (kind == "Folder")
            AddFolder(assetsFolder / attribute("path"));
        else if (kind == "Alias")
            _aliases[attribute("address")] = attribute("for");
        else if (kind == "Label")
            _labelPrefixes.emplace(attribute("name"), attribute("prefix"));
        else
            throw std::runtime_error(fmt::format("{}: unknown entry <{}>.", file.string(), kind));
    }
    for (const auto& [alias, target] : _aliases)
        if (!_files.contains(target))
            throw std::runtime_error(
                fmt::format("{}: '{}' stands for '{}', which has no file.", file.string(), alias, target));
    AddResources(assetsFolder / "resources");
}

void Catalogue::AddFolder(const fs::path& folder)
{
    for (const fs::path& file : FilesUnder(folder))
        if (const auto [other, added] =
                _files.emplace(file.stem().string(), PlaceOf(file.parent_path(), file.extension()));
            !added)
            throw std::runtime_error(
                fmt::format("{} and {} have the same address.", PathOf(*other).string(), file.string()));
}

void Catalogue::AddResources(const fs::path& folder)
{
    for (const fs::path& file : FilesUnder(folder))
        if (file.extension() == ".json" || file.extension() == ".txt")
            _resources.emplace(file.lexically_relative(folder).replace_extension().generic_string(),
                               PlaceOf(folder, file.extension()));
}

Catalogue::Place Catalogue::PlaceOf(const fs::path& folder, const fs::path& extension)
{
    // The files of one folder come together, so the last folder is nearly always the one.
    const auto indexOf = [](auto& list, const auto& value) {
        auto found = std::find(list.rbegin(), list.rend(), value);
        if (found != list.rend())
            return static_cast<std::uint32_t>(list.rend() - found - 1);
        list.push_back(value);
        return static_cast<std::uint32_t>(list.size() - 1);
    };
    return {indexOf(_folders, folder), indexOf(_extensions, extension.string())};
}

fs::path Catalogue::PathOf(const FileMap::value_type& entry) const
{
    const auto& [key, place] = entry;
    return _folders[place.Folder] / (key + _extensions[place.Extension]);
}

std::string_view Catalogue::Canonical(std::string_view address) const
{
    const std::string* target = Lookup(_aliases, address);
    return target ? std::string_view(*target) : address;
}

std::optional<fs::path> Catalogue::FileAt(std::string_view address) const
{
    const auto found = _files.find(Canonical(address));
    return found == _files.end() ? std::nullopt : std::optional(PathOf(*found));
}

const std::string* Catalogue::ExtensionAt(std::string_view address) const
{
    const auto found = _files.find(Canonical(address));
    return found == _files.end() ? nullptr : &_extensions[found->second.Extension];
}

std::optional<fs::path> Catalogue::ResourceAt(std::string_view path) const
{
    const auto found = _resources.find(path);
    return found == _resources.end() ? std::nullopt : std::optional(PathOf(*found));
}

std::vector<std::string> Catalogue::AddressesStartingWith(std::string_view prefix) const
{
    return KeysStartingWith(_files, prefix);
}

std::vector<std::string> Catalogue::AddressesLabelled(std::string_view label) const
{
    std::set<std::string> addresses;
    for (auto [at, end] = _labelPrefixes.equal_range(label); at != end; ++at)
        for (std::string& address : AddressesStartingWith(at->second))
            addresses.insert(std::move(address));
    return {addresses.begin(), addresses.end()};
}

std::vector<std::string> Catalogue::ResourcesStartingWith(std::string_view prefix) const
{
    return KeysStartingWith(_resources, prefix);
}

} // namespace Quorvel::Host
