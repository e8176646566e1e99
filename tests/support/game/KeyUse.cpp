/*
 * Finds keys that a record reads but does not write, or the reverse. A recording encoder stands in
 * for the real one and gathers key names as the record encodes itself. These are compared with the
 * keys that a decoder was asked for, and the two differences go into the test's failure message.
 */
#include "support/game/KeyUse.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quorvel::Game {

namespace {

/// Keeps the names of the top-level keys and nothing else.
class KeyRecorder final : public IEncoder
{
public:
    std::vector<std::string> Keys;

    // A key left out on purpose still counts as written, so skipping a default value is no
    // mismatch.
    void LeaveOut(std::string_view key) override { Note(key); }
    JSONNodePtr GetNode() const override { return nullptr; }
    std::string GetString(bool /*pretty*/) const override { return {}; }
    std::string GetStoredString(bool /*pretty*/) const override { return {}; }

protected:
    void WriteBool(Key key, bool /*value*/) override { Note(key); }
    void WriteInteger(Key key, std::int64_t /*value*/) override { Note(key); }
    void WriteFloating(Key key, double /*value*/) override { Note(key); }
    void WriteText(Key key, std::string_view /*value*/) override { Note(key); }
    // The nested record is not encoded here, so its keys do not mix with those of its parent.
    void WriteRecord(Key key, const IEncodable& /*record*/) override { Note(key); }
    void WriteNode(Key key, const JSONNodePtr& /*node*/) override { Note(key); }
    void BeginList(Key key) override { Begin(key); }
    void BeginObject(Key key) override { Begin(key); }
    void End() override { --_depth; }

private:
    // The key is noted before the depth rises, so the container's own name is kept and its
    // contents are not. An object "a" holding "b" yields just "a". Every Begin needs its End, or
    // later top-level keys would be missed.
    void Begin(Key key)
    {
        Note(key);
        ++_depth;
    }

    void Note(Key key)
    {
        // List elements come without a key and have nothing to note.
        if (_depth == 0 && key)
            Keys.emplace_back(*key);
    }

    int _depth = 0;
};

std::vector<std::string> Sorted(std::vector<std::string> keys)
{
    std::ranges::sort(keys);
    // Repeated keys collapse to one, since set_difference counts duplicates and would report the
    // surplus.
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

std::vector<std::string> Without(const std::vector<std::string>& keys, const std::vector<std::string>& others)
{
    std::vector<std::string> left;
    // Both lists must be sorted, as those from Sorted are.
    std::ranges::set_difference(keys, others, std::back_inserter(left));
    return left;
}

} // namespace

// With "b", "a" and "c.d" asked and "a" and "e" written, "b" is read but not written, and "e" is
// written but not read.
KeyMismatch CompareKeys(const std::vector<std::string>& asked, const std::vector<std::string>& written)
{
    // A read inside a sub-decoder has a dotted path; it belongs to the nested value.
    std::vector<std::string> own;
    std::ranges::copy_if(asked, std::back_inserter(own), [](const std::string& key) {
        return key.find('.') == std::string::npos && key != ClassField;
    });
    const std::vector<std::string> read = Sorted(std::move(own));
    const std::vector<std::string> wrote = Sorted(written);
    return {Without(read, wrote), Without(wrote, read)};
}

std::vector<std::string> WrittenKeys(const IEncodable& record)
{
    KeyRecorder recorder;
    record.Encode(recorder);
    return recorder.Keys;
}

void ExpectKeysMatch(const std::string& record, const KeyMismatch& mismatch)
{
    const auto list = [](const std::vector<std::string>& keys) {
        std::string text;
        for (const std::string& key : keys)
            text += (text.empty() ? "" : ", ") + key;
        return text;
    };
    // Neither check stops the test, so one run reports both directions.
    EXPECT_TRUE(mismatch.ReadNotWritten.empty())
        << record << " reads and never writes: " << list(mismatch.ReadNotWritten);
    EXPECT_TRUE(mismatch.WrittenNotRead.empty())
        << record << " writes and never reads: " << list(mismatch.WrittenNotRead);
}

} // namespace Quorvel::Game
