#pragma once

#include "ui/scroll/ScrollSnapContainer.h"

/// The row of look cards that the social page and the profile page both swipe through.
namespace Quorvel::Game::LookPager {

/// Empties it, and lets the neighbours of a card peep in at the sides.
void Prepare(ScrollSnapContainer& container);

/// Adds a copy of the card, and of its dot, at the end.
template <class Cell>
Cell& Append(ScrollSnapContainer& container, const Node& cellTemplate, const Node& toggleTemplate)
{
    const int index = container.Count();
    container.AddToggle(toggleTemplate, index);
    container.AddCell<Cell>(cellTemplate, index, {}, {});
    return *container.GetPanel<Cell>(index);
}

} // namespace Quorvel::Game::LookPager
