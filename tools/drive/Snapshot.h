#pragma once

#include "host/base/Geometry.h"
#include "host/ui/Renderer.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvel::Drive {

using namespace Host;

class Command;

/// What a script points at: a text, a node or a point.
struct Target
{
    enum class Kind
    {
        Text,
        Node,
        Point
    };

    static Target Take(Command& command);

    Kind What = Kind::Point;
    /// The text, or the node's path.
    std::string Pattern;
    /// Which of several matching nodes, from 1 in reading order; 0 is any.
    int Ordinal = 0;
    Vec2 Point{0, 0};
};

/// Scripts count from the top left and the host from the bottom left. It converts either way.
Vec2 FlipY(Vec2 point);
Rect OnScreen(const Node& node);
Vec2 TakePoint(Command& command);

/// What a player could see and touch in one frame. Good until the next.
class Snapshot
{
public:
    struct Sighting
    {
        Node* Item = nullptr;
        Rect Visible;
        std::string Text;
    };

    struct TouchPoint
    {
        Vec2 Point;
        Node* Hit = nullptr;
    };

    /// In reading order.
    std::vector<Sighting> Find(const Target& target) const;
    /// Where a finger would reach the target, if anywhere.
    std::optional<Vec2> TapPoint(const Target& target) const;
    /// A point on each control, list and other thing that would answer a finger.
    std::vector<TouchPoint> TouchPoints() const;

    std::string WhyNotShown(const Target& target) const;
    std::string WhyNotTouchable(const Target& target) const;
    void Print(std::ostream& out) const;

    /// Every active node that the target names, on the screen or not.
    static std::vector<Node*> Candidates(const Target& target);

private:
    std::optional<Vec2> TapPoint(const Sighting& sighting) const;
    bool Reaches(const Sighting& sighting, Node* hit) const;
    std::optional<Rect> VisiblePart(const Node& node) const;
    static std::optional<Rect> VisibleIn(const std::vector<Renderer::PlacedGraphic>& graphics, const Node& node);
    std::ptrdiff_t DrawOrder(const Node& node) const;

    /// Flattened when first asked for, in the same frame.
    const std::vector<Renderer::PlacedGraphic>& Placed() const;

    mutable std::optional<std::vector<Renderer::PlacedGraphic>> _graphics;
};

} // namespace Quorvel::Drive
