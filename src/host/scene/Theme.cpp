/*
 * Reads a theme file into a table of colours and a table of styles, and answers lookups by name.
 * Entries are read from top to bottom, and each can build only on those above it. A style is
 * stored flattened, with the attributes of its bases already copied in, so FindStyle is a single
 * lookup.
 */
#include "host/scene/Theme.h"

#include "host/assets/AssetStore.h"
#include "host/scene/RectShorthand.h"
#include "host/scene/XmlFile.h"

#include <fmt/format.h>

#include <charconv>

namespace Quorvel::Host {

Theme::Theme(std::string_view xml, const std::string& fileName)
{
    const XmlFile file(xml, fileName);
    for (const pugi::xml_node entry : file.Root().children()) {
        const SourceLine where = file.Where(entry);
        const std::string_view kind = entry.name();
        const std::string name = entry.attribute("name").value();
        if (name.empty() || (kind != "Color" && kind != "Style"))
            where.Fail("a theme holds named <Color> and <Style> elements");

        if (kind == "Color") {
            const std::optional<Color> color = FindColor(entry.attribute("value").value());
            if (!color)
                where.Fail(fmt::format("'{}' is not a colour", entry.attribute("value").value()));
            if (!_colors.emplace(name, *color).second)
                where.Fail(fmt::format("there is already a colour '{}'", name));
            continue;
        }

        std::vector<Attribute> style;
        for (const std::string_view baseName : SplitWords(entry.attribute("style").value())) {
            const auto* base = FindStyle(baseName);
            if (!base)
                where.Fail(fmt::format("no style '{}' comes before this one", baseName));
            // The base's attributes go in front, so that the style's own, which are applied later,
            // override them.
            style.insert(style.end(), base->begin(), base->end());
        }
        for (const pugi::xml_attribute attribute : entry.attributes())
            if (const std::string key = attribute.name(); key != "name" && key != "style")
                style.push_back({key, attribute.value()});
        if (!_styles.emplace(name, std::move(style)).second)
            where.Fail(fmt::format("there is already a style '{}'", name));
    }
}

std::shared_ptr<const Theme> Theme::Current()
{
    const auto shipped = AssetStore::Find<Theme>(DefaultAddress);
    return shipped ? shipped : std::make_shared<Theme>();
}

std::optional<Color> Theme::FindColor(std::string_view text) const
{
    // The opacity multiplies the alpha that the colour already has: with ink at alpha 0.5,
    // "ink/0.5" gives 0.25. The number must run to the end of the text, so "ink/0.5x" and "ink/"
    // give nothing.
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        std::optional<Color> color = FindColor(text.substr(0, slash));
        float opacity = 0;
        const auto [end, error] = std::from_chars(text.data() + slash + 1, text.data() + text.size(), opacity);
        if (!color || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return color->WithAlpha(color->A * opacity);
    }
    // Names go first, so a theme colour hides any other reading of the same text.
    if (const auto named = _colors.find(text); named != _colors.end())
        return named->second;
    return Color::Parse(text);
}

// The pointer leads into this theme's table and is valid only while the theme lives; null means
// that there is no such style.
const std::vector<Theme::Attribute>* Theme::FindStyle(std::string_view name) const
{
    const auto found = _styles.find(name);
    return found == _styles.end() ? nullptr : &found->second;
}

} // namespace Quorvel::Host
