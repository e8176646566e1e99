#pragma once

#include "host/motion/Ease.h"
#include "host/scene/Component.h"

namespace Quorvel::Game {

/// Slides a strip of pages by its anchors. The strip fills a parent that is as long as all the pages together.
class PageSlider final : public Component
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical
    };

    static void Describe(Type<PageSlider>& type);

    float Duration = 0.5f;
    Ease Easing = Ease::InOutBack;

    int CurrentPageIndex() const { return _pageIndex; }
    void SetCurrentPageIndex(int pageIndex) { Flip(pageIndex); }
    void Flip(int pageIndex);
    /// To the next page, and from the last to the first.
    void Toggle();

private:
    Direction _direction = Direction::Horizontal;
    int _pageCount = 0;
    int _pageIndex = 0;
};
QUORVEL_ENUM(PageSlider::Direction, Horizontal, Vertical)

} // namespace Quorvel::Game
