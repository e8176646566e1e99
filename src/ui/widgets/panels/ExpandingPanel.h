#pragma once

#include "host/motion/Tween.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/widgets/panels/IExpandableCell.h"

namespace Quorvel::Host {
class CanvasGroup;
class Mask;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;

/// A detail panel that starts as the cover of a list cell and grows to fill its parent, the cover shrinking to a
/// header. It is inactive while closed. A new animation replaces one under way, whose callback is dropped.
class ExpandingPanel : public BaseCellProviderMenuCell, public IExpandableCell
{
public:
    /// Times are in seconds. The transition's duration includes its delay.
    struct ExpandAnimationOptions
    {
        static void Describe(Type<ExpandAnimationOptions>& type);

        float TransitionDuration = 0.2f;
        float ExpandTransitionDelay = 0.05f;
        Ease ExpandTransitionEasing = Ease::InOutBack;
        float ThumbnailFadeDuration = 0.05f;
        /// How many times longer than the panel the cover takes to fade.
        float ThumbnailCGMod = 3;
        /// How far it overhangs its parent on every side.
        float ExpandFullscreenOffset = 16;
        float ThumbnailAnchorMinY = 0.75f;
        /// How long before the move ends the content starts to show, unless it is built afterwards.
        float FadeInStartOffset = 0.2f;
        float HeaderFadeInDuration = 0.25f;
        float DetailsFadeInDuration = 0.25f;
    };

    struct CollapseAnimationOptions
    {
        static void Describe(Type<CollapseAnimationOptions>& type);

        float TransitionDuration = 1;
        /// Only shortens the move.
        float CollapseTransitionDelay = 0.25f;
        Ease CollapseTransitionEasing = Ease::InOutBack;
        float ThumbnailFadeDuration = 0.25f;
        float ThumbnailCGMod = 2;
        float HeaderFadeOutDelay = 0.25f;
        float HeaderFadeOutDuration = 0.25f;
        float DetailsFadeOutDuration = 0.25f;
    };

    static void Describe(Type<ExpandingPanel>& type);

    std::string Name() const override { return _name; }

    void LoadSprite() override;
    void ExpandInstant() override;
    void OverlayOnCell(Node& cell, const std::shared_ptr<Sprite>& cellSprite, Vec4 radius) override;
    void Expand(Action<> onComplete) override;
    void Collapse(Node& collapseAnchor, Action<> onComplete, Vec4 radius) override;

protected:
    virtual std::string CoverAddress() const = 0;
    /// For content that needs the panel's full size. It runs once the panel has that, and only then is the content
    /// faded in.
    virtual Action<> LateSetup() { return {}; }
    /// For a panel whose defaults differ from these.
    CollapseAnimationOptions& CollapseOptions() { return _collapse; }

private:
    /// Where the moving parts stand at one end of the animation.
    struct Pose
    {
        Vec2 AnchorMin;
        Vec2 AnchorMax;
        float CoverBottom;
        float Shade;
        Vec4 Radius;
    };

    Pose ExpandedPose() const;
    void Place(const Pose& pose);
    Tween Move(const Pose& pose, float duration, Ease ease);
    Tween FadeInContent();
    void SetContentAlpha(float alpha);
    void SetContentTouchable(bool touchable);
    /// Active and unanimated, catching touches but with its content hidden.
    void BeginOpening();

    std::string _name;
    Handle<Mask> _rootMask;
    Handle<CanvasGroup> _rootCG;
    Handle<CanvasGroup> _headerCG;
    Handle<CanvasGroup> _detailsCG;
    /// These two lie along the panel's top, and their lower edges move.
    Handle<CanvasGroup> _thumbnailCG;
    Handle<CanvasGroup> _thumbnailShadeCG;
    Handle<AsyncSprite> _thumbnail;
    ExpandAnimationOptions _expand;
    CollapseAnimationOptions _collapse;
    Tween _animation;
};

} // namespace Quorvel::Game
