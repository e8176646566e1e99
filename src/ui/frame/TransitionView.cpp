/*
 * Drives an overlay through its animator: Play and Hide count the callers that still need it, and
 * the flag stays true while that count is above zero. When the animation sends the hide code,
 * OnAnimationComplete is raised.
 */
#include "ui/frame/TransitionView.h"

#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "ui/widgets/motion/AnimationEventListener.h"

namespace Quorvel::Game {

namespace {

constexpr std::string_view IS_SHOWN = "IsShown";

} // namespace

void TransitionView::Describe(Type<TransitionView>& type)
{
    type.Base<QuorBehaviour>();
}

void TransitionView::OnCreate()
{
    _animator = GetComponent<Animator>();
    Handle(GetComponent<AnimationEventListener>())->OnIntEventTriggered +=
        {this, &TransitionView::HandleAnimationEvent};
}

void TransitionView::Play()
{
    ++_users;
    _animator->SetBool(IS_SHOWN, true);
}

void TransitionView::Hide()
{
    // Clamped at zero, so a Hide without a Play cannot cancel out the next Play.
    _users = std::max(_users - 1, 0);
    _animator->SetBool(IS_SHOWN, _users > 0);
}

void TransitionView::HandleAnimationEvent(int code)
{
    if (code == ANIMATION_CODE_HIDE)
        OnAnimationComplete();
}

} // namespace Quorvel::Game
