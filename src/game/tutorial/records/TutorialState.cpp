/*
 * Stores tutorial progress and finished tutorials in the save, with one shared field list so that
 * writing and reading use the same names.
 */
#include "game/tutorial/records/TutorialState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void TutorialState::ListFields(auto&& fields, auto& self)
{
    fields("progress", self.TutorialProgress);
    fields("finished", self.FinishedTutorials);
}

void TutorialState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool TutorialState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
