/*
 * Wraps GLib's regular expressions, turning its errors into exceptions and its allocated strings
 * into std::string. The pattern is compiled once in the constructor and reused for each match.
 */
#include "host/base/Regex.h"

#include <glib.h>

#include <stdexcept>

namespace Quorvel::Host {

struct Regex::Compiled
{
    std::unique_ptr<GRegex, decltype(&g_regex_unref)> Pattern{nullptr, &g_regex_unref};
};

Regex::Regex(const std::string& pattern, Spacing spacing) : _compiled(std::make_unique<Compiled>())
{
    if (!g_utf8_validate(pattern.c_str(), -1, nullptr))
        throw std::invalid_argument("A regular expression is not UTF-8.");
    g_autoptr(GError) error = nullptr;
    const GRegexCompileFlags flags = spacing == Spacing::Free ? G_REGEX_EXTENDED : G_REGEX_DEFAULT;
    _compiled->Pattern.reset(g_regex_new(pattern.c_str(), flags, G_REGEX_MATCH_DEFAULT, &error));
    // On failure GLib returns null and sets the error; the exception copies the message before the
    // error is freed.
    if (!_compiled->Pattern)
        throw std::invalid_argument(error->message);
}

// Defined here, where Compiled is a complete type, as unique_ptr needs to delete it.
Regex::~Regex() = default;

std::optional<std::string> Regex::FirstMatch(std::string_view text) const
{
    // Makes a terminated copy, which the matcher needs and a view does not promise. An empty view
    // may hold a null pointer, hence the literal. The match refers to this copy, so it is declared
    // later and freed first.
    g_autofree gchar* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    g_autoptr(GMatchInfo) match = nullptr;
    if (!g_regex_match(_compiled->Pattern.get(), valid, G_REGEX_MATCH_DEFAULT, &match))
        return std::nullopt;
    // Group 0 is the whole match.
    g_autofree gchar* matched = g_match_info_fetch(match, 0);
    return matched;
}

} // namespace Quorvel::Host
