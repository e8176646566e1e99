#include "host/ui/Renderer.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/SpriteRenderer.h"
#include "host/scene/ComponentKinds.h"
#include "host/scene/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Pointer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Quorvel::Host::Renderer {

namespace {

constexpr Color Backdrop{0.133f, 0.078f, 0.169f, 1};
constexpr float Invisible = 1.0f / 512;

struct DrawnScale
{
    float Scale = 0;
    bool Drawn = false;
};

// One scale for both axes, or text and art would be resampled for the sake of half a pixel.
float ScaleOf(Vec2 size)
{
    return std::max(size.x / Screen::Width, size.y / Screen::Height);
}

// The scene flattened into the order in which it is drawn.
struct Step
{
    enum class Kind
    {
        Graphic,
        Sprite,
        BeginMask,
        EndMask
    };

    Kind What = Kind::Graphic;
    SortKey Sorting;
    // Which canvas's run of steps it belongs to; a run stays together, so that its masks pair up.
    int Run = 0;
    Component* Item = nullptr;
    Appearance Look;
    // In world units.
    Rect Window;
    bool Touchable = false;
};

// What a node takes over from those above it.
struct Inherited
{
    SortKey Sorting{SortingLayer::Interface};
    int Run = 0;
    float Alpha = 1;
    Rect Window = Screen::WorldRect();
    bool Touchable = true;
};

template <class T>
T* Exactly(Component* component)
{
    static_assert(std::is_final_v<T>);
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
}

class Flattener
{
public:
    Flattener() = default;
    // Lists into the room that an earlier list left.
    explicit Flattener(std::vector<Step> room) : _steps(std::move(room)) { _steps.clear(); }

    std::vector<Step> Run() { return Run(Engine::Root(), {}); }

    // The node and what is under it alone, in the same order; those above it are read only for what it takes over.
    std::vector<Step> Run(const Node& node)
    {
        std::vector<const Node*> above;
        for (const Node* step = node.Parent(); step; step = step->Parent())
            above.push_back(step);
        if ((above.empty() ? &node : above.back()) != &Engine::Root())
            return {};
        Inherited state;
        for (auto step = above.rbegin(); step != above.rend(); ++step) {
            Appearance look;
            if (!Enter(**step, state, look))
                return {};
            ClipChildren(look, state);
        }
        // What those above draw themselves is not the node's.
        _steps.clear();
        return Run(node, state);
    }

private:
    std::vector<Step> Run(const Node& node, const Inherited& state)
    {
        Visit(node, state);
        const auto place = [](const Step& step) { return std::pair(step.Sorting, step.Run); };
        if (!std::ranges::is_sorted(_steps, {}, place))
            std::ranges::stable_sort(_steps, {}, place);
        return std::move(_steps);
    }

    // Reads what the node takes over and its own look, and lists its graphics; false when it is not drawn, nor
    // anything under it.
    bool Enter(const Node& node, Inherited& state, Appearance& look)
    {
        // Other layers are for cameras.
        if (!node.ActiveSelf() || node.Layer() != 0)
            return false;

        look = {{}, state.Alpha};
        _own.clear();
        for (Component* component : node.Components())
            if (!Read(*component, state, look))
                return false;
        state.Alpha = look.Alpha;
        return true;
    }

    static void ClipChildren(const Appearance& look, Inherited& state)
    {
        if (look.Clip)
            state.Window = look.Clip->WindowForChildren(state.Window);
    }

    void Visit(const Node& node, Inherited state)
    {
        Appearance look;
        if (!Enter(node, state, look))
            return;

        const auto add = [&](Step::Kind kind, Component* item) {
            _steps.push_back({kind, state.Sorting, state.Run, item, look, state.Window, state.Touchable});
        };
        if (!state.Window.IsEmpty())
            for (const auto& [kind, item] : _own)
                add(kind, item);

        ClipChildren(look, state);
        const bool masked = look.Clip && !state.Window.IsEmpty();
        if (masked)
            add(Step::Kind::BeginMask, nullptr);
        for (const Node* child : node.Children())
            Visit(*child, state);
        if (masked)
            add(Step::Kind::EndMask, nullptr);
    }

    // False when it hides the node and all under it.
    bool Read(Component& component, Inherited& state, Appearance& look)
    {
        if (const auto* canvas = Exactly<Canvas>(&component)) {
            state.Touchable &= canvas->Touchable();
            if (canvas->SortsItself())
                state = {canvas->Sorting(), ++_runs, state.Alpha, canvas->WindowForChildren(state.Window),
                         state.Touchable};
            return canvas->Enabled();
        }
        if (!component.Enabled())
            return true;

        if (auto* sprite = Exactly<SpriteRenderer>(&component)) {
            _steps.push_back({Step::Kind::Sprite, sprite->Sorting(), ++_runs, sprite, {}, {}, false});
        } else if (auto* visual = ComponentAs<Visual>(&component)) {
            visual->Affect(look);
            if (Graphic* graphic = visual->AsGraphic())
                _own.emplace_back(Step::Kind::Graphic, graphic);
            else if (const auto* group = Exactly<CanvasGroup>(visual))
                state.Touchable &= group->BlocksTouches();
        }
        return true;
    }

    std::vector<Step> _steps;
    // What the node being read adds, once its look is known.
    std::vector<std::pair<Step::Kind, Component*>> _own;
    int _runs = 0;
};

// A screen has a thousand steps and calls or more. Grown from nothing each frame, their lists were copied a dozen
// times, and their larger blocks, asked for just after a page was freed, had the heap gather all it had freed first.
struct KeptSteps
{
    std::vector<Step> Room;
    std::vector<Recording::Call> Calls;
};

std::vector<PlacedGraphic> Placed(const std::vector<Step>& steps)
{
    std::vector<PlacedGraphic> graphics;
    for (const Step& step : steps) {
        if (step.What != Step::Kind::Graphic)
            continue;
        auto* graphic = static_cast<Graphic*>(step.Item);
        const Rect seen = step.Window.Intersection(graphic->GetNode().WorldRect());
        if (!seen.IsEmpty())
            graphics.push_back({graphic,
                                {Screen::FromWorld(seen.Min), Screen::FromWorld(seen.Max)},
                                step.Look.Alpha,
                                step.Touchable && graphic->Touchable()});
    }
    return graphics;
}

bool PassesFilters(const Node& hit, Vec2 screenPoint)
{
    for (const Node* node = &hit; node; node = node->Parent())
        for (const Component* component : node->Components())
            if (const auto* filter = dynamic_cast<const ITouchFilter*>(component))
                if (component->Enabled() && !filter->IsTouchPointValid(screenPoint))
                    return false;
    return true;
}

} // namespace

bool Draw(Bitmap& target, Quality quality, LastPicture* last)
{
    const Vec2 size{static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    DrawnScale& drawn = Global<DrawnScale>();
    const float scale = drawn.Scale = ScaleOf(size);
    drawn.Drawn = true;
    const Affine worldToDevice = Flipped(size * 0.5f, Vec2{scale});
    auto painter = Painter::On(target);
    const PixelRect page{0, 0, target.Width(), target.Height()};
    // Everything is recorded first, with the clips of the masks on the painter, so that it is what a drawing in full
    // would draw; then played only where it differs from the last picture.
    KeptSteps& kept = Global<KeptSteps>();
    Recording recording(*painter, page, std::move(kept.Calls));
    DrawContext context{recording, scale, quality == Quality::Moving};
    RasterWorkers::Shared().BeginFrame();

    // The backdrop is a call like any other, hidden by a page's opaque background.
    static constexpr char BackdropItem = 0;
    std::vector<FrameItem> items{{&BackdropItem, {0, 1}, true}};
    recording.Fill({Inherited{}.Window}, worldToDevice, Paint::Solid(Backdrop));
    int masks = 0;
    std::vector<Step> steps = Flattener(std::move(kept.Room)).Run();
    for (const Step& step : steps) {
        if (step.Look.Alpha < Invisible)
            continue;
        const int begin = recording.Size();
        switch (step.What) {
        case Step::Kind::Graphic: {
            Appearance look = step.Look;
            look.ToDevice = worldToDevice * step.Item->GetNode().LocalToWorld();
            static_cast<Graphic*>(step.Item)->Draw(context, look);
            break;
        }
        case Step::Kind::Sprite:
            static_cast<SpriteRenderer*>(step.Item)->Draw(context, worldToDevice * step.Item->GetNode().LocalToWorld());
            break;
        case Step::Kind::BeginMask:
            recording.PushClip(step.Look.Clip->Shape(), worldToDevice * step.Look.Clip->GetNode().LocalToWorld());
            ++masks;
            continue;
        case Step::Kind::EndMask:
            recording.PopClip();
            --masks;
            continue;
        }
        if (recording.Size() > begin)
            items.push_back({step.Item, {begin, recording.Size()}, masks == 0});
    }

    kept.Room = std::move(steps);

    const bool whole = quality == Quality::Still;
    FramePlan::Paint(recording, items, target, *painter, last, whole);
    painter.reset();
    kept.Calls = recording.TakeRoom();
    if (context.Provisional)
        Engine::RequestRedraw();
    return !context.Provisional;
}

float PixelScale()
{
    return Global<DrawnScale>().Scale;
}

void ExpectPicture(int width, int height)
{
    Global<DrawnScale>().Scale = ScaleOf({static_cast<float>(width), static_cast<float>(height)});
}

bool BeforeFirstPicture()
{
    return !Global<DrawnScale>().Drawn;
}

std::vector<PlacedGraphic> CollectGraphics()
{
    return Placed(Flattener().Run());
}

std::vector<PlacedGraphic> CollectGraphics(const Node& within)
{
    return Placed(Flattener().Run(within));
}

Node* HitTest(Vec2 screenPoint)
{
    const Vec2 point = Screen::ToWorld(screenPoint);
    const std::vector<Step> steps = Flattener().Run();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!step->Touchable || !step->Window.Contains(point))
            continue;
        const bool catches = step->What == Step::Kind::Graphic && static_cast<Graphic*>(step->Item)->Touchable();
        if (catches && step->Item->GetNode().ContainsWorldPoint(point) &&
            PassesFilters(step->Item->GetNode(), screenPoint))
            return &step->Item->GetNode();
    }
    return nullptr;
}

Node* HitTest(const std::vector<PlacedGraphic>& graphics, Vec2 screenPoint)
{
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (!placed->Touchable || !placed->Visible.Contains(screenPoint))
            continue;
        Node& node = placed->Item->GetNode();
        if (node.ContainsWorldPoint(Screen::ToWorld(screenPoint)) && PassesFilters(node, screenPoint))
            return &node;
    }
    return nullptr;
}

} // namespace Quorvel::Host::Renderer
