#pragma once

#include "host/base/Delegate.h"
#include "host/base/Geometry.h"

namespace Quorvel::Host {
class Node;
class Sprite;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// A detail card that grows out of a list cell and shrinks back onto it. A radius has four corners.
class IExpandableCell
{
public:
    virtual void LoadSprite() = 0;
    virtual void ExpandInstant() = 0;
    /// Lies exactly over the source and looks like it. The thumbnail may be null.
    virtual void OverlayOnCell(Node& sourceThumbnailRect, const std::shared_ptr<Sprite>& sourceThumbnail,
                               Vec4 radius) = 0;
    virtual void Expand(Action<> onComplete) = 0;
    virtual void Collapse(Node& collapseAnchor, Action<> onComplete, Vec4 radius) = 0;

protected:
    ~IExpandableCell() = default;
};

/// A list cell that a card can grow from.
class IOverlayableCell
{
public:
    virtual Node& OverlayableRect() const = 0;
    virtual Vec4 OverlayableRadius() const = 0;

protected:
    ~IOverlayableCell() = default;
};

/// One that also lends the card its picture.
class IThumbnailCell : public IOverlayableCell
{
public:
    virtual std::shared_ptr<Sprite> Thumbnail() const = 0;

protected:
    ~IThumbnailCell() = default;
};

} // namespace Quorvel::Game
