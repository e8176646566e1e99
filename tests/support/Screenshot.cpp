/*
 * Draws the current screen into a 9:16 bitmap when constructed, so later changes to the scene do
 * not show in it.
 */
#include "support/Screenshot.h"

#include "host/base/Numbers.h"
#include "host/scene/Engine.h"
#include "host/ui/Renderer.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Quorvel::Host {

// A width of 540 gives a height of 960.
Screenshot::Screenshot(int width) : _pixels(width, width * 16 / 9)
{
    Renderer::Draw(_pixels, Renderer::Quality::Still);
}

std::string Screenshot::At(float x, float y) const
{
    // Screen units become pixels here, so the same coordinates work at any bitmap width. The mask
    // then keeps the low 24 bits, which fill six hex digits.
    const float scale = static_cast<float>(_pixels.Width()) / Screen::Width;
    return fmt::format("{:06X}", _pixels.Row(ToInt(y * scale))[ToInt(x * scale)] & 0xFFFFFF);
}

void Screenshot::KeepForReview(const std::string& name)
{
    if (const char* folder = std::getenv("STYLARIA_SHOTS"))
        for (const int width : {540, 1080})
            Screenshot(width).Pixels().SavePng(std::filesystem::path(folder) / fmt::format("{}-{}.png", name, width));
}

} // namespace Quorvel::Host
