/*
 * Drives a slideshow by exchanging slide numbers with a loaded animator. SetAnimationStep asks for
 * a slide, and HandleAnimationEvent takes the animator's answer, which moves the current step, the
 * progress dots and the title. An answer equal to the step count means the end and swaps the
 * progress display for the close and repeat buttons. Loading is asynchronous, so requests made
 * before OnAnimationLoaded has run are dropped.
 */
#include "game/tutorial/screens/TutorialAnimationOverlay.h"

#include "content/assets/Assets.h"
#include "core/log/GameLog.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/AnimationEventListener.h"
#include "ui/widgets/panels/PageProgressIndicator.h"

namespace Quorvel::Game {

void TutorialAnimationOverlay::Describe(Type<TutorialAnimationOverlay>& type)
{
    type.Base<QuorBehaviour>()
        .Field("anchor", &TutorialAnimationOverlay::_anchor)
        .Field("pageIndicator", &TutorialAnimationOverlay::_pageIndicator)
        .Field("pageIndicatorGroup", &TutorialAnimationOverlay::_pageIndicatorGroup)
        .Field("closeButton", &TutorialAnimationOverlay::_closeButton)
        .Field("repeatButton", &TutorialAnimationOverlay::_repeatButton)
        .Field("infoIndicator", &TutorialAnimationOverlay::_infoIndicator)
        .Field("titleLabel", &TutorialAnimationOverlay::_titleLabel);
}

void TutorialAnimationOverlay::LoadAnimation(const std::string& address)
{
    UnloadAnimation();
    // An empty address stops here: the former animation is gone, but the title, buttons and
    // indicators stay as they were.
    if (address.empty())
        return;
    const std::string fullAddress = "UI.Tutorial.Animations." + address;
    GameLog::DebugFormat("Animation address set to {0}", fullAddress);
    _asset = Assets::Instantiate<Animator>(fullAddress, {this, &TutorialAnimationOverlay::OnAnimationLoaded}, _anchor);

    _currentAnimationStep = 0;
    _titleLabel->SetText({});
    // Both buttons start invisible and let touches through until ShowEnding brings them in.
    for (CanvasGroup* button : {_closeButton.Get(), _repeatButton.Get()}) {
        button->SetBlocksTouches(false);
        button->SetAlpha(0);
    }
    _infoIndicator->SetAlpha(0);
    _pageIndicatorGroup->SetAlpha(1);
}

void TutorialAnimationOverlay::OnAnimationLoaded(Animator* animator)
{
    GameLog::Debug("AnimationLoaded");
    _animator = animator;
    // The animator may be null or lack a listener; then no events are subscribed to.
    if (auto* listener = animator ? animator->GetComponent<AnimationEventListener>() : nullptr)
        listener->OnIntEventTriggered.AddOnce({this, &TutorialAnimationOverlay::HandleAnimationEvent});
}

void TutorialAnimationOverlay::UnloadAnimation()
{
    // The listener is detached while the animator is still there, before its asset is released.
    if (auto* listener = _animator ? _animator->GetComponent<AnimationEventListener>() : nullptr)
        listener->OnIntEventTriggered -= {this, &TutorialAnimationOverlay::HandleAnimationEvent};
    _animator = nullptr;
    // The exchange empties _asset first, so a repeated call, such as from OnDestroy after an empty
    // address, releases just an empty handle.
    Assets::ReleaseAsset(std::exchange(_asset, {}));
}

void TutorialAnimationOverlay::SetAnimationStep(int index)
{
    if (_animator)
        _animator->SetInt("Step", index);
}

int TutorialAnimationOverlay::AnimationStepCount() const
{
    // The page indicator's dots are the one place where the count is kept.
    return _pageIndicator->DotCount();
}

void TutorialAnimationOverlay::SetAnimationStepCount(int count)
{
    _pageIndicator->SetDotCount(count);
}

void TutorialAnimationOverlay::HandleAnimationEvent(int index)
{
    // With 4 slides, event 2 gives 0.5 and event 4 gives 1, the end. The lower bound of 1 avoids a
    // division by zero when no count is set.
    const float progress = static_cast<float>(index) / static_cast<float>(std::max(AnimationStepCount(), 1));
    GameLog::DebugFormat("AnimationEvent {0} -> {1}", index, progress);
    SetAnimationStep(index);
    _currentAnimationStep = index;
    _pageIndicator->SetProgressNormalized(progress);
    // The closing event equals the count, so with one title per slide it has no title of its own
    // and the last one stays.
    if (index >= 0 && index < std::ssize(_titles))
        SetTitle(_titles[index]);
    ShowEnding(progress >= 1);
}

void TutorialAnimationOverlay::ShowEnding(bool hasEnded)
{
    constexpr float Duration = 0.5f;
    const auto letButtonsCatchTouches = [this](bool catches) {
        _closeButton->SetBlocksTouches(catches);
        _repeatButton->SetBlocksTouches(catches);
    };

    const float ending = hasEnded ? 1 : 0;
    // Touches stay off during the fade in either direction; the callback at the end turns them on
    // if the show has ended.
    letButtonsCatchTouches(false);
    // Without this, the callback of an earlier fade could still switch the buttons' touches after
    // this call.
    _buttonsTween.Kill();
    _buttonsTween = Sequence()
                        .Append(Tweens::Fade(*_closeButton, ending, Duration))
                        .Join(Tweens::Fade(*_repeatButton, ending, Duration))
                        .Join(Tweens::Fade(*_pageIndicatorGroup, 1 - ending, Duration))
                        .Join(Tweens::Fade(*_infoIndicator, 1 - ending, Duration))
                        .AppendCallback({this, [=] { letButtonsCatchTouches(hasEnded); }})
                        .SetTarget(*this);
    if (hasEnded && _currentStep)
        _currentStep->ScheduleTapHand(true);
}

void TutorialAnimationOverlay::SetTitle(const std::string& title)
{
    constexpr float Duration = 0.25f;
    constexpr Vec2 Punch{1.05f, 1.05f};

    _titleTween.Complete();
    if (_titleLabel->Text() == title)
        return;
    const Sequence change;
    // A label that is already invisible skips the fade out. The text changes in the callback,
    // between the two fades, so the player does not see it jump.
    if (_titleLabel->Alpha() > 0)
        change.Append(Tweens::Fade(*_titleLabel, 0, Duration));
    _titleTween = change.AppendCallback({this, [this, title] { _titleLabel->SetText(title); }})
                      .Append(Tweens::Fade(*_titleLabel, 1, Duration))
                      .Join(Tweens::PunchScale(_titleLabel->GetNode(), Punch, Duration, 5, 0.05f))
                      .SetTarget(*this);
}

} // namespace Quorvel::Game
