/*
 * Adds an amount and an explanatory text to the collecting popup. The amount label follows its
 * binding, while the text is written once, after initialization, and only for an ad confirmation.
 */
#include "ui/widgets/rewards/InAppConfirmationMenuView.h"

#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizedLabel.h"
#include "core/utility/StringUtility.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void InAppConfirmationMenuView::Describe(Type<InAppConfirmationMenuView>& type)
{
    using Self = InAppConfirmationMenuView;
    type.Base<CurrencyCollectView>()
        .Field("lbl", &Self::_lbl)
        .Field("text", &Self::_text)
        .Field("textLocalizedLabel", &Self::_textLocalizedLabel)
        .BindTo("Amount", &Self::SetAmount)
        .BindTo("AdConfirmation", &Self::_adConfirmation)
        .Method("CloseClicked", &Self::CloseClicked)
        .Event("OnCloseClickedTriggered", &Self::OnCloseClickedTriggered);
}

void InAppConfirmationMenuView::OnPostInitialize()
{
    CurrencyCollectView::OnPostInitialize();
    // Otherwise the text label keeps the wording it already has.
    if (!_adConfirmation)
        return;
    const LocalizationManager& texts = *GetLocalizationManager();
    // The currency and the amount must be bound by now, as both go into the sentence.
    const std::string resource = StringUtility::ToLower(texts.GetStringForKey("Common.Resources." + _currency->Name));
    // Turned off before the text is set, as the sentence is composed here and not by the localized
    // label.
    _textLocalizedLabel->DisableAutoTranslate();
    _text->SetText(texts.GetFormattedStringForKey("InAppConfirmationMenu.ResourceEarnedInfo", _amount, resource));
}

void InAppConfirmationMenuView::SetAmount(int amount)
{
    _amount = amount;
    // An amount of 250 reads "+250". For 0 or less the text is still written, but its node is
    // hidden.
    _lbl->SetText("+" + std::to_string(amount));
    _lbl->GetNode().SetActive(amount > 0);
}

} // namespace Quorvel::Game
