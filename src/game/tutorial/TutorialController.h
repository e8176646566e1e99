#pragma once

#include "app/IGameSystem.h"
#include "game/tutorial/records/HelpOverlayData.h"
#include "host/base/Object.h"

namespace Quorvel::Game {

class GameSystemProvider;
class MenuManager;
class RequirementListener;
class TutorialProfile;
class TutorialState;
class TutorialStep;

/// Starts each tutorial when its moment comes, keeps the player's progress through it, and opens the help pages.
class TutorialController final : public Object, public IGameSystem
{
public:
    static constexpr int ClosetTutorialId = 280000;

    explicit TutorialController(GameSystemProvider& systems) : _systems(systems) {}

    void Begin() override;
    void End() override;
    void Pause() override { End(); }
    void Resume() override;
    bool IsValid() const override { return _isValid; }

    bool IsTutorialComplete(int profileId) const;
    /// Unfinished, and past a checkpoint.
    bool IsTutorialInProgress(int profileId) const;
    /// Unfinished, and on the screen.
    bool IsTutorialRunning(int profileId) const;
    /// -1 before the first checkpoint, and the number of steps once complete.
    int LastCheckpointStep(const TutorialProfile& profile) const;
    bool CanTutorialStart(const TutorialProfile& profile) const;
    bool IsAspectRatioAllowed() const;

    /// Force opens it whatever stands against that. The result is whether it would have started by itself. On a screen
    /// that is too wide, a tutorial that is not forced counts as complete without being shown.
    bool OpenTutorial(const std::shared_ptr<TutorialProfile>& profile, bool force);
    bool OpenTutorial(std::string_view name, bool force);
    bool OpenCareerTutorial(bool force) { return OpenTutorial("Career Tutorial", force); }
    bool OpenRunwayTutorial(bool force) { return OpenTutorial("Runway Tutorial", force); }
    bool OpenMinivotingTutorial(bool force) { return OpenTutorial("Minivoting Tutorial", force); }
    bool OpenCollectionsTutorial(bool force) { return OpenTutorial("Collections Tutorial", force); }
    bool OpenGachaTutorial(bool force) { return OpenTutorial("Gacha Tutorial", force); }
    bool OpenProfileTutorial(bool force) { return OpenTutorial("Profile Tutorial", force); }
    bool OpenRunwayRequirementsTutorial(bool force) { return OpenTutorial("Runway Requirements Tutorial", force); }
    bool OpenVotingTutorial(bool force) { return OpenTutorial("Voting Tutorial", force); }

    /// The player has left this step.
    void UpdateTutorial(const std::shared_ptr<TutorialProfile>& profile, const TutorialStep& step, int stepIndex);
    void CompleteTutorial(const std::shared_ptr<TutorialProfile>& profile);
    /// Completes and closes the running tutorial, if there is one.
    void ForceCloseTutorial();

    /// Does nothing for a topic that the parameters have no help for.
    void ShowHelpOverlay(HelpTopic topic);

private:
    void OnLoadingFinished(int /*phase*/, int /*totalPhases*/) { LoadTutorialTriggers(); }
    void LoadTutorialTriggers();
    void UnloadTutorialTriggers();
    void ShowTutorial(const std::shared_ptr<TutorialProfile>& profile);
    /// Null until a save is loaded.
    TutorialState* State() const;
    MenuManager& Menus() const;

    GameSystemProvider& _systems;
    /// Kept here because the profiles that they came from can be replaced at any time.
    std::vector<std::shared_ptr<RequirementListener>> _armedTriggers;
    bool _isValid = false;
};

} // namespace Quorvel::Game
