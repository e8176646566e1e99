#include "game/tutorial/records/TutorialState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void TutorialState::Encode(IEncoder& coder) const
{
    coder.Add("progress", TutorialProgress);
    coder.Add("finished", FinishedTutorials);
}

bool TutorialState::Decode(IDecoder& coder)
{
    coder.Get("progress", TutorialProgress);
    coder.Get("finished", FinishedTutorials);
    return true;
}

} // namespace Quorvel::Game
