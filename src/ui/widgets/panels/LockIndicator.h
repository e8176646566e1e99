#pragma once

#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

/// Says how many stars are still missing to unlock something.
class LockIndicator : public BaseGameMenuCell
{
public:
    static void Describe(Type<LockIndicator>& type);

    /// The icon is the name of an inline sprite.
    void SetLocked(int amountToUnlock, const std::string& resourceIcon);

protected:
    Handle<Label> _label;
};

} // namespace Quorvel::Game
