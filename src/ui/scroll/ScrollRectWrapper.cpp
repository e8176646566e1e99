/*
 * Looks up the wrapped view anew on each call, preferring the one named in the file, and tells the
 * game's own view from the host's by a dynamic cast.
 */
#include "ui/scroll/ScrollRectWrapper.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"

namespace Quorvel::Game {

void ScrollRectWrapper::Describe(Type<ScrollRectWrapper>& type)
{
    type.Base<Component>().Field("scrollRect", &ScrollRectWrapper::_scrollRect);
}

ScrollView& ScrollRectWrapper::View() const
{
    return _scrollRect ? *_scrollRect : *Handle(GetComponent<ScrollView>());
}

ScrollRectWrapper::ScrollRectType ScrollRectWrapper::Kind() const
{
    return dynamic_cast<BaseScrollRect*>(&View()) ? ScrollRectType::BaseScrollRect : ScrollRectType::EngineScrollRect;
}

ScrollDirection ScrollRectWrapper::Direction() const
{
    // Only the vertical flag is asked, so a view that moves both ways counts as vertical.
    return View().Vertical() ? ScrollDirection::Vertical : ScrollDirection::Horizontal;
}

void ScrollRectWrapper::SetVelocityMultiplier(float multiplier) const
{
    if (auto* own = dynamic_cast<BaseScrollRect*>(&View()))
        own->SetVelocityMultiplier(multiplier);
}

} // namespace Quorvel::Game
