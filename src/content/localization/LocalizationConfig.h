#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "host/base/Namespaces.h"

namespace Quorvel::Game {

/// The languages that the game ships in: the resource "Localization/config".
struct LocalizationConfig : IDecodable
{
    struct LanguageData : IDecodable
    {
        static LanguageData English();

        std::string Name;
        std::string Code;
        /// The name of one of the game's fonts, to the font that has this language's letters.
        OrderedDictionary<std::string, std::string> FallbackFontMap;

        bool UsesFontFallbacks() const { return !FallbackFontMap.IsEmpty(); }
        const std::string& GetFallbackFontFor(std::string_view font) const { return FallbackFontMap.GetValue(font); }
        const std::string& ToString() const { return Code; }

        bool Decode(IDecoder& coder) override;
    };

    std::vector<LanguageData> Languages;

    /// Null when there is none.
    const LanguageData* GetLanguageData(std::string_view code) const;
    /// Gives English when there is none.
    bool TryGetLanguageData(std::string_view code, LanguageData& language) const;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
