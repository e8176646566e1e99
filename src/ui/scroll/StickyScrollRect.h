#pragma once

#include "ui/scroll/BaseScrollRect.h"

#include <vector>

namespace Quorvel::Game {

enum class StickyElementEdge
{
    None,
    Top,
    Bottom,
    Left,
    Right
};

/// Marks a direct child of a sticky scroll view's content, such as a section header.
class StickyElement : public Component
{
public:
    static void Describe(Type<StickyElement>& type);

    /// It reaches outside the sticky window.
    bool IsStuck() const { return _edge != StickyElementEdge::None; }
    StickyElementEdge Edge() const { return _edge; }

    /// It keeps the first edge it left by until it is detached.
    void Attach(StickyElementEdge edge);
    void Detach() { _edge = StickyElementEdge::None; }

private:
    StickyElementEdge _edge = StickyElementEdge::None;
};

/// Reports, for each edge, the sticky element that has left by it and is nearest, so that a screen can pin a copy
/// there.
class StickyScrollRect : public BaseScrollRect
{
public:
    static void Describe(Type<StickyScrollRect>& type);

    /// Raised when the edge's element changes; null is none.
    Signal<StickyElement*> OnStickySetTop;
    Signal<StickyElement*> OnStickySetBottom;
    Signal<StickyElement*> OnStickySetLeft;
    Signal<StickyElement*> OnStickySetRight;
    /// Raised on every move while neither edge has one.
    Signal<> OnAllStickiesDetached;

    /// What the elements are measured against; the viewport unless set.
    Node& StickyWindow() const { return _stickyWindow ? *_stickyWindow : ViewRect(); }
    void SetStickyWindow(Node* window);

    /// These replace the earlier listeners. An empty third leaves its event as it is.
    void SetVerticalStickyListeners(const Action<StickyElement*>& onTopAttached,
                                    const Action<StickyElement*>& onBottomAttached, const Action<>& onAllDetached = {});
    void SetHorizontalStickyListeners(const Action<StickyElement*>& onLeftAttached,
                                      const Action<StickyElement*>& onRightAttached,
                                      const Action<>& onAllDetached = {});

    void AddStickyElement(StickyElement& element);
    void RemoveStickyElement(StickyElement& element);
    /// For a node that carries an element: the first also moves it under the content, the second destroys it.
    void AddStickyElement(Node& node);
    void RemoveStickyElement(Node& node);

    /// Finds the elements anew and reports. It runs by itself after each showing.
    void RefreshStickyState();

    void OnLayoutComplete() override { RefreshStickyState(); }

protected:
    void AfterSetContentAnchoredPosition(Vec2 position) override;

private:
    void CacheStickyElements();
    void UpdateStickyPositions();
    void CalculateAttachedStickies();
    StickyElement* NearestAt(StickyElementEdge edge) const;
    bool Report(StickyElementEdge edge, const Signal<StickyElement*>& event);
    void SetDetachedListener(const Action<>& listener);

    Handle<Node> _stickyWindow;
    std::vector<Handle<StickyElement>> _stickyElements;
    /// By edge.
    Handle<StickyElement> _reported[5];
};

} // namespace Quorvel::Game
