#pragma once

#include "host/base/Geometry.h"
#include "host/base/Numbers.h"
#include "host/motion/Tween.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvel::Host {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Node;
class ScrollView;

/// A random swing that dies down.
struct Shake
{
    float Strength = 1;
    /// Swings per second.
    int Vibrato = 10;
    /// How many degrees each swing may stray from straight back.
    float Randomness = 90;
};

/// Makes and stops tweens. A tween reads its start value when it starts, not when it is made, and never touches a
/// destroyed target. When two drive the same property of one target, the one that started last has it; the other runs
/// on unseen and still makes its calls.
class Tweens
{
public:
    /// Takes the eased progress, which may overshoot 0..1.
    using Apply = std::function<void(float)>;

    /// Any number, vector or colour: Tweens::To<float>(*this, "score", getter, setter, 100, 0.5f).
    template <class T>
    static Tween To(Object& target, std::string property, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration)
    {
        return Custom(target, std::move(property), duration, [get = std::move(get), set = std::move(set), end] {
            return Apply([start = get(), set, end](float t) { set(t == 1 ? end : Blend(start, end, t)); });
        });
    }
    template <class T>
    static Tween FromTo(Object& target, std::string property, T start, T end, float duration,
                        std::function<void(T)> set)
    {
        return To<T>(
            target, std::move(property), [start] { return start; }, std::move(set), end, duration);
    }
    /// What all the others are made of. `start` runs once, when the tween starts.
    static Tween Custom(Object& target, std::string property, float duration, std::function<Apply()> start);

    static Tween Move(Node& node, Vec2 worldPosition, float duration);
    static Tween MoveLocal(Node& node, Vec2 localPosition, float duration);
    static Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float duration);
    /// A Catmull-Rom curve from where the node is through these world points, at an even pace.
    static Tween Path(Node& node, std::vector<Vec2> points, float duration);
    static Tween Scale(Node& node, Vec2 scale, float duration);
    static Tween Scale(Node& node, float scale, float duration);
    /// The short way round.
    static Tween Rotate(Node& node, float degrees, float duration);
    static Tween SizeDelta(Node& node, Vec2 sizeDelta, float duration);
    static Tween AnchorMin(Node& node, Vec2 anchor, float duration);
    static Tween AnchorMax(Node& node, Vec2 anchor, float duration);

    /// These three end where they began. A punch swings out by `punch` and back by `elasticity` times as much.
    static Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Node& node, float duration, Shake shake);
    static Tween ShakeRotation(Node& node, float duration, Shake shake);

    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween Tint(Graphic& graphic, Color color, float duration);
    static Tween Fill(Image& image, float amount, float duration);
    static Tween PreferredSize(LayoutElement& element, Vec2 size, float duration);
    static Tween ScrollTo(ScrollView& view, Vec2 normalizedPosition, float duration);

    /// These find whole tweens and sequences, not the steps inside a sequence.
    static void Kill(const Object& target);
    static void Kill(std::string_view id);
    static void Complete(const Object& target);
    static void Complete(std::string_view id);

    static std::size_t LiveCount();

private:
    template <class T>
    static T Blend(const T& start, const T& end, float t)
    {
        if constexpr (std::is_same_v<T, int>)
            return RoundToInt(start + (static_cast<double>(end) - start) * t);
        else if constexpr (std::is_same_v<T, Color>)
            return Color::Lerp(start, end, t);
        else
            return start * (1 - t) + end * t;
    }
};

} // namespace Quorvel::Host
