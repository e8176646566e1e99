/*
 * Writes an amount and loads an icon, whose tint is set from the load's callbacks and not at the
 * call itself. The shorter Initialize ends in the virtual one, so a garment cell takes its own
 * path from either and skips the amount.
 */
#include "ui/widgets/resources/ResourceCell.h"

#include "content/assets/AsyncSprite.h"
#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {
namespace {

constexpr Color LOADED_TINT = Color::White();
constexpr Color FAILED_TINT{1, 0, 0, 1};

} // namespace

void ResourceCell::Describe(Type<ResourceCell>& type)
{
    type.Base<Component>().Field("amountLabel", &ResourceCell::_amountLabel).Field("icon", &ResourceCell::_icon);
}

void ResourceCell::Initialize(int amount, const std::string& spriteAddress, Color tintColor)
{
    // The label is optional, so a cell made of an icon alone can be initialized too.
    if (_amountLabel)
        _amountLabel->SetText(StringUtility::ToThousandsString(amount));
    LoadIcon(spriteAddress, tintColor);
}

void ResourceCell::Initialize(int amount, const std::string& spriteAddress)
{
    // Reads the colour the image has at this moment, so the icon and its image must both exist
    // here.
    Initialize(amount, spriteAddress, _icon->GetImage()->GetColor());
}

void ResourceCell::LoadIcon(const std::string& spriteAddress, Color tintColor)
{
    _icon->UnloadSprite();
    _icon->Initialize(spriteAddress);
    _icon->LoadSprite({this, [this, tintColor](const auto&) { TintIcon(tintColor); }},
                      {this, [this] { TintIcon(FAILED_TINT); }}, {this, [this] { TintIcon(LOADED_TINT); }});
}

void ResourceCell::TintIcon(Color color)
{
    // Runs from load callbacks, so the icon and its image are checked again at that time.
    if (_icon && _icon->GetImage())
        _icon->GetImage()->SetColor(color);
}

void ResourceCellClothes::Describe(Type<ResourceCellClothes>& type)
{
    type.Base<ResourceCell>();
}

void ResourceCellClothes::Initialize(int /*amount*/, const std::string& spriteAddress, Color tintColor)
{
    LoadIcon(spriteAddress, tintColor);
}

} // namespace Quorvel::Game
