#pragma once

#include "host/motion/Tween.h"
#include "host/ui/Image.h"
#include "ui/widgets/progress/BaseProgressBar.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

/// A bar drawn by an image's fill, which glides to each new value from what it shows.
class ImageProgressBar final : public BaseProgressBar
{
public:
    static void Describe(Type<ImageProgressBar>& type);

    FillMethod GetFillMethod() const;
    std::string MainLabel() const;
    void SetMainLabel(std::string text);
    std::string SubLabel() const;
    void SetSubLabel(std::string text);

private:
    void OnCreate() override;
    void UpdateGraphic() override;

    Handle<Image> _progressFill;
    Handle<Label> _mainLabel;
    Handle<Label> _subLabel;
};

/// A bar of segments that fill one after another, from the bottom, with a marker that rides on the filling edge.
/// Setting its progress shows nothing; only AnimateUpdate and Reset do.
class SegmentedImageProgressBar final : public BaseProgressBar
{
public:
    static void Describe(Type<SegmentedImageProgressBar>& type);

    FillMethod GetFillMethod() const;
    /// A lower score is stored, but the segments keep their fill. Empty without segments.
    Tween AnimateUpdate(float score, float duration);
    void Reset();

    /// From 0 to 1 within the current segment.
    void SetTopIndicatorPosition(float normalizedPositionY);
    Tween AnimateTopIndicatorPosition(float normalizedPositionY, float duration);

private:
    void OnCreate() override;
    void UpdateGraphic() override {}
    int SegmentAt(float progress) const;
    Vec2 IndicatorPosition(float normalizedPositionY) const;

    std::vector<Handle<Image>> _progressFillSegments;
    bool _forceSameDuration = false;
    Handle<Node> _topIndicator;
};

} // namespace Quorvel::Game
