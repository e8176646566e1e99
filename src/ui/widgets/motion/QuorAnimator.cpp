/*
 * Builds tween sequences that carry a node to a point, a target or the middle of the screen.
 * Positions are taken while a sequence is built, but entering the layer and detaching are
 * callbacks, which run when playback reaches them. The node must therefore outlive the call, since
 * the callbacks hold it by reference.
 */
#include "ui/widgets/motion/QuorAnimator.h"

#include "host/scene/Engine.h"
#include "host/scene/Node.h"

namespace Quorvel::Game::QuorAnimator {
namespace {

Action<> ReparentStep(Node& animatedObj, Handle<Node> animationLayer)
{
    return {&animatedObj, [&animatedObj, animationLayer] { MoveToAnimationLayer(animationLayer, {&animatedObj}); }};
}

Sequence ThenDetach(const Sequence& sequence, Node& animatedObj, bool detach)
{
    return detach ? sequence.AppendCallback({&animatedObj, [&animatedObj] { Detach(animatedObj); }}) : sequence;
}

} // namespace

Sequence MoveToPositionStraight(Node& animatedObj, Vec2 targetPosition, float duration, Node* animationLayer,
                                bool detachOnFinish)
{
    // The layer comes first, so the whole flight is drawn there.
    const Sequence flight = Sequence()
                                .AppendCallback(ReparentStep(animatedObj, animationLayer))
                                .Append(Tweens::Move(animatedObj, targetPosition, duration));
    return ThenDetach(flight, animatedObj, detachOnFinish);
}

Sequence MoveToTargetStraight(Node& animatedObj, const Node& targetObject, float duration, Node* animationLayer,
                              bool detachOnFinish)
{
    // A target that moves afterwards is not followed.
    return MoveToPositionStraight(animatedObj, targetObject.WorldPosition(), duration, animationLayer, detachOnFinish);
}

Sequence MoveToTarget(Node& animatedObj, const Node& target, Node* animationLayer, bool detachOnFinish)
{
    const Sequence flight = CreateMoveSequence(animatedObj, target.WorldPosition(), 0)
                                .AppendCallback(ReparentStep(animatedObj, animationLayer));
    return ThenDetach(flight, animatedObj, detachOnFinish);
}

Sequence CreateMoveSequence(Node& target, Vec2 destination, float delay)
{
    const Vec2 start = target.WorldPosition();
    // The sign turns with the direction so that mirrored flights bend to the same side vertically.
    // From (0, 0) to (100, 0) the half offset (50, 0) is turned by -10; to (-100, 0) the half
    // offset (-50, 0) is turned by 10.
    const float anticlockwise = destination.x < start.x ? 10 : -10;
    const Vec2 mid = Affine::From(start, anticlockwise).Point((destination - start) * 0.5f);
    // With no delay, the pop and the tremble start together and the path runs from 0.5 s to 1.3 s.
    // The shrinking waits 0.3 s and lasts 0.5 s, so it ends with the path.
    return Sequence()
        .Append(Tweens::Scale(target, 1, 0.3f).SetEase(Ease::OutBack))
        .Join(Tweens::ShakePosition(target, delay + 0.5f, {.Strength = 10, .Vibrato = 1}).SetEase(Ease::InOutSine))
        .Append(Tweens::Path(target, {mid, destination}, 0.8f).SetEase(Ease::InCubic))
        .Join(Tweens::Scale(target, 0.7f, 0.5f).SetDelay(0.3f));
}

Sequence MoveToScreenCenter(Node& animatedObj, float duration, Node& animationLayer, bool localMove)
{
    const Vec2 center = Screen::ToWorld(Screen::Size() * 0.5f);
    return Sequence()
        .AppendCallback(ReparentStep(animatedObj, &animationLayer))
        .Append(localMove ? Tweens::MoveAnchored(animatedObj, animationLayer.ToLocal(center), duration)
                          : Tweens::Move(animatedObj, center, duration));
}

// Does nothing without a layer. Nodes already in it are left alone; the others keep their place in
// the world.
void MoveToAnimationLayer(Node* animationLayer, const std::vector<Node*>& objects)
{
    for (Node* object : objects)
        if (animationLayer && object->Parent() != animationLayer)
            object->SetParent(animationLayer, Keep::World);
}

// A node without a parent would never be destroyed, so it is only switched off.
void Detach(Node& animatedObj)
{
    animatedObj.SetActive(false);
}

} // namespace Quorvel::Game::QuorAnimator
