/*
 * Writes menu and page events by class name alone; Menu and Page must not be null.
 */
#include "ui/menus/MenuEvents.h"

#include "core/codec/Codec.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

void MenuEvent::Encode(IEncoder& coder) const
{
    coder.Add("menu", Menu->ClassName());
}

void PageEvent::Encode(IEncoder& coder) const
{
    coder.Add("page", Page->ClassName());
}

} // namespace Quorvel::Game
