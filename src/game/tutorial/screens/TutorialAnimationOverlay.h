#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/assets/AssetHandle.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Animator;
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class PageProgressIndicator;
class TutorialStep;

/// Plays a tutorial's slideshow. That is a screen file whose animator is asked for a slide through the int "Step". It
/// answers with an int event for each slide that it reaches, and with the number of slides once the last has played.
class TutorialAnimationOverlay final : public QuorBehaviour
{
public:
    static void Describe(Type<TutorialAnimationOverlay>& type);

    /// An empty address unloads.
    void LoadAnimation(const std::string& address);
    void SetAnimationStep(int index);
    int CurrentAnimationStep() const { return _currentAnimationStep; }
    /// Whether there is a slide after this one.
    bool CanContinue() const { return _currentAnimationStep < AnimationStepCount() - 1; }

    int AnimationStepCount() const;
    void SetAnimationStepCount(int count);
    void SetAnimationTitles(std::vector<std::string> titles) { _titles = std::move(titles); }
    void SetCurrentStep(std::shared_ptr<TutorialStep> step) { _currentStep = std::move(step); }

private:
    void OnDestroy() override { UnloadAnimation(); }

    void OnAnimationLoaded(Animator* animator);
    void UnloadAnimation();
    void HandleAnimationEvent(int index);
    void ShowEnding(bool hasEnded);
    void SetTitle(const std::string& title);

    Handle<Node> _anchor;
    Handle<PageProgressIndicator> _pageIndicator;
    Handle<CanvasGroup> _pageIndicatorGroup;
    Handle<CanvasGroup> _closeButton;
    Handle<CanvasGroup> _repeatButton;
    Handle<CanvasGroup> _infoIndicator;
    Handle<Label> _titleLabel;

    AssetHandle _asset;
    Handle<Animator> _animator;
    Tween _titleTween;
    Tween _buttonsTween;
    int _currentAnimationStep = 0;
    std::vector<std::string> _titles;
    std::shared_ptr<TutorialStep> _currentStep;
};

} // namespace Quorvel::Game
