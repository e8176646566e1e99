#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class LayoutGroup;
}

namespace Quorvel::Game {

/// A block of a view that a control opens and closes: onClick="ToggleOpen".
class BaseCollapsibleSection : public QuorBehaviour
{
public:
    static void Describe(Type<BaseCollapsibleSection>& type);

    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool isOpen);
    void ToggleOpen() { SetOpen(!_isOpen); }

protected:
    virtual void ShowState() = 0;

private:
    bool _isOpen = false;
};

/// Shows or hides its content.
class CollapsibleSection final : public BaseCollapsibleSection
{
public:
    static void Describe(Type<CollapsibleSection>& type);

private:
    void ShowState() override;

    Handle<Node> _content;
};

/// Tucks its content under the top edge of a layout, by a negative padding.
class CollapsibleSectionLayout : public BaseCollapsibleSection
{
public:
    static void Describe(Type<CollapsibleSectionLayout>& type);

protected:
    virtual bool IsAnimated() const { return _isAnimated; }

private:
    void ShowState() override;

    Handle<LayoutGroup> _layout;
    Handle<LayoutGroup> _content;
    bool _isAnimated = false;
};

/// The same, always sliding.
class CollapsibleSectionAnimated final : public CollapsibleSectionLayout
{
public:
    static void Describe(Type<CollapsibleSectionAnimated>& type);

private:
    bool IsAnimated() const override { return true; }
};

/// Opens a node to the height of its content, and closes it to none.
class DropdownController final : public QuorBehaviour
{
public:
    static void Describe(Type<DropdownController>& type);

    Handle<Node> Layout;
    Handle<Node> Content;

    void Expand();
    void Collapse() { SlideTo(0); }
    /// On collapses it.
    void OnDropdownToggled(bool value) { value ? Collapse() : Expand(); }

private:
    void SlideTo(float height);
};

} // namespace Quorvel::Game
