/*
 * Reads catalogue.xml and lists the folders it names once, in the constructor; lookups after that
 * search the maps in memory and do not touch the disk. ListFiles hands over each file as folder,
 * stem and extension, PlaceOf packs the folder and extension into two indexes, and PathOf joins
 * them into a path again when one is asked for. An alias is resolved before the file map is
 * searched, and a label is a set of prefixes expanded at each query. The maps are sorted, so a
 * prefix query is one run of neighbours and its result is sorted too.
 */
#include "host/assets/Catalogue.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Quorvel::Host {

namespace fs = std::filesystem;

namespace {

struct CloseFolder
{
    void operator()(DIR* folder) const { closedir(folder); }
};

// Calls `found` with the folder, the name without its extension and the extension of each file in and under `path`, as
// the system lists them, hidden files left out. The folders are read directly and the parts cut from the path's text:
// the standard walk made a path of every part, and cost several times as much.
template <class Found>
void ListFiles(std::string& path, Found& found)
{
    const std::unique_ptr<DIR, CloseFolder> folder(opendir(path.c_str()));
    if (!folder)
        throw fs::filesystem_error("Cannot list a folder", path, std::error_code(errno, std::generic_category()));
    // One string serves the whole walk. At "assets/ui" the length is 9, an entry makes it
    // "assets/ui/a.svg", and the next entry first cuts it back to 10 characters, slash included.
    // The cut on leaving gives the caller its own text back.
    const std::size_t length = path.size();
    path += '/';
    while (const dirent* entry = readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        path.resize(length + 1);
        path += name;
        // As the standard walk does, a link is followed to a file but not into a folder.
        unsigned char type = entry->d_type;
        struct stat status;
        // Some file systems do not report the type with the name. lstat rather than stat, so that
        // a link still shows as a link and goes through the test below.
        if (type == DT_UNKNOWN && lstat(path.c_str(), &status) == 0)
            type = IFTODT(status.st_mode);
        if (type == DT_LNK && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            type = DT_REG;
        if (type == DT_DIR) {
            ListFiles(path, found);
        } else if (type == DT_REG && !name.starts_with('.')) {
            // With no dot rfind gives npos, which min turns into the name's length, so the
            // extension is empty. Only the last dot counts: "a.b.svg" gives "a.b" and ".svg".
            const std::size_t dot = std::min(name.rfind('.'), name.size());
            found(std::string_view(path).substr(0, length), name.substr(0, dot), name.substr(dot));
        }
    }
    path.resize(length);
}

// A folder that does not exist counts as empty; one that exists but cannot be listed throws from
// ListFiles.
template <class Found>
void ForEachFileUnder(const fs::path& folder, Found&& found)
{
    if (!fs::is_directory(folder))
        return;
    std::string path = folder.native();
    ListFiles(path, found);
}

// Keys that share a prefix are neighbours in a sorted map, so the scan starts at the first one and
// stops at the first that differs. An empty prefix gives all the keys.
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
        // Only a missing attribute throws; one that is present but empty is passed on.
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
    // Checked after the last entry, so an alias may stand above the folder that holds its file.
    // The target must be a file's own address: an alias of an alias is refused, which is why
    // Canonical needs just one step.
    for (const auto& [alias, target] : _aliases)
        if (!_files.contains(target))
            throw std::runtime_error(
                fmt::format("{}: '{}' stands for '{}', which has no file.", file.string(), alias, target));
    AddResources(assetsFolder / "resources");
}

void Catalogue::AddFolder(const fs::path& folder)
{
    ForEachFileUnder(folder, [this](std::string_view parent, std::string_view stem, std::string_view extension) {
        // The folder is no part of the address, nor is the extension: ui/ok.svg and icons/ok.png
        // clash. On a clash emplace leaves the map alone and returns the entry already there, so
        // the message can name both files.
        if (const auto [other, added] = _files.emplace(stem, PlaceOf(parent, extension)); !added)
            throw std::runtime_error(
                fmt::format("{} and {}/{}{} have the same address.", PathOf(*other).string(), parent, stem, extension));
    });
}

void Catalogue::AddResources(const fs::path& folder)
{
    // A resource is named by its path below the folder without the extension, and placed in the folder itself.
    const std::size_t root = folder.native().size() + 1;
    ForEachFileUnder(folder, [&](std::string_view parent, std::string_view stem, std::string_view extension) {
        if (extension != ".json" && extension != ".txt")
            return;
        // For the folder "assets/resources" root is 17, so a file "one" in
        // "assets/resources/levels" is named "levels/one". A file directly in the folder has a
        // parent of 16 characters, shorter than root, and gets no prefix.
        std::string name = parent.size() < root ? std::string() : std::string(parent.substr(root)) + '/';
        _resources.emplace(name += stem, PlaceOf(folder.native(), extension));
    });
}

// Gives the indexes of the two texts, adding a text not seen before. The lists only grow at the
// end, so indexes already stored in the maps stay right.
Catalogue::Place Catalogue::PlaceOf(std::string_view folder, std::string_view extension)
{
    // The files of one folder come together, so the last folder is nearly always the one.
    const auto indexOf = [](auto& list, std::string_view value) {
        const auto found = std::find(list.rbegin(), list.rend(), value);
        if (found != list.rend())
            return static_cast<std::uint32_t>(list.rend() - found - 1);
        list.emplace_back(value);
        return static_cast<std::uint32_t>(list.size() - 1);
    };
    return {indexOf(_folders, folder), indexOf(_extensions, extension)};
}

// Folder "assets/ui", key "ok" and extension ".svg" give "assets/ui/ok.svg". A resource's key
// holds its subfolders as well, so the same joining works for both maps.
fs::path Catalogue::PathOf(const FileMap::value_type& entry) const
{
    const auto& [key, place] = entry;
    return fs::path(_folders[place.Folder]) / (key + _extensions[place.Extension]);
}

std::vector<fs::path> Catalogue::Paths() const
{
    std::vector<fs::path> paths;
    paths.reserve(_resources.size() + _files.size());
    for (const FileMap* files : {&_resources, &_files})
        for (const FileMap::value_type& entry : *files)
            paths.push_back(PathOf(entry));
    return paths;
}

// The result points either into the alias map or at the caller's own text, so it must not outlive
// the argument.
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

// The pointer leads into _extensions, which nothing changes once the constructor is done.
const std::string* Catalogue::ExtensionAt(std::string_view address) const
{
    const auto found = _files.find(Canonical(address));
    return found == _files.end() ? nullptr : &_extensions[found->second.Extension];
}

// Aliases apply to addresses only; a resource is found by its own name.
std::optional<fs::path> Catalogue::ResourceAt(std::string_view path) const
{
    const auto found = _resources.find(path);
    return found == _resources.end() ? std::nullopt : std::optional(PathOf(*found));
}

// Searches the files' own addresses, so aliases are not among the results.
std::vector<std::string> Catalogue::AddressesStartingWith(std::string_view prefix) const
{
    return KeysStartingWith(_files, prefix);
}

// A label may have several prefixes and they may overlap: with "ui" and "ui_icon", "ui_icon_ok" is
// found twice, and the set keeps it once. An unknown label gives an empty list.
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
