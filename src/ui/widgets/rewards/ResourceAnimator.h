#pragma once

#include "host/motion/Tweens.h"

/// Two ready-made flights of one icon. The callback comes once, when the flight ends or is killed.
namespace Quorvel::Game::ResourceAnimator {

/// Swells as it sets off, and shrinks back once it is there.
Sequence Linear(Node& particle, const Node& origin, const Node& destination, Action<> onComplete);
/// Drifts by the offset, and fades if it has a fader.
Sequence LinearAnchorPosOffsetFade(Node& particle, CanvasGroup* particleFader, const Node& origin, Vec2 offset,
                                   Action<> onComplete);

} // namespace Quorvel::Game::ResourceAnimator
