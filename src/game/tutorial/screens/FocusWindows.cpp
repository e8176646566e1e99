/*
 * Lays the windows of the tutorial's dark layer over elements of the game: holes around an
 * element, and copies of pictures, texts and character renders. Each Focus takes a record, copies
 * the look it needs and has Cover match the target's node and store whether touches are blocked.
 * The touch filter later reads that flag. Each Unfocus moves the window to the hide position. A
 * hole can also follow a moving target, and its highlight rings are then moved along with it.
 */
#include "game/tutorial/screens/FocusWindows.h"

#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/scene/Engine.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

constexpr std::string_view IS_SHOWN = "IsShown";

} // namespace

void BaseFocusWindow::Describe(Type<BaseFocusWindow>& type)
{
    type.Base<QuorBehaviour>();
}

void BaseFocusWindow::Cover(const Node& target, bool blocksTouch)
{
    _blocksTouch = blocksTouch;
    SceneObjectUtility::CopyPropertiesFrom(GetNode(), target);
}

void FocusWindowHighlight::Describe(Type<FocusWindowHighlight>& type)
{
    type.Base<QuorBehaviour>()
        .Field("animator", &FocusWindowHighlight::_animator)
        .Field("rings", &FocusWindowHighlight::_rings);
}

void FocusWindowHighlight::Show()
{
    _animator->SetBool(IS_SHOWN, true);
}

void FocusWindowHighlight::Hide()
{
    _animator->SetBool(IS_SHOWN, false);
}

// The radius is a copy that grows from ring to ring: a corner of 12 gives 12, 20 and 28 for three
// rings, in the order of the list.
void FocusWindowHighlight::SetRadius(Vec4 radius)
{
    constexpr float RingSpacing = 8;
    for (const Handle<RoundedImage>& ring : _rings) {
        ring->SetRadius(radius);
        radius += RingSpacing;
    }
}

void FocusWindow::Describe(Type<FocusWindow>& type)
{
    type.Base<BaseFocusWindow>().Field("hole", &FocusWindow::_hole).Field("highlight", &FocusWindow::_highlight);
}

void FocusWindow::Focus(const TutorialFocusData& record)
{
    // An invalid record leaves the window as it was, including any target that it is following.
    if (!record.IsValid())
        return;
    // A routine or tween left from the previous target would pull the window away from the new
    // one.
    StopFollowing();
    _hole->SetRadius(record.Radius());
    // Comes before the routine starts, because the routine takes its offset from the window's
    // final place, with the size and position overrides included.
    CopyRTFrom(record);
    if (record.FollowTarget)
        _following = Routines::Start(this, CheckIfTargetMoved(record.Target(), record.FollowTargetFrequency));

    if (record.NoHighlight)
        return _highlight->Hide();
    _highlight->SetRadius(record.Radius());
    // Copies from this window, so it has to follow CopyRTFrom.
    PlaceHighlight();
    _highlight->Show();
}

void FocusWindow::CopyRTFrom(const TutorialFocusData& record)
{
    Cover(*record.Target(), record.BlockTouch);
    Node& window = GetNode();
    const Vec2 before = window.Size();
    // An override of zero or less keeps the target's size on that axis: an override of (160, 0) on
    // a 100 by 50 target gives 160 by 50.
    const Vec2 after{record.SizeOverride.x > 0 ? record.SizeOverride.x : before.x,
                     record.SizeOverride.y > 0 ? record.SizeOverride.y : before.y};
    window.SetSize(after);
    // It grows to the right and downwards.
    const Vec2 growth = (after - before) * window.Pivot() * Vec2{1, -1};
    window.SetAnchoredPosition(window.AnchoredPosition() + growth + record.PositionOffset);
}

Routine FocusWindow::CheckIfTargetMoved(Handle<Node> target, float interval)
{
    constexpr float Tolerance = 0.1f;
    constexpr float MoveDuration = 0.25f;

    // The distance at the start is kept for as long as the window follows, so a record's position
    // offset is not lost when the target moves.
    const Vec2 offset = GetNode().WorldPosition() - target->WorldPosition();
    // The handle turns empty when the target is gone, which ends the routine.
    while (target) {
        const Vec2 place = target->WorldPosition() + offset;
        // Ignores tiny differences, so that rounding does not start a new move.
        const bool hasMoved = glm::distance(place, GetNode().WorldPosition()) > Tolerance;
        // With a positive interval the window glides to the new place and looks again after the
        // wait. With an interval of zero it skips this branch, jumps to the target and checks on
        // each frame.
        if (hasMoved && interval > 0) {
            // The rings are placed on each update of the tween; otherwise they would stay behind
            // until the next placement.
            _move = Tweens::Move(GetNode(), place, MoveDuration).OnUpdate({this, &FocusWindow::PlaceHighlight});
            co_await WaitForSeconds{interval};
            continue;
        }
        if (hasMoved) {
            GetNode().SetWorldPosition(place);
            PlaceHighlight();
        }
        co_await NextFrame{};
    }
}

void FocusWindow::StopFollowing()
{
    _following.Stop();
    // The tween runs apart from the routine, so stopping the routine alone would let a started
    // move go on.
    _move.Kill();
}

void FocusWindow::PlaceHighlight()
{
    SceneObjectUtility::CopyPropertiesFrom(_highlight->GetNode(), GetNode());
}

void FocusWindow::Unfocus(Vec2 hidePosition)
{
    BaseFocusWindow::Unfocus(hidePosition);
    // Without this, the routine or the tween could bring the parked window back.
    StopFollowing();
    _highlight->GetNode().SetWorldPosition(hidePosition);
    _highlight->Hide();
}

void FocusImageWindow::Describe(Type<FocusImageWindow>& type)
{
    type.Base<BaseFocusWindow>()
        .Field("image", &FocusImageWindow::_image)
        .Field("textureImage", &FocusImageWindow::_textureImage)
        .Field("label", &FocusImageWindow::_label)
        .Field("roundedImage", &FocusImageWindow::_roundedImage);
}

void FocusImageWindow::Focus(const TutorialFocusImageData& record)
{
    // The source may be one of several graphic types, so the casts choose the part that can copy
    // it. One part is enabled and the others are switched off, which clears away what an earlier
    // record showed.
    const Graphic* source = record.Target();
    if (!source)
        return;
    if (const auto* label = dynamic_cast<const Label*>(source)) {
        _label->CopyLookFrom(*label);
        ShowOnly(_label);
    } else if (const auto* rounded = dynamic_cast<const RoundedImage*>(source)) {
        _roundedImage->CopyLookFrom(*rounded);
        ShowOnly(_roundedImage);
    } else if (const auto* image = dynamic_cast<const Image*>(source)) {
        _image->CopyLookFrom(*image);
        ShowOnly(_image);
    } else if (const auto* rendered = dynamic_cast<const TextureImage*>(source)) {
        _textureImage->SetTexture(rendered->GetTexture());
        _textureImage->SetFit(rendered->Fit());
        ShowOnly(_textureImage);
    }
    Cover(source->GetNode(), record.BlockTouch);
}

void FocusImageWindow::Unfocus(Vec2 hidePosition)
{
    BaseFocusWindow::Unfocus(hidePosition);
    // No part equals null, so this switches all four off.
    ShowOnly(nullptr);
    _textureImage->SetTexture(nullptr);
    _label->SetText({});
    _image->SetSprite(nullptr);
}

void FocusImageWindow::ShowOnly(const Graphic* part)
{
    for (Graphic* each : std::initializer_list<Graphic*>{_image, _textureImage, _label, _roundedImage})
        each->SetEnabled(each == part);
}

void FocusCharacterRender::Describe(Type<FocusCharacterRender>& type)
{
    type.Base<BaseFocusWindow>().Field("render", &FocusCharacterRender::_render);
}

void FocusCharacterRender::Focus(const TutorialCopyCharRenderData& record)
{
    const TextureImage* source = record.Target();
    if (!source)
        return;
    _render->SetTexture(source->GetTexture());
    _render->SetFit(source->Fit());
    _render->SetEnabled(true);
    // This record states what is allowed, while Cover expects what is blocked, hence the negation.
    Cover(source->GetNode(), !record.AllowTouch);
}

void FocusCharacterRender::Unfocus(Vec2 hidePosition)
{
    BaseFocusWindow::Unfocus(hidePosition);
    _render->SetEnabled(false);
    _render->SetTexture(nullptr);
}

void FocusWindowSelectiveRaycast::Describe(Type<FocusWindowSelectiveRaycast>& type)
{
    type.Base<QuorBehaviour>().Field("windows", &FocusWindowSelectiveRaycast::_windows);
}

// True means that the dark layer takes the touch, and false lets it through to the game below.
bool FocusWindowSelectiveRaycast::IsTouchPointValid(Vec2 screenPoint) const
{
    const auto isShown = [](const auto& window) { return window->IsActiveAndEnabled(); };
    if (!IsActiveAndEnabled() || std::ranges::none_of(_windows, isShown))
        return true;
    for (const Handle<BaseFocusWindow>& window : _windows)
        if (window->GetNode().ContainsWorldPoint(Screen::ToWorld(screenPoint)))
            return window->BlocksTouch();
    // Outside the windows the dark layer keeps the touch.
    return true;
}

} // namespace Quorvel::Game
