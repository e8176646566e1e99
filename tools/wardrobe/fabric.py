"""Fabrics: a shade, a material and perhaps a print, and the paints that show them."""

import itertools
import random
from contextlib import contextmanager
from dataclasses import dataclass, replace

from .canvas import Depth, element, light_of, number, shadow_of
from .colour import SET_OF_SHADE, SHADES, brightness, darker, lighter, mix


def _dot(x, y, radius, colour, opacity=None):
    return element("circle", cx=number(x), cy=number(y), r=number(radius), fill=colour, opacity=opacity)


def _band(x, y, width, height, colour, opacity=None):
    return element("rect", x=x, y=y, width=width, height=height, fill=colour, opacity=opacity)


def _thread(path, colour, width, opacity=None):
    return element(
        "path", d=path, fill="none", stroke=colour, stroke_width=width, opacity=opacity, stroke_linecap="round"
    )


def _placed(content, x, y, turn=0, scale=1):
    return element("g", content, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def _petals(colour, count, length, breadth):
    return "".join(
        element(
            "ellipse", cy=-length, rx=breadth, ry=length * 0.8, fill=colour, transform=f"rotate({360 * i // count})"
        )
        for i in range(count)
    )


def _leaf(colour):
    return element("path", d="M0 0Q10-9 26 0Q10 9 0 0", fill=colour)


def _roses(ground, ink):
    green = mix("#4f8a62", ground, 0.2)
    rose = (
        _placed(_leaf(green), 4, 5, 40)
        + _placed(_leaf(green), -4, -3, 200)
        + _petals(ink, 6, 8.5, 7)
        + _petals(lighter(ink, 0.35), 5, 4.6, 4.2)
        + _thread("M-4 1a4 4 0 1 1 5 3a2.4 2.4 0 0 1-1-5", darker(ink, 0.3), 1.3)
    )
    bud = _placed(_leaf(green), 0, 0, 110, 0.6) + _petals(lighter(ink, 0.4), 5, 3.2, 2.6) + _dot(0, 0, 1.5, "#f0c860")
    return (
        104,
        104,
        (
            _placed(rose, 30, 28)
            + _placed(rose, 78, 76, 100, 0.85)
            + _placed(bud, 80, 22, 30)
            + _placed(bud, 26, 78, 250)
        ),
    )


def _daisies(ground, ink):
    daisy = _petals(ink, 7, 5.4, 2.5) + _dot(0, 0, 2.7, "#eab53c")
    leaf = _leaf(mix("#4f8a62", ground, 0.3))
    flowers = ((14, 14, 1.1), (56, 10, 0.7), (84, 32, 1), (42, 44, 1.2), (10, 60, 0.7), (72, 72, 0.8), (32, 85, 1))
    leaves = ((30, 28), (62, 50), (52, 88), (84, 90), (18, 44))
    return (
        98,
        98,
        "".join(_placed(daisy, x, y, x * y, size) for x, y, size in flowers)
        + "".join(_placed(leaf, x, y, x * y, 0.35) for x, y in leaves),
    )


def _palms(ground, ink):
    def frond(green):
        leaflets = "".join(
            _placed(
                element("path", d="M0 0Q16-10 44 3Q16 5 0 0", fill=green),
                x,
                round(x * x / 260),
                turn + x // 3,
                round(1 - x / 130, 2),
            )
            for x in range(6, 67, 10)
            for turn in (-58, 36)
        )
        return leaflets + _thread("M-8 0Q34 0 84 26", green, 2)

    bloom = _petals(ink, 5, 11, 9.5) + _petals(darker(ink, 0.2), 5, 5, 2) + _thread("M0 0l9-10", "#f8dd6c", 2.4)
    deep, pale = mix("#17735a", ground, 0.05), mix("#58a86e", ground, 0.15)
    fronds = _placed(frond(deep), 24, 76, -34) + _placed(frond(pale), 176, 136, 170)
    return 190, 190, fronds + _placed(bloom, 160, 56) + _placed(bloom, 40, 146, 70, 1.1)


def _leopard(ground, ink):
    pick = random.Random(3).uniform
    rosette = _dot(0, 0, 5.5, darker(ground, 0.25)) + _thread("M-6 2Q-7-6 0-6M5-4Q9 3 3 6M-2 7l-1-.5", ink, 3.8)
    spots = (
        (13, 12),
        (43, 18),
        (76, 11),
        (98, 33),
        (66, 42),
        (24, 43),
        (45, 64),
        (11, 74),
        (87, 68),
        (65, 95),
        (30, 98),
        (98, 98),
    )
    flecks = ((101, 8), (5, 34), (46, 41), (66, 70), (48, 86), (8, 99), (106, 56), (59, 3))
    return (
        112,
        112,
        "".join(_placed(rosette, x, y, round(pick(0, 360)), round(pick(0.95, 1.25), 2)) for x, y in spots)
        + "".join(_dot(x, y, 3, ink) for x, y in flecks),
    )


def _zebra(ground, ink):
    stripes = (
        "M0 6Q25-2 50 8T100 6V16Q75 30 50 18T0 16ZM2 36Q35 18 84 40Q35 36 2 36Z"
        "M0 48Q25 42 50 50T100 48V55Q75 72 50 62T0 55Z"
    )
    return 100, 70, element("path", d=stripes, fill=ink)


def _tartan(ground, ink):
    pale = lighter(ground, 0.8)
    return (
        56,
        56,
        (
            _band(0, 6, 56, 20, ink, 0.45)
            + _band(6, 0, 20, 56, ink, 0.45)
            + _band(0, 40, 56, 1.6, pale, 0.7)
            + _band(40, 0, 1.6, 56, pale, 0.7)
        ),
    )


def _mosaic(ground, ink):
    star = _petals(ink, 4, 7, 3.4) + _dot(0, 0, 2.4, ground)
    return (
        44,
        44,
        (
            _thread("M22 0L44 22 22 44 0 22Z", ink, 1.5)
            + _placed(star, 22, 22)
            + "".join(_dot(x, y, 4, ink) for x in (0, 44) for y in (0, 44))
        ),
    )


# Print: (the pattern filter it belongs to, its tile's maker). Tiles stay upright: a turned one is slow to draw.
PRINTS = {
    "roses": ("floral", _roses),
    "daisies": ("floral", _daisies),
    "palms": ("floral", _palms),
    "stripes": ("stripes", lambda ground, ink: (40, 22, _band(0, 0, 40, 8, ink))),
    "deckchair": ("stripes", lambda ground, ink: (26, 40, _band(0, 0, 12, 40, ink))),
    "pinstripe": ("stripes", lambda ground, ink: (14, 40, _band(0, 0, 1.2, 40, ink, 0.6))),
    "dots": ("dots", lambda ground, ink: (32, 32, _dot(8, 8, 4.4, ink) + _dot(24, 24, 4.4, ink))),
    "tartan": ("plaid", _tartan),
    "gingham": ("plaid", lambda ground, ink: (20, 20, _band(0, 0, 20, 10, ink, 0.5) + _band(0, 0, 10, 20, ink, 0.5))),
    "leopard": ("animal", _leopard),
    "zebra": ("animal", _zebra),
    "chevron": (
        "geometric",
        lambda ground, ink: (
            32,
            34,
            _thread("M-16 20L0 6 16 20 32 6 48 20", ink, 6) + _thread("M0 18L16 32 32 18", lighter(ground, 0.6), 2),
        ),
    ),
    "mosaic": ("geometric", _mosaic),
}


def _sequins(ground):
    pick = random.Random(5).choice
    tones = (darker(ground, 0.3), darker(ground, 0.14), ground, lighter(ground, 0.2), lighter(ground, 0.3))
    tones = tones * 2 + (lighter(ground, 0.8),)
    discs = {}
    for x, y in itertools.product(range(12), range(14)):
        tone = pick(tones)
        discs[tone] = discs.get(tone, "") + f"M{6 * x + 3 * (y % 2)} {5 * y + 2.5}h.1"
    return 72, 70, "".join(_thread(path, tone, 5.2) for tone, path in discs.items())


def _lace(ground):
    thread = mix(shadow_of(ground), ground, 0.45) if brightness(ground) > 0.6 else light_of(ground)
    flower = element("g", _petals("none", 6, 6, 3.2), stroke=thread, stroke_width=1) + _dot(0, 0, 1.6, thread)
    return (
        30,
        30,
        _placed(flower, 15, 15)
        + "".join(
            _thread(f"M{x - 5} {y}a5 5 0 1 0 10 0a5 5 0 1 0-10 0", thread, 0.8) for x in (0, 30) for y in (0, 30)
        ),
    )


def _woven(stitch, width, height, colour, thickness, opacity):
    """Repeats one stitch over a large tile, which draws much faster than a tiny one."""
    across, down = 48 // width, 48 // height
    path = "".join(f"M{x * width} {y * height}{stitch}" for x in range(across) for y in range(down))
    return across * width, down * height, _thread(path, colour, thickness, opacity)


_WEAVES = {
    "denim": lambda ground: _woven("l6 6", 6, 6, lighter(ground, 0.5), 1.2, 0.2),
    "knit": lambda ground: _woven("m1 1l3 4 3-4", 8, 6, shadow_of(ground), 1, 0.26),
    "wool": lambda ground: _woven("l4 4 4-4", 8, 6, shadow_of(ground), 0.9, 0.14),
    "straw": lambda ground: _woven(
        "m1 2h4m-4 3h4m3-4v4m3-4v4m-4 3h4m-4 3h4m-9-4v4m3-4v4", 12, 12, shadow_of(ground), 1.1, 0.4
    ),
    "sequins": _sequins,
    "lace": _lace,
}
# Prints and weaves are drawn finer on these.
_SMALL_THINGS = (Depth.SHOES, Depth.NECKLACE, Depth.IN_HAND)
# How strongly each material catches the light.
MATERIALS = {
    "cotton": 0.14,
    "denim": 0.24,
    "silk": 0.6,
    "leather": 0.5,
    "knit": 0.12,
    "wool": 0.12,
    "lace": 0.1,
    "sequins": 0.55,
    "velvet": 0.3,
    "tulle": 0.3,
    "straw": 0.2,
    "metal": 0.9,
    "pearl": 0.6,
}


@dataclass(frozen=True)
class Fabric:
    shade: str
    material: str
    print: str | None = None
    second_shade: str | None = None

    @classmethod
    def parse(cls, text):
        """Reads "shade material [print] [second shade]", such as "navy silk dots white"."""
        shade, material, *rest = text.split()
        motif = rest.pop(0) if rest and rest[0] in PRINTS else None
        second = rest.pop(0) if rest else None
        if rest or material not in MATERIALS or not {shade, second or shade} <= SHADES.keys() or motif and not second:
            raise ValueError(f'cannot read the fabric "{text}"')
        return cls(shade, material, motif, second)

    @property
    def colour(self):
        return SHADES[self.shade]

    @property
    def dark(self):
        return darker(self.colour, 0.4)

    @property
    def plain(self):
        return replace(self, print=None)

    @property
    def trim(self):
        """The fabric of collars, bands and bows: the second shade if there is one."""
        return Fabric(self.second_shade or self.shade, self.material)

    @property
    def colour_sets(self):
        return list(dict.fromkeys(SET_OF_SHADE[shade] for shade in (self.shade, self.second_shade) if shade))

    @property
    def descriptors(self):
        return [self.material, PRINTS[self.print][0] if self.print else "solid"]

    def paints(self, layer):
        scale = "scale(.5)" if layer.depth in _SMALL_THINGS else None

        def tiled(tile):
            width, height, content = tile
            name = layer.define(
                "pattern", content, width=width, height=height, patternUnits="userSpaceOnUse", patternTransform=scale
            )
            return f"url(#{name})"

        if self.print:
            _, tile = PRINTS[self.print]
            yield tiled(tile(self.colour, SHADES[self.second_shade]))
        if self.material in _WEAVES:
            yield tiled(_WEAVES[self.material](self.colour))
        sheen, light, shadow = MATERIALS[self.material], light_of(self.colour), shadow_of(self.colour)
        yield layer.gradient(
            [
                (0, shadow, sheen * 0.4),
                (0.14, light, 0),
                (0.3, light, sheen),
                (0.46, light, 0),
                (0.56, shadow, sheen * 0.2),
                (0.7, light, sheen * 0.35),
                (0.82, shadow, 0.06),
                (1, shadow, 0.1 + sheen * 0.3),
            ]
        )

    @contextmanager
    def panel(self, layer, outline, roundness=14, **options):
        """Cuts a piece of this fabric; what the block draws stays inside it."""
        with layer.form(outline, self.colour, list(self.paints(layer)), roundness, **options):
            yield

    def patch(self, layer, outline, roundness=4, **options):
        """A small piece with nothing on it."""
        with self.panel(layer, outline, roundness, **options):
            pass
