/*
 * Splits one script line into a command name and its words, then hands those words out from left
 * to right. The constructor does all the splitting, so an unclosed quote fails before a command
 * can act. After that the Take methods share one cursor, _next, which moves forward only, while
 * NumberIsNext and ExpectEnd look at the next word without using it up.
 */
#include "drive/Command.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fnmatch.h>
#include <stdexcept>

namespace Quorvel::Drive {

namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

Word ReadWord(const std::string& line, std::size_t& at)
{
    // Quotes may open and close within a word: ab"c d"e reads as abc de and does not count as
    // quoted, since only the first character decides that.
    Word word{{}, line[at] == '"'};
    bool inQuotes = false;
    for (; at < line.size() && (inQuotes || !IsBlank(line[at])); ++at) {
        if (line[at] == '"')
            inQuotes = !inQuotes;
        else if (inQuotes && line[at] == '\\' && at + 1 < line.size())
            word.Text += line[++at] == 'n' ? '\n' : line[at];
        else
            word.Text += line[at];
    }
    if (inQuotes)
        throw std::runtime_error("a quote is not closed");
    return word;
}

std::optional<double> AsNumber(const Word& word)
{
    double number = 0;
    const char* last = word.Text.data() + word.Text.size();
    const auto [end, error] = std::from_chars(word.Text.data(), last, number);
    // A number in quotes stays text, and so does one with a tail, such as 5s. The negated
    // comparison turns away nan as well, for which < is false.
    if (word.Quoted || error != std::errc() || end != last || !(std::abs(number) < 1e12))
        return std::nullopt;
    return number;
}

} // namespace

bool Matches(std::string_view pattern, const std::string& text, Case letters)
{
    // Scripts mostly name things in full, and every node of the scene is asked each frame that a script waits.
    if (letters == Case::Exact && pattern.find('*') == std::string_view::npos)
        return pattern == text;
    std::string escaped;
    escaped.reserve(pattern.size() * 2);
    for (const char c : pattern) {
        // fnmatch gives these three a meaning of their own, so a?* goes to it as a\?*.
        if (c == '?' || c == '[' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return fnmatch(escaped.c_str(), text.c_str(), letters == Case::Ignored ? FNM_CASEFOLD : 0) == 0;
}

Command::Command(const std::string& line)
{
    for (std::size_t at = 0; at < line.size();) {
        if (IsBlank(line[at]))
            ++at;
        // After the command, # begins a node's name unless it stands alone.
        else if (line[at] == '#' && (_name.empty() || at + 1 == line.size() || IsBlank(line[at + 1])))
            break;
        else if (_name.empty())
            _name = ReadWord(line, at).Text;
        else
            _words.push_back(ReadWord(line, at));
    }
}

bool Command::NumberIsNext() const
{
    return !AtEnd() && AsNumber(_words[_next]);
}

Word Command::Take(const std::string& what)
{
    if (AtEnd())
        throw std::runtime_error("expected " + what);
    return _words[_next++];
}

double Command::TakeNumber(const std::string& what)
{
    const Word word = Take(what);
    if (const auto number = AsNumber(word))
        return *number;
    throw std::runtime_error("expected " + what + ", a number, but found \"" + word.Text + '"');
}

double Command::TakeAmount(const std::string& what, std::optional<double> fallback)
{
    // The fallback stands in only for a missing word: one that is there but is no number still
    // throws.
    const double amount = fallback && AtEnd() ? *fallback : TakeNumber(what);
    if (amount < 0)
        throw std::runtime_error(what + " cannot be negative");
    return amount;
}

std::vector<std::string> Command::TakeRest()
{
    std::vector<std::string> rest;
    while (!AtEnd())
        rest.push_back(_words[_next++].Text);
    return rest;
}

void Command::ExpectEnd() const
{
    if (!AtEnd())
        throw std::runtime_error("unexpected \"" + _words[_next].Text + '"');
}

} // namespace Quorvel::Drive
