/*
 * Converts between UTF-8 bytes and character numbers, sorts characters into classes and breaks
 * text into lines. Decoding goes through Next, which Decode and Wrap call in a loop until the
 * position reaches the end, and encoding goes through Append. Bad input is not an error: it
 * becomes Replacement, so decoding and encoding again can change malformed text.
 */
#include "host/base/Unicode.h"

#include <glib.h>

namespace Quorvel::Host::Unicode {

char32_t Next(std::string_view text, std::size_t& position)
{
    // The position must be less than the text's size. ASCII takes the short way out below, without
    // asking GLib.
    const auto first = static_cast<unsigned char>(text[position]);
    if (first < 0x80) {
        ++position;
        return first;
    }
    // GLib answers a broken or cut-off sequence with a number that fails validation. The position
    // then moves by one byte, so reading resumes at the next byte and a loop still ends.
    const gunichar character = g_utf8_get_char_validated(&text[position], static_cast<gssize>(text.size() - position));
    const bool valid = g_unichar_validate(character);
    position += valid ? g_unichar_to_utf8(character, nullptr) : 1;
    return valid ? character : Replacement;
}

void Append(std::string& text, char32_t character)
{
    // GLib may write up to 6 bytes. A surrogate such as 0xD800 is no character and goes in as
    // Replacement.
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(g_unichar_validate(character) ? character : Replacement, bytes));
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

bool IsWhiteSpace(char32_t character)
{
    // GLib leaves out the vertical tab and the next-line control.
    return g_unichar_isspace(character) || character == '\v' || character == 0x85;
}

bool IsDigit(char32_t character)
{
    return g_unichar_isdigit(character);
}

bool IsLetter(char32_t character)
{
    return g_unichar_isalpha(character);
}

bool IsLower(char32_t character)
{
    return g_unichar_islower(character);
}

char32_t ToUpper(char32_t character)
{
    return g_unichar_toupper(character);
}

char32_t ToLower(char32_t character)
{
    return g_unichar_tolower(character);
}

std::string Wrap(std::string_view text, std::size_t columns)
{
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t lastSpace = std::string::npos;
    // Counted in characters, not bytes, and the last space is where the line breaks once it is too long.
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t character = Next(text, position);
        if (character == '\n') {
            lineLength = 0;
            lastSpace = std::string::npos;
        } else if (++lineLength > columns && lastSpace != std::string::npos && character != ' ') {
            // Wrap("aa bb cc", 5) reaches the first "c" with lineLength 7 and lastSpace 5, so that
            // space becomes the break and the new line counts 1. The space before it was character
            // 6, but a space may hang over the edge.
            wrapped[lastSpace] = '\n';
            lineLength = g_utf8_strlen(wrapped.data() + lastSpace + 1, -1) + 1;
            lastSpace = std::string::npos;
        }
        if (character == ' ')
            lastSpace = wrapped.size();
        wrapped.append(text.substr(start, position - start));
    }
    return wrapped;
}

} // namespace Quorvel::Host::Unicode
