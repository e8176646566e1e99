#pragma once

#include "core/model/QuorBehaviour.h"
#include "game/tutorial/steps/TutorialUIElementData.h"
#include "host/base/Routine.h"
#include "host/motion/Tween.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {
class Animator;
class Image;
class Label;
class RoundedImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// A place on the tutorial's dark layer that lies over an element of the game. Unused, it is parked off the screen.
class BaseFocusWindow : public QuorBehaviour
{
public:
    static void Describe(Type<BaseFocusWindow>& type);

    bool BlocksTouch() const { return _blocksTouch; }
    virtual void Unfocus(Vec2 hidePosition) { GetNode().SetWorldPosition(hidePosition); }

protected:
    void Cover(const Node& target, bool blocksTouch);

private:
    bool _blocksTouch = false;
};

/// The rings around a window. Its animator has the flag "IsShown".
class FocusWindowHighlight final : public QuorBehaviour
{
public:
    static void Describe(Type<FocusWindowHighlight>& type);

    void Show();
    void Hide();
    /// Of the innermost ring.
    void SetRadius(Vec4 radius);

private:
    Handle<Animator> _animator;
    std::vector<Handle<RoundedImage>> _rings;
};

/// A hole in the dark layer.
class FocusWindow final : public BaseFocusWindow
{
public:
    static void Describe(Type<FocusWindow>& type);

    void Focus(const TutorialFocusData& record);
    void Unfocus(Vec2 hidePosition) override;

private:
    void CopyRTFrom(const TutorialFocusData& record);
    Routine CheckIfTargetMoved(Handle<Node> target, float interval);
    void StopFollowing();
    void PlaceHighlight();

    Handle<RoundedImage> _hole;
    Handle<FocusWindowHighlight> _highlight;
    RoutineHandle _following;
    Tween _move;
};

/// A copy of a picture or a text, above the dark layer.
class FocusImageWindow final : public BaseFocusWindow
{
public:
    static void Describe(Type<FocusImageWindow>& type);

    void Focus(const TutorialFocusImageData& record);
    void Unfocus(Vec2 hidePosition) override;

private:
    void ShowOnly(const Graphic* part);

    Handle<Image> _image;
    Handle<TextureImage> _textureImage;
    Handle<Label> _label;
    Handle<RoundedImage> _roundedImage;
};

/// A copy of a rendered character, above the dark layer.
class FocusCharacterRender final : public BaseFocusWindow
{
public:
    static void Describe(Type<FocusCharacterRender>& type);

    void Focus(const TutorialCopyCharRenderData& record);
    void Unfocus(Vec2 hidePosition) override;

private:
    Handle<TextureImage> _render;
};

/// Lets touches through the dark layer's windows; the first one under the finger decides. Disabled, it lets none pass.
class FocusWindowSelectiveRaycast final : public QuorBehaviour, public ITouchFilter
{
public:
    static void Describe(Type<FocusWindowSelectiveRaycast>& type);

    bool IsTouchPointValid(Vec2 screenPoint) const override;

private:
    std::vector<Handle<BaseFocusWindow>> _windows;
};

} // namespace Quorvel::Game
