/*
 * Turns a numeric deep link into navigation to a runway tier or a special offer. A link is acted
 * on either when the game starts, using the value kept by the install attribution, or when it is
 * resolved during play. Both paths pass through CanNavigate first, while a direct call to Navigate
 * skips that test. Navigate tries the number as a tier and then as an offer, and finally clears
 * the kept value so that the same link is not followed again.
 */
#include "game/services/DeepLinkController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/SessionEvents.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/records/DuelState.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "game/services/platform/InstallAttributionController.h"
#include "game/services/records/ServiceEvents.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/RunwayChallengeDetailsPopup.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<DeepLinkController>({0.95f, 0.6f, 0.3f});

} // namespace

void DeepLinkController::Begin()
{
    EventQueue::Subscribe(this, &DeepLinkController::OnGameStarted);
    EventQueue::Subscribe(this, &DeepLinkController::OnDeepLinkResolved);
}

void DeepLinkController::End()
{
    EventQueue::UnsubscribeAll(this);
    // After a later Begin, links have to wait for a new start event.
    _gameStarted = false;
}

void DeepLinkController::OnGameStarted(const GameStartedEvent&)
{
    // Set before the test below, since CanNavigate refuses everything until the game has started.
    _gameStarted = true;
    if (const int value = InstallAttributionController::DeepLinkValue(); CanNavigate(value))
        Navigate(value);
}

void DeepLinkController::OnDeepLinkResolved(const DeepLinkResolved& event)
{
    if (CanNavigate(event.Value))
        Navigate(event.Value);
}

bool DeepLinkController::CanNavigate(int deepLinkValue) const
{
    // Zero and negative values count as no link. A refusal here does not clear the kept value, so
    // OnGameStarted can still find it at a later start.
    return _gameStarted && deepLinkValue > 0 && !_systems.GetGameState().Duel().ActiveDuel &&
           !_systems.GetUI().GetMenuManager().GetMenu<TutorialMenu>();
}

void DeepLinkController::Navigate(int deepLinkValue)
{
    // Tiers are looked up first, so a number that named both a tier and an offer would open the
    // tier.
    if (const auto tier = _systems.GetProfileManager().GetProfile<VotingTierProfile>(deepLinkValue)) {
        OpenMainMenu(deepLinkValue);
        OpenRunwayChallengePopup(*tier);
    } else if (_systems.GetSpecialOfferManager().GetSpecialOffer(deepLinkValue)) {
        OpenOfferPopup(deepLinkValue);
    } else {
        Logger.W("The link's landing_challenge {0} names no runway tier and no offer.", deepLinkValue);
    }
    RefreshHUD();
    // Runs for unknown numbers too, so a link that leads nowhere is not tried again at the next
    // start.
    InstallAttributionController::ResetDeepLinkValue();
}

void DeepLinkController::OpenMainMenu(int tierId)
{
    MenuManager& menus = _systems.GetUI().GetMenuManager();
    // The tier is chosen in the menu's state even if the main menu is already the current page, in
    // which case no page is opened.
    _systems.GetGameState().GetUIState().MainMenu->OpenVotingOnTier(tierId);
    if (!menus.IsCurrentPage<MainMenu>())
        menus.OpenPage<MainMenu>();
}

void DeepLinkController::OpenRunwayChallengePopup(const VotingTierProfile& tier)
{
    const auto challenge = _systems.GetProfileManager().GetProfile<VotingChallengeProfile>(tier.CurrentChallenge());
    // The main menu is already open on the tier by now, so returning here only leaves out the
    // popup.
    if (!challenge || !tier.IsActive() || !tier.Requirements.IsSatisfied(_systems))
        return;

    VotingController& voting = _systems.GetVotingController();
    // A finished score comes before the check for a submission: the player is taken to her
    // results, while an entry still without a score opens nothing.
    if (voting.IsScoreReady(*challenge))
        return voting.OpenVotingResults(challenge);
    if (voting.GetVotingState().VotingSubmissions.ContainsKey(challenge->ProfileId))
        return;

    // The callback holds its own copy of the challenge pointer, so the profile stays alive until
    // the player applies.
    _systems.GetUI()
        .GetMenuManager()
        .OpenMenu<RunwayChallengeDetailsPopup>(MenuDisplayMode::Queued)
        ->Setup(challenge, {&voting, [&voting, challenge] { voting.RunwayChallengeApplied(challenge); }});
}

void DeepLinkController::OpenOfferPopup(int offerId)
{
    const SpecialOfferManager& offers = _systems.GetSpecialOfferManager();
    // An offer that exists but is not active opens no popup, though Navigate still treats the link
    // as handled.
    if (const auto offer = offers.GetSpecialOffer(offerId); offer && offers.IsActive(*offer))
        _systems.GetUI().GetMenuManager().OpenMenu<SpecialOfferPopupMenu>()->Setup(offer);
}

void DeepLinkController::RefreshHUD()
{
    if (auto* top = _systems.GetUI().GetMenuManager().HUD().TryGetSection<TopHUDView>())
        top->RefreshAll();
}

} // namespace Quorvel::Game
