/*
 * Declares a choice cell whose item must be a shared HairColorProfile, since both the painting and
 * the selection signal read the item as that type.
 */
#pragma once

#include "game/closet/screens/ShopChoiceCell.h"

namespace Quorvel::Host {
class Image;
}

namespace Quorvel::Game {

class HairColorProfile;

/// The swatch of one hair colour.
class ColorElement final : public ShopChoiceCell
{
public:
    static void Describe(Type<ColorElement>& type);

    void InitializeWithoutView(const CellData& data) override;

private:
    void OnCellSelected();

    Handle<Image> _background;
    Signal<const std::shared_ptr<HairColorProfile>&> OnColorElementSelectedTriggered;
};

} // namespace Quorvel::Game
