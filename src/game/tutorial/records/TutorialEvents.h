#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

class TutorialProfile;

/// The player has left a step.
struct TutorialUpdatedEvent : WorkerRequestData
{
    /// The checkpoint's name is empty for a step that is none.
    TutorialUpdatedEvent(const Object* sender, std::shared_ptr<TutorialProfile> profile, int stepIndex,
                         std::string checkpointName);

    bool IsCheckpoint() const { return !CheckpointName.empty(); }

    const std::shared_ptr<TutorialProfile> Profile;
    const int StepIndex;
    const std::string CheckpointName;
};

struct TutorialCompletedEvent : WorkerRequestData
{
    TutorialCompletedEvent(const Object* sender, std::shared_ptr<TutorialProfile> profile);

    const std::shared_ptr<TutorialProfile> Profile;
};

} // namespace Quorvel::Game
