#pragma once

#include "core/codec/Codec.h"
#include "core/codec/Encodable.h"
#include "core/codec/JSONDecoder.h"

#include <string>
#include <vector>

namespace Quorvel::Game {

/// The keys of a record that one direction uses and the other does not: a key that is read but never written loses
/// the saved value, and one written but never read is dead weight in every save.
struct KeyMismatch
{
    std::vector<std::string> ReadNotWritten;
    std::vector<std::string> WrittenNotRead;

    bool operator==(const KeyMismatch&) const = default;
};

/// A record's own keys on each side. Reading an empty object asks for every key that Decode reads; writing what it
/// read names every key that Encode writes or leaves out. Nested records are checked as records of their own.
KeyMismatch CompareKeys(const std::vector<std::string>& asked, const std::vector<std::string>& written);

/// What Encode writes at the top level of a record, and what it says it leaves out.
std::vector<std::string> WrittenKeys(const IEncodable& record);

/// Fails the test with the record's name and its unmatched keys.
void ExpectKeysMatch(const std::string& record, const KeyMismatch& mismatch);

template <class T>
KeyMismatch KeyMismatchOf()
{
    T record{};
    JSONDecoder coder("{}");
    coder.KeepAskedKeys();
    record.Decode(coder);
    return CompareKeys(coder.AskedKeys(), WrittenKeys(record));
}

} // namespace Quorvel::Game
