#include "host/motion/Tweens.h"

#include "host/base/Global.h"
#include "host/base/Random.h"
#include "host/motion/TweenState.h"
#include "host/scene/Node.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Quorvel::Host {
namespace {

template <class T>
Tween Drive(Node& node, const char* property, T (Node::*get)() const, void (Node::*set)(T), T end, float duration)
{
    return Tweens::To<T>(
        node, property, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, end,
        duration);
}

// A Catmull-Rom curve, flattened so that it can be walked by distance.
class Curve
{
public:
    explicit Curve(const std::vector<Vec2>& points) : _points{points.front()}, _distances{0}
    {
        constexpr int PiecesPerSpan = 16;
        const std::size_t last = points.size() - 1;
        for (std::size_t span = 0; span < last; ++span) {
            const Vec2 a = points[span == 0 ? 0 : span - 1], b = points[span];
            const Vec2 c = points[span + 1], d = points[std::min(span + 2, last)];
            for (int piece = 1; piece < PiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / PiecesPerSpan;
                Extend(b +
                       0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
            Extend(c);
        }
    }

    Vec2 At(float fraction) const
    {
        const float distance = std::max(0.0f, fraction) * _distances.back();
        const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size())
            return _points.back();
        const float t = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
        return _points[next - 1] + (_points[next] - _points[next - 1]) * t;
    }

private:
    void Extend(Vec2 point)
    {
        _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
        _points.push_back(point);
    }

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

// From rest through ever smaller offsets and back to rest. `peak` gives each at its full size.
std::vector<Vec2> MakeSwings(float duration, int vibrato, const std::function<Vec2(int)>& peak)
{
    const int count = std::clamp(ToInt(duration * static_cast<float>(vibrato)), 2, 1000);
    std::vector<Vec2> swings{{0, 0}};
    for (int i = 0; i < count - 1; ++i)
        swings.push_back(peak(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
    swings.emplace_back(0, 0);
    return swings;
}

std::vector<Vec2> MakeShake(float duration, Shake shake, float degrees)
{
    return MakeSwings(duration, shake.Vibrato, [&](int) {
        const Vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
        degrees += 180 + Random::Range(-shake.Randomness, shake.Randomness);
        return direction * shake.Strength;
    });
}

Vec2 SwingAt(const std::vector<Vec2>& swings, float progress)
{
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
    const std::size_t from = std::min<std::size_t>(ToInt(place), swings.size() - 2);
    const float t = Evaluate(Ease::InOutSine, place - static_cast<float>(from));
    return swings[from] * (1 - t) + swings[from + 1] * t;
}

template <class Matches>
void ForEachRunning(Matches matches, void (TweenState::*action)())
{
    for (const auto& tween : Global<TweenRunner>().Running())
        if (matches(*tween))
            (*tween.*action)();
}

auto Aimed(const Object& target)
{
    return [&target](const TweenState& tween) { return tween.Target && tween.Target->Get() == &target; };
}

auto Named(std::string_view id)
{
    return [id](const TweenState& tween) { return !id.empty() && tween.Id == id; };
}

} // namespace

Tween Tweens::Custom(Object& target, std::string property, float duration, std::function<Apply()> start)
{
    return Tween(std::make_shared<ValueTween>(std::move(property), duration, std::move(start))).SetTarget(target);
}

Tween Tweens::Move(Node& node, Vec2 worldPosition, float duration)
{
    return Drive(node, "position", &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, duration);
}

Tween Tweens::MoveLocal(Node& node, Vec2 localPosition, float duration)
{
    return Drive(node, "position", &Node::LocalPosition, &Node::SetLocalPosition, localPosition, duration);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 anchoredPosition, float duration)
{
    return Drive(node, "position", &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, duration);
}

Tween Tweens::Path(Node& node, std::vector<Vec2> points, float duration)
{
    return Custom(node, "position", duration, [&node, points = std::move(points)]() mutable {
        points.insert(points.begin(), node.WorldPosition());
        return [&node, curve = Curve(points)](float t) { node.SetWorldPosition(curve.At(t)); };
    });
}

Tween Tweens::Scale(Node& node, Vec2 scale, float duration)
{
    return Drive(node, "scale", &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween Tweens::Scale(Node& node, float scale, float duration)
{
    return Scale(node, Vec2{scale, scale}, duration);
}

Tween Tweens::Rotate(Node& node, float degrees, float duration)
{
    const auto nearestStart = [&node, degrees] { return degrees + std::remainder(node.Rotation() - degrees, 360.0f); };
    return To<float>(
        node, "rotation", nearestStart, [&node](float value) { node.SetRotation(value); }, degrees, duration);
}

Tween Tweens::SizeDelta(Node& node, Vec2 sizeDelta, float duration)
{
    return Drive(node, "sizeDelta", &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween Tweens::AnchorMin(Node& node, Vec2 anchor, float duration)
{
    return Drive(node, "anchorMin", &Node::AnchorMin, &Node::SetAnchorMin, anchor, duration);
}

Tween Tweens::AnchorMax(Node& node, Vec2 anchor, float duration)
{
    return Drive(node, "anchorMax", &Node::AnchorMax, &Node::SetAnchorMax, anchor, duration);
}

Tween Tweens::PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity)
{
    const Vec2 rebound = -punch * std::clamp(elasticity, 0.0f, 1.0f);
    const auto swings = MakeSwings(duration, vibrato, [&](int i) { return i % 2 == 0 ? punch : rebound; });
    const auto start = [&node, swings] {
        return [&node, swings, rest = node.LocalScale()](float t) { node.SetLocalScale(rest + SwingAt(swings, t)); };
    };
    return Custom(node, "scale", duration, start).SetEase(Ease::Linear);
}

Tween Tweens::ShakePosition(Node& node, float duration, Shake shake)
{
    const auto start = [&node, swings = MakeShake(duration, shake, Random::Range(0.0f, 360.0f))] {
        return [&node, swings, rest = node.AnchoredPosition()](float t) {
            node.SetAnchoredPosition(rest + SwingAt(swings, t));
        };
    };
    return Custom(node, "position", duration, start).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Node& node, float duration, Shake shake)
{
    // A turn has one axis, so randomness varies the size of the swings and not their direction.
    const float spread = std::clamp(shake.Randomness / 360, 0.0f, 0.5f);
    const auto swings = MakeSwings(duration, shake.Vibrato, [&](int i) {
        return Vec2{(i % 2 == 0 ? shake.Strength : -shake.Strength) * Random::Range(1 - spread, 1.0f), 0};
    });
    const auto start = [&node, swings] {
        return [&node, swings, rest = node.Rotation()](float t) { node.SetRotation(rest + SwingAt(swings, t).x); };
    };
    return Custom(node, "rotation", duration, start).SetEase(Ease::Linear);
}

void Tweens::Kill(const Object& target)
{
    ForEachRunning(Aimed(target), &TweenState::Kill);
}

void Tweens::Kill(std::string_view id)
{
    ForEachRunning(Named(id), &TweenState::Kill);
}

void Tweens::Complete(const Object& target)
{
    ForEachRunning(Aimed(target), &TweenState::Complete);
}

void Tweens::Complete(std::string_view id)
{
    ForEachRunning(Named(id), &TweenState::Complete);
}

std::size_t Tweens::LiveCount()
{
    return Global<TweenRunner>().Running().size();
}

} // namespace Quorvel::Host
