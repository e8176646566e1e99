/*
 * Arms a listener for each active, unfinished tutorial and opens the tutorial when its start
 * condition calls back. The triggers are armed after loading or on a resume, and cancelled at the
 * end or on a pause. Progress comes in through UpdateTutorial, which stores checkpoints in the
 * save, and CompleteTutorial moves the tutorial from the progress map to the finished set. Without
 * a loaded save, a tutorial counts as neither finished nor in progress, and nothing is recorded.
 */
#include "game/tutorial/TutorialController.h"

#include "app/GameConfig.h"
#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/StateController.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "data/profiles/ProfileManager.h"
#include "data/progression/RequirementListener.h"
#include "data/tunables/ParametersData.h"
#include "game/tutorial/records/TutorialEvents.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/tutorial/screens/HelpOverlayMenu.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "game/tutorial/screens/TutorialPopupMenu.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "host/scene/Engine.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

std::shared_ptr<HelpOverlayData> HelpOn(HelpTopic topic, const ParametersData& parameters)
{
    switch (topic) {
    case HelpTopic::ThemeRewards:
        return parameters.ThemeRewardsHelp;
    case HelpTopic::Closet:
        return parameters.ClosetHelp;
    case HelpTopic::Tickets:
        return parameters.TicketHelp;
    case HelpTopic::DailyBonus:
        return parameters.DailyBonusHelp;
    case HelpTopic::Career:
        return parameters.CareerHelp;
    case HelpTopic::Runway:
        return parameters.RunwayHelp;
    case HelpTopic::Gacha:
        return parameters.GachaHelp;
    case HelpTopic::Collections:
        return parameters.CollectionsHelp;
    }
    // A value outside the enum ends up here, and ShowHelpOverlay then treats it like a topic
    // without help.
    return nullptr;
}

} // namespace

void TutorialController::Begin()
{
    _isValid = true;
    // A tutorial that opened any sooner would hold up the popups that loading waits for.
    GameController::OnLoadingFinished().AddOnce({this, &TutorialController::OnLoadingFinished});
}

void TutorialController::Resume()
{
    // Unlike Begin, this does not wait for the loading event but arms the triggers at once.
    _isValid = true;
    LoadTutorialTriggers();
}

void TutorialController::End()
{
    _isValid = false;
    // Loading may still be going on. If the callback stayed registered, it would arm the triggers
    // after the end.
    GameController::OnLoadingFinished() -= {this, &TutorialController::OnLoadingFinished};
    UnloadTutorialTriggers();
}

void TutorialController::LoadTutorialTriggers()
{
    // Loading and resuming both lead here, so the old triggers are cancelled first to keep a
    // profile from being armed twice.
    UnloadTutorialTriggers();
    for (const auto& profile : _systems.GetProfileManager().GetAllProfiles<TutorialProfile>()) {
        if (profile->IsInactive || IsTutorialComplete(profile->ProfileId))
            continue;
        // Captures the id and looks the profile up when the condition is met, because the profile
        // may have been replaced by then. If the lookup gives null, OpenTutorial returns false.
        const auto open = [this, id = profile->ProfileId] {
            OpenTutorial(_systems.GetProfileManager().GetProfile<TutorialProfile>(id), false);
        };
        // Stored before it starts to listen, so that an unload during Listen finds this trigger
        // too.
        _armedTriggers.push_back(profile->StartCondition);
        profile->StartCondition->Listen(_systems, {this, open});
    }
}

void TutorialController::UnloadTutorialTriggers()
{
    // The member is emptied before the first Cancel, so a call back into this class cannot change
    // the list during the loop.
    for (const auto& trigger : std::exchange(_armedTriggers, {}))
        trigger->Cancel();
}

bool TutorialController::IsTutorialComplete(int profileId) const
{
    return State() && State()->FinishedTutorials.Contains(profileId);
}

bool TutorialController::IsTutorialInProgress(int profileId) const
{
    return State() && !IsTutorialComplete(profileId) && State()->TutorialProgress.ContainsKey(profileId);
}

bool TutorialController::IsTutorialRunning(int profileId) const
{
    const TutorialMenu* menu = Menus().GetMenu<TutorialMenu>();
    return menu && menu->Profile() && menu->Profile()->ProfileId == profileId && !IsTutorialComplete(profileId);
}

int TutorialController::LastCheckpointStep(const TutorialProfile& profile) const
{
    if (IsTutorialComplete(profile.ProfileId))
        return profile.StepCount();
    // Being in progress implies that the save exists, so State() can be dereferenced without a
    // check of its own.
    return IsTutorialInProgress(profile.ProfileId) ? State()->TutorialProgress[profile.ProfileId] : -1;
}

bool TutorialController::CanTutorialStart(const TutorialProfile& profile) const
{
    return !IsTutorialComplete(profile.ProfileId) && !Menus().GetMenu<TutorialMenu>() &&
           !_systems.GetConfig().DisableTutorial();
}

bool TutorialController::IsAspectRatioAllowed() const
{
    // The comparison is strict: with a threshold of 0.75, a screen of 1536 by 2048 gives exactly
    // 0.75 and is refused.
    return Screen::Size().x / Screen::Size().y < _systems.GetParametersData().TutorialAspectRatioThreshold;
}

bool TutorialController::OpenTutorial(std::string_view name, bool force)
{
    const auto named = _systems.GetProfileManager().GetProfiles<TutorialProfile>(
        [&](const TutorialProfile& profile) { return profile.Name == name; });
    // If several profiles share the name, the first one found is used.
    return !named.empty() && OpenTutorial(named.front(), force);
}

bool TutorialController::OpenTutorial(const std::shared_ptr<TutorialProfile>& profile, bool force)
{
    if (!profile)
        return false;
    const bool canStart = CanTutorialStart(*profile);
    if (canStart && !force && !IsAspectRatioAllowed()) {
        CompleteTutorial(profile);
        return false;
    }
    // Force affects what is shown, not the result. A finished tutorial that is forced is shown,
    // yet the result is false; one that could start while the controller is valid gives true with
    // or without force.
    const bool startsByItself = canStart && _isValid;
    if (force || startsByItself)
        ShowTutorial(profile);
    return startsByItself;
}

void TutorialController::ShowTutorial(const std::shared_ptr<TutorialProfile>& profile)
{
    // The overlay gets an empty callback and learns whether to go on from a checkpoint. The popup
    // gets CompleteTutorial as its callback, and the lambda's shared pointer keeps the profile
    // alive until then.
    if (profile->MenuType == TutorialMenuType::Overlay)
        Menus().OpenMenu<TutorialMenu>()->Setup(profile, {}, IsTutorialInProgress(profile->ProfileId));
    else
        Menus().OpenMenu<TutorialPopupMenu>()->Setup(*profile, {this, [this, profile] { CompleteTutorial(profile); }});
}

void TutorialController::UpdateTutorial(const std::shared_ptr<TutorialProfile>& profile, const TutorialStep& step,
                                        int stepIndex)
{
    // Sent before the checks below, so listeners also hear of steps in a forced replay of a
    // finished tutorial, which leaves the save unchanged.
    EventQueue::CallEvent(TutorialUpdatedEvent(this, profile, stepIndex, step.Checkpoint.Name));
    if (!State() || IsTutorialComplete(profile->ProfileId))
        return;
    if (step.IsCheckpoint())
        State()->TutorialProgress[profile->ProfileId] = stepIndex;
    // With 4 steps, index 4 completes the tutorial, while index 3 does so only if that step is a
    // finishing one. This comes after the checkpoint is stored, because completing removes that
    // entry again.
    if (step.IsFinishingStep || stepIndex >= profile->StepCount())
        CompleteTutorial(profile);
}

void TutorialController::CompleteTutorial(const std::shared_ptr<TutorialProfile>& profile)
{
    // Makes a second call harmless to the save and keeps the completed event from being sent
    // twice.
    if (!State() || IsTutorialComplete(profile->ProfileId))
        return;
    // Both collections are updated before the event goes out, so its listeners already see the
    // tutorial as complete.
    State()->FinishedTutorials.Add(profile->ProfileId);
    State()->TutorialProgress.Remove(profile->ProfileId);
    EventQueue::CallEvent(TutorialCompletedEvent(this, profile));
    if (profile->ProfileId == ClosetTutorialId)
        GamePrefs::Delete(GamePrefsParameter::LastNotSubmittedPlayerLook);
}

void TutorialController::ForceCloseTutorial()
{
    if (TutorialMenu* menu = Menus().GetMenu<TutorialMenu>())
        menu->ForceClose();
}

void TutorialController::ShowHelpOverlay(HelpTopic topic)
{
    if (const auto help = HelpOn(topic, _systems.GetParametersData()))
        Menus().OpenMenu<HelpOverlayMenu>()->Setup(*help);
}

TutorialState* TutorialController::State() const
{
    // Looked up on each call and not cached, so a state that is loaded later is picked up.
    GameState* state = _systems.GetStateController().GetGameState();
    return state ? &state->Tutorial() : nullptr;
}

MenuManager& TutorialController::Menus() const
{
    return _systems.GetUI().GetMenuManager();
}

} // namespace Quorvel::Game
