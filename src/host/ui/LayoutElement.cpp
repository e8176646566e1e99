/*
 * Lets a node's size be stated by hand or taken from its content. Setters mark the node only if
 * the value changed and the component is active; the next pass then reads the wishes through
 * Measure, or calls Fit for the width and then for the height.
 */
#include "host/ui/LayoutElement.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"

#include <utility>

namespace Quorvel::Host {

void LayoutElement::Describe(Type<LayoutElement>& type)
{
    type.Base<Component>()
        .Field("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Field("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Field("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Field("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Field("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Field("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Field("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    if (std::exchange(_ignoreLayout, ignore) != ignore && IsActiveAndEnabled())
        Layout::MarkDirty(GetNode());
}

void LayoutElement::Change(float& wish, float value)
{
    if (std::exchange(wish, value) != value && IsActiveAndEnabled())
        Layout::MarkDirty(GetNode());
}

void Spacer::Describe(Type<Spacer>& type)
{
    type.Base<LayoutElement>();
}

// Only an unset weight becomes 1; a stated 0 stays, and the spacer then takes no spare room.
SizeWish Spacer::Measure(int axis)
{
    SizeWish wish = LayoutElement::Measure(axis);
    if (wish.Flexible < 0)
        wish.Flexible = 1;
    return wish;
}

void ContentFitter::Describe(Type<ContentFitter>& type)
{
    type.Base<Component>()
        .Field("horizontal", &ContentFitter::Horizontal, &ContentFitter::SetHorizontal)
        .Field("vertical", &ContentFitter::Vertical, &ContentFitter::SetVertical);
}

void ContentFitter::Fit(int axis)
{
    if (!Fits(axis))
        return;
    // The wish combines all enabled sources on the node, so a LayoutElement beside a label can
    // overrule the content.
    const SizeWish wish = Layout::WishOf(GetNode(), axis);
    // The other axis is written back as it stands, so the width fitted first survives the height's
    // turn.
    Vec2 size = GetNode().Size();
    size[axis] = _modes[axis] == FitMode::Min ? wish.Min : wish.Preferred;
    GetNode().SetSize(size);
}

void ContentFitter::OnShown()
{
    Layout::MarkDirty(GetNode());
}

void ContentFitter::Change(int axis, FitMode mode)
{
    if (std::exchange(_modes[axis], mode) != mode && IsActiveAndEnabled())
        Layout::MarkDirty(GetNode());
}

} // namespace Quorvel::Host
