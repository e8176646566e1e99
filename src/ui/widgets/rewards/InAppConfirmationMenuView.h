#pragma once

#include "ui/widgets/rewards/CurrencyCollectView.h"

namespace Quorvel::Game {

class LocalizedLabel;

/// The currency that was just bought or earned, and its amount.
class InAppConfirmationMenuView final : public CurrencyCollectView
{
public:
    static void Describe(Type<InAppConfirmationMenuView>& type);

    Signal<> OnCloseClickedTriggered;

private:
    void OnPostInitialize() override;

    void SetAmount(int amount);
    void CloseClicked() { OnCloseClickedTriggered(); }

    Handle<Label> _lbl;
    Handle<Label> _text;
    Handle<LocalizedLabel> _textLocalizedLabel;

    int _amount = 0;
    bool _adConfirmation = false;
};

} // namespace Quorvel::Game
