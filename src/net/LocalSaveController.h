#pragma once

#include "host/base/Namespaces.h"
#include "host/device/FileWriter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

/// The files of the offline save game.
namespace Quorvel::Game::LocalSaveController {

constexpr std::string_view SAVE_GAME_FILENAME = "SaveGame";
constexpr std::string_view DEFAULT_SAVE_GAME_PATH = "defaultSave";
/// Far beyond any save a player can make, and well within what a desktop can read: a larger file is damaged.
constexpr std::size_t MaxSaveBytes = std::size_t{256} << 20;

std::filesystem::path GetSaveGameFullPath(std::string_view name);

/// Replaces the file whole or not at all, on the file writer's thread; `done` hears how it went.
void SaveLocalSaveGame(std::string text, std::string_view name, FileWriter::Done done = nullptr);
/// Finishes the writes asked for, then reads the file. Nothing when there is no such file. Throws when there is one
/// that cannot be read, or something that is no file, or a file larger than MaxSaveBytes.
std::optional<std::string> GetLocalSaveGameString(std::string_view name);
/// The save of a new player, which ships with the game.
std::optional<std::string> GetDefaultSaveGameString();

/// Gives the file a name that nothing will overwrite, and returns it. Throws when it cannot.
std::filesystem::path SetAside(std::string_view name);
/// The same for a file that stays where it is: a copy of its text goes under that name.
std::filesystem::path KeepCopy(std::string_view name, std::string_view text);

} // namespace Quorvel::Game::LocalSaveController
