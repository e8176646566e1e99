/*
 * Reads the clip, transform and status of the target's Cairo context for painting code that places
 * pixels itself, leaving that state as it was.
 */
#include "host/draw/cairo/PaintTarget.h"

#include "host/draw/cairo/Placed.h"

#include <span>

namespace Quorvel::Host {

std::optional<std::vector<PixelRect>> ClipBoxes(const PaintTarget& target)
{
    cairo_save(target.Cairo);
    // Cairo lists the clip in user space, so only under the identity do the boxes come out in the
    // target's pixels.
    cairo_identity_matrix(target.Cairo);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(target.Cairo);
    cairo_restore(target.Cairo);
    std::optional<std::vector<PixelRect>> boxes;
    // Fails for a clip that rectangles cannot express; one that lets nothing through gives an
    // empty list instead.
    if (list->status == CAIRO_STATUS_SUCCESS) {
        boxes.emplace();
        const PixelRect whole{0, 0, target.Pixels.Width(), target.Pixels.Height()};
        for (const cairo_rectangle_t& rectangle : std::span(list->rectangles, list->num_rectangles)) {
            const PixelRect box =
                PixelRect{ToPixel(static_cast<float>(rectangle.x)), ToPixel(static_cast<float>(rectangle.y)),
                          ToPixel(static_cast<float>(rectangle.x + rectangle.width)),
                          ToPixel(static_cast<float>(rectangle.y + rectangle.height))}
                    .Intersection(whole);
            if (!box.IsEmpty())
                boxes->push_back(box);
        }
    }
    cairo_rectangle_list_destroy(list);
    return boxes;
}

cairo_matrix_t CairosInverse(const PaintTarget& target)
{
    // The unit steps and origin, each carried to user space in place: under a scale of 2 and a
    // shift of 10 across, `xx` becomes 0.5 and `x0` -5.
    cairo_matrix_t toPicture{1, 0, 0, 1, 0, 0};
    cairo_device_to_user_distance(target.Cairo, &toPicture.xx, &toPicture.yx);
    cairo_device_to_user_distance(target.Cairo, &toPicture.xy, &toPicture.yy);
    cairo_device_to_user(target.Cairo, &toPicture.x0, &toPicture.y0);
    return toPicture;
}

bool Turned(const PaintTarget& target, const cairo_matrix_t& toDevice)
{
    // A plain mirror has both cross terms zero, so it does not count.
    return (toDevice.xy != 0 || toDevice.yx != 0) && cairo_status(target.Cairo) == CAIRO_STATUS_SUCCESS;
}

} // namespace Quorvel::Host
