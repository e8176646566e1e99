#pragma once

#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

/// An empty page that stands in for the main menu.
class FirstPage final : public BaseMenuPage
{
public:
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }
};

} // namespace Quorvel::Game
