/*
 * Between StartListening and StopListening, a button or toggle that raises its shared enabled
 * signal passes itself along as the emitter, and Connect registers the sound manager given at
 * construction with it.
 */
#include "app/audio/SoundUIConnector.h"

#include "ui/widgets/controls/QuorBaseToggle.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {

void SoundUIConnector::StartListening()
{
    QuorButton::OnQuorButtonEnabled().AddOnce({this, &SoundUIConnector::Connect});
    QuorBaseToggle::OnQuorBaseToggleEnabled().AddOnce({this, &SoundUIConnector::Connect});
}

void SoundUIConnector::StopListening()
{
    QuorButton::OnQuorButtonEnabled().RemoveAll(this);
    QuorBaseToggle::OnQuorBaseToggleEnabled().RemoveAll(this);
}

void SoundUIConnector::Connect(IHeadlessSoundEmitter& emitter)
{
    emitter.RegisterSoundManager(_soundManager);
}

} // namespace Quorvel::Game
