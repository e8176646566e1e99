/*
 * Encodes and decodes a tutorial's definition, with one field list for both directions. Decoding
 * also builds the index from checkpoint names to steps, which is not stored.
 */
#include "game/tutorial/records/TutorialProfile.h"

#include "core/codec/Codec.h"
#include "data/progression/RequirementListener.h"
#include "game/tutorial/steps/TutorialStep.h"

namespace Quorvel::Game {

bool TutorialProfile::ListFields(auto&& fields, auto& self)
{
    fields("title", self.Title);
    fields.IfSet("inactive", self.IsInactive);
    // A type that this version does not know gives a popup, which cannot trap the player.
    const bool hasType = fields("type", self.MenuType, TutorialMenuType::Popup);
    // The fallback listener lets LoadTutorialTriggers call Listen without a null check.
    fields("startCondition", self.StartCondition, std::make_shared<RequirementListener>());
    fields("steps", self.Steps);
    return hasType;
}

void TutorialProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool TutorialProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    if (!ListFields(FieldReader(coder), *this))
        MenuType = TutorialMenuType::Overlay;

    // Cleared first, since the object may be decoded again with other steps. If steps 1 and 4
    // share a name, the second assignment wins and the name leads to 4.
    _checkpointCache.clear();
    for (int index = 0; index < StepCount(); ++index)
        if (Steps[index]->IsCheckpoint())
            _checkpointCache[Steps[index]->Checkpoint.Name] = index;
    // Only the base profile's result decides success; the other fields are read either way.
    return hasId;
}

} // namespace Quorvel::Game
