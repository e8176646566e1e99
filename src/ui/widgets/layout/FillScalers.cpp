/*
 * Scales nodes to their parent, and repeats the work when a size it depends on has changed. Both
 * scalers remember the sizes they last worked from, compare them in OnUpdate and call ForceResize
 * on a difference. ImageFillScaler takes its content size from the sprite each time, while
 * RectFillScaler keeps a measurement of its node and can limit the resulting scale.
 */
#include "ui/widgets/layout/FillScalers.h"

#include "host/base/Type.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {
namespace {

float ScaleFor(FillType fillType, Vec2 size, Vec2 available)
{
    // A side of zero counts as a ratio of 1, which avoids a division by zero. Content of 100 by
    // 200 in a space of 300 by 400 has the ratios 3 and 2: Fill takes 3 and overflows in height,
    // Fit takes 2 and leaves room at the sides.
    const float across = size.x == 0 ? 1 : available.x / size.x;
    const float down = size.y == 0 ? 1 : available.y / size.y;
    return fillType == FillType::Fill ? std::max(across, down) : std::min(across, down);
}

} // namespace

void ImageFillScaler::Describe(Type<ImageFillScaler>& type)
{
    type.Base<Component>();
}

void ImageFillScaler::ForceResize()
{
    Node& node = GetNode();
    _image = GetComponent<Image>();
    if (!_image || !_image->GetSprite() || !node.Parent()) {
        node.SetLocalScale({1, 1});
        // A sprite with a real size differs from zero, so OnUpdate resizes once both a sprite and
        // a parent are there.
        _previousSpriteSize = {0, 0};
        return;
    }
    _previousParentSize = node.Parent()->Size();
    _previousSpriteSize = _image->GetSprite()->Size();
    node.SetSize(_previousSpriteSize);
    node.SetLocalScale(Vec2{ScaleFor(FillType::Fill, _previousSpriteSize, _previousParentSize)});
}

void ImageFillScaler::OnUpdate()
{
    const Node* parent = GetNode().Parent();
    if (parent && _image && _image->GetSprite() &&
        (parent->Size() != _previousParentSize || _image->GetSprite()->Size() != _previousSpriteSize))
        ForceResize();
}

void RectFillScaler::Describe(Type<RectFillScaler>& type)
{
    type.Base<Component>()
        .Field("fillType", &RectFillScaler::_fillType)
        .Field("axisPadding", &RectFillScaler::_axisPadding)
        .Field("limitMaxScale", &RectFillScaler::_limitMaxScale)
        .Field("maxScale", &RectFillScaler::_maxScale)
        .Field("limitMinScale", &RectFillScaler::_limitMinScale)
        .Field("minScale", &RectFillScaler::_minScale);
}

void RectFillScaler::ForceResize(bool forceOriginalSizeRecalculation)
{
    if (forceOriginalSizeRecalculation || !_originalRectSize) {
        ApplyScale(1);
        _originalRectSize = GetNode().Size();
    }
    if (const Node* parent = GetNode().Parent()) {
        _previousAvailable = parent->Size() - _axisPadding;
        ApplyScale(ScaleFor(_fillType, *_originalRectSize, _previousAvailable));
    }
}

void RectFillScaler::OnUpdate()
{
    // The padding is part of the comparison, so a change to it leads to a resize just as a change
    // of the parent's size does.
    if (const Node* parent = GetNode().Parent(); parent && parent->Size() - _axisPadding != _previousAvailable)
        ForceResize();
}

void RectFillScaler::ApplyScale(float scale)
{
    if (_limitMaxScale)
        scale = std::min(scale, _maxScale);
    // The minimum is applied last and wins if the limits cross: a maximum of 1 and a minimum of 2
    // turn any scale into 2.
    if (_limitMinScale)
        scale = std::max(scale, _minScale);
    GetNode().SetLocalScale(Vec2{scale});
}

} // namespace Quorvel::Game
