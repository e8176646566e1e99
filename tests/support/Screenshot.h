#pragma once

#include "host/base/Geometry.h"
#include "host/draw/Bitmap.h"

#include <string>

namespace Quorvel::Host {

/// The screen as it is now.
class Screenshot
{
public:
    explicit Screenshot(int width = 540);

    /// "RRGGBB" at so many screen units from the top left.
    std::string At(float x, float y) const;
    const Bitmap& Pixels() const { return _pixels; }

    /// Saves the screen at half and full size into the folder that STYLARIA_SHOTS names, if it names one.
    static void KeepForReview(const std::string& name);

private:
    Bitmap _pixels;
};

} // namespace Quorvel::Host
