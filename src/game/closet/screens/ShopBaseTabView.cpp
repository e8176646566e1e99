/*
 * Slides a tab in and out by moving its anchors across its parent, and switches its canvas on and
 * off around the movement. Initialize has to come first, as it stores the parent view and parks an
 * animated tab off to the right. Open undoes a closing that is under way, while Close hides the
 * canvas at the end of the slide, or at once if the tab is not animated.
 */
#include "game/closet/screens/ShopBaseTabView.h"

#include "game/closet/screens/ShopMenuView.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/TweenUtility.h"

namespace Quorvel::Game {

namespace {
// Twice the default slide duration of 0.25, so with that default the covering tab has arrived
// before this one vanishes.
constexpr float HideDelay = 0.5f;
}

void ShopBaseTabView::Describe(Type<ShopBaseTabView>& type)
{
    type.Base<QuorBehaviour>()
        .Field("titleLabel", &ShopBaseTabView::_titleLabel)
        .Field("canvas", &ShopBaseTabView::_canvas)
        .Field("isAnimated", &ShopBaseTabView::_isAnimated)
        .Field("duration", &ShopBaseTabView::_duration)
        .Field("closeEasing", &ShopBaseTabView::_closeEasing)
        .Field("openEasing", &ShopBaseTabView::_openEasing);
}

void ShopBaseTabView::Initialize(ShopMenuView& parentView)
{
    _parentView = &parentView;
    if (!_isAnimated)
        return;
    Node& node = GetNode();
    // Anchors from 1 to 2 with zero side offsets make the tab as wide as its parent and put it
    // just past the right edge.
    node.SetAnchorMin({1, node.AnchorMin().y});
    node.SetAnchorMax({2, node.AnchorMax().y});
    node.SetOffsets({0, node.OffsetMin().y}, {0, node.OffsetMax().y});
    Hide();
}

void ShopBaseTabView::Open()
{
    GetNode().SetActive(true);
    // Without this, a Hide still waiting from HideDelayed would switch the canvas off again after
    // the tab has opened.
    StopClosing();
    _canvas->SetEnabled(true);
    if (_isAnimated)
        SlideTo(0, _openEasing);
}

void ShopBaseTabView::Close()
{
    if (_isAnimated)
        SlideTo(1, _closeEasing).OnComplete({this, &ShopBaseTabView::Hide});
    else
        Hide();
}

void ShopBaseTabView::HideDelayed()
{
    Invoke({this, &ShopBaseTabView::Hide}, HideDelay);
}

bool ShopBaseTabView::IsShown() const
{
    return _canvas->Enabled();
}

void ShopBaseTabView::SetTitle(const std::string& title)
{
    _titleLabel->SetText(title);
}

const LocalizationManager& ShopBaseTabView::Localization() const
{
    // Needs the parent view, so it must not be called before Initialize.
    return *_parentView->GetLocalizationManager();
}

void ShopBaseTabView::Hide()
{
    _canvas->SetEnabled(false);
}

void ShopBaseTabView::StopClosing()
{
    CancelInvoke({this, &ShopBaseTabView::Hide});
    Tweens::Kill(GetNode());
}

// Moves the left anchor to the given value and the right one to a point one parent width further:
// 0 gives 0 to 1, in view, and 1 gives 1 to 2, out of view. Both tweens last equally long, so the
// returned one can stand for the pair when Close waits for the end.
Tween ShopBaseTabView::SlideTo(float left, Ease ease)
{
    Node& node = GetNode();
    TweenUtility::DOAnchorMinAndKeepOffset(node, {left, node.AnchorMin().y}, _duration).SetEase(ease);
    return TweenUtility::DOAnchorMaxAndKeepOffset(node, {left + 1, node.AnchorMax().y}, _duration).SetEase(ease);
}

} // namespace Quorvel::Game
