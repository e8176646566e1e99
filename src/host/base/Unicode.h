#pragma once

#include "host/base/Namespaces.h"

#include <string>
#include <string_view>

/// Characters of UTF-8 text, the form that every std::string in the game has.
namespace Quorvel::Host::Unicode {

constexpr char32_t Replacement = 0xFFFD;

/// The character at a position inside the text; moves the position past it. A stray byte reads as Replacement.
char32_t Next(std::string_view text, std::size_t& position);
/// Appends Replacement for a number that is no character.
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsWhiteSpace(char32_t character);
bool IsDigit(char32_t character);
bool IsLetter(char32_t character);
bool IsLower(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

/// The text with its spaces turned into line breaks where that keeps lines to `columns` characters. A word longer
/// than that gets a line of its own, whole; breaks already there stay.
std::string Wrap(std::string_view text, std::size_t columns);

} // namespace Quorvel::Host::Unicode
