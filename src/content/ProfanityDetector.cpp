/*
 * Loads a comma-separated word list and tests names against it, one regular expression per entry.
 * A cheap length check comes first, so a name too short for every entry is passed without running
 * an expression.
 */
#include "content/ProfanityDetector.h"

#include "core/utility/StringUtility.h"
#include "host/assets/AssetStore.h"
#include "host/base/Log.h"
#include "host/base/Regex.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

// Wraps the entry in a group and escapes each dollar sign: "a$b" becomes "(?:a\$b)".
std::string PatternFor(std::string_view word)
{
    std::string pattern = "(?:";
    for (const char c : word) {
        if (c == '$')
            pattern += '\\';
        pattern += c;
    }
    return pattern + ")";
}

/// In characters of UTF-8.
std::ptrdiff_t LengthOf(std::string_view text)
{
    // Skips UTF-8 continuation bytes, so "é", which takes two bytes, counts as one.
    return std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
}

} // namespace

ProfanityDetector::ProfanityDetector(std::string listAddress)
{
    AssetStore::Load<TextAsset>(std::move(listAddress)).OnCompleted({this, &ProfanityDetector::OnProfanityListLoaded});
}

void ProfanityDetector::OnProfanityListLoaded(const AssetHandle& handle)
{
    if (const auto list = handle.Result<TextAsset>()) {
        std::string words = list->Text;
        std::erase(words, '\n');
        _listOfProfanities = StringUtility::Split(words, ',');
    } else {
        Log::Fault("The word list " + handle.Key() + " did not load.");
    }
    handle.Release();
}

bool ProfanityDetector::ContainsProfanity(std::string_view term, std::vector<std::string>& matchedWords) const
{
    matchedWords.clear();
    const auto fitsInTerm = [length = LengthOf(term)](const std::string& word) {
        // Blanks do not count, as the expression ignores them: "a b c" has length 3 here.
        return LengthOf(word) - std::ranges::count(word, ' ') <= length;
    };
    if (StringUtility::Trim(term).empty() || std::ranges::none_of(_listOfProfanities, fitsInTerm))
        return false;

    const std::string lowered = StringUtility::ToLower(term);
    // An empty match counts as none, so an empty entry, such as one between two commas, flags no
    // name.
    for (const std::string& word : _listOfProfanities)
        if (!Regex(PatternFor(word), Regex::Spacing::Free).FirstMatch(lowered).value_or("").empty())
            matchedWords.push_back(word);
    return !matchedWords.empty();
}

} // namespace Quorvel::Game
