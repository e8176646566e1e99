/*
 * Holds the player's consent, starting from the stored preference, and releases waiting callbacks
 * when she accepts.
 */
#include "game/services/LegalNoticeController.h"

#include "app/GameConfig.h"
#include "app/GameSystemProvider.h"
#include "core/prefs/GamePrefs.h"

namespace Quorvel::Game {

LegalNoticeController::LegalNoticeController(const GameSystemProvider& systems)
    : _systems(systems), _accepted(GamePrefs::GetBool(PrefsParameter::LegalConsent))
{
}

void LegalNoticeController::AcceptLegalWarning()
{
    _accepted = true;
    // Needs _accepted to be set already, because SaveConsent writes nothing without it. The
    // preference is written once at most.
    SaveConsent();
    _waiting();
    _waiting.Clear();
}

void LegalNoticeController::SaveConsent() const
{
    if (_accepted && _systems.GetConfig().SaveLegalAndGDPRChoice() && !GamePrefs::GetBool(PrefsParameter::LegalConsent))
        GamePrefs::SetBool(PrefsParameter::LegalConsent, true);
}

} // namespace Quorvel::Game
