#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Drive {

enum class Case
{
    Exact,
    Ignored
};

/// In a pattern, * stands for any run of characters and nothing else is special.
bool Matches(std::string_view pattern, const std::string& text, Case letters = Case::Exact);

struct Word
{
    std::string Text;
    /// It began with a quote.
    bool Quoted = false;
};

/// One line of a script, whose arguments are taken from left to right. Each Take throws when what it wants is not next.
class Command
{
public:
    /// Throws on an unclosed quote.
    explicit Command(const std::string& line);

    /// A blank line or a comment has none.
    const std::string& Name() const { return _name; }

    bool AtEnd() const { return _next == _words.size(); }
    bool NumberIsNext() const;
    Word Take(const std::string& what);
    double TakeNumber(const std::string& what);
    /// Not negative.
    double TakeAmount(const std::string& what, std::optional<double> fallback = {});
    std::vector<std::string> TakeRest();
    void ExpectEnd() const;

private:
    std::string _name;
    std::vector<Word> _words;
    std::size_t _next = 0;
};

} // namespace Quorvel::Drive
