/*
 * Turns the tutorial menu's properties into widgets and sends taps back as events. A new step
 * first redirects touches, then fades the old content out, raises OnActivateStepTriggered, waits
 * for the step's delay and fades the new content in. The records and texts that a step sets reach
 * the setters here, which pass them to the focus overlay, the animation overlay and the two
 * content boxes. Between a step change and the next set of focus records, the windows count as
 * stale and let no touch through.
 */
#include "game/tutorial/screens/TutorialMenuView.h"

#include "content/assets/AsyncSprite.h"
#include "game/tutorial/screens/TutorialAnimationOverlay.h"
#include "game/tutorial/steps/FocusUITutorialStep.h"
#include "game/tutorial/steps/SimpleTutorialSteps.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/scene/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

constexpr float BoxChangeDuration = 0.25f;

// Matches classes derived from Kind as well.
template <class Kind>
bool Is(const TutorialStep& step)
{
    return dynamic_cast<const Kind*>(&step) != nullptr;
}

} // namespace

void TutorialContentBox::Describe(Type<TutorialContentBox>& type)
{
    type.Base<QuorBehaviour>()
        .Field("group", &TutorialContentBox::_group)
        .Field("background", &TutorialContentBox::_background)
        .Field("textLabel", &TutorialContentBox::_textLabel)
        .Field("tapPromptLabel", &TutorialContentBox::_tapPromptLabel)
        .Field("arrow", &TutorialContentBox::_arrow)
        .Field("band", &TutorialContentBox::_band);
}

void TutorialContentBox::SetText(const std::string& text)
{
    _textLabel->SetText(text);
}

void TutorialContentBox::SetTapPrompt(const std::string& prompt)
{
    _tapPromptLabel->SetText(prompt);
    // An empty prompt hides the label altogether.
    _tapPromptLabel->GetNode().SetActive(!prompt.empty());
}

void TutorialContentBox::Fade(bool shown)
{
    Tweens::Fade(*_group, shown ? 1 : 0, BoxChangeDuration);
}

// Changes just the box's background; its text keeps its own opacity.
void TutorialContentBox::FadeBackground(float alpha)
{
    Tweens::Fade(*_background, alpha, BoxChangeDuration);
}

void TutorialContentBox::ResizeBand(float height)
{
    // The width is read back and kept, so only the height is animated.
    Tweens::SizeDelta(*_band, {_band->SizeDelta().x, height}, BoxChangeDuration);
}

void TutorialContentBox::PointAt(const Node* target)
{
    _arrow->SetActive(target != nullptr);
    if (!target)
        return;
    // An arrow in the middle of the box would point at whatever happens to be there; it keeps clear of the corners.
    const Rect card = _background->GetNode().WorldRect();
    // For a card from 100 to 500 the margin is 40, so a target centred at 30 puts the arrow at
    // 140, and one at 300 leaves it right at 300.
    const float margin = card.Width() * 0.1f;
    const float x = std::clamp(target->WorldRect().Center().x, card.Min.x + margin, card.Max.x - margin);
    _arrow->SetWorldPosition({x, _arrow->WorldPosition().y});
}

void TutorialMenuView::Describe(Type<TutorialMenuView>& type)
{
    type.Base<BaseTutorialMenuView>()
        .Field("focusContent", &TutorialMenuView::_focusContent)
        .Field("animationContent", &TutorialMenuView::_animationContent)
        .Field("waitingContent", &TutorialMenuView::_waitingContent)
        .Field("focusOverlay", &TutorialMenuView::_focusOverlay)
        .Field("animationOverlay", &TutorialMenuView::_animationOverlay)
        .Field("topBox", &TutorialMenuView::_topBox)
        .Field("bottomBox", &TutorialMenuView::_bottomBox)
        .Field("centerArea", &TutorialMenuView::_centerArea)
        .Field("centerImage", &TutorialMenuView::_centerImage)
        .Field("tapHand", &TutorialMenuView::_tapHand)
        .Field("tapHandRest", &TutorialMenuView::_tapHandRest)
        .Field("fadeDuration", &TutorialMenuView::_fadeDuration)
        .Field("tapHandFadeInDuration", &TutorialMenuView::_tapHandFadeInDuration)
        .Field("tapHandFadeOutDuration", &TutorialMenuView::_tapHandFadeOutDuration)
        .Field("compactContentHeight", &TutorialMenuView::_compactContentHeight)
        .Field("defaultContentHeight", &TutorialMenuView::_defaultContentHeight)
        .BindTo("CurrentStep", &TutorialMenuView::SetCurrentStep)
        .BindTo("Text", &TutorialMenuView::SetText)
        .BindTo("TapToContinueLabel", &TutorialMenuView::SetTapToContinueLabel)
        .BindTo("ContentPosition", &TutorialMenuView::SetContentPosition)
        .BindTo("ContentBoxSize", &TutorialMenuView::SetContentBoxSize)
        .BindTo("ContentBoxAlpha", &TutorialMenuView::SetContentBoxAlpha)
        .BindTo("FocusOverlayVisible", &TutorialMenuView::SetFocusOverlayVisible)
        .BindTo("BlockTouchThroughFocusWindows", &TutorialMenuView::SetBlockTouchThroughFocusWindows)
        .BindTo("FocusedUIElements", &TutorialMenuView::SetFocusedUIElements)
        .BindTo("FocusedImages", &TutorialMenuView::SetFocusedImages)
        .BindTo("FocusedCharacters", &TutorialMenuView::SetFocusedCharacters)
        .BindTo("SpriteAddress", &TutorialMenuView::SetSpriteAddress)
        .BindTo("AnimationAddress", &TutorialMenuView::SetAnimationAddress)
        .BindTo("AnimationStepCount", &TutorialMenuView::SetAnimationStepCount)
        .BindTo("AnimationTitles", &TutorialMenuView::SetAnimationTitles)
        .BindTo("TapHandVisible", &TutorialMenuView::SetTapHandVisible)
        .Method("OnTapToContinue", &TutorialMenuView::OnTapToContinue)
        .Method("OnSlideshowTapped", &TutorialMenuView::OnSlideshowTapped)
        .Method("OnRepeatClicked", &TutorialMenuView::OnRepeatClicked)
        .Event("OnActivateStepTriggered", &TutorialMenuView::OnActivateStepTriggered)
        .Event("OnTapToContinueTriggered", &TutorialMenuView::OnTapToContinueTriggered);
}

// The waiting area starts out blocking, so that the player cannot leave the page before the first step. A rerun that
// waits for its condition must let her get there, though.
void TutorialMenuView::OnOpen()
{
    if (!_step)
        _waitingContent->SetBlocksTouches(false);
}

void TutorialMenuView::SetCurrentStep(const std::shared_ptr<TutorialStep>& step)
{
    // A null step is ignored and the old one stays. Getting the same step again must not restart
    // its fades or activate it twice.
    if (!step || step == _step)
        return;
    _step = step;
    _animationOverlay->SetCurrentStep(step);
    // The old target belongs to the step being left. Until new records arrive, the tap hand falls
    // back to its resting place.
    _tapTarget = nullptr;
    SetWindowsStale(true);

    const bool isFocus = Is<FocusUITutorialStep>(*step);
    const bool isSlideshow = Is<AnimationSlideshowTutorialStep>(*step);
    const auto* waiting = dynamic_cast<const WaitingTutorialStep*>(step.get());
    // Touches are rerouted at once, not after the fade, so taps during the transition already go
    // by the new step. A GoToVotingTierTutorialStep catches them with the focus content, although
    // that content stays faded out.
    _focusContent->SetBlocksTouches(isFocus || Is<GoToVotingTierTutorialStep>(*step));
    _animationContent->SetBlocksTouches(isSlideshow);
    _waitingContent->SetBlocksTouches(waiting && waiting->BlockTouch);

    // The last step may have ended before it had faded in.
    _stepChange.Kill();
    // With a fade of 0.2 and a delay of 1, the step is activated at 0.2, its content starts to
    // appear at 1.2 and is fully there at 1.4. Activation falls between the fades so that the step
    // can change texts and windows unseen. A negative delay counts as 0. The waiting content takes
    // no part in the first fade; it moves with the last one.
    _stepChange = Sequence()
                      .Append(Tweens::Fade(*_focusContent, 0, _fadeDuration))
                      .Join(Tweens::Fade(*_animationContent, 0, _fadeDuration))
                      .AppendCallback({this, [this] { OnActivateStepTriggered(); }})
                      .AppendInterval(std::max(step->Delay, 0.0f))
                      .Append(Tweens::Fade(*_focusContent, isFocus ? 1 : 0, _fadeDuration))
                      .Join(Tweens::Fade(*_animationContent, isSlideshow ? 1 : 0, _fadeDuration))
                      .Join(Tweens::Fade(*_waitingContent, waiting ? 1 : 0, _fadeDuration))
                      .SetTarget(*this);
}

void TutorialMenuView::SetText(const std::string& text)
{
    // Both boxes hold the same text, so a change of position needs only a cross-fade.
    _topBox->SetText(text);
    _bottomBox->SetText(text);
}

void TutorialMenuView::SetTapToContinueLabel(const std::string& prompt)
{
    _topBox->SetTapPrompt(prompt);
    _bottomBox->SetTapPrompt(prompt);
}

void TutorialMenuView::SetContentPosition(TutorialContentPosition position)
{
    // A position that is neither Top nor Bottom fades both boxes out.
    _topBox->Fade(position == TutorialContentPosition::Top);
    _bottomBox->Fade(position == TutorialContentPosition::Bottom);
    _focusOverlay->SetContentPosition(position);
}

void TutorialMenuView::SetContentBoxSize(TutorialContentBoxSize size)
{
    const float height = size == TutorialContentBoxSize::Compact ? _compactContentHeight : _defaultContentHeight;
    _topBox->ResizeBand(height);
    _bottomBox->ResizeBand(height);
}

void TutorialMenuView::SetContentBoxAlpha(float alpha)
{
    _topBox->FadeBackground(alpha);
    _bottomBox->FadeBackground(alpha);
}

void TutorialMenuView::SetBlockTouchThroughFocusWindows(bool block)
{
    _blockTouchThroughFocusWindows = block;
    // Passing the unchanged stale flag applies the new setting without reopening windows that are
    // still stale.
    SetWindowsStale(_areWindowsStale);
}

// A second tap through an old window would land on whatever has taken its element's place.
void TutorialMenuView::SetWindowsStale(bool stale)
{
    _areWindowsStale = stale;
    // Either reason is enough to block. The step's own wish is kept apart from staleness, so it
    // comes back into force once the windows are fresh.
    _focusOverlay->SetBlockTouchThroughFocusWindows(_blockTouchThroughFocusWindows || stale);
}

void TutorialMenuView::SetFocusedUIElements(const std::vector<TutorialFocusData>& records)
{
    _focusOverlay->FocusOn(records);
    // The windows now point at the new elements, so they may let touches through again, unless the
    // step forbids it.
    SetWindowsStale(false);
    // The hand goes to the first record that lets touches through, if the windows let them through
    // at all. The block setting is read here and not again later, so it has to be in place before
    // the records arrive.
    const auto open = std::ranges::find(records, false, &TutorialFocusData::BlockTouch);
    _tapTarget = open != records.end() && !_blockTouchThroughFocusWindows ? open->Target() : nullptr;
    // The arrow follows a different rule: it points at the first record whose element exists,
    // whether or not it can be tapped. With none, both arrows hide.
    const auto shown = std::ranges::find_if(records, [](const TutorialFocusData& record) { return record.Target(); });
    const Node* pointed = shown != records.end() ? shown->Target() : nullptr;
    _topBox->PointAt(pointed);
    _bottomBox->PointAt(pointed);
}

void TutorialMenuView::SetFocusedCharacters(const std::vector<TutorialCopyCharRenderData>& records)
{
    _focusOverlay->FocusCharacter(records);
}

void TutorialMenuView::SetSpriteAddress(const std::string& address)
{
    _centerImage->GetNode().SetActive(!address.empty());
    // Unloading comes before the empty check, so clearing the address also lets go of the old
    // sprite.
    _centerImage->UnloadSprite();
    if (address.empty())
        return;
    // The area stays invisible until the load callback fades it in, so no blank picture shows
    // while the sprite loads.
    _centerArea->SetAlpha(0);
    _centerImage->Initialize(address);
    _centerImage->LoadSprite({this, [this](const auto&) { Tweens::Fade(*_centerArea, 1, _fadeDuration); }});
}

void TutorialMenuView::SetAnimationAddress(const std::string& address)
{
    // An empty address unloads the slideshow that was there.
    _animationOverlay->LoadAnimation(address);
}

void TutorialMenuView::SetAnimationStepCount(int count)
{
    _animationOverlay->SetAnimationStepCount(count);
}

void TutorialMenuView::SetAnimationTitles(const std::vector<std::string>& titles)
{
    _animationOverlay->SetAnimationTitles(titles);
}

void TutorialMenuView::SetTapHandVisible(bool visible)
{
    // The hand is placed only on its way in. When it goes, it fades where it is, even if the
    // target has changed meanwhile.
    if (visible)
        PlaceTapHand();
    Tweens::Fade(*_tapHand, visible ? 1 : 0, visible ? _tapHandFadeInDuration : _tapHandFadeOutDuration);
}

void TutorialMenuView::PlaceTapHand()
{
    // Without a tap target the hand goes to its resting node.
    const Node& target = _tapTarget ? *_tapTarget : *_tapHandRest;
    const Vec2 point = target.WorldRect().Center();
    _tapHand->GetNode().SetWorldPosition(point);
    // Near the lower edge it comes from above.
    constexpr float RoomNeeded = 200;
    // A point at a screen height of 150 is below the 200 needed and turns the hand by 180 degrees;
    // at 200 or more it stays upright.
    _tapHand->GetNode().SetRotation(Screen::FromWorld(point).y < RoomNeeded ? 180 : 0);
}

void TutorialMenuView::OnSlideshowTapped()
{
    // The current step moves when the animator reports a slide, not when one is asked for, so a
    // quick second tap asks for the same slide again. With 4 slides, taps at steps 0 to 2 move on,
    // and at step 3 or later the tap is passed on as the one that continues the tutorial.
    if (_animationOverlay->CanContinue())
        _animationOverlay->SetAnimationStep(_animationOverlay->CurrentAnimationStep() + 1);
    else
        OnTapToContinueTriggered();
}

void TutorialMenuView::OnRepeatClicked()
{
    // Ignored while there are slides left to show.
    if (_animationOverlay->CanContinue())
        return;
    _animationOverlay->SetAnimationStep(0);
    // The end of the slideshow schedules the tap hand, which must not stay over the slides as they
    // play again.
    _step->HideTapHand();
}

} // namespace Quorvel::Game
