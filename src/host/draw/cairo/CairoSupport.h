#pragma once

/// Private to host/draw: owning pointers for the C libraries behind it.

#include "host/draw/Bitmap.h"

#include <cairo.h>

namespace Quorvel::Host {

template <auto Free>
struct FreedBy
{
    template <class T>
    void operator()(T* object) const
    {
        Free(object);
    }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, FreedBy<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, FreedBy<cairo_destroy>>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, FreedBy<cairo_pattern_destroy>>;

/// Shares the bitmap's memory, so it must not outlive it. A surface that is only read from is never written to.
inline CairoSurface SurfaceOver(const Bitmap& bitmap, cairo_format_t format = CAIRO_FORMAT_ARGB32)
{
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels().data()));
    return CairoSurface(
        cairo_image_surface_create_for_data(data, format, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4));
}

inline CairoContext ContextOn(Bitmap& bitmap)
{
    return CairoContext(cairo_create(SurfaceOver(bitmap).get()));
}

} // namespace Quorvel::Host
