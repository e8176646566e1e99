/*
 * Builds the payloads that go out when a player leaves a tutorial step or completes a tutorial.
 * Both constructors read the profile, so it must not be null.
 */
#include "game/tutorial/records/TutorialEvents.h"

#include "game/tutorial/records/TutorialProfile.h"

namespace Quorvel::Game {

TutorialUpdatedEvent::TutorialUpdatedEvent(const Object* sender, std::shared_ptr<TutorialProfile> profile,
                                           int stepIndex, std::string checkpointName)
    : WorkerRequestData(sender, RequestType::TutorialUpdated), Profile(std::move(profile)), StepIndex(stepIndex),
      CheckpointName(std::move(checkpointName))
{
    // Filled in the body because it reads the members, which are set by then; IsCheckpoint()
    // depends on CheckpointName.
    Data = {{"profileId", Profile->ProfileId},
            {"stepIdx", StepIndex},
            {"checkpoint", CheckpointName},
            {"isCheckpoint", IsCheckpoint()},
            {"analytics", PayloadMap{{"stepIdx", StepIndex}, {"type", Profile->Name}}}};
}

// The base is initialised before the member, so the id is read while the parameter still holds the
// profile.
TutorialCompletedEvent::TutorialCompletedEvent(const Object* sender, std::shared_ptr<TutorialProfile> profile)
    : WorkerRequestData(sender, RequestType::TutorialCompleted, {{"profileId", profile->ProfileId}}),
      Profile(std::move(profile))
{
}

} // namespace Quorvel::Game
