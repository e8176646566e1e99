/*
 * Writes either the unlocked text or the number of missing stars, from the duel's stars at the
 * moment of the call; a changed count shows only after another call.
 */
#include "ui/widgets/panels/LockIndicator.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "game/duels/records/DuelState.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void LockIndicator::Describe(Type<LockIndicator>& type)
{
    type.Base<BaseGameMenuCell>().Field("label", &LockIndicator::_label);
}

void LockIndicator::SetLocked(int amountToUnlock, const std::string& resourceIcon)
{
    const LocalizationManager& texts = Systems().GetLocalization();
    // With 10 needed and 7 held this is 3. Exactly enough gives 0, which counts as unlocked.
    const int missing = amountToUnlock - Systems().GetGameState().Duel().Stars();
    SetLabel(_label, missing <= 0 ? texts.GetStringForKey("LockIndicator.Unlocked")
                                  : texts.GetFormattedStringForKey("LockIndicator.Locked", missing, resourceIcon));
}

} // namespace Quorvel::Game
