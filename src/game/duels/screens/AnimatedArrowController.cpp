/*
 * Drives an arrow's animator: creation finds it and switches "Animated" on, and each toggle flips
 * "Up". The animator's own flag is the only record of the direction.
 */
#include "game/duels/screens/AnimatedArrowController.h"

#include "host/base/Type.h"
#include "host/motion/Animator.h"

namespace Quorvel::Game {

void AnimatedArrowController::Describe(Type<AnimatedArrowController>& type)
{
    type.Base<QuorBehaviour>().Method("Toggle", &AnimatedArrowController::Toggle);
}

void AnimatedArrowController::OnCreate()
{
    QuorBehaviour::OnCreate();
    _animator = GetComponent<Animator>();
    _animator->SetBool("Animated", true);
}

void AnimatedArrowController::Toggle()
{
    _animator->SetBool("Up", !_animator->GetBool("Up"));
}

} // namespace Quorvel::Game
