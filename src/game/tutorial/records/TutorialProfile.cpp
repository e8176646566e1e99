#include "game/tutorial/records/TutorialProfile.h"

#include "core/codec/Codec.h"
#include "data/progression/RequirementListener.h"
#include "game/tutorial/steps/TutorialStep.h"

namespace Quorvel::Game {

void TutorialProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("title", Title);
    coder.AddIfSet("inactive", IsInactive);
    coder.Add("type", MenuType);
    coder.Add("startCondition", StartCondition);
    coder.Add("steps", Steps);
}

bool TutorialProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("title", Title);
    coder.Get("inactive", IsInactive);
    // A type that this version does not know gives a popup, which cannot trap the player.
    if (!coder.Get("type", MenuType, TutorialMenuType::Popup))
        MenuType = TutorialMenuType::Overlay;
    coder.Get("startCondition", StartCondition, std::make_shared<RequirementListener>());
    coder.Get("steps", Steps);

    _checkpointCache.clear();
    for (int index = 0; index < StepCount(); ++index)
        if (Steps[index]->IsCheckpoint())
            _checkpointCache[Steps[index]->Checkpoint.Name] = index;
    return hasId;
}

} // namespace Quorvel::Game
