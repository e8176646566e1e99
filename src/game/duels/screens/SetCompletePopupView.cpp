/*
 * Writes the amount and the set's name into labels whenever the bound properties deliver them. The
 * names given to BindTo are the ones SetCompletePopup registers, so a rename has to be made in
 * both.
 */
#include "game/duels/screens/SetCompletePopupView.h"

#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void SetCompletePopupView::Describe(Type<SetCompletePopupView>& type)
{
    using Self = SetCompletePopupView;
    type.Base<CurrencyCollectView>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("previewAmountLabel", &Self::_previewAmountLabel)
        .Field("rewardAmountLabel", &Self::_rewardAmountLabel)
        .BindTo("Amount", &Self::SetAmount)
        .BindTo("SetName", &Self::SetSetName);
}

void SetCompletePopupView::SetAmount(const std::string& amount)
{
    // Two labels carry the same amount: "50" shows as "+50" in both.
    _previewAmountLabel->SetText("+" + amount);
    _rewardAmountLabel->SetText("+" + amount);
}

void SetCompletePopupView::SetSetName(const std::string& name)
{
    _titleLabel->SetLiteralText('"' + name + '"');
}

} // namespace Quorvel::Game
