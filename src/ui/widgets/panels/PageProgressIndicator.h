#pragma once

#include "ui/widgets/progress/BaseProgressBar.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

/// One dot of a PageProgressIndicator.
class PageProgressIndicatorDot final : public Component
{
public:
    static void Describe(Type<PageProgressIndicatorDot>& type);

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);

private:
    void OnCreate() override { SetIsSelected(_isSelected); }

    Handle<CanvasGroup> _inactive;
    Handle<CanvasGroup> _active;
    bool _isSelected = false;
};

/// A row of dots, of which the one that the progress has reached is lit.
class PageProgressIndicator final : public BaseProgressBar
{
public:
    static void Describe(Type<PageProgressIndicator>& type);

    int DotCount() const { return static_cast<int>(_dots.size()); }
    /// Ignores a count below 1.
    void SetDotCount(int count);

private:
    void UpdateGraphic() override;

    Handle<PageProgressIndicatorDot> _dotTemplate;
    std::vector<Handle<PageProgressIndicatorDot>> _dots;
};

} // namespace Quorvel::Game
