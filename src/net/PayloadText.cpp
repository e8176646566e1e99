/*
 * Renders payload values, raw frames and single identifiers for the log. GetString lets Printer
 * visit the value's variant, and lists and maps call GetString again for their items, so nesting
 * is handled by recursion. Map entries are masked by their exact key, while HexDump searches the
 * raw bytes for the same keys, so MaskedKeys governs both forms.
 */
#include "net/PayloadText.h"

#include "core/utility/Format.h"

#include <algorithm>

namespace Quorvel::Game::PayloadText {

namespace {

constexpr std::string_view MaskedKeys[] = {"connection",       "udid",          "newUdid", "idfv",
                                           "newAdvertisingId", "advertisingId", "token"};
constexpr std::size_t MaxDumpedBytes = 2048;

bool IsMasked(std::string_view key)
{
    return std::ranges::count(MaskedKeys, key) > 0;
}

struct Printer
{
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const PayloadBytes& bytes) const { return Format("({0} bytes)", bytes.size()); }
    // Takes the kinds that have no overload of their own, since an exact non-template match wins
    // over this one.
    std::string operator()(const auto& scalar) const { return ToText(scalar); }

    std::string operator()(const PayloadList& list) const
    {
        std::string text = "[";
        for (const PayloadValue& item : list)
            text += GetString(item) + ", ";
        return text + "]";
    }

    std::string operator()(const PayloadMap& map) const { return PrintMap(map); }
    std::string operator()(const PayloadIntMap& map) const { return PrintMap(map); }

    static std::string PrintMap(const auto& map)
    {
        std::string text = "{";
        for (const auto& [key, value] : map) {
            const std::string name = ToText(key);
            // The value is rendered first and then replaced whole, so a list or map under a masked
            // key shows none of its contents.
            text += name + ": " + (IsMasked(name) ? Mask(GetString(value)) : GetString(value)) + ", ";
        }
        return text + "}";
    }
};

/// The frame could not be parsed, so this looks for the key's bytes and blanks the short string behind them.
void MaskValuesOf(std::string_view key, std::string& frame)
{
    // MessagePack string markers: 0xA0 to 0xBF hold the length in their low five bits, 0xD9 is
    // followed by one length byte, 0xDA by two, high byte first. So 0xA5 means 5 bytes, and 0xDA
    // 0x01 0x00 means 256.
    constexpr std::uint8_t FixStr = 0xA0, FixStrLength = 0x1F, Str8 = 0xD9, Str16 = 0xDA;
    for (auto at = frame.find(key); at != frame.npos; at = frame.find(key, at)) {
        at += key.size();
        auto next = [&] { return at < frame.size() ? static_cast<std::uint8_t>(frame[at++]) : 0u; };
        const unsigned marker = next();
        std::size_t length = 0;
        if ((marker & ~FixStrLength) == FixStr)
            length = marker & FixStrLength;
        else if (marker == Str8 || marker == Str16)
            length = next();
        if (marker == Str16)
            length = length << 8 | next();
        // The declared length can run past the end, as HexDump may have cut the frame, so the fill
        // is clipped to what is left.
        std::fill_n(frame.begin() + at, std::min(length, frame.size() - at), '*');
    }
}

} // namespace

std::string GetString(const PayloadValue& value)
{
    return std::visit(Printer{}, value.AsVariant());
}

std::string HexDump(std::span<const std::uint8_t> bytes)
{
    // A copy, because masking overwrites bytes in place; it keeps the size, on which the " ..."
    // test below relies.
    std::string frame(bytes.begin(), bytes.begin() + std::min(bytes.size(), MaxDumpedBytes));
    for (std::string_view key : MaskedKeys)
        MaskValuesOf(key, frame);

    constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : frame) {
        if (!text.empty())
            text += ' ';
        text += {Digits[byte >> 4], Digits[byte & 15]};
    }
    return bytes.size() > frame.size() ? text + " ..." : text;
}

std::string Mask(std::string_view identifier)
{
    return identifier.empty() ? "" : "***";
}

} // namespace Quorvel::Game::PayloadText
