/*
 * Animates a panel between the place of a list cell and the full area of its parent. A pose holds
 * the anchors, the lower edge of the cover, the shade and the corner radius; Place applies a pose
 * at once and Move tweens to it. For an animated opening, OverlayOnCell sets the starting pose and
 * Expand leaves it, while ExpandInstant jumps to the end. Collapse moves to the pose of an anchor
 * node and then puts the panel away. One stored animation is shared by both directions, so
 * starting either kills the other.
 */
#include "ui/widgets/panels/ExpandingPanel.h"

#include "content/assets/AsyncSprite.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "ui/widgets/motion/TweenUtility.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

// The least time, in seconds, that a delay has to leave for the move.
constexpr float ShortestMove = 0.1f;
// Alpha of the shade while the panel lies on its cell. It rises to 1 when expanded and falls to
// ClosedShade on the way back.
constexpr float OpeningShade = 0.4f;
constexpr float ClosedShade = 0.3f;

// With a transition of 0.5, a delay of 0.6 is cut to 0.4, which leaves 0.1 for the move. With a
// transition of 0.05 the limit would be -0.05, so the delay becomes 0.
float ClampedDelay(float delay, float transitionDuration)
{
    return std::max(std::min(delay, transitionDuration - ShortestMove), 0.0f);
}

} // namespace

void ExpandingPanel::ExpandAnimationOptions::Describe(Type<ExpandAnimationOptions>& type)
{
    using Options = ExpandAnimationOptions;
    type.Field("transitionDuration", &Options::TransitionDuration)
        .Field("delay", &Options::ExpandTransitionDelay)
        .Field("easing", &Options::ExpandTransitionEasing)
        .Field("thumbnailFadeDuration", &Options::ThumbnailFadeDuration)
        .Field("thumbnailCGMod", &Options::ThumbnailCGMod)
        .Field("fullscreenOffset", &Options::ExpandFullscreenOffset)
        .Field("thumbnailAnchorMinY", &Options::ThumbnailAnchorMinY)
        .Field("fadeInStartOffset", &Options::FadeInStartOffset)
        .Field("headerFadeInDuration", &Options::HeaderFadeInDuration)
        .Field("detailsFadeInDuration", &Options::DetailsFadeInDuration);
}

void ExpandingPanel::CollapseAnimationOptions::Describe(Type<CollapseAnimationOptions>& type)
{
    using Options = CollapseAnimationOptions;
    type.Field("transitionDuration", &Options::TransitionDuration)
        .Field("delay", &Options::CollapseTransitionDelay)
        .Field("easing", &Options::CollapseTransitionEasing)
        .Field("thumbnailFadeDuration", &Options::ThumbnailFadeDuration)
        .Field("thumbnailCGMod", &Options::ThumbnailCGMod)
        .Field("headerFadeOutDelay", &Options::HeaderFadeOutDelay)
        .Field("headerFadeOutDuration", &Options::HeaderFadeOutDuration)
        .Field("detailsFadeOutDuration", &Options::DetailsFadeOutDuration);
}

void ExpandingPanel::Describe(Type<ExpandingPanel>& type)
{
    type.Base<BaseCellProviderMenuCell>()
        .Field("providerName", &ExpandingPanel::_name)
        .Field("rootMask", &ExpandingPanel::_rootMask)
        .Field("rootCG", &ExpandingPanel::_rootCG)
        .Field("headerCG", &ExpandingPanel::_headerCG)
        .Field("detailsCG", &ExpandingPanel::_detailsCG)
        .Field("thumbnailCG", &ExpandingPanel::_thumbnailCG)
        .Field("thumbnailShadeCG", &ExpandingPanel::_thumbnailShadeCG)
        .Field("thumbnail", &ExpandingPanel::_thumbnail)
        .Field("expandOptions", &ExpandingPanel::_expand)
        .Field("collapseOptions", &ExpandingPanel::_collapse);
}

void ExpandingPanel::LoadSprite()
{
    _thumbnail->FadeTo(CoverAddress());
}

void ExpandingPanel::OverlayOnCell(Node& cell, const std::shared_ptr<Sprite>& cellSprite, Vec4 radius)
{
    // The panel takes over the cell's rectangle, which is then expressed in anchors alone, because
    // the move tweens anchors and holds the offsets at zero.
    SceneObjectUtility::CopyPropertiesFrom(GetNode(), cell);
    SceneObjectUtility::SetAnchorsToBounds(GetNode());
    // A radius of zero in all corners means that the cell names none, and the mask keeps the one
    // it has.
    Place({GetNode().AnchorMin(), GetNode().AnchorMax(), 0, OpeningShade,
           radius == Vec4(0) ? _rootMask->Radius() : radius});

    _thumbnail->UnloadSprite();
    // A cell that still shows the default picture has nothing to lend, so the panel loads its own
    // cover.
    if (SpriteUtility::IsDefault(cellSprite))
        return LoadSprite();
    _thumbnail->GetImage()->SetSprite(cellSprite);
    _thumbnail->GetImage()->SetColor(Color::White());
}

// Reaches the same end state as Expand without a tween, and runs the late setup before it returns.
void ExpandingPanel::ExpandInstant()
{
    BeginOpening();
    Place(ExpandedPose());
    _rootCG->SetAlpha(1);
    _thumbnailCG->SetAlpha(1);
    SetContentAlpha(1);
    SetContentTouchable(true);
    LateSetup()();
}

void ExpandingPanel::Expand(Action<> onComplete)
{
    // Content is hidden and deaf to touches from here until the fade has ended.
    BeginOpening();
    _rootCG->SetAlpha(0);
    _thumbnailCG->SetAlpha(0);

    // The delay is taken out of the transition, not added: a transition of 0.5 with a delay of 0.1
    // moves for 0.4 and still ends at 0.5.
    const float delay = ClampedDelay(_expand.ExpandTransitionDelay, _expand.TransitionDuration);
    const float duration = _expand.TransitionDuration - delay;
    const Action<> takeTouches{this, [this] { SetContentTouchable(true); }};
    const Sequence sequence;
    _animation = sequence.SetTarget(*this);
    sequence.Insert(0, Tweens::Fade(*_rootCG, 1, _expand.ThumbnailFadeDuration))
        .Insert(0, Tweens::Fade(*_thumbnailCG, 1, _expand.ThumbnailFadeDuration * _expand.ThumbnailCGMod))
        .Insert(delay, Move(ExpandedPose(), duration, _expand.ExpandTransitionEasing));
    // Late setup waits until the move is over, and the content fades in only after it, so
    // half-built content is not seen. Completion is reported before that fade. Without late setup
    // the fade may overlap the move: with no delay, a move of 0.5 and an offset of 0.2 start it at
    // 0.3, and completion comes last.
    if (const Action<> lateSetup = LateSetup())
        sequence.AppendCallback(lateSetup)
            .AppendCallback(onComplete)
            .Append(FadeInContent())
            .AppendCallback(takeTouches);
    else
        sequence.Insert(std::max(duration - _expand.FadeInStartOffset, 0.0f), FadeInContent())
            .AppendCallback(takeTouches)
            .AppendCallback(onComplete);
}

void ExpandingPanel::Collapse(Node& collapseAnchor, Action<> onComplete, Vec4 radius)
{
    _animation.Kill();
    // Touches stop at once, before anything has visibly moved.
    SetContentTouchable(false);
    const float duration =
        _collapse.TransitionDuration - ClampedDelay(_collapse.CollapseTransitionDelay, _collapse.TransitionDuration);
    // The anchor node must have its rectangle in its anchors, since its offsets are not read.
    const Pose closed{collapseAnchor.AnchorMin(), collapseAnchor.AnchorMax(), 0, ClosedShade, radius};
    // Runs before the completion callback, so whoever listens finds the panel inactive and its
    // picture unloaded.
    const auto putAway = [this] {
        GetNode().SetActive(false);
        _thumbnail->UnloadSprite();
        Unload();
    };
    _animation = Sequence()
                     .Append(Move(closed, duration, _collapse.CollapseTransitionEasing))
                     .Append(Tweens::Fade(*_rootCG, 0, _collapse.ThumbnailFadeDuration))
                     .Join(Tweens::Fade(*_thumbnailCG, 0, _collapse.ThumbnailFadeDuration * _collapse.ThumbnailCGMod))
                     .Insert(0, Tweens::Fade(*_detailsCG, 0, _collapse.DetailsFadeOutDuration))
                     .Insert(_collapse.HeaderFadeOutDelay, Tweens::Fade(*_headerCG, 0, _collapse.HeaderFadeOutDuration))
                     .AppendCallback({this, putAway})
                     .AppendCallback(std::move(onComplete))
                     .SetTarget(*this);
}

void ExpandingPanel::BeginOpening()
{
    // A collapse still under way would otherwise reach its last step and switch the reopened panel
    // off.
    _animation.Kill();
    GetNode().SetActive(true);
    SetContentAlpha(0);
    SetContentTouchable(false);
}

ExpandingPanel::Pose ExpandingPanel::ExpandedPose() const
{
    // Turns the overhang into a fraction of the parent: 20 on a width of 1000 is 0.02, so the
    // anchors run from -0.02 to 1.02. The lower limit of 1 avoids a division by zero while the
    // parent has no size.
    const Vec2 overhang = _expand.ExpandFullscreenOffset / glm::max(GetNode().Parent()->Size(), 1.0f);
    return {-overhang, 1.0f + overhang, _expand.ThumbnailAnchorMinY, 1, Vec4(0)};
}

// Sets the same properties that Move tweens; a new member of Pose has to be handled in both.
void ExpandingPanel::Place(const Pose& pose)
{
    GetNode().SetPlacement({pose.AnchorMin, pose.AnchorMax});
    // The cover and its shade share one rectangle, full width and up to the top edge. Only the
    // bottom varies, which is why Move leaves their upper anchors alone.
    for (const CanvasGroup* part : {_thumbnailCG.Get(), _thumbnailShadeCG.Get()})
        part->GetNode().SetPlacement({{0, pose.CoverBottom}, {1, 1}});
    _thumbnailShadeCG->SetAlpha(pose.Shade);
    _rootMask->SetRadius(pose.Radius);
}

Tween ExpandingPanel::Move(const Pose& pose, float duration, Ease ease)
{
    using namespace TweenUtility;
    const Sequence move;
    // The parts all start at 0 with the same duration and ease, so the edges, cover, shade and
    // corners stay in step.
    for (const Tween& part : {
             DOAnchorMinAndResetOffset(GetNode(), pose.AnchorMin, duration),
             DOAnchorMaxAndResetOffset(GetNode(), pose.AnchorMax, duration),
             DOAnchorMinAndResetOffset(_thumbnailCG->GetNode(), {0, pose.CoverBottom}, duration),
             DOAnchorMinAndResetOffset(_thumbnailShadeCG->GetNode(), {0, pose.CoverBottom}, duration),
             Tweens::Fade(*_thumbnailShadeCG, pose.Shade, duration),
             DORadius(*_rootMask, pose.Radius, duration),
         })
        move.Insert(0, part.SetEase(ease));
    return move;
}

Tween ExpandingPanel::FadeInContent()
{
    // Both fades start together, and the longer one sets the length.
    return Sequence()
        .Append(Tweens::Fade(*_headerCG, 1, _expand.HeaderFadeInDuration))
        .Join(Tweens::Fade(*_detailsCG, 1, _expand.DetailsFadeInDuration));
}

void ExpandingPanel::SetContentAlpha(float alpha)
{
    _headerCG->SetAlpha(alpha);
    _detailsCG->SetAlpha(alpha);
}

// Kept apart from the alpha, because touches return only after the fade.
void ExpandingPanel::SetContentTouchable(bool touchable)
{
    _headerCG->SetBlocksTouches(touchable);
    _detailsCG->SetBlocksTouches(touchable);
}

} // namespace Quorvel::Game
