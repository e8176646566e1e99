/*
 * Tints a described list of graphics, each to one of its own two colours, and remembers which
 * theme was asked for last.
 */
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Graphic.h"

namespace Quorvel::Game {

void DarkLightThemeSwitcher::ElementDarkLightPair::Describe(Type<ElementDarkLightPair>& type)
{
    type.Field("element", &ElementDarkLightPair::Element)
        .Field("dark", &ElementDarkLightPair::Dark)
        .Field("light", &ElementDarkLightPair::Light);
}

void DarkLightThemeSwitcher::Describe(Type<DarkLightThemeSwitcher>& type)
{
    type.Base<Component>()
        .Field("elements", &DarkLightThemeSwitcher::_elements)
        .Field("isLightThemeActive", &DarkLightThemeSwitcher::_isLightThemeActive);
}

void DarkLightThemeSwitcher::SwitchTheme(bool isLightTheme, float duration)
{
    // Nothing compares this with the old value, so asking for the same theme again starts the
    // tints anew.
    _isLightThemeActive = isLightTheme;
    for (const ElementDarkLightPair& pair : _elements)
        if (pair.Element)
            Tweens::Tint(*pair.Element, isLightTheme ? pair.Light : pair.Dark, duration);
}

} // namespace Quorvel::Game
