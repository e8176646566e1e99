#pragma once

#include "host/base/Enum.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {
class Image;
}

namespace Quorvel::Game {

/// Gives the image on its node its sprite's size, and scales it to cover the parent.
class ImageFillScaler final : public Component
{
public:
    static void Describe(Type<ImageFillScaler>& type);

    void ForceResize();

private:
    void OnCreate() override { ForceResize(); }
    void OnShown() override { ForceResize(); }
    void OnUpdate() override;

    Handle<Image> _image;
    Vec2 _previousParentSize{0, 0};
    Vec2 _previousSpriteSize{0, 0};
};

enum class FillType
{
    Fill,
    Fit
};
QUORVEL_ENUM(FillType, Fill, Fit)

/// Scales its node to cover its parent, or to fit inside it, less a padding.
class RectFillScaler final : public Component
{
public:
    static void Describe(Type<RectFillScaler>& type);

    /// The node's own size is measured once, unless asked for again.
    void ForceResize(bool forceOriginalSizeRecalculation = false);

private:
    void OnCreate() override { ForceResize(); }
    void OnShown() override { ForceResize(); }
    void OnUpdate() override;
    void ApplyScale(float scale);

    FillType _fillType = FillType::Fill;
    Vec2 _axisPadding{0, 0};
    bool _limitMaxScale = false;
    float _maxScale = 1;
    bool _limitMinScale = false;
    float _minScale = 1;
    std::optional<Vec2> _originalRectSize;
    Vec2 _previousAvailable{0, 0};
};

} // namespace Quorvel::Game
