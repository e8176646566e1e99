#pragma once

#include "host/assets/Asset.h"
#include "host/base/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

/// The named colours and styles that every screen file may use.
class Theme final : public Asset
{
public:
    struct Attribute
    {
        std::string Name;
        std::string Value;
    };

    static constexpr std::string_view DefaultAddress = "UI.Theme";

    Theme() = default;
    Theme(std::string_view xml, const std::string& fileName);

    /// The shipped theme; an empty one if there is none.
    static std::shared_ptr<const Theme> Current();

    /// "#RRGGBB", "#RRGGBBAA" or a name, each with an optional opacity: "ink/0.5".
    std::optional<Color> FindColor(std::string_view text) const;
    /// With the styles it builds on first.
    const std::vector<Attribute>* FindStyle(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, std::vector<Attribute>, std::less<>> _styles;
};

} // namespace Quorvel::Host
