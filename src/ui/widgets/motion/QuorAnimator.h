#pragma once

#include "host/motion/Tweens.h"

/// Flights across the screen. Positions are in the world and are read when the sequence is built. An animation layer
/// is a node above the rest of a view; objects move into it without changing place.
namespace Quorvel::Game::QuorAnimator {

Sequence MoveToPositionStraight(Node& animatedObj, Vec2 targetPosition, float duration, Node* animationLayer,
                                bool detachOnFinish);
Sequence MoveToTargetStraight(Node& animatedObj, const Node& targetObject, float duration, Node* animationLayer,
                              bool detachOnFinish);
/// The flight of CreateMoveSequence; the object enters the layer only once it has arrived.
Sequence MoveToTarget(Node& animatedObj, const Node& target, Node* animationLayer, bool detachOnFinish);
/// Pops up, trembles for half a second more than the delay, then curves off to the destination in 0.8 s.
Sequence CreateMoveSequence(Node& target, Vec2 destination, float delay);
/// A local move tweens the anchored position, and so suits an object anchored to the layer's pivot.
Sequence MoveToScreenCenter(Node& animatedObj, float duration, Node& animationLayer, bool localMove);

void MoveToAnimationLayer(Node* animationLayer, const std::vector<Node*>& objects);
/// Takes the object off the screen. It lives on, inactive, until its parent is destroyed.
void Detach(Node& animatedObj);

} // namespace Quorvel::Game::QuorAnimator
