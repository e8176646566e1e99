// Any text must load into the game state or throw, and the state must then write a save that reads back the same,
// but for the order of a map's entries, with nothing in it that reads as damaged. And no value that the game reads
// may be lost without a word: each one under a key that the game asks for is written again with the same value (a
// float's to single precision), down to every element and entry, or is left out as a default, or the loader named it
// as damaged.

#include "GameFuzzing.h"
#include "app/GameState.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"

#include <cstdlib>
#include <iostream>
#include <set>

using namespace Quorvel::Game;

namespace {

using Paths = std::set<std::string, std::less<>>;

std::string Text(const JSONNodePtr& node)
{
    return JSON::SerializeFromNodeTree(node, false, JSON::IndentType::Spaces, JSON::Precision::Full);
}

/// A parsed object has its fields in the order of their keys, so a map's entries may come back in another order.
std::string Sorted(const std::string& save)
{
    return Text(JSON::DeserializeToNodeTree(save));
}

std::vector<std::string> Steps(const std::string& path)
{
    std::vector<std::string> steps;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = path.find('.', start);
        steps.push_back(path.substr(start, end == std::string::npos ? end : end - start));
    }
    return steps;
}

/// The value by its keys, through objects only; null where there is none.
JSONNodePtr At(const JSONNodePtr& root, const std::vector<std::string>& steps)
{
    JSONNodePtr node = root;
    for (const std::string& step : steps) {
        const auto object = NodeAs<JSONObjectNode>(node);
        if (!object)
            return nullptr;
        node = (*object)[step];
    }
    return node;
}

/// The state read from the text, written; empty when the reading found something damaged.
std::string ReadAndWrite(const std::string& text)
{
    GameState state;
    JSONDecoder decoder(text);
    decoder.Get(GameState::RootKey, state);
    return decoder.Damaged().empty() ? state.ToString() : std::string();
}

/// Whether the written save, with the read value put in at the path, reads back as the same game: so the value was a
/// default that its record leaves out.
bool IsLeftOutDefault(const std::string& written, const std::vector<std::string>& steps, const JSONNodePtr& value)
{
    const JSONNodePtr root = JSON::DeserializeToNodeTree(written);
    JSONNodePtr node = root;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const auto object = NodeAs<JSONObjectNode>(node);
        if (!object)
            return false;
        JSONNodePtr next = (*object)[steps[i]];
        if (!next) {
            next = JSONObjectNode::Create();
            object->Value[steps[i]] = next;
        }
        node = next;
    }
    const auto parent = NodeAs<JSONObjectNode>(node);
    if (!parent)
        return false;
    parent->Value[steps.back()] = value->DeepCopy();
    const std::string again = ReadAndWrite(Text(root));
    return !again.empty() && Sorted(again) == Sorted(written);
}

/// A damaged value is told by its own path, by a record or list that holds it, or by a value inside it.
bool IsTold(const std::string& path, const std::vector<std::string>& damaged)
{
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner == outer || (inner.starts_with(outer) && inner[outer.size()] == '.');
    };
    return std::ranges::any_of(damaged,
                               [&](const std::string& told) { return within(path, told) || within(told, path); });
}

/// What a record leaves out holds its default: mostly a zero or an empty container.
bool IsZeroLike(const JSONNodePtr& node)
{
    if (const auto number = NodeAs<IJSONNumberNode>(node))
        return number->ToDouble() == 0;
    if (const auto flag = NodeAs<JSONBoolNode>(node))
        return !flag->Value;
    if (const auto text = NodeAs<JSONStringNode>(node))
        return text->Value.empty();
    const auto collection = NodeAs<IJSONCollectionNode>(node);
    return !node || (collection && collection->Count() == 0);
}

/// The field under the key, or under the key as the game writes it again: a number ("07" as "7") or an enum's name in
/// its own letter case.
JSONNodePtr Entry(const JSONObjectNode& object, const std::string& key)
{
    if (const JSONNodePtr& exact = object[key])
        return exact;
    const std::optional<int> number = NumberText::ParseStrictInt(key);
    for (const auto& [name, value] : object.Value)
        if ((number && NumberText::ParseStrictInt(name) == number) ||
            StringUtility::ToLower(name) == StringUtility::ToLower(key))
            return value;
    return nullptr;
}

/// Whether the written value holds all of the read one. In a record only the keys that the game asks for count; in
/// a map every entry does. A list's elements go by the list's path, as the decoder names them.
bool Holds(const JSONNodePtr& read, const JSONNodePtr& written, const std::string& path, const Paths& asked,
           const Paths& records)
{
    if (!read)
        return true;
    if (const auto number = NodeAs<IJSONNumberNode>(read)) {
        const auto other = NodeAs<IJSONNumberNode>(written);
        return other && (other->ToDouble() == number->ToDouble() || other->ToFloat() == number->ToFloat());
    }
    if (const auto list = NodeAs<JSONListNode>(read)) {
        // A null holds nothing to lose.
        const auto other = NodeAs<JSONListNode>(written);
        std::vector<JSONNodePtr> elements;
        std::ranges::copy_if(list->Value, std::back_inserter(elements), [](const JSONNodePtr& node) { return !!node; });
        if (!other || other->Count() != std::ssize(elements))
            return false;
        for (int i = 0; i < other->Count(); ++i)
            if (!Holds(elements[i], other->Get(i), path, asked, records))
                return false;
        return true;
    }
    if (const auto object = NodeAs<JSONObjectNode>(read)) {
        const auto other = NodeAs<JSONObjectNode>(written);
        if (!other)
            return false;
        const bool isRecord = records.contains(path);
        for (const auto& [key, value] : object->Value) {
            const std::string inner = path + "." + key;
            if (key == "CLASS" || (isRecord && !asked.contains(inner)))
                continue;
            const JSONNodePtr kept = Entry(*other, key);
            if (kept ? !Holds(value, kept, inner, asked, records) : !IsZeroLike(value))
                return false;
        }
        return true;
    }
    return Text(read) == Text(written);
}

[[noreturn]] void Fail(const std::string& what, const std::string& written, const std::string& again)
{
    std::cerr << what << "\nWritten:\n" << written << "\nWritten again:\n" << again << '\n';
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareGameFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameState state;
    std::vector<std::string> damaged;
    Paths asked;
    JSONNodePtr input;
    try {
        JSONDecoder decoder(text);
        decoder.KeepAskedKeys();
        decoder.Get(GameState::RootKey, state);
        damaged = decoder.Damaged();
        asked.insert(decoder.AskedKeys().begin(), decoder.AskedKeys().end());
        input = JSON::DeserializeToNodeTree(text);
    } catch (const std::exception&) {
        // The loader keeps such a save aside.
        return 0;
    }
    const std::string written = state.ToString();
    GameState again;
    JSONDecoder decoder(written);
    decoder.Get(GameState::RootKey, again);
    if (!decoder.Damaged().empty() || Sorted(again.ToString()) != Sorted(written))
        Fail("Damaged on the second read: " + CollectionUtility::ListToString(decoder.Damaged(), ", "), written,
             again.ToString());

    const JSONNodePtr output = JSON::DeserializeToNodeTree(written);
    // A path that leads further is a record's.
    Paths records;
    for (const std::string& path : asked)
        for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1))
            records.insert(path.substr(0, dot));
    for (const std::string& path : asked) {
        const std::vector<std::string> steps = Steps(path);
        const JSONNodePtr value = At(input, steps);
        // A record's fields are looked at one by one.
        if (!value || IsTold(path, damaged) || (records.contains(path) && NodeAs<JSONObjectNode>(value)))
            continue;
        const JSONNodePtr kept = At(output, steps);
        if (kept ? Holds(value, kept, path, asked, records)
                 : IsZeroLike(value) || IsLeftOutDefault(written, steps, value))
            continue;
        Fail("Lost without a word: " + path + " = " + Text(value), written, "");
    }
    return 0;
}
