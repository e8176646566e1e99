/*
 * Finds what a script names on the screen, works out where a finger would reach it, and words the
 * reason when it cannot. Text and node targets go through Candidates, which walks the scene tree;
 * VisiblePart keeps those that show and Find puts them in order. TapPoint then probes the visible
 * rectangles with hit tests. The flattened list of graphics is kept from its first use, so a new
 * frame needs a new Snapshot. Inside, y goes up; points are flipped where a script's numbers are
 * read or printed.
 */
#include "drive/Snapshot.h"

#include "drive/Command.h"
#include "host/base/Numbers.h"
#include "host/scene/ComponentKinds.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Input.h"
#include "host/ui/Label.h"
#include "host/ui/Selectable.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <utility>

namespace Quorvel::Drive {

namespace {

using Graphics = std::vector<Renderer::PlacedGraphic>;

// The least product of group alpha and own alpha that counts as seen: 0.5 times 0.08 is 0.04,
// which does not.
constexpr float FaintestVisible = 0.05f;

// Runs of white space, line breaks included, become one blank. Every label's text is read so at each look for a text.
std::string OneLine(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            // A blank is only noted here and written before the next other character, so leading
            // and trailing ones vanish: "  Buy   now " becomes "Buy now".
            blank = !line.empty();
            continue;
        }
        if (std::exchange(blank, false))
            line += ' ';
        line += c;
    }
    return line;
}

// Each step of the path is some ancestor of the next, not always its parent.
bool MatchesPath(const Node& node, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (!Matches(path.substr(slash + 1), node.Name()))
        return false;
    if (slash == std::string_view::npos)
        return true;
    // For Shop/Buy and a Buy below Shop/List/Row, the remaining step Shop is tried on Row, then
    // List, then Shop, where it fits.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (MatchesPath(*above, path.substr(0, slash)))
            return true;
    return false;
}

std::string TextOn(const Node& node)
{
    const auto* label = FindComponent<Label>(node);
    return label && label->Enabled() ? OneLine(label->PlainText()) : "";
}

bool Names(const Target& target, const Node& node)
{
    if (target.What == Target::Kind::Node)
        return MatchesPath(node, target.Pattern);
    const std::string text = TextOn(node);
    // Empty texts are ruled out first, or the pattern * would match every node that has no label.
    return !text.empty() && Matches(target.Pattern, text, Case::Ignored);
}

// The name a node must have, when the target's last step gives it in full; empty when it does not.
std::string_view WholeName(const Target& target)
{
    if (target.What != Target::Kind::Node)
        return {};
    // The pattern Shop/Buy gives Buy, and Shop/Buy* gives nothing. The view points into the
    // target's pattern, so the target must outlive it.
    const std::string_view name = std::string_view(target.Pattern).substr(target.Pattern.rfind('/') + 1);
    return name.find('*') == std::string_view::npos ? name : std::string_view();
}

// Every node of the scene is asked at each look: most are passed over on their own name alone.
void Collect(Node& node, const Target& target, std::string_view name, Search search, std::vector<Node*>& found)
{
    if (search == Search::ActiveOnly && !node.ActiveSelf())
        return;
    if ((name.empty() || node.Name() == name) && Names(target, node))
        found.push_back(&node);
    for (Node* child : node.Children())
        Collect(*child, target, name, search, found);
}

void Collect(const Target& target, Search search, std::vector<Node*>& found)
{
    Collect(Engine::Root(), target, WholeName(target), search, found);
}

// The last few steps of its path, which is how a script would name it.
std::string ShortPath(const Node& node)
{
    std::string path = node.Name();
    const Node* above = node.Parent();
    // Takes at most three ancestors and leaves out the root, which has no parent: E below A/B/C/D
    // becomes #B/C/D/E.
    for (int steps = 0; steps < 3 && above && above->Parent(); ++steps, above = above->Parent())
        path = above->Name() + '/' + path;
    return '#' + path;
}

std::string Describe(const Rect& rect)
{
    // With y going up, the top edge is Max.y. On a screen 1920 high, a top edge at 1800 prints as
    // 120.
    const Vec2 corner = FlipY({rect.Min.x, rect.Max.y});
    return fmt::format("{:4} {:4} {:4}x{:<4}", RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()),
                       RoundToInt(rect.Height()));
}

bool IsSwitchedOff(const Node& node)
{
    const auto* control = node.GetComponent<Selectable>();
    return control && !control->IsInteractable();
}

// The centre first, then a grid, for what shows only in part or through a hole.
template <class Test>
std::optional<Vec2> Probe(const Graphics& graphics, const Rect& rect, Test test)
{
    // Nine points at most, x changing fastest, and the first to pass wins. The test must cope with
    // a null hit.
    for (const float y : {0.5f, 0.15f, 0.85f})
        for (const float x : {0.5f, 0.15f, 0.85f})
            if (const Vec2 point = rect.Min + rect.Size() * Vec2{x, y}; test(Renderer::HitTest(graphics, point)))
                return point;
    return std::nullopt;
}

// A bar or a star filled to nothing draws nothing, however opaque it is.
bool IsEmptied(const Graphic& graphic)
{
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->FillAmount() <= 0;
}

bool Answers(Node& node)
{
    return Input::TapReceiver(&node) || Input::DragReceiver(&node);
}

// Where a finger would land on this graphic, or on a part of the same control.
std::optional<Vec2> Exposed(const Graphics& graphics, const Renderer::PlacedGraphic& placed)
{
    Node& node = placed.Item->GetNode();
    // A hit on a child counts only when its taps go to the same control, so a button inside a
    // tappable cell is no spot for the cell.
    return Probe(graphics, placed.Visible, [&](Node* hit) {
        return hit && hit->IsWithin(node) &&
               (!Input::TapReceiver(&node) || Input::TapReceiver(hit) == Input::TapReceiver(&node));
    });
}

} // namespace

Vec2 FlipY(Vec2 point)
{
    return {point.x, Screen::Height - point.y};
}

Rect OnScreen(const Node& node)
{
    const Rect box = node.WorldRect();
    return {Screen::FromWorld(box.Min), Screen::FromWorld(box.Max)};
}

Vec2 TakePoint(Command& command)
{
    const double x = command.TakeNumber("X");
    const double y = command.TakeNumber("Y");
    if (x < 0 || y < 0 || x > Screen::Width || y > Screen::Height)
        throw std::runtime_error(fmt::format("{} {} is off the screen, which is 1080x1920", x, y));
    return FlipY(Vec2(x, y));
}

Target Target::Take(Command& command)
{
    if (command.NumberIsNext())
        return {Kind::Point, {}, 0, TakePoint(command)};
    const std::string expected = "a target: \"text\", #Node or X Y";
    const Word word = command.Take(expected);
    // The text is put in the same form as TextOn gives for labels, so extra blanks in a script do
    // not prevent a match.
    if (word.Quoted)
        return {Kind::Text, OneLine(word.Text)};
    if (!word.Text.starts_with('#'))
        throw std::runtime_error("expected " + expected + ", but found " + word.Text);

    Target target{Kind::Node, word.Text.substr(1)};
    // #Row:2 becomes the pattern Row with ordinal 2. When no number follows, as in #Row:x, strtod
    // gives 0 and the test below throws.
    if (const std::size_t colon = target.Pattern.rfind(':'); colon != std::string::npos) {
        target.Ordinal = ToInt(std::strtod(target.Pattern.c_str() + colon + 1, nullptr));
        if (target.Ordinal < 1)
            throw std::runtime_error("the number after : counts from 1");
        target.Pattern.resize(colon);
    }
    return target;
}

const Graphics& Snapshot::Placed() const
{
    // Only what hit tests or lists the screen needs all of it: seeing a node flattens that node alone.
    if (!_graphics)
        _graphics = Renderer::CollectGraphics();
    return *_graphics;
}

std::vector<Node*> Snapshot::Candidates(const Target& target)
{
    std::vector<Node*> found;
    if (target.What != Target::Kind::Point)
        Collect(target, Search::ActiveOnly, found);
    return found;
}

std::optional<Rect> Snapshot::VisiblePart(const Node& node) const
{
    // While a script waits, seeing one node takes a flattening of it alone, not of the screen.
    return _graphics ? VisibleIn(*_graphics, node) : VisibleIn(Renderer::CollectGraphics(node), node);
}

// A node shows through the graphics on it and under it.
std::optional<Rect> Snapshot::VisibleIn(const Graphics& graphics, const Node& node)
{
    std::optional<Rect> part;
    for (const Renderer::PlacedGraphic& placed : graphics) {
        const Node& owner = placed.Item->GetNode();
        // A touchable graphic counts as opaque, so a clear touch area is still seen. The group's
        // alpha applies all the same: 0.04 times 1 stays below the limit.
        const bool seen = placed.GroupAlpha * (placed.Touchable ? 1 : placed.Item->Alpha()) >= FaintestVisible &&
                          !IsEmptied(*placed.Item);
        // The node's own graphic settles the answer at once, whatever its descendants gave so far.
        // Their union is returned only when it has none that is seen.
        if (seen && &owner == &node)
            return placed.Visible;
        if (seen && owner.IsWithin(node))
            part = part ? part->Union(placed.Visible) : placed.Visible;
    }
    return part;
}

// The position of the node's first graphic in the flattened list, where a later one lies on top. A
// node with no graphic gets the list's length, as if above everything.
std::ptrdiff_t Snapshot::DrawOrder(const Node& node) const
{
    return std::ranges::find(Placed(), &node, [](const auto& placed) { return &placed.Item->GetNode(); }) -
           Placed().begin();
}

std::vector<Snapshot::Sighting> Snapshot::Find(const Target& target) const
{
    std::vector<Sighting> sightings;
    if (target.What == Target::Kind::Point)
        if (Node* hit = Input::HitTest(target.Point))
            sightings.push_back({hit, {target.Point, target.Point}, {}});
    for (Node* node : Candidates(target))
        if (const auto part = VisiblePart(*node))
            sightings.push_back({node, *part, target.What == Target::Kind::Text ? TextOn(*node) : ""});

    // Highest top edge first, then left to right. Rounding puts tops of 1700.2 and 1699.8 in one
    // row, and full ties keep the order of the tree.
    std::ranges::stable_sort(sightings, {}, [](const Sighting& sighting) {
        return std::pair(-RoundToInt(sighting.Visible.Max.y), sighting.Visible.Min.x);
    });
    if (target.Ordinal == 0)
        return sightings;
    if (target.Ordinal > std::ssize(sightings))
        return {};
    return {sightings[target.Ordinal - 1]};
}

bool Snapshot::Reaches(const Sighting& sighting, Node* hit) const
{
    Node* receiver = Input::TapReceiver(hit);
    if (!receiver || IsSwitchedOff(*receiver))
        return false;
    Node* own = Input::TapReceiver(sighting.Item);
    // An item that is itself a control must receive the tap: one that goes to a button inside it
    // does not count.
    if (own == sighting.Item)
        return receiver == own;
    // Otherwise the control may lie around the item, as a button does around its label, or inside
    // it, as in a row with a button.
    if (receiver == own || receiver->IsWithin(*sighting.Item))
        return true;
    // A caption that merely lies on top of a button.
    return !own && !sighting.Text.empty() && DrawOrder(*hit) < DrawOrder(*sighting.Item) &&
           receiver->GetComponent<Selectable>();
}

// The visible rectangle is probed first. If no point there works, each touchable graphic inside
// the item whose control would count is probed over its own rectangle, which finds buttons that
// the coarse grid steps over.
std::optional<Vec2> Snapshot::TapPoint(const Sighting& sighting) const
{
    if (const auto point = Probe(Placed(), sighting.Visible, [&](Node* hit) { return Reaches(sighting, hit); }))
        return point;
    // A cell whose only button is small and off to one side.
    for (const Renderer::PlacedGraphic& placed : Placed())
        if (Node& node = placed.Item->GetNode();
            placed.Touchable && node.IsWithin(*sighting.Item) && Reaches(sighting, &node))
            if (const auto point = Exposed(Placed(), placed))
                return point;
    return std::nullopt;
}

std::optional<Vec2> Snapshot::TapPoint(const Target& target) const
{
    if (target.What == Target::Kind::Point)
        return target.Point;
    // A match that is covered or switched off is passed over for the next in reading order, unless
    // an ordinal has left just one.
    for (const Sighting& sighting : Find(target))
        if (const auto point = TapPoint(sighting))
            return point;
    return std::nullopt;
}

std::vector<Snapshot::TouchPoint> Snapshot::TouchPoints() const
{
    std::vector<TouchPoint> points;
    // Each graphic gives its own entry, so a control made of several can appear more than once.
    // The hit is looked up again because it may be a child of the graphic's node.
    for (const Renderer::PlacedGraphic& placed : Placed())
        if (placed.Touchable && Answers(placed.Item->GetNode()))
            if (const auto point = Exposed(Placed(), placed))
                points.push_back({*point, Renderer::HitTest(Placed(), *point)});
    return points;
}

// Expects that Find gave nothing for this target. The reasons go from the nearest miss to the
// farthest: ordinal too high, active but unseen, inactive, and last a similar name.
std::string Snapshot::WhyNotShown(const Target& target) const
{
    if (target.What == Target::Kind::Point)
        return "nothing at that point catches touches";
    // Looks again without the ordinal: for #Row:3 with two rows showing, the answer is "only 2".
    if (target.Ordinal > 0)
        if (const std::size_t count = Find({target.What, target.Pattern}).size(); count > 0)
            return fmt::format("only {} of that name are on the screen", count);
    if (const std::vector<Node*> active = Candidates(target); !active.empty()) {
        const Node& node = *active.front();
        // A graphic that is in the flattened list and still was not seen must be too faint or
        // filled to nothing.
        const bool faded =
            std::ranges::any_of(Placed(), [&](const auto& placed) { return placed.Item->GetNode().IsWithin(node); });
        return fmt::format(
            "{} is active at {} but {}", ShortPath(node), OneLine(Describe(OnScreen(node))),
            faded ? "transparent, or filled to nothing"
                  : "draws nothing there: off the screen, scrolled away (see `reveal`), empty or on a disabled canvas");
    }

    std::vector<Node*> others;
    Collect(target, Search::IncludeInactive, others);
    if (!others.empty()) {
        const Node* off = others.front();
        // The walk ends before the root's parent: no active candidate was found, so this node or
        // one above it is inactive.
        while (off->ActiveSelf())
            off = off->Parent();
        return fmt::format("it exists, but {} is inactive", ShortPath(*off));
    }
    const bool isText = target.What == Target::Kind::Text;
    const std::string last = isText ? target.Pattern : target.Pattern.substr(target.Pattern.rfind('/') + 1);
    // Earlier steps are dropped and the last is widened: Shop/Buy is looked for as *Buy*, among
    // active nodes only.
    others = Candidates({target.What, '*' + last + '*'});
    if (others.empty())
        return isText ? "no label has that text" : "no node has that name";
    return isText ? fmt::format("no label has exactly that text; there is \"{}\" (* matches anything)",
                                TextOn(*others.front()))
                  : fmt::format("no node has that path; there is {}", ShortPath(*others.front()));
}

std::string Snapshot::WhyNotTouchable(const Target& target) const
{
    const std::vector<Sighting> sightings = Find(target);
    if (sightings.empty())
        return WhyNotShown(target);
    const Sighting& first = sightings.front();
    // Only the centre of the first sighting is examined, so the reason describes that spot, though
    // TapPoint tries others too.
    Node* hit = Input::HitTest(first.Visible.Center());
    const Node* receiver = Input::TapReceiver(hit);
    const std::string shown = ShortPath(*first.Item) + " shows, but ";
    if (receiver && IsSwitchedOff(*receiver) && (first.Item->IsWithin(*receiver) || receiver->IsWithin(*first.Item)))
        return shown + ShortPath(*receiver) + " is not interactable";
    if (hit && !hit->IsWithin(*first.Item) && DrawOrder(*hit) > DrawOrder(*first.Item))
        return shown + ShortPath(*hit) + " covers it";
    if (Input::TapReceiver(first.Item))
        return shown + "touches fall through it" + (hit ? " to " + ShortPath(*hit) : "") +
               ": look for a group, canvas or touch filter that is switched off";
    return shown + (hit ? "a tap there lands on " + ShortPath(*hit) + ", which is not its control"
                        : "nothing there takes taps");
}

void Snapshot::Print(std::ostream& out) const
{
    for (const Renderer::PlacedGraphic& placed : Placed()) {
        Node& node = placed.Item->GetNode();
        const std::string text = dynamic_cast<Label*>(placed.Item) ? TextOn(node) : "";
        // The label's real alpha counts here even if it is touchable, unlike in VisibleIn: a clear
        // text cannot be read.
        if (!text.empty() && placed.GroupAlpha * placed.Item->Alpha() >= FaintestVisible)
            out << fmt::format("text  {} \"{}\"  {}\n", Describe(placed.Visible), text, ShortPath(node));
        if (!placed.Touchable || !Exposed(Placed(), placed))
            continue;
        const Node* receiver = Input::TapReceiver(&node);
        // "block" marks a graphic that catches the finger but has no receiver for taps or drags.
        const char* kind = receiver ? "tap  " : Input::DragReceiver(&node) ? "drag " : "block";
        out << fmt::format("{} {} {}{}\n", kind, Describe(placed.Visible), ShortPath(node),
                           receiver && IsSwitchedOff(*receiver) ? "  (not interactable)" : "");
    }
}

} // namespace Quorvel::Drive
