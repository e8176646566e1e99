#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

/// An overlay that covers the screen while the next page loads. Its node carries an animator with the flag "IsShown"
/// and an AnimationEventListener.
class TransitionView final : public QuorBehaviour
{
public:
    static constexpr int ANIMATION_CODE_HIDE = 1;

    static void Describe(Type<TransitionView>& type);

    /// It hides once every Play has had its Hide, since page changes can overlap.
    void Play();
    void Hide();

    /// The hide animation has ended.
    Signal<> OnAnimationComplete;

private:
    void OnCreate() override;
    void HandleAnimationEvent(int code);

    Handle<Animator> _animator;
    int _users = 0;
};

} // namespace Quorvel::Game
