/*
 * Keeps typed values in a map in memory and writes the whole map out as text whenever it has
 * changed. The public methods pass through one global Store, which loads the file when it is made.
 * A change raises `_changes` and starts a routine that calls Save on the next frame; Save hands
 * the text to the FileWriter, and Written hears the outcome with the number of the change it was
 * for. Comparing that number with `_changes` tells whether the file is up to date.
 */
#include "host/device/Preferences.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Routine.h"
#include "host/device/Device.h"
#include "host/device/FileWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <sstream>

namespace Quorvel::Host {

namespace {

// The values are the first character of each line in the file, so changing one makes entries saved
// earlier unreadable by their getters.
enum class Kind : char
{
    Int = 'i',
    Float = 'f',
    Text = 's'
};

struct Entry
{
    // Numbers are held as text too, in the form the file has them. The kind takes part in the
    // comparison, so the int 1 and the string "1" differ.
    Kind Of;
    std::string Text;

    bool operator==(const Entry&) const = default;
};

// Tabs and newlines separate fields and entries, so they must not appear raw. A tab becomes a
// backslash and a t; a backslash is doubled, so Unescape can tell it from the start of such a
// pair.
std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '\n' || c == '\t')
            escaped += '\\';
        escaped += c == '\n' ? 'n' : c == '\t' ? 't' : c;
    }
    return escaped;
}

std::string Unescape(std::string_view escaped)
{
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        // A lone backslash at the very end has nothing to pair with and stays as it is.
        if (c == '\\' && ++i < escaped.size())
            c = escaped[i] == 'n' ? '\n' : escaped[i] == 't' ? '\t' : escaped[i];
        text += c;
    }
    return text;
}

/// The file holds a line for each entry: kind, key and value with tabs between. Damage to a line loses only that entry.
class Store : public Object
{
public:
    Store() : _file(Device::DataFolder() / "preferences")
    {
        std::istringstream lines(FileWriter::Read(_file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // The key starts at 2, after the kind and a tab. In "i", tab, "level", tab, "12" the
            // search finds the tab at 7, giving a key of 5 characters and the value from 8. A line
            // too short gives npos, which also keeps `line[1]` from being read.
            const std::size_t keyEnd = line.find('\t', 2);
            if (keyEnd != std::string::npos && line[1] == '\t')
                _entries[Unescape(line.substr(2, keyEnd - 2))] = {Kind{line[0]}, Unescape(line.substr(keyEnd + 1))};
        }
    }

    ~Store() override { Save(); }

    bool Has(std::string_view key) const { return _entries.contains(key); }

    // The pointer leads into the map, so use it before the entry is changed or removed.
    const std::string* Find(std::string_view key, Kind kind) const
    {
        const auto entry = _entries.find(key);
        return entry != _entries.end() && entry->second.Of == kind ? &entry->second.Text : nullptr;
    }

    void Set(std::string_view key, Entry entry)
    {
        // A new key starts with kind 0, which is none of the three, so even storing an empty
        // string counts as a change.
        Entry& stored = _entries[std::string(key)];
        if (stored == entry)
            return;
        stored = std::move(entry);
        Changed();
    }

    void Remove(std::string_view key)
    {
        if (_entries.erase(std::string(key)) > 0)
            Changed();
    }

    void Clear()
    {
        _entries.clear();
        Changed();
    }

    void Save()
    {
        try {
            // Whatever was written went with the folder.
            if (const int made = Device::HoldDataFolder(); made != std::exchange(_foldersMade, made)) {
                // A new change number gets past the test below even if the same entries were
                // handed over before, and keeps the outcome of an earlier write from marking the
                // store clean.
                _isDirty = true;
                ++_changes;
            }
            // Text already with the writer is not sent twice: if change 5 is still being written,
            // another Save returns here.
            if (!_isDirty || _changeWritten == _changes)
                return;
            std::string text;
            for (const auto& [key, entry] : _entries)
                text += fmt::format("{}\t{}\t{}\n", static_cast<char>(entry.Of), Escape(key), Escape(entry.Text));
            _changeWritten = _changes;
            // The number is captured now, since `_changes` may have moved on by the time the
            // outcome is told.
            FileWriter::Shared().Write(
                _file, std::move(text),
                {this, [this, change = _changes](const std::system_error* failure) { Written(change, failure); }});
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }

private:
    static constexpr std::uint64_t NotWritten = ~std::uint64_t{0};

    void Changed()
    {
        _isDirty = true;
        ++_changes;
        // Several changes before the routine runs share one save.
        if (!_saving.IsRunning())
            _saving = Routines::Start(this, SaveNextFrame());
    }

    Routine SaveNextFrame()
    {
        co_await NextFrame{};
        Save();
    }

    void Written(std::uint64_t change, const std::system_error* failure)
    {
        if (!failure) {
            // If change 3 lands when `_changes` is already 4, the store stays dirty and 4 still
            // gets written.
            _isDirty = change != _changes;
            return;
        }
        Log::Error(failure->what());
        // Lets the next Save send the text again. If a newer change has gone to the writer since,
        // its own outcome decides.
        if (_changeWritten == change)
            _changeWritten = NotWritten;
    }

    const std::filesystem::path _file;
    std::map<std::string, Entry, std::less<>> _entries;
    RoutineHandle _saving;
    /// Until the file holds the latest change.
    bool _isDirty = false;
    /// Counts the changes, so that the write of an older one leaves the store dirty.
    std::uint64_t _changes = 0;
    /// The change whose text went to the writer last, unless that write failed.
    std::uint64_t _changeWritten = NotWritten;
    /// Device::HoldDataFolder's count when last saved.
    int _foldersMade = 0;
};

// `fallback` doubles as the result. A leading number is enough, so "12x" gives 12, while a number
// out of range for T leaves the fallback.
template <class T>
T GetNumber(std::string_view key, Kind kind, T fallback)
{
    // from_chars leaves the number alone when the text is not one.
    if (const std::string* text = Global<Store>().Find(key, kind))
        std::from_chars(text->data(), text->data() + text->size(), fallback);
    return fallback;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return GetNumber(key, Kind::Int, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return GetNumber(key, Kind::Float, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback)
{
    if (const std::string* text = Global<Store>().Find(key, Kind::Text))
        return *text;
    return fallback;
}

void Preferences::SetInt(std::string_view key, int value)
{
    Global<Store>().Set(key, {Kind::Int, fmt::to_string(value)});
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // The text is the shortest that reads back as the same float, so 0.1f is stored as "0.1".
    Global<Store>().Set(key, {Kind::Float, fmt::to_string(value)});
}

void Preferences::SetString(std::string_view key, std::string value)
{
    Global<Store>().Set(key, {Kind::Text, std::move(value)});
}

bool Preferences::HasKey(std::string_view key)
{
    // True for an entry of any kind, even where a getter for another kind would give its fallback.
    return Global<Store>().Has(key);
}

void Preferences::Delete(std::string_view key)
{
    Global<Store>().Remove(key);
}

void Preferences::DeleteAll()
{
    Global<Store>().Clear();
}

void Preferences::Save()
{
    // Without a store nothing has been changed, so none is made just to save it.
    if (Store* store = ExistingGlobal<Store>())
        store->Save();
}

} // namespace Quorvel::Host
