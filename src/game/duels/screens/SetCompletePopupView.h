/*
 * Declares a view whose setters are private, since they are reached through the bindings made in
 * Describe.
 */
#pragma once

#include "ui/widgets/rewards/CurrencyCollectView.h"

namespace Quorvel::Game {

/// The finished set's name and its gems.
class SetCompletePopupView final : public CurrencyCollectView
{
public:
    static void Describe(Type<SetCompletePopupView>& type);

private:
    void SetAmount(const std::string& amount);
    void SetSetName(const std::string& name);

    // Shows the name in double quotes, which SetSetName adds.
    Handle<Label> _titleLabel;
    Handle<Label> _previewAmountLabel;
    Handle<Label> _rewardAmountLabel;
};

} // namespace Quorvel::Game
