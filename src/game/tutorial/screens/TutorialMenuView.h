#pragma once

#include "game/tutorial/screens/BaseTutorialMenu.h"
#include "game/tutorial/screens/TutorialFocusOverlay.h"

namespace Quorvel::Game {

class AsyncSprite;
class TutorialAnimationOverlay;
class TutorialStep;

/// The box that holds a step's text, at the top or the bottom of the screen.
class TutorialContentBox final : public QuorBehaviour
{
public:
    static void Describe(Type<TutorialContentBox>& type);

    void SetText(const std::string& text);
    void SetTapPrompt(const std::string& prompt);
    void Fade(bool shown);
    void FadeBackground(float alpha);
    void ResizeBand(float height);
    /// Slides the arrow along the box to below or above the target, or hides it when there is none.
    void PointAt(const Node* target);

private:
    Handle<CanvasGroup> _group;
    Handle<CanvasGroup> _background;
    Handle<Label> _textLabel;
    Handle<Label> _tapPromptLabel;
    Handle<Node> _arrow;
    /// The strip of the screen that the box stands in.
    Handle<Node> _band;
};

/// Has an area for each kind of step, and fades from one step to the next. A step starts while all is faded out.
class TutorialMenuView final : public BaseTutorialMenuView
{
public:
    static void Describe(Type<TutorialMenuView>& type);

    Signal<> OnActivateStepTriggered;
    Signal<> OnTapToContinueTriggered;

private:
    void OnOpen() override;

    void SetCurrentStep(const std::shared_ptr<TutorialStep>& step);
    void SetText(const std::string& text);
    void SetTapToContinueLabel(const std::string& prompt);
    void SetContentPosition(TutorialContentPosition position);
    void SetContentBoxSize(TutorialContentBoxSize size);
    void SetContentBoxAlpha(float alpha);
    void SetFocusOverlayVisible(bool visible) { _focusOverlay->SetAlpha(visible ? 1 : 0); }
    void SetBlockTouchThroughFocusWindows(bool block);
    void SetFocusedUIElements(const std::vector<TutorialFocusData>& records);
    void SetFocusedImages(const std::vector<TutorialFocusImageData>& records) { _focusOverlay->FocusOn(records); }
    void SetFocusedCharacters(const std::vector<TutorialCopyCharRenderData>& records);
    void SetSpriteAddress(const std::string& address);
    void SetAnimationAddress(const std::string& address);
    void SetAnimationStepCount(int count);
    void SetAnimationTitles(const std::vector<std::string>& titles);
    void SetTapHandVisible(bool visible);

    void OnTapToContinue() { OnTapToContinueTriggered(); }
    void OnSlideshowTapped();
    void OnRepeatClicked();

    void SetWindowsStale(bool stale);
    void PlaceTapHand();

    Handle<CanvasGroup> _focusContent;
    Handle<CanvasGroup> _animationContent;
    Handle<CanvasGroup> _waitingContent;
    Handle<TutorialFocusOverlay> _focusOverlay;
    Handle<TutorialAnimationOverlay> _animationOverlay;
    Handle<TutorialContentBox> _topBox;
    Handle<TutorialContentBox> _bottomBox;
    Handle<CanvasGroup> _centerArea;
    Handle<AsyncSprite> _centerImage;
    Handle<CanvasGroup> _tapHand;
    /// Where the hand goes when it has no window to point at.
    Handle<Node> _tapHandRest;
    float _fadeDuration = 0.5f;
    float _tapHandFadeInDuration = 0.5f;
    float _tapHandFadeOutDuration = 0.25f;
    float _compactContentHeight = 256;
    float _defaultContentHeight = 465;

    std::shared_ptr<TutorialStep> _step;
    Tween _stepChange;
    Handle<Node> _tapTarget;
    bool _blockTouchThroughFocusWindows = false;
    /// They are still those of a step that has ended.
    bool _areWindowsStale = false;
};

} // namespace Quorvel::Game
