/*
 * Declares the cheat component as a set of handlers without arguments or results, which Describe
 * registers by name. They keep no state of their own here; the one field is the text box that
 * GiveClothes reads.
 */
#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class TextField;
}

namespace Quorvel::Game {

/// The buttons of the developer console's cheat tab.
class DebugCheats final : public QuorBehaviour
{
public:
    // A new cheat needs an entry in the body of this method as well as a declaration below, or it
    // cannot be found by name.
    static void Describe(Type<DebugCheats>& type);

private:
    // The save
    void GiveLevel();
    void GiveStatus();
    void GiveResources();
    void GiveTrophies();
    void GiveTickets();
    void GiveStamina();
    void GiveClothes();
    void ProgressSubtheme();
    void FinishVoting();
    void UnlockRunwayTab();
    void CompleteRandomCollection();
    void ActivateTicketBoost();
    void ClearOffers();
    void ResetGamePrefs();
    void ResetGamePrefsLook();
    void DeleteSave();

    // Screens
    void OpenRatePopup();
    void OpenClosetMenu();
    void OpenProfilePage();
    void OpenOutfitDetailsPopup();
    void OpenLeaderboardPopup();
    void OpenVotingOnEvent();
    void OpenThemeDetails();
    void DeepLinkRunwayTier();
    void OpenReloadPopup();
    void OpenConnectionPopup();
    void ToggleUIMode();

    // Tutorials and help
    void OpenCareerTutorial();
    void OpenRunwayTutorial();
    void OpenMinivotingTutorial();
    void OpenCollectionsTutorial();
    void OpenGachaTutorial();
    void OpenProfileTutorial();
    void OpenRunwayRequirementsTutorial();
    void OpenVotingTutorial();
    void ForceCloseTutorial();
    void OpenDailyBonusHelp();
    void OpenRunwayHelp();
    void OpenCareerHelp();
    void OpenCollectionsHelp();
    void OpenGachaHelp();

    // Videos
    void DisplayAd();
    void ValidateMediations();

    /// Slides the console out of the way of what a cheat has opened.
    void ToggleConsole() const;

    // Bound as "clothesId" in Describe. GiveClothes expects a whole number in it, the id of a
    // clothes profile, and empties it after a successful gift.
    Handle<TextField> _clothesId;
};

} // namespace Quorvel::Game
