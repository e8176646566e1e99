#pragma once

#include "host/base/Enum.h"
#include "host/scene/Component.h"
#include "host/ui/Layout.h"

namespace Quorvel::Host {

/// States a node's wishes by hand, over those of its content. A negative value leaves that wish alone.
class LayoutElement : public Component, public ILayoutSource
{
public:
    static void Describe(Type<LayoutElement>& type);

    float MinWidth() const { return _wishes[0].Min; }
    void SetMinWidth(float value) { Change(_wishes[0].Min, value); }
    float PreferredWidth() const { return _wishes[0].Preferred; }
    void SetPreferredWidth(float value) { Change(_wishes[0].Preferred, value); }
    float FlexibleWidth() const { return _wishes[0].Flexible; }
    void SetFlexibleWidth(float value) { Change(_wishes[0].Flexible, value); }
    float MinHeight() const { return _wishes[1].Min; }
    void SetMinHeight(float value) { Change(_wishes[1].Min, value); }
    float PreferredHeight() const { return _wishes[1].Preferred; }
    void SetPreferredHeight(float value) { Change(_wishes[1].Preferred, value); }
    float FlexibleHeight() const { return _wishes[1].Flexible; }
    void SetFlexibleHeight(float value) { Change(_wishes[1].Flexible, value); }
    /// The parent's group leaves this node where it is and makes no room for it.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    SizeWish Measure(int axis) override { return _wishes[axis]; }
    int LayoutPriority() const override { return 1; }

private:
    void Change(float& wish, float value);

    SizeWish _wishes[2];
    bool _ignoreLayout = false;
};

/// An empty child that takes up the spare room of a row or column.
class Spacer final : public LayoutElement
{
public:
    static void Describe(Type<Spacer>& type);

    SizeWish Measure(int axis) override;
};

enum class FitMode
{
    Unconstrained,
    Min,
    Preferred
};
QUORVEL_ENUM(FitMode, Unconstrained, Min, Preferred)

/// Gives its node the size that the node's label, image or group prefers, growing from the pivot.
class ContentFitter final : public Component
{
public:
    static void Describe(Type<ContentFitter>& type);

    FitMode Horizontal() const { return _modes[0]; }
    void SetHorizontal(FitMode mode) { Change(0, mode); }
    FitMode Vertical() const { return _modes[1]; }
    void SetVertical(FitMode mode) { Change(1, mode); }

    bool Fits(int axis) const { return Enabled() && _modes[axis] != FitMode::Unconstrained; }
    void Fit(int axis);

private:
    void OnShown() override;
    void Change(int axis, FitMode mode);

    FitMode _modes[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Quorvel::Host
