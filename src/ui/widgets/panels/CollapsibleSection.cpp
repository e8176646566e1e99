/*
 * Opens and closes blocks of a view in several ways. The base section owns the open flag and calls
 * ShowState after it is set; the derived sections turn the flag into an active node or a padding.
 * The dropdown stands apart: it keeps no flag and tweens a node's height on request.
 */
#include "ui/widgets/panels/CollapsibleSection.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/LayoutGroup.h"

namespace Quorvel::Game {

void BaseCollapsibleSection::Describe(Type<BaseCollapsibleSection>& type)
{
    type.Base<QuorBehaviour>()
        .Field("isOpen", &BaseCollapsibleSection::_isOpen)
        .Method("SetOpen", &BaseCollapsibleSection::SetOpen)
        .Method("ToggleOpen", &BaseCollapsibleSection::ToggleOpen);
}

void BaseCollapsibleSection::SetOpen(bool isOpen)
{
    // The flag must be set first, since ShowState reads it through IsOpen. Setting the same state
    // again applies it again.
    _isOpen = isOpen;
    ShowState();
}

void CollapsibleSection::Describe(Type<CollapsibleSection>& type)
{
    type.Base<BaseCollapsibleSection>().Field("content", &CollapsibleSection::_content);
}

void CollapsibleSection::ShowState()
{
    if (_content)
        _content->SetActive(IsOpen());
}

void CollapsibleSectionLayout::Describe(Type<CollapsibleSectionLayout>& type)
{
    type.Base<BaseCollapsibleSection>()
        .Field("layout", &CollapsibleSectionLayout::_layout)
        .Field("content", &CollapsibleSectionLayout::_content)
        .Field("isAnimated", &CollapsibleSectionLayout::_isAnimated);
}

void CollapsibleSectionLayout::ShowState()
{
    if (!_layout || !_content)
        return;
    LayoutGroup& layout = *_layout;
    // A preferred height of 120.4 gives a padding of -120 when closed. The height is read at each
    // change, so content that has grown is still tucked away in full.
    const int padding = IsOpen() ? 0 : -RoundToInt(_content->PreferredHeight());
    const auto set = [&layout](int top) { layout.SetPaddingTop(static_cast<float>(top)); };

    // A slide still under way would go on writing its own padding over the new one, even after an
    // instant change.
    Tweens::Kill(layout);
    if (IsAnimated())
        Tweens::To<int>(
            layout, "paddingTop", [&layout] { return RoundToInt(layout.PaddingTop()); }, set, padding, 0.35f);
    else
        set(padding);
}

void CollapsibleSectionAnimated::Describe(Type<CollapsibleSectionAnimated>& type)
{
    type.Base<CollapsibleSectionLayout>();
}

void DropdownController::Describe(Type<DropdownController>& type)
{
    type.Base<QuorBehaviour>()
        .Field("layout", &DropdownController::Layout)
        .Field("content", &DropdownController::Content)
        .Method("Expand", &DropdownController::Expand)
        .Method("Collapse", &DropdownController::Collapse)
        .Method("OnDropdownToggled", &DropdownController::OnDropdownToggled);
}

void DropdownController::Expand()
{
    // The height is taken now; content that grows later needs another call.
    if (Content)
        SlideTo(Content->Size().y);
}

void DropdownController::SlideTo(float height)
{
    if (Layout)
        Tweens::SizeDelta(*Layout, {Layout->SizeDelta().x, height}, 0.5f);
}

} // namespace Quorvel::Game
