/*
 * Places the icon on its origin, then returns the tweens as one sequence that carries the caller's
 * callback.
 */
#include "ui/widgets/rewards/ResourceAnimator.h"

#include "host/scene/Node.h"

namespace Quorvel::Game::ResourceAnimator {

Sequence Linear(Node& particle, const Node& origin, const Node& destination, Action<> onComplete)
{
    particle.SetWorldPosition(origin.WorldPosition());
    const Sequence flight;
    // The swell runs in the first 0.2 seconds of the move; the shrink is appended, so it starts at
    // 1 second and ends at 1.8.
    flight.Append(Tweens::Move(particle, destination.WorldPosition(), 1))
        .Join(Tweens::Scale(particle, 2, 0.2f))
        .Append(Tweens::Scale(particle, 1, 0.8f))
        .OnKill(std::move(onComplete));
    return flight;
}

Sequence LinearAnchorPosOffsetFade(Node& particle, CanvasGroup* particleFader, const Node& origin, Vec2 offset,
                                   Action<> onComplete)
{
    particle.SetWorldPosition(origin.WorldPosition());
    const Sequence flight;
    // Read after the jump to the origin, so the offset counts from there.
    flight.Append(Tweens::MoveAnchored(particle, particle.AnchoredPosition() + offset, 1))
        .OnKill(std::move(onComplete));
    if (particleFader)
        flight.Join(Tweens::Fade(*particleFader, 0, 0.5f));
    return flight;
}

} // namespace Quorvel::Game::ResourceAnimator
