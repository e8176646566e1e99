"""The SVG layers that an item is drawn on."""

import math
import random
import re
from contextlib import contextmanager
from enum import IntEnum

from .colour import brightness, darker, lighter
from .geometry import SIDES, Point, along, beziers, cornered, flattened, offset, posed, pts, steps

# The `when` of a layer that shows only in the thumbnail, such as the inside of a collar.
DISPLAY_ONLY = "display"
_JAGGED = "optimizeSpeed"


class Depth(IntEnum):
    """Drawing order across all worn items, back to front."""

    BACK_HAT = 2
    BACK_HAIR = 5
    LINING = 10
    INSIDE = 15
    BODY = 20
    MAKEUP = 25
    UNDERWEAR = 28
    LEGWEAR = 30
    SHOES = 35
    TUCKED = 38
    BOTTOM = 40
    TOP = 50
    DRESS = 55
    BELT = 60
    IN_HAND = 61
    FOREARMS = 62
    SLEEVES = 64
    JACKET = 70
    NECKLACE = 74
    STRAP = 75
    BAG = 76
    LOCKS = 78
    JEWELLERY = 80
    FRONT_HAIR = 90
    EARRINGS = 91
    GLASSES = 93
    HAT = 95


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def element(tag, content="", **attributes):
    """One XML element. Attributes that are None are left out; "_" in a name stands for "-"."""
    text = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{content}</{tag}>" if content else f"<{tag}{text}/>"


def document(content, view, size=None):
    """A whole SVG file showing the rectangle `view` (x, y, width, height) of the frame."""
    width, height = size or view[2:]
    view_box = " ".join(number(v) for v in view)
    return (
        element(
            "svg", f"\n{content}\n", xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=view_box
        )
        + "\n"
    )


def _opacity(value):
    return None if value >= 1 else f"{value:.2f}".removeprefix("0")


def _pairs(*offsets):
    text = " ".join(number(v) for z in offsets for v in (z.real, z.imag))
    return re.sub(r"\b0\.", ".", text).replace(" -", "-")


def _segments(points, closed=True):
    return list(beziers([Point(*posed(p), p.corner) for p in pts(points)], closed))


def _path_data(segments):
    """Path text in relative steps, which keeps the files small."""

    def snapped(z):
        return complex(round(z.real, 1), round(z.imag, 1))

    data = "M" + _pairs(snapped(segments[0][0]))
    for segment in segments:
        start, first, second, end = (snapped(z) for z in segment)
        # The control points of the one quadratic curve that each half of the cubic suggests.
        control, other = (3 * first - start) / 2, (3 * second - end) / 2
        if abs(control - other) > 2.5:
            data += "c" + _pairs(first - start, second - start, end - start)
        elif abs(control + other - start - end) > 0.5:
            data += "q" + _pairs((control + other) / 2 - start, end - start)
        else:
            data += "l" + _pairs(end - start)
    return data


class Layer:
    """One picture of an item. `when` names the only state in which it shows, if there is one."""

    def __init__(self, item_id, name, depth, when=None):
        self.name, self.depth, self.when = name, depth, when
        self.address = f"Wardrobe.{item_id}.{name}"
        self.random = random.Random(self.address)
        self._prefix = f"{name}{item_id}-"
        self._definitions = {}
        self._elements = []
        self._extent = []
        self._clips = 0

    @property
    def bounds(self):
        """Left, top, right and bottom in whole pixels of the frame, with room for outlines."""
        xs, ys = zip(*self._extent)
        return int(min(xs)) - 6, int(min(ys)) - 6, int(max(xs)) + 7, int(max(ys)) + 7

    def markup(self):
        definitions = "\n".join(text.replace("@", name, 1) for text, name in self._definitions.items())
        drawing = element("g", "\n".join(self._elements), stroke_linecap="round", stroke_linejoin="round")
        return element("defs", definitions) + "\n" + drawing

    def define(self, tag, content="", **attributes):
        """Stores a definition once and returns its id."""
        text = element(tag, content, id="@", **attributes)
        return self._definitions.setdefault(text, f"{self._prefix}{len(self._definitions)}")

    def gradient(self, stops, tag="linearGradient", **attributes):
        """A paint from (offset, colour, opacity) stops, left to right unless told otherwise."""
        content = "".join(element("stop", offset=at, stop_color=c, stop_opacity=_opacity(a)) for at, c, a in stops)
        return f"url(#{self.define(tag, content, **attributes)})"

    def _reach(self, points):
        if not self._clips:
            self._extent += points

    def _path(self, points, closed):
        segments = _segments(points, closed)
        self._reach([(z.real, z.imag) for segment in segments for z in segment])
        return _path_data(segments) + "z" * closed

    def _add(self, tag, content="", **attributes):
        self._elements.append(element(tag, content, **attributes))

    def fill(self, outline, paint, opacity=1, edge=None, width=1.2):
        self._add(
            "path",
            d=self._path(outline, True),
            fill=paint,
            fill_opacity=_opacity(opacity),
            stroke=edge,
            stroke_width=width if edge else None,
        )

    def line(self, points, paint, width=1.4, opacity=1, dash=None, closed=False):
        self._add(
            "path",
            d=self._path(points, closed),
            fill="none",
            stroke=paint,
            stroke_width=number(width),
            stroke_opacity=_opacity(opacity),
            stroke_dasharray=dash,
        )

    def brush(self, points, paint, width=3, opacity=1):
        """A stroke that swells in the middle and tapers to both ends."""
        points = pts(points)
        count = len(points) + 1 if len(points) > 3 else 2 * len(points) - 1
        spine = along(points, count)
        swell = [width / 2 * math.sin(t) for t in steps(0, math.pi, count)]
        self.fill(cornered(offset(spine, swell)) + offset(spine, [-s for s in swell])[-2:0:-1], paint, opacity)

    def disc(self, x, y, radius, paint, opacity=1, edge=None, width=0.8, ry=None):
        x, y = posed((x, y))
        ry = ry or radius
        self._reach([(x - radius, y - ry), (x + radius, y + ry)])
        self._add(
            "ellipse",
            cx=number(x),
            cy=number(y),
            rx=number(radius),
            ry=number(ry),
            fill=paint,
            fill_opacity=_opacity(opacity),
            stroke=edge,
            stroke_width=width if edge else None,
        )

    def glow(self, x, y, rx, ry, colour, opacity):
        """A patch of colour that fades out towards its rim."""
        paint = self.gradient(
            [(0, colour, 1), (0.35, colour, 0.72), (0.7, colour, 0.22), (1, colour, 0)], "radialGradient"
        )
        self.disc(x, y, rx, paint, opacity, ry=ry)

    @contextmanager
    def inside(self, outline):
        """Clips what is drawn in the block to an outline."""
        shape = "#" + self.define("path", d=self._path(outline, True))
        self._elements.append(f'<g clip-path="url(#{self.define("clipPath", element("use", href=shape))})">')
        self._clips += 1
        yield shape
        self._clips -= 1
        self._elements.append("</g>")

    @contextmanager
    def form(self, outline, colour, paints=(), roundness=14, shade=0.3, opacity=1, edge=1.5, shadow=None):
        """A solid lit from the left: fill, shadowed rim, the block's details inside it, then an outline."""
        shape = "#" + self.define("path", d=self._path(outline, True))
        self._add("use", href=shape, fill=colour, fill_opacity=_opacity(opacity))
        for paint in paints:
            self._add("use", href=shape, fill=paint)
        shadow = shadow or shadow_of(colour)
        with self.inside(outline):
            if roundness:
                self._rim(outline, shadow, roundness, shade)
            yield
        if edge:
            self._add("use", href=shape, fill="none", stroke=darker(colour, 0.42), stroke_width=edge)

    def _rim(self, outline, shadow, roundness, shade):
        """Faint strokes of growing width stand in for a blur, which is far too slow to draw.

        They are the dearest part of a garment even so, and too faint to need true curves or smooth edges.
        """
        corners = [complex(round(z.real), round(z.imag)) for z in flattened(_segments(outline), 0.4 + roundness / 16)]
        data = "M" + _pairs(corners[0]) + "l" + _pairs(*(b - a for a, b in zip(corners, corners[1:]))) + "z"
        shape = "#" + self.define("path", d=data)
        passes = 6 if roundness > 12 else 4 if roundness > 8 else 3 if roundness > 5 else 2
        strokes = "".join(
            element("use", href=shape, stroke_width=number(reach * 2), x=number(-reach * 0.55))
            for reach in steps(roundness / passes, roundness, passes)
        )
        self._add(
            "g", strokes, fill="none", stroke=shadow, stroke_opacity=f"{shade / passes:.3f}", shape_rendering=_JAGGED
        )

    def fold(self, points, colour, width=6, strength=1):
        """A crease in cloth of this colour: a shadow with a catch of light beside it."""
        points = pts(points)
        self.brush([(p.x - width * 0.7, p.y - width * 0.2) for p in points], light_of(colour), width, 0.3 * strength)
        self.brush(points, shadow_of(colour), width * 1.5, 0.16 * strength)
        self.brush(points, shadow_of(colour), width * 0.45, 0.36 * strength)


def shadow_of(colour):
    return darker(colour, 0.45 if brightness(colour) > 0.6 else 0.62)


def light_of(colour):
    return lighter(colour, 0.2 + 0.6 * brightness(colour))


class Drawing:
    """The layers of one item, each made when it is first asked for."""

    def __init__(self, item_id, sides=SIDES):
        self.item_id = item_id
        self.sides = sides  # Things that come in pairs are drawn for these sides.
        self._layers = {}

    def on(self, depth, when=None):
        name = depth.name.lower().replace("_", "") + ("" if when is None else f"-{when}")
        if name not in self._layers:
            self._layers[name] = Layer(self.item_id, name, depth, when)
        return self._layers[name]

    @property
    def layers(self):
        return sorted(self._layers.values(), key=lambda layer: layer.depth)
