#include "content/localization/LocalizationConfig.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

LocalizationConfig::LanguageData LocalizationConfig::LanguageData::English()
{
    LanguageData english;
    english.Name = "English";
    english.Code = "en";
    return english;
}

bool LocalizationConfig::LanguageData::Decode(IDecoder& coder)
{
    coder.Get("name", Name);
    coder.Get("code", Code, English().Code);
    coder.Get("fallbackFonts", FallbackFontMap);
    return !Code.empty();
}

const LocalizationConfig::LanguageData* LocalizationConfig::GetLanguageData(std::string_view code) const
{
    const auto found = std::ranges::find(Languages, code, &LanguageData::Code);
    return found == Languages.end() ? nullptr : &*found;
}

bool LocalizationConfig::TryGetLanguageData(std::string_view code, LanguageData& language) const
{
    const LanguageData* found = GetLanguageData(code);
    language = found ? *found : LanguageData::English();
    return found != nullptr;
}

bool LocalizationConfig::Decode(IDecoder& coder)
{
    coder.Get("languages", Languages);
    return true;
}

} // namespace Quorvel::Game
