"""Bodices, sleeves, skirts and trouser legs, all derived from the figure's measurements."""

import math
from contextlib import contextmanager

from ..anatomy import CROTCH, WAIST, arm_inner, arm_outer, flank, leg_edges, on_leg, torso
from ..canvas import DISPLAY_ONLY, Depth, light_of, shadow_of
from ..colour import darker, lighter
from ..fabric import MATERIALS
from ..geometry import (
    SIDES,
    Curve,
    Point,
    across,
    as_curve,
    corner,
    cornered,
    flip,
    lerp,
    mirrored,
    moved,
    pts,
    rows,
    steps,
)
from .trims import band, glitter

# Necklines run from the centre front out to the shoulder...
CREW = pts("0,520 23,511 36,481!")
SCOOP = pts("0,580 36,567 56,526 59,495!")
VEE = pts("0,612! 27,556 47,489!")
SQUARE = pts("0,584 34,583 63,580! 66,498!")
BOAT = pts("0,530 46,523 82,503!")
# ...or, leaving the shoulders bare, to the armpit.
SWEETHEART = pts("0,616! 26,591 60,580 92,589 109,608!")
STRAIGHT = pts("0,590 56,589 108,600!")
PLUNGE = pts("0,660! 30,606 64,564! 88,590 109,610!")
HALTER = pts("0,500 20,495 32,474! 40,500 66,560 109,612!")

FITTED = 4
RELAXED = {640: 4, 720: 11, 770: 10, 810: 10, 860: 9}
_BLOUSED = {640: 4, 720: 11, 750: 9, 775: 1, 800: 0}

# Sleeves are never roomier than a jacket's, so that any top goes under any jacket.
SLIM = 3.5
EASY = {530: 4, 620: 7, 880: 8, 965: 5}
PUFF = {520: 11, 590: 12, 635: 11, 660: 3}
BISHOP = {530: 5, 700: 8, 850: 11, 925: 12, 955: 4}
JACKET_SLEEVE = {520: 11, 600: 13, 920: 13, 965: 10}

# Wide legs hang straight, so their ease makes up for the curve of the calf.
WIDE_LEG = {920: 6, 1050: 13, 1250: 42, 1320: 49, 1440: 47, 1520: 54, 1600: 68, 1735: 78}


def waistline(y, ease=5, dip=7):
    return across((0, y + dip), (torso(y) * 0.6, y + dip * 0.65), (torso(y) + ease, y))


def bust(layer, fabric):
    """The light and shade that give a bodice its shape."""
    for side in SIDES:
        layer.glow(side * 52 - 7, 626, 38, 30, light_of(fabric.colour), 0.22 + 0.45 * MATERIALS[fabric.material])
        for width in (10, 18, 27, 38):
            layer.brush(flip("6,648 30,676 66,682 112,648", side), shadow_of(fabric.colour), width, 0.04)
        layer.fold(flip("96,700 80,724 60,742", side), fabric.colour, 4, 0.4)
    glitter(layer, fabric, (-90, 590, 90, 770), 8)


@contextmanager
def bodice(drawing, layer, fabric, neckline, hem=WAIST + 6, ease=FITTED, sleeved=False):
    """The body of a top or dress. The block draws its seams."""
    edge = neckline[-1]
    shoulder = []
    if edge.y < 560:
        armhole = "116,513! 113,560 110,606" if sleeved else "98,507! 97,556 109,608!"
        shoulder = pts("70,499" if edge.x < 56 else "", armhole)
        back = mirrored(neckline, (edge.x * 0.55, edge.y + 8), (0, edge.y + 11))
        drawing.on(Depth.INSIDE, DISPLAY_ONLY).fill(back, darker(fabric.colour, 0.28), edge=fabric.dark)
    sides = flank(640, hem, ease)
    outline = mirrored(
        neckline, shoulder, sides[:-1], corner(*sides[-1][:2]), (sides[-1].x * 0.55, hem + 7), (0, hem + 10)
    )
    with fabric.panel(layer, outline, 18):
        bust(layer, fabric)
        yield


def tuckable(drawing, hem=868):
    """The layer, hem and ease of a top worn loose, then of the same top tucked in."""
    return (drawing.on(Depth.TOP, "loose"), hem, RELAXED), (drawing.on(Depth.TUCKED, "tucked"), 800, _BLOUSED)


def gathers(layer, fabric, y, length, count=7):
    """Small creases rising from a seam (or falling, if the length is negative)."""
    for u in steps(-0.85, 0.85, count):
        reach = length * layer.random.uniform(0.6, 1.1)
        layer.fold([(u * torso(y), y + 8), (u * torso(y - reach) * 1.05, y - reach)], fabric.colour, 3.6, 0.8)


def seams(layer, fabric, top=590, bottom=WAIST + 10):
    for side in SIDES:
        layer.line([(side * torso(y) * 0.52, y) for y in rows(top, bottom)], fabric.dark, 1.2, 0.55)


def straps(layer, fabric, width=5, foot=(64, 586)):
    for side in SIDES:
        band(layer, fabric.plain, flip(pts("72,501 69,530", foot), side), width)


def cuff_line(side, y, ease):
    return flip(
        [
            (arm_inner(y + 5) - ease, y + 5),
            ((arm_inner(y) + arm_outer(y)) / 2, y + 3),
            (arm_outer(y - 5) + ease, y - 5),
        ],
        side,
    )


def sleeves(layer, fabric, end, ease=SLIM, cuff=0, ribbed=False, cuff_fabric=None):
    room = as_curve(ease)
    head = room(520)
    outer = [(arm_outer(y) + room(y), y) for y in rows(570, end - 5, 30)]
    inner = [(arm_inner(y) - room(y) * min(1, (y - 590) / 90), y) for y in rows(end + 5, 612, 30)]
    outline = pts(
        (110, 513 - head * 0.55, True),
        (134 + head * 0.75, 532 - head * 0.8),
        outer[:-1],
        corner(*outer[-1]),
        cornered(inner),
        "104,560",
    )
    for side in SIDES:
        with fabric.panel(layer, flip(outline, side), 11):
            layer.fold(flip("110,606 124,586 132,556", side), fabric.colour, 4, 0.7)
            if ease is PUFF:
                for x in (120, 134, 148):
                    layer.fold(flip([(x - 6, 510), (x + 2, 534), (x + 4, 566)], side), fabric.colour, 3.5)
                    layer.fold(flip([(x + 1, 610), (x + 3, 636), (x, 660)], side), fabric.colour, 3.5)
            for y in (752, 776, 796, end - 40) if end > 850 else ():
                crease = [(arm_inner(y) - 8, y + 6), (arm_inner(y) + 14, y + 2), (arm_outer(y) - 6, y - 14)]
                layer.fold(flip(crease, side), fabric.colour, 3.6, 0.75)
            glitter(layer, fabric, (side * 120, 540, side * 200, end), 6)
        if cuff:
            y = end - cuff / 2 + 2
            band(layer, cuff_fabric or fabric, cuff_line(side, y, room(end) + 1), cuff, ribbed)


def collar(layer, fabric, point="50,540"):
    for side in SIDES:
        fabric.patch(layer, flip(f"0,530! 22,500 31,470! 43,480 56,496! {point}! 22,522", side))


def roll_neck(layer, fabric):
    # Its foot reaches below the crew neckline beneath, so that no skin shows between them.
    with fabric.panel(layer, mirrored("0,464 18,461 31,452! 33,474 41,492! 24,516 0,525"), 7):
        for x in steps(-30, 30, 11):
            layer.line([(x, 450), (x * 1.05, 485), (x * 1.2, 520)], fabric.dark, 1, 0.35)


class Skirt:
    """A skirt's shape, from a table of half-widths by height. `at` addresses it from -1 (left) to 1 (right)."""

    def __init__(self, widths, top=None, hem=None, waves=0):
        self.width = Curve(widths)
        self.top, self.hem, self.waves = top or min(widths), hem or max(widths), waves

    def at(self, u, y):
        return Point(u * self.width(y), y + (1 - u * u) * self.width(y) * 0.1)

    def row(self, y):
        return [self.at(u, y) for u in steps(-1, 1, 7)]

    def column(self, u, top=None, bottom=None):
        return [self.at(u, y) for y in steps(top or self.top, bottom or self.hem, 5)]

    def _hemline(self):
        if not self.waves:
            return self.row(self.hem)
        depth = self.width(self.hem) / self.waves / 5
        places = steps(-1, 1, self.waves * 2 + 1)
        return [Point(*moved([self.at(u, self.hem)], dy=depth if i % 2 else -depth)[0]) for i, u in enumerate(places)]

    def outline(self, slit=None):
        edge = [self.at(1, y) for y in rows(self.top, self.hem, 40)][1:-1]
        hem = cornered(self._hemline())
        if slit:
            left, right = -0.72 * self.width(self.hem), -14
            opening = pts(
                (left, self.at(-0.72, self.hem).y, True),
                (lerp(-72, left, 0.35), lerp(slit, self.hem, 0.5)),
                (-72, slit, True),
                (-34, lerp(slit, self.hem, 0.45)),
                (right, self.at(0, self.hem).y, True),
            )
            hem = [p for p in hem if p.x < left - 8] + opening + [p for p in hem if p.x > right + 8]
        return cornered(self.row(self.top)) + edge + hem[::-1] + flip(edge[::-1])

    @contextmanager
    def cut(self, layer, fabric, slit=None, **options):
        with fabric.panel(layer, self.outline(slit), 22, **options):
            if self.waves:
                self._drape(layer, fabric)
            else:
                self._cling(layer, fabric)
            reach = self.width(self.hem)
            glitter(layer, fabric, (-reach, self.top, reach, self.hem), round((self.hem - self.top) / 18))
            yield

    def back(self, drawing, fabric):
        """The inside of the skirt's back, seen behind the legs through a slit."""
        inside = Skirt({y: self.width(y) - 6 for y in rows(CROTCH, self.hem - 14)})
        drawing.on(Depth.LINING).fill(inside.outline(), darker(fabric.colour, 0.3), edge=fabric.dark)
        return self

    def draw(self, layer, fabric, **options):
        with self.cut(layer, fabric, **options):
            pass

    def _wedge(self, u, spread, top):
        """A flute of cloth that opens from a point down to the hem."""
        heights = steps(top, self.hem + 16, 4)
        left, right = ([self.at(u + s * spread * t, y) for t, y in zip(steps(0, 1, 4), heights)] for s in SIDES)
        return cornered(left) + cornered(right)[:0:-1]

    def _drape(self, layer, fabric):
        gap, length = 2 / self.waves, self.hem - self.top
        shine = 0.14 + 0.3 * MATERIALS[fabric.material]
        for u in steps(-1, 1, self.waves + 1):
            top = self.top + length * layer.random.uniform(0, 0.3)
            for spread in (0.3, 0.19, 0.08):
                layer.fill(self._wedge(u, gap * spread, top), shadow_of(fabric.colour), 0.13)
            for spread in (0.2, 0.09):
                layer.fill(self._wedge(u + gap * 0.48, gap * spread, top), light_of(fabric.colour), shine * 0.6)
            layer.brush(self.column(u - gap * 0.1, top, self.hem + length * 0.1), fabric.dark, 1.8, 0.4)

    def _cling(self, layer, fabric):
        for side in SIDES:
            layer.glow(side * 66 - 10, 1010, 40, 170, light_of(fabric.colour), 0.15 + 0.3 * MATERIALS[fabric.material])
        for crease in ("140,880 84,934 10,962", "-144,930 -96,976 -30,1000", "134,1070 70,1140 -20,1196"):
            layer.fold(crease, fabric.colour, 9, 0.4)

    def pleat(self, layer, fabric, count, top=None):
        for u in steps(-1, 1, count + 1)[:-1]:
            crease = self.column(u, top, self.hem + 20)
            layer.fill(
                cornered(crease) + cornered(self.column(u + 0.8 / count, top, self.hem + 20))[::-1],
                shadow_of(fabric.colour),
                0.26,
            )
            layer.line(crease, fabric.dark, 1, 0.55)
            layer.line(self.column(u + 1.6 / count, top, self.hem + 20), light_of(fabric.colour), 2, 0.3)


_HIPS = {WAIST: 84, 810: 95, 860: 119, 920: 139}


def pencil(hem):
    return Skirt({**_HIPS, 975: 143, 1050: 137, 1150: 123, 1250: 106, 1340: 97, 1460: 104}, hem=hem)


def a_line(hem, flare, waves=6):
    return Skirt({**_HIPS, 1000: lerp(146, flare, 60 / (hem - 920)) + 3, hem: flare}, waves=waves)


def column(flare=165, hem=1745, waves=5):
    return Skirt({**_HIPS, 975: 143, 1100: 138, 1320: 130, hem: flare}, waves=waves)


def full(hem, flare, waves=8):
    """Gathered at the waist, springing out over the hips."""
    heights = (WAIST, 800, 860, 950, lerp(950, hem, 0.5), hem)
    swell = [math.sin(math.pi / 2 * ((y - WAIST) / (hem - WAIST))) ** 0.85 for y in heights]
    least = (84, 97, 124, 152, 0, 0)
    return Skirt({y: max(lerp(84, flare, s), w) for y, s, w in zip(heights, swell, least)}, waves=waves)


def tiers(layer, fabric, skirt, seams_at, waves=9):
    """Cuts a skirt as flounces, each overhanging the one below."""
    edges = [skirt.top, *seams_at, skirt.hem]
    for top, hem in reversed(list(zip(edges, edges[1:]))):
        start = top if top == skirt.top else top - 24
        widths = {y: skirt.width(y) + 12 * (y - start) / (hem - start) for y in steps(start, hem, 6)}
        tier = Skirt(widths, waves=waves)
        with tier.cut(layer, fabric):
            if top != skirt.top:
                layer.line(tier.row(top + 4), shadow_of(fabric.colour), 22, 0.2)


@contextmanager
def trousers(layer, fabric, hem, ease=5, top=WAIST):
    """Both legs from the waist down. The block draws pockets and seams."""
    room = as_curve(ease)

    def half(side):
        outer, inner = leg_edges(side, 960, hem, ease)
        hips = flip(flank(top, 920, {top: 5, 920: room(920)}), side)
        middle = ((outer[-1].x + inner[0].x) / 2, hem + 8)
        return pts(
            corner(*hips[0][:2]), hips[1:], outer[:-1], corner(*outer[-1][:2]), middle, corner(*inner[0][:2]), inner[1:]
        )

    outline = pts((0, top + 8), half(1), corner(0, CROTCH + 8), half(-1)[::-1])
    with fabric.panel(layer, outline, 17, shade=0.36):
        for side in SIDES:
            shine = 0.2 + 0.5 * MATERIALS[fabric.material]
            for y, height in ((1100, 190), (1480, 140)):
                layer.glow(on_leg(side, (0, y))[0].x - 8, y, 26, height, light_of(fabric.colour), shine)
            if MATERIALS[fabric.material] >= 0.5:
                # A crisp streak down the shin and thigh is what tells leather and satin from cloth.
                streak = [(on_leg(side, (0, y))[0].x - 12, y) for y in steps(990, min(hem, 1640) - 30, 5)]
                layer.brush(streak, lighter(light_of(fabric.colour), 0.3), 7, 0.55 * MATERIALS[fabric.material])
            for crease in ("6,962 40,942 84,934", "8,976 44,968 78,972"):
                layer.fold(flip(crease, side), fabric.colour, 4, 0.7)
            if room(1320) < 12:
                for crease in ("-30,1300 -4,1312 26,1306", "-28,1346 0,1356 28,1340", "-20,1622 0,1632 20,1620"):
                    layer.fold(on_leg(side, crease), fabric.colour, 4, 0.8)
            else:
                for x in (-0.5, 0.7):
                    layer.fold(
                        on_leg(side, (x * 30, 1080), (x * 34, 1400), (x * (26 + room(hem)), hem + 60)),
                        fabric.colour,
                        9,
                        0.8,
                    )
        layer.line([(0, top), (0, CROTCH + 8)], fabric.dark, 1.3, 0.7)
        glitter(layer, fabric, (-120, top, 120, hem), 30)
        yield
