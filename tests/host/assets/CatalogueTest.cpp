/*
 * Builds a catalogue over a temporary folder and checks which files get an address and what it is.
 * Files in a listed folder are named without their folder or last extension, however deep they
 * lie. Resources keep their path below the resources folder.
 */
#include "host/assets/Catalogue.h"
#include "host/base/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(CatalogueTest, FilesAreNamedAsTheFoldersListThem)
{
    const TemporaryFolder folder;
    const fs::path& root = folder.Path();
    for (const char* path : {"catalogue.xml", "art/Notes.One.txt", "art/deep/Notes.Two.svg", "art/.hidden.svg",
                             "art/Plain", "art/archive.tar.gz", "elsewhere/Real.svg", "resources/Config/game.json",
                             "resources/top.txt", "resources/readme.md"})
        Files::WriteAtomically(root / path, path == std::string_view("catalogue.xml")
                                                ? R"(<Catalogue><Folder path="art"/></Catalogue>)"
                                                : "");
    // A link to a file is that file's address; a link to a folder is not walked into.
    fs::create_symlink(root / "elsewhere/Real.svg", root / "art/Linked.svg");
    fs::create_directory_symlink(root / "elsewhere", root / "art/away");

    const Catalogue catalogue(root);
    // The hidden file and everything behind the linked folder are absent. Only the last extension
    // is cut, so archive.tar.gz becomes archive.tar, and capitals sort before small letters.
    EXPECT_THAT(catalogue.AddressesStartingWith(""),
                ElementsAre("Linked", "Notes.One", "Notes.Two", "Plain", "archive.tar"));
    EXPECT_EQ(catalogue.FileAt("Notes.Two"), root / "art/deep/Notes.Two.svg");
    // The address leads to the link itself, not to the file it points at.
    EXPECT_EQ(catalogue.FileAt("Linked"), root / "art/Linked.svg");
    for (const auto& [address, extension] : {std::pair{"Plain", ""}, {"archive.tar", ".gz"}, {"Notes.One", ".txt"}})
        EXPECT_EQ(*catalogue.ExtensionAt(address), extension) << address;
    // The .md file is not listed as a resource, while the .json and .txt files are.
    EXPECT_THAT(catalogue.ResourcesStartingWith(""), ElementsAre("Config/game", "top"));
    EXPECT_EQ(catalogue.ResourceAt("Config/game"), root / "resources/Config/game.json");
}

} // namespace
} // namespace Quorvel::Host
