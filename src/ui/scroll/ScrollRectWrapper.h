#pragma once

#include "ui/scroll/BaseScrollRect.h"

namespace Quorvel::Game {

/// One face for a screen's scroll view, whether it is the host's or the game's own. Unless the file names another, it
/// wraps the one on its node.
class ScrollRectWrapper : public Component
{
public:
    enum class ScrollRectType
    {
        EngineScrollRect,
        BaseScrollRect
    };

    static void Describe(Type<ScrollRectWrapper>& type);

    /// For the settings and handlers that both kinds share. Throws when there is none.
    ScrollView& View() const;
    ScrollRectType Kind() const;

    Node* Content() const { return View().Content(); }
    Node* Viewport() const { return View().Viewport(); }
    bool IsActive() const { return View().IsActive(); }
    Signal<Vec2>& OnValueChanged() const { return View().OnValueChanged; }

    ScrollDirection Direction() const;
    void SetDirection(ScrollDirection direction) const { View().MoveOnlyAlong(AxisOf(direction)); }
    int ScrollAxis() const { return AxisOf(Direction()); }

    /// A blocked view takes no drags and no wheel, and stands still.
    bool Blocked() const { return !View().Enabled(); }
    void SetBlocked(bool blocked) const { View().SetEnabled(!blocked); }

    Vec2 Velocity() const { return View().Velocity(); }
    void SetVelocity(Vec2 velocity) const { View().SetVelocity(velocity); }
    void StopMovement() const { View().StopMovement(); }
    void SetInertia(bool inertia) const { View().SetInertia(inertia); }
    float DecelerationRate() const { return View().DecelerationRate(); }
    void SetDecelerationRate(float rate) const { View().SetDecelerationRate(rate); }
    float VelocityMultiplier() const { return View().VelocityMultiplier(); }
    /// The host's view has none, and ignores it.
    void SetVelocityMultiplier(float multiplier) const;

    Vec2 NormalizedPosition() const { return View().NormalizedPosition(); }
    void SetNormalizedPosition(Vec2 position) const { View().SetNormalizedPosition(position); }
    float VerticalNormalizedPosition() const { return View().VerticalNormalizedPosition(); }
    void SetVerticalNormalizedPosition(float value) const { View().SetVerticalNormalizedPosition(value); }
    float HorizontalNormalizedPosition() const { return View().HorizontalNormalizedPosition(); }
    void SetHorizontalNormalizedPosition(float value) const { View().SetHorizontalNormalizedPosition(value); }

private:
    Handle<ScrollView> _scrollRect;
};

} // namespace Quorvel::Game
