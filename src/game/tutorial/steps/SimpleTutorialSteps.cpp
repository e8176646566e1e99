/*
 * Holds steps that need little beyond the base step: a wait, a slideshow, a jump to a voting tier
 * and a help page. Where a step has its own Execute, it calls the base version first, which sets
 * the text and the listeners, and then does its own part. The last two can call Done from inside
 * Execute, which ends the run and has the menu go on, so that call stands last.
 */
#include "game/tutorial/steps/SimpleTutorialSteps.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/codec/Codec.h"
#include "game/home/records/MainMenuState.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingTierProfile.h"

namespace Quorvel::Game {

void WaitingTutorialStep::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("blockTouch", self.BlockTouch);
}

void WaitingTutorialStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool WaitingTutorialStep::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialStep::Decode(coder);
}

void AnimationSlideshowTutorialStep::Execute()
{
    TutorialStep::Execute();
    Menu().SetAnimationStepCount(AnimationStepCount);
    Menu().SetAnimationTitles(Titles);
    Menu().SetAnimationAddress(Animation);
}

void AnimationSlideshowTutorialStep::Restore()
{
    // Only the address is cleared; the next slideshow sets its own count and titles before its
    // address.
    Menu().SetAnimationAddress({});
}

void AnimationSlideshowTutorialStep::ListFields(auto&& fields, auto& self)
{
    fields("animation", self.Animation);
    fields("animationStepCount", self.AnimationStepCount);
    fields("titles", self.Titles);
}

void AnimationSlideshowTutorialStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool AnimationSlideshowTutorialStep::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialStep::Decode(coder);
}

void GoToVotingTierTutorialStep::Execute()
{
    TutorialStep::Execute();
    Menu().SetBlockTouchThroughFocusWindows(BlockTouchThroughFocus);
    if (const int tierId = FindTierId(); tierId > 0)
        Systems().GetGameState().GetUIState().MainMenu->OpenVotingOnTier(tierId);
    // Reached with or without a tier, so a lack of ongoing events doesn't hold up the tutorial.
    Done();
}

int GoToVotingTierTutorialStep::FindTierId() const
{
    // Without ongoing events the answer is 0 for each location type, even ProfileId, which is
    // otherwise returned as it stands.
    const auto tiers = Systems().GetVotingController().GetSortedOngoingSubmissionEvents();
    if (tiers.empty())
        return 0;
    switch (TierLocationType) {
    case VotingTierLocationType::First:
        return tiers.front()->ProfileId;
    case VotingTierLocationType::Last:
        return tiers.back()->ProfileId;
    case VotingTierLocationType::Index:
        // With three tiers, index 2 gives the last one, while 3 and the default of -1 give 0.
        return Index >= 0 && Index < std::ssize(tiers) ? tiers[Index]->ProfileId : 0;
    case VotingTierLocationType::ProfileId:
        return ProfileId;
    }
    return 0;
}

// Writes both numbers when they are set, whatever the location type, while Decode reads just the
// one that the type calls for. With type Index, ProfileId 7 and Index 0, both are written and only
// the index is read back.
void GoToVotingTierTutorialStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    coder.Add("tierLocationType", TierLocationType);
    if (ProfileId > 0)
        coder.Add("profileId", ProfileId);
    if (Index >= 0)
        coder.Add("index", Index);
    coder.AddIfSet("blockTouchThroughFocus", BlockTouchThroughFocus);
}

bool GoToVotingTierTutorialStep::Decode(IDecoder& coder)
{
    coder.Get("tierLocationType", TierLocationType);
    if (TierLocationType == VotingTierLocationType::ProfileId)
        coder.Get("profileId", ProfileId);
    else if (TierLocationType == VotingTierLocationType::Index)
        coder.Get("index", Index);
    coder.Get("blockTouchThroughFocus", BlockTouchThroughFocus);
    return TutorialStep::Decode(coder);
}

void OpenHelpOverlayStep::Execute()
{
    TutorialStep::Execute();
    Systems().GetTutorial().ShowHelpOverlay(Topic);
    // The base Execute listens to the exit event by now. Without one the step ends here, and the
    // listeners on its buttons go with it.
    if (!ExitEvent)
        Done();
}

void OpenHelpOverlayStep::ListFields(auto&& fields, auto& self)
{
    fields("topic", self.Topic);
}

void OpenHelpOverlayStep::Encode(IEncoder& coder) const
{
    TutorialStep::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool OpenHelpOverlayStep::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return TutorialStep::Decode(coder);
}

} // namespace Quorvel::Game
