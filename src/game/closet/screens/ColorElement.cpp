/*
 * Paints a choice cell in the menu colour of the hair colour profile it is given, and hands that
 * same profile to the signal's listeners when the cell is picked.
 */
#include "game/closet/screens/ColorElement.h"

#include "data/profiles/HairColorProfile.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

void ColorElement::Describe(Type<ColorElement>& type)
{
    type.Base<ShopChoiceCell>()
        .Field("background", &ColorElement::_background)
        .Method("OnCellSelected", &ColorElement::OnCellSelected)
        .Event("OnColorElementSelectedTriggered", &ColorElement::OnColorElementSelectedTriggered);
}

void ColorElement::InitializeWithoutView(const CellData& data)
{
    ShopChoiceCell::InitializeWithoutView(data);
    _background->SetColor(data.As<std::shared_ptr<HairColorProfile>>()->MenuColor);
    // A cell starts out unselected whatever its toggle showed before.
    SetSelected(false);
}

void ColorElement::OnCellSelected()
{
    OnColorElementSelectedTriggered(BaseData().As<std::shared_ptr<HairColorProfile>>());
}

} // namespace Quorvel::Game
