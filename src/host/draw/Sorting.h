#pragma once

#include "host/base/Enum.h"

#include <compare>

namespace Quorvel::Host {

/// Back to front. Canvases and world sprites sort together: by layer, then by order, then the farther first.
enum class SortingLayer
{
    Background = -1,
    Default,
    Characters,
    Interface,
    Effects,
    Loading,
    Overlay
};
QUORVEL_ENUM(SortingLayer, Background, Default, Characters, Interface, Effects, Loading, Overlay)

struct SortKey
{
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    float Nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

} // namespace Quorvel::Host
