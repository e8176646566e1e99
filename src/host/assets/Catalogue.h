#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

/// Which file each address and resource path stands for. Only files found by listing folders get in, so no text that
/// is looked up here can lead anywhere else.
class Catalogue
{
public:
    Catalogue() = default;
    /// Throws when catalogue.xml is missing or malformed, or two files share an address.
    explicit Catalogue(const std::filesystem::path& assetsFolder);

    /// The address that an alias stands for; any other text comes back as it is.
    std::string_view Canonical(std::string_view address) const;
    std::optional<std::filesystem::path> FileAt(std::string_view address) const;
    /// The extension of that file, ".svg", without making its path; null when there is none.
    const std::string* ExtensionAt(std::string_view address) const;
    std::optional<std::filesystem::path> ResourceAt(std::string_view path) const;

    std::vector<std::string> AddressesStartingWith(std::string_view prefix) const;
    std::vector<std::string> AddressesLabelled(std::string_view label) const;
    std::vector<std::string> ResourcesStartingWith(std::string_view prefix) const;
    /// Every file, the resources first: the game reads those as it loads.
    std::vector<std::filesystem::path> Paths() const;

private:
    /// A file is its folder, its key and its extension. A catalogue holds thousands of thumbnails in a few folders,
    /// and a whole path for each took half a kilobyte.
    struct Place
    {
        std::uint32_t Folder;
        std::uint32_t Extension;
    };
    using FileMap = std::map<std::string, Place, std::less<>>;

    void AddFolder(const std::filesystem::path& folder);
    void AddResources(const std::filesystem::path& folder);
    Place PlaceOf(std::string_view folder, std::string_view extension);
    std::filesystem::path PathOf(const FileMap::value_type& entry) const;

    FileMap _files;
    FileMap _resources;
    std::vector<std::string> _folders;
    std::vector<std::string> _extensions;
    std::map<std::string, std::string, std::less<>> _aliases;
    std::multimap<std::string, std::string, std::less<>> _labelPrefixes;
};

} // namespace Quorvel::Host
