#pragma once

#include <filesystem>
#include <string>

namespace Quorvel::Host {

/// How this run of the program was asked for. The game and the driver fill it from their command lines.
struct Options
{
    /// Saves and preferences. Empty means $XDG_DATA_HOME/stylaria.
    std::filesystem::path DataDir;
    /// The shipped content.
    std::filesystem::path AssetsDir;
    /// A ws:// or wss:// endpoint. Empty means offline.
    std::string ServerUrl;
    /// Where newer texts are downloaded from. Empty means nowhere.
    std::string ContentUrl;
    /// The deep link that the game was launched with.
    std::string Link;
    /// As in "fr_FR". Empty means the environment's.
    std::string Locale;
    bool Debug = false;
    int WindowWidth = 540;
    int WindowHeight = 960;
};

} // namespace Quorvel::Host
