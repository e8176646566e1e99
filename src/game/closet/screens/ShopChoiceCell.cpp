/*
 * Gives the closet's small cells their name, their icon and an optional toggle. Show resets the
 * cell and starts loading the icon, and the load ends in ShowIcon, which fades the picture in or
 * puts the alternative node in its place.
 */
#include "game/closet/screens/ShopChoiceCell.h"

#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorToggle.h"

namespace Quorvel::Game {

void ShopChoiceCell::Describe(Type<ShopChoiceCell>& type)
{
    type.Base<BaseGameMenuCell>()
        .Field("label", &ShopChoiceCell::_label)
        .Field("icon", &ShopChoiceCell::_icon)
        .Field("altIcon", &ShopChoiceCell::_altIcon);
}

bool ShopChoiceCell::IsSelected() const
{
    // The toggle is looked up on each call and may be absent; the setters below then do nothing.
    const auto* toggle = GetComponent<QuorToggle>();
    return toggle && toggle->IsOn();
}

void ShopChoiceCell::SetSelected(bool isSelected)
{
    if (auto* toggle = GetComponent<QuorToggle>())
        toggle->SetIsOnWithoutNotify(isSelected);
}

void ShopChoiceCell::AddToGroup(QuorToggleGroup& group)
{
    if (auto* toggle = GetComponent<QuorToggle>())
        toggle->SetGroup(&group);
}

void ShopChoiceCell::Show(const std::string& nameKey, std::string iconAddress)
{
    _label->SetText(StringUtility::Capitalize(GetLocalizationManager()->GetStringForKey(nameKey)));
    SetSelected(false);

    // The alternative is hidden and the image made transparent before loading starts, so a reused
    // cell shows neither its previous icon nor the alternative while it waits.
    _altIcon->SetActive(false);
    _icon->UnloadSprite();
    _icon->GetImage()->SetAlpha(0);
    _icon->Initialize(std::move(iconAddress));
    // A load that succeeds with a null sprite is treated like a failed one.
    _icon->LoadSprite({this, [this](std::shared_ptr<Sprite> sprite) { ShowIcon(sprite != nullptr); }},
                      {this, [this] { ShowIcon(false); }});
}

void ShopChoiceCell::ShowIcon(bool exists)
{
    // When there is no icon, the image stays at the alpha of 0 that Show gave it.
    _altIcon->SetActive(!exists);
    if (exists)
        Tweens::Fade(*_icon->GetImage(), 1, 0.25f);
}

} // namespace Quorvel::Game
