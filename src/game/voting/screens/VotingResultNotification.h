#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

class AnimationEventListener;
class AsyncSprite;
class VotingChallengeProfile;

/// The banner that tells of a result that is ready. Its data is the challenge; without one it goes away.
class VotingResultNotification final : public BaseGameMenuCell
{
public:
    static void Describe(Type<VotingResultNotification>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    bool IsOpen() const;

    Signal<const std::shared_ptr<VotingChallengeProfile>&> OnVotingResultNotificatorSelectedTriggered;

private:
    void OnUnregistered() override;
    void Open();
    void OnAnimationEvent(int code);
    void OnNotificationClicked();

    Handle<Label> _title;
    Handle<AsyncSprite> _thumbnail;
    Handle<Animator> _animator;
    Handle<AnimationEventListener> _animationEventListener;
    float _openDelay = 0;
    std::shared_ptr<VotingChallengeProfile> _profile;
};

} // namespace Quorvel::Game
