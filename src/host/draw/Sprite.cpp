#include "host/draw/Sprite.h"

#include "host/base/Log.h"
#include "host/draw/CairoSupport.h"
#include "host/draw/RasterCache.h"
#include "host/draw/Shapes.h"

#include <algorithm>
#include <bit>
#include <future>
#include <librsvg/rsvg.h>
#include <stdexcept>

namespace Quorvel::Host {

struct Sprite::Document
{
    std::unique_ptr<RsvgHandle, FreedBy<g_object_unref>> Svg;
};

Sprite::Sprite(std::string_view svg) : _document(std::make_unique<Document>())
{
    GError* error = nullptr;
    if (!svg.empty())
        _document->Svg.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const std::unique_ptr<GError, FreedBy<g_error_free>> reason(error);
    RsvgHandle* handle = _document->Svg.get();
    if (!handle)
        throw std::runtime_error(std::string("Not an SVG picture: ") + (reason ? reason->message : "it is empty"));

    RsvgRectangle box{};
    gboolean hasViewBox = false;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height))
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!(box.width > 0 && box.height > 0))
        throw std::runtime_error("An SVG picture needs a viewBox, or a width and a height");
    _size = {static_cast<float>(box.width), static_cast<float>(box.height)};
}

Sprite::~Sprite() = default;

std::vector<std::shared_ptr<const Raster>> Sprite::RastersOnPage(int width, int height,
                                                                 const std::vector<OnPage>& sprites)
{
    RasterCache& cache = RasterCache::Shared();
    std::vector<std::pair<RasterCache::Key, std::future<std::shared_ptr<const Raster>>>> jobs;
    for (const auto& [art, toPage] : sprites) {
        const RasterCache::Key key{
            art->Id(), std::bit_cast<std::array<std::uint32_t, 8>>(
                           std::array{static_cast<float>(width), static_cast<float>(height), toPage.X.x, toPage.X.y,
                                      toPage.Y.x, toPage.Y.y, toPage.Origin.x, toPage.Origin.y})};
        // A document bears only one thread at a time.
        const bool isAlone = std::ranges::count(sprites, art, &OnPage::Art) == 1;
        const auto launch = isAlone && !cache.Contains(key) ? std::launch::async : std::launch::deferred;
        jobs.emplace_back(key, std::async(launch, &Sprite::DrawOnPage, art, width, height, toPage));
    }

    std::vector<std::shared_ptr<const Raster>> rasters;
    for (auto& job : jobs)
        rasters.push_back(cache.Get(job.first, [&] { return job.second.get(); }));
    return rasters;
}

std::shared_ptr<const Raster> Sprite::DrawOnPage(int width, int height, const Affine& toPage) const
{
    const Rect reach = toPage.Bounds({{0, 0}, _size});
    const auto within = [](float pixel, int limit) {
        return pixel > 0 ? static_cast<int>(std::min(pixel, static_cast<float>(limit))) : 0;
    };
    const int left = within(reach.Min.x, width);
    const int top = within(reach.Min.y, height);
    Bitmap part(within(reach.Max.x + 1, width) - left, within(reach.Max.y + 1, height) - top);
    if (!part.Pixels().empty() && toPage.X.x * toPage.Y.y != toPage.X.y * toPage.Y.x)
        PaintThrough(part, Affine::From({-left, -top}) * toPage);

    const auto raster = Raster::Trimmed(std::move(part));
    raster->Width = width;
    raster->Height = height;
    raster->Left += left;
    raster->Top += top;
    return raster;
}

void Sprite::PaintOn(Bitmap& target) const
{
    PaintThrough(target, Affine::From({0, 0}, 0, Vec2{target.Width(), target.Height()} / _size));
}

void Sprite::PaintThrough(Bitmap& target, const Affine& toTarget) const
{
    const CairoContext cairo = ContextOn(target);
    const cairo_matrix_t matrix{toTarget.X.x, toTarget.X.y,      toTarget.Y.x,
                                toTarget.Y.y, toTarget.Origin.x, toTarget.Origin.y};
    cairo_set_matrix(cairo.get(), &matrix);
    // In pixels. Curves cut into fewer pieces than by default look the same, and are quicker to stroke.
    cairo_set_tolerance(cairo.get(), 0.25);
    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    if (!rsvg_handle_render_document(_document->Svg.get(), cairo.get(), &viewport, nullptr))
        Log::Fault("Cannot draw the sprite " + Address());
}

} // namespace Quorvel::Host
