"""The square picture that stands for an item in lists."""

from . import anatomy
from .canvas import DISPLAY_ONLY, Depth, Layer, document, element
from .cuts.cut import Display
from .geometry import SIDES, flip, mirrored
from .outfit import figure_markup

SIZE = 256
_FORM, _FORM_EDGE = "#efe2da", "#d9c5ba"
_PULLED_BACK_HAIR = 10210
_DARK_HAIR = 4
_BELOW_THE_THIGH = (200, 1180, 660, 660)


def _square(layers, margin=0.05, extra_width=0):
    lefts, tops, rights, bottoms = zip(*(layer.bounds for layer in layers))
    left, top, right, bottom = min(lefts), min(tops), max(rights) + extra_width, max(bottoms)
    side = max(right - left, bottom - top) * (1 + 2 * margin)
    return (left + right - side) / 2, (top + bottom - side) / 2, side, side


def _display_form(item, layers):
    """The piece of a shop dummy that some things need in order to be recognised."""
    form = Layer(item.id, "form", Depth.BODY)
    outlines = {
        Display.ON_FEET: [anatomy.leg_down_from(1, 1668)],
        Display.ON_LEGS: [anatomy.leg_down_from(side, max(1000, layers[0].bounds[1] - 70)) for side in SIDES],
        Display.ON_WRIST: [flip("209,940! 216,975 221,996 225,1014! 187,1018! 192,990 193,975 185,944!")],
        Display.ON_NECK: [mirrored("0,452 28,448! 29,462 36,484 62,499 74,504! 62,560 36,602 0,616")],
    }.get(item.cut.display, [])
    for outline in outlines:
        with form.form(outline, _FORM, shade=0.5, shadow=_FORM_EDGE, edge=0):
            pass
    return [form] if outlines else []


def _garment(item):
    paired = item.cut.display in (Display.PAIR, Display.ON_FEET)
    layers = [
        layer
        for layer in item.draw(sides=(1,) if paired else SIDES)
        if layer.when in (None, "loose", DISPLAY_ONLY) and layer.depth != Depth.STRAP
    ]
    layers = _display_form(item, layers) + layers
    markup = "\n".join(layer.markup() for layer in layers)
    if item.cut.subcategory == "tights":
        return markup, _BELOW_THE_THIGH
    if not paired:
        return markup, _square(layers)
    gap = 66 if item.cut.display == Display.ON_FEET else 36
    pair = (
        element("defs", element("g", markup, id="one"))
        + element("use", href="#one", x=gap)
        + element("use", href="#one")
    )
    return pair, _square(layers, extra_width=gap)


def thumbnail_svg(item):
    if item.cut.display == Display.HAIR:
        markup, view = figure_markup([item.id]), (350, 170, 380, 380)
    elif item.cut.display == Display.FACE:
        markup, view = figure_markup([item.id, _PULLED_BACK_HAIR], _DARK_HAIR), (414, 206, 270, 270)
    else:
        markup, view = _garment(item)
    return document(markup, view, (SIZE, SIZE))
