#include "content/localization/LocalizedLabel.h"

#include "content/localization/BaseUIUnitView.h"
#include "content/localization/LocalizationManager.h"
#include "host/base/Type.h"
#include "host/base/TypeName.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void LocalizedLabel::Describe(Type<LocalizedLabel>& type)
{
    type.Base<QuorBehaviour>()
        .Field("key", &LocalizedLabel::_labelKey)
        .Field("globalKey", &LocalizedLabel::_isGlobalKey)
        .Field("menuName", &LocalizedLabel::_menuName)
        .Field("disableAutoTranslate", &LocalizedLabel::_disableAutoTranslate);
}

void LocalizedLabel::OnCreate()
{
    QuorBehaviour::OnCreate();
    _menuComponent = GetComponentInParent<BaseUIUnitView>();
    if (_menuComponent && AutoTranslates())
        _menuComponent->TryLocalizeLabel(*this);
}

std::string LocalizedLabel::MenuName() const
{
    if (!_menuName.empty())
        return _menuName;
    const BaseUIUnitView* view = _menuComponent;
    if (!view)
        return "<N/A>";
    constexpr std::string_view Suffix = "View";
    const std::string name = TypeName(typeid(*view));
    return name.ends_with(Suffix) ? name.substr(0, name.size() - Suffix.size()) : name;
}

std::string LocalizedLabel::LocalizationKey() const
{
    return (_isGlobalKey ? "Common" : MenuName()) + "." + _labelKey;
}

void LocalizedLabel::Localize()
{
    const LocalizationManager* localization = _menuComponent ? _menuComponent->GetLocalizationManager() : nullptr;
    Label* label = GetComponent<Label>();
    if (!localization || !label)
        return;
    localization->PrepareLabel(*label);
    if (std::string text; localization->TryGetUIStringForKey(LocalizationKey(), text))
        label->SetText(std::move(text));
}

} // namespace Quorvel::Game
