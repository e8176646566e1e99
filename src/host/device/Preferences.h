#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Host {

/// Small values that belong to the device, kept in a file in the data folder. A change goes to the file writer by the
/// next frame, and on pause and quit; quitting waits for it to reach the disk. Reading a key that is missing or holds
/// another kind of value gives the fallback.
class Preferences
{
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Hands pending changes to the file writer now. A failure is logged when the writer tells of it, and the next
    /// change or Save tries again.
    static void Save();
};

} // namespace Quorvel::Host
