#pragma once

#include "host/base/Geometry.h"
#include "host/scene/Component.h"

namespace Quorvel::Host {
class Graphic;
}

namespace Quorvel::Game {

/// Fades a set of graphics between their dark and light colours.
class DarkLightThemeSwitcher final : public Component
{
public:
    /// `<elements element="#Title" dark="paper" light="ink"/>`
    struct ElementDarkLightPair
    {
        static void Describe(Type<ElementDarkLightPair>& type);

        Handle<Graphic> Element;
        Color Dark;
        Color Light;
    };

    static void Describe(Type<DarkLightThemeSwitcher>& type);

    bool IsLightThemeActive() const { return _isLightThemeActive; }
    void SwitchTheme(bool isLightTheme, float duration);

private:
    std::vector<ElementDarkLightPair> _elements;
    bool _isLightThemeActive = false;
};

} // namespace Quorvel::Game
