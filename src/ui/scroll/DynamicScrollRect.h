#pragma once

#include "ui/scroll/BaseScrollRect.h"

#include <vector>

namespace Quorvel::Game {

/// A child that holds its heavy content only near the visible part of a list. Both are called again and again, and
/// must do nothing when it is already in that state.
class IDynamicLoadComponent
{
public:
    virtual void Load() = 0;
    virtual void Unload() = 0;

protected:
    ~IDynamicLoadComponent() = default;
};

/// Tells the content's children to load while they touch a window, and to unload outside it. It looks whenever the
/// content moves, the number of children or of active children changes, or it is shown.
class DynamicScrollRect : public BaseScrollRect
{
public:
    static void Describe(Type<DynamicScrollRect>& type);

    /// All the child indices of each group, whenever it is not empty.
    Signal<const std::vector<int>&> OnElementsAtIndicesShouldLoad;
    Signal<const std::vector<int>&> OnElementsAtIndicesShouldUnload;

    /// The viewport unless set.
    Node& LoadWindow() const { return _loadWindow ? *_loadWindow : ViewRect(); }
    void SetLoadWindow(Node* window);

    int GetActiveElementCount() const;
    /// Without `forceUpdate` it looks only if the content has moved since it last did.
    void RefreshCacheAndPositions(bool forceUpdate);

    void OnLayoutComplete() override { RefreshCacheAndPositions(true); }

protected:
    void LateStep() override;
    void AfterSetContentAnchoredPosition(Vec2) override { RefreshCacheAndPositions(false); }

private:
    void UpdateElementPositions();

    Handle<Node> _loadWindow;
    int _previousChildCount = -1;
    int _prevActiveElements = 0;
    Vec2 _prevContentAnchoredPosition{0, 0};
};

} // namespace Quorvel::Game
