/*
 * Slides in a banner for a voting result and reports a click on it. Initialize hides the banner
 * and schedules Open after a delay; a click starts the closing animation, and an event from that
 * animation finally deactivates the node. The animator's IsOpen flag and the node's active state
 * together tell whether the banner can be clicked.
 */
#include "game/voting/screens/VotingResultNotification.h"

#include "content/assets/AsyncSprite.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/AnimationEventListener.h"

namespace Quorvel::Game {
namespace {

constexpr const char* IS_OPEN = "IsOpen";
// The code with which the animation reports that the banner has finished closing.
constexpr int Closed = 1;

} // namespace

void VotingResultNotification::Describe(Type<VotingResultNotification>& type)
{
    using Self = VotingResultNotification;
    type.Base<BaseGameMenuCell>()
        .Field("title", &Self::_title)
        .Field("thumbnail", &Self::_thumbnail)
        .Field("animator", &Self::_animator)
        .Field("animationEventListener", &Self::_animationEventListener)
        .Field("openDelay", &Self::_openDelay)
        .Method("OnNotificationClicked", &Self::OnNotificationClicked)
        .Event("OnVotingResultNotificatorSelectedTriggered", &Self::OnVotingResultNotificatorSelectedTriggered);
}

void VotingResultNotification::Initialize(BaseMenuView* view, const CellData& data)
{
    // Hides the banner and cancels a pending Open first, so a reused cell cannot open for its
    // previous result. If the new data holds no challenge, the early return below leaves it
    // hidden.
    GetNode().SetActive(false);
    CancelInvoke();
    _animationEventListener->OnIntEventTriggered.AddOnce({this, &VotingResultNotification::OnAnimationEvent});
    BaseGameMenuCell::Initialize(view, data);

    _profile = data.TryAs<std::shared_ptr<VotingChallengeProfile>>().value_or(nullptr);
    if (!_profile)
        return;
    _title->SetText(_profile->Name);
    // A mini vote may have no cover of its own.
    if (_profile->IsCoverDefined())
        _thumbnail->Show(_profile->CoverAddress());
    else
        _thumbnail->UnloadSprite();
    Invoke({this, &VotingResultNotification::Open}, _openDelay);
}

void VotingResultNotification::OnUnregistered()
{
    _thumbnail->UnloadSprite();
    BaseGameMenuCell::OnUnregistered();
}

bool VotingResultNotification::IsOpen() const
{
    // Both are needed: while the banner closes, its node is still active but the flag is already
    // false.
    return GetNode().ActiveSelf() && _animator->GetBool(IS_OPEN);
}

void VotingResultNotification::Open()
{
    GetNode().SetActive(true);
    _animator->SetBool(IS_OPEN, true);
}

void VotingResultNotification::OnAnimationEvent(int code)
{
    if (code == Closed)
        GetNode().SetActive(false);
}

void VotingResultNotification::OnNotificationClicked()
{
    // Ignores further clicks while the banner is closing, so one opening reports one selection.
    if (!IsOpen())
        return;
    // Cleared before the signal, so that a listener who asks IsOpen gets false.
    _animator->SetBool(IS_OPEN, false);
    // A copy: the page may answer by giving this cell the next result.
    OnVotingResultNotificatorSelectedTriggered(std::shared_ptr(_profile));
}

} // namespace Quorvel::Game
