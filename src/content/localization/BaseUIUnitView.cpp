#include "content/localization/BaseUIUnitView.h"

#include "content/localization/LocalizedLabel.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void BaseUIUnitView::Describe(Type<BaseUIUnitView>& type)
{
    type.Base<QuorBehaviour>();
}

void BaseUIUnitView::TryLocalizeLabel(LocalizedLabel& label)
{
    if (IsLocalizationAvailable())
        label.Localize();
    else
        _localizedLabels.emplace_back(&label);
}

void BaseUIUnitView::SystemProviderReady()
{
    for (LocalizedLabel* label : std::exchange(_localizedLabels, {}))
        if (label && label->AutoTranslates())
            TryLocalizeLabel(*label);
}

} // namespace Quorvel::Game
