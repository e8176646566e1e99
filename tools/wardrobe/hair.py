"""Hairstyles, drawn in greys, and the colours that the game dyes them."""

import colorsys
import math
import re
from dataclasses import dataclass

from .anatomy import HEAD
from .canvas import Depth
from .colour import channels, from_channels, grey
from .geometry import SIDES, along, blend, cornered, flip, headings, lerp, mirrored, moved, pts, rippled, steps


@dataclass(frozen=True)
class HairColour:
    name: str
    colour: str
    level: int = 0
    collection: int = 0  # The id of the collection whose completion unlocks it.

    @property
    def hsv(self):
        return colorsys.rgb_to_hsv(*channels(self.colour))

    def dye(self, markup):
        """Recolours grey artwork: mid grey takes this colour, darker greys sink to black, lighter rise to white."""

        def dyed(match):
            level = channels(match[0])[0] * 2
            return from_channels(v * level if level < 1 else lerp(v, 1, level - 1) for v in channels(self.colour))

        return re.sub(r'(?<=")#[0-9a-f]{6}(?=")', dyed, markup)


# The position in this list is the colour's variant number.
HAIR_COLOURS = (
    HairColour("Chestnut", "#5e3522"),
    HairColour("Raven", "#2a2229"),
    HairColour("Honey", "#dca963"),
    HairColour("Copper", "#b5532a"),
    HairColour("Espresso", "#3b251d"),
    HairColour("Platinum", "#ecd8c0", 4),
    HairColour("Rose", "#e58ba4", 7),
    HairColour("Lavender", "#9a84cc", collection=340002),
)

_BASE, _UNDER, _DEEP = 0.5, 0.38, 0.28


def _lock(layer, first, second, tone=_BASE, shines=(0.3,), strands=22, edge=True, glow=True, parted=False, hem=""):
    """A fall of hair between two edges that both run from root to tip."""
    a, b = along(first, 25), along(second, 25)
    outline = cornered(first) + pts(hem)[::-1] + cornered(second)[::-1]
    pick = layer.random.uniform
    with layer.form(outline, grey(tone), roundness=5, shade=0.25, edge=0, shadow=grey(_DEEP)):
        for shine in shines if glow else ():
            centre = blend(a, b, 0.5)[round(shine * 24)]
            layer.glow(centre.x, centre.y, 34, 30, grey(tone + 0.13), 0.7)
        if parted:
            layer.glow(a[0].x, (a[0].y + b[0].y) / 2, 26, 40, grey(_DEEP), 0.55)
            for across in steps(0.05, 0.95, 12):
                layer.brush(blend(a, b, across)[:9:2], grey(tone + pick(-0.2, 0.12)), pick(1.2, 2.4), 0.6)
        for across in steps(0.03, 0.97, strands):
            strand = blend(a, b, across + pick(-0.02, 0.02))
            start = layer.random.randrange(3)
            layer.brush(
                strand[start : 25 - layer.random.randrange(5) : 2 if glow else 1],
                grey(tone + pick(-0.18, 0.08)),
                pick(1, 3.2),
                0.55,
            )
            for shine in shines:
                middle = min(max(round(shine * 24 + pick(-1.4, 1.4)), 3), 21)
                layer.brush(strand[middle - 3 : middle + 4 : 2], grey(tone + pick(0.1, 0.22)), pick(1, 2.4), 0.6)
    if edge:
        for line in (first, second):
            layer.brush(along(line, 22), grey(_DEEP), 1.8, 0.8)


def _nape(drawing, half):
    """The hair that hangs behind the neck, in shadow."""
    layer = drawing.on(Depth.BACK_HAIR)
    outer = pts(half)
    for side in SIDES:
        _lock(layer, flip(outer, side), pts((-side * 4, 226), (-side * 4, outer[-1].y + 4)), _UNDER, (), 16)
    with layer.inside(mirrored(outer, (0, outer[-1].y))):
        layer.glow(0, 440, 84, 100, grey(0.12), 0.8)


def _parting(drawing, left, right):
    """Two sweeps over the crown, each given as its outer edge and its hairline."""
    layer = drawing.on(Depth.FRONT_HAIR)
    with layer.inside(mirrored(HEAD)):
        for _, hairline in (left, right):
            layer.brush(moved(hairline, dy=2), grey(0.3), 10, 0.2)
    layer.fill(mirrored("0,226 40,234 62,256! 0,258!"), grey(_UNDER))
    for outer, hairline in (left, right):
        _lock(layer, pts(outer), pts(hairline), shines=(0.36,), parted=True)
    return layer


def _centre_parting(drawing, outer, hairline):
    return _parting(drawing, (flip(outer), flip(hairline)), (outer, hairline))


def _swept_back(drawing):
    return _centre_parting(
        drawing, "-1,223 30,225 64,248 82,294 80,336 75,352", "-1,270 22,274 48,292 64,318 71,338 73,356"
    )


def _plait(layer, line, width, links, tone=_BASE):
    spine = along(line, links)
    layer.line(along(line, 6), grey(_DEEP), width * 0.7)
    for i, (point, heading) in reversed(list(enumerate(zip(spine, headings(spine))))):
        size = width * lerp(1, 0.62, i / links)
        side = 1 if i % 2 else -1

        def placed(shape):
            local = [(p.x, p.y * side, p.corner) for p in pts(shape)]
            return moved(local, point.x, point.y, size / 20, heading)

        layer.fill(placed("-13,7! -4,11 7,7 14,-3! 2,-3 -8,1"), grey(tone), edge=grey(_DEEP), width=0.9)
        layer.brush(placed("-7,6.5 1,5.5 9,0.5"), grey(tone + 0.2), size / 8, 0.7)
        if width > 20:
            layer.brush(placed("-9,4 0,2 10,-2"), grey(_DEEP), 1.4, 0.6)
            layer.brush(placed("-8,8.5 2,8 10,2"), grey(_DEEP), 1.2, 0.5)


def _curls(layer, outline, size, count, tone=_BASE):
    """A cloud of curls with a bumpy edge, lighter towards the upper left."""
    outline = pts(outline)
    xs, ys = [p.x for p in outline], [p.y for p in outline]
    length = sum(math.dist(a[:2], b[:2]) for a, b in zip(outline, outline[1:]))
    pick = layer.random.uniform

    def curl(x, y, shade):
        turn = pick(-0.9, 0.9)
        arc = moved("-0.9,0.5 -0.7,-0.5 0.2,-0.85 0.9,-0.1 0.4,0.6", x, y, size * pick(0.6, 1), turn)
        layer.line(arc, grey(shade), size * pick(0.14, 0.26), 0.7)

    rim = along(outline, round(length / size / 1.1), closed=True)
    for p in rim:
        layer.disc(p.x + pick(-2, 2), p.y + pick(-2, 2), size * pick(0.8, 1.15), grey(tone - 0.08))
    layer.fill(outline, grey(tone - 0.08))
    with layer.inside(outline):
        layer.glow(lerp(min(xs), max(xs), 0.36), lerp(min(ys), max(ys), 0.25), 80, 56, grey(tone + 0.06), 0.8)
        for _ in range(count):
            curl(pick(min(xs), max(xs)), pick(min(ys), max(ys)), tone + pick(-0.24, 0.14))
    for p in rim:
        curl(p.x, p.y, tone + pick(-0.2, 0.1))


def _ringlet(layer, line, width, tone):
    """A corkscrew of hair: a narrow lock that winds about a line."""
    turns = max(2, round(math.dist(line[0][:2], line[-1][:2]) / 36))
    spine = rippled(line, turns, layer.random.choice(SIDES) * width * 0.24)
    swell = [width / 2 * math.sin(t) ** 0.5 for t in steps(0.05, 3.13, len(spine))]
    courses = headings(along(line, len(spine)))
    first, second = (
        [(p.x - side * s * math.sin(a), p.y + side * s * math.cos(a)) for p, s, a in zip(spine, swell, courses)]
        for side in SIDES
    )
    _lock(layer, pts(first), pts(second), tone, (0.25, 0.5, 0.75), 5, glow=False)


def waves(drawing):
    _nape(drawing, "0,224 56,238 88,300 98,380 112,440 108,500 118,560 90,640")
    locks = drawing.on(Depth.LOCKS)
    for side in SIDES:
        for outer, inner, tone in (
            (
                "80,330 100,390 100,436 122,490 116,540 130,590 112,650",
                "72,376 66,410 70,450 84,500 84,548 104,596 112,650",
                0.45,
            ),
            (
                "80,350 88,400 84,444 104,498 96,552 108,606 94,656 72,700",
                "70,380 56,416 46,452 60,504 54,556 72,610 76,656 72,700",
                _BASE,
            ),
        ):
            _lock(locks, flip(outer, side), flip(inner, side), tone, (0.42, 0.72), 12)
    _parting(
        drawing,
        ("-22,224 -56,234 -82,272 -90,326 -101,380 -96,424", "-22,266 -44,280 -62,312 -70,350 -76,390 -96,424"),
        ("-24,224 24,218 68,242 89,296 93,346 104,392 98,436", "-24,264 4,274 36,294 60,318 72,354 78,398 98,436"),
    )


def sleek(drawing):
    _nape(drawing, "0,228 50,242 82,300 92,400 98,520 96,660")
    for side in SIDES:
        for outer, inner, tone in (
            ("82,320 93,420 104,540 108,630 100,704", "74,370 72,420 76,520 82,630 100,704", 0.46),
            ("76,340 76,420 78,540 76,640 64,712", "71,370 56,420 52,520 55,630 64,712", 0.46),
            ("80,330 86,420 94,540 96,650 82,736", "72,370 64,420 62,520 67,640 82,736", _BASE),
        ):
            _lock(drawing.on(Depth.LOCKS), flip(outer, side), flip(inner, side), tone, (0.6,), 9)
    _centre_parting(drawing, "-1,222 30,224 66,252 86,316 90,380 94,450", "-1,266 24,276 52,304 68,344 76,394 94,450")


def bob(drawing):
    _nape(drawing, "0,226 50,240 86,300 96,380 92,432 66,452")
    layer = _centre_parting(
        drawing, "-1,218 34,222 72,254 94,330 99,392 88,434 60,452", "-1,250 30,262 58,296 68,340 69,384 64,422 60,452"
    )
    layer.brush("-64,310 0,311 64,310", grey(0.1), 9, 0.14)
    _lock(
        layer,
        pts("-6,226 -42,246 -62,280 -67,312 -66,313"),
        pts("6,226 42,246 62,280 67,312 66,313"),
        shines=(0.45,),
        strands=34,
        edge=False,
        hem="30,307 0,306 -30,307",
    )


def pixie(drawing):
    _nape(drawing, "0,228 52,240 80,296 76,350 50,380")
    layer = _parting(
        drawing,
        ("-32,228 -62,240 -82,282 -82,326 -72,364", "-32,268 -50,282 -63,308 -69,336 -72,364"),
        ("-34,228 10,214 60,230 86,280 85,326 72,366", "-34,266 0,274 40,292 62,314 69,340 72,366"),
    )
    for first, second in (
        ("-34,232 14,234 58,268 78,330", "-34,262 0,286 42,308 78,330"),
        ("-34,240 -4,254 24,284 44,316", "-36,264 -18,284 10,304 44,316"),
    ):
        _lock(layer, pts(first), pts(second), 0.53, (0.4,), 10)


def ponytail(drawing):
    back = drawing.on(Depth.BACK_HAIR)
    _lock(
        back,
        pts("20,240 58,224 100,248 120,316 122,400 138,490 126,570"),
        pts("20,260 40,270 56,300 60,350 56,420 70,500 126,570"),
        0.45,
        (0.25, 0.6),
    )
    _lock(
        drawing.on(Depth.LOCKS),
        pts("104,300 122,380 120,450 130,530 122,610 92,690"),
        pts("104,300 90,380 74,450 80,530 92,610 92,690"),
        shines=(0.3, 0.65),
        strands=16,
    )
    _swept_back(drawing)


def chignon(drawing):
    back = drawing.on(Depth.BACK_HAIR)
    _lock(
        back,
        pts("40,360 84,356 108,390 100,430 68,448 30,436"),
        pts("40,380 52,384 58,396 54,410 44,418 30,420"),
        0.46,
        (0.4,),
        16,
    )
    layer = _parting(
        drawing,
        ("-20,223 -54,232 -80,268 -86,312 -76,350", "-20,268 -42,280 -60,306 -69,330 -73,354"),
        ("-22,223 26,218 68,242 88,294 85,330 76,352", "-22,266 6,276 38,294 60,316 70,336 73,356"),
    )
    for side in SIDES:
        for shift in (0, 3):
            layer.brush(flip(moved("62,304 70,346 65,384 71,412 66,438", shift, -shift * 2), side), grey(0.46), 3)


def side_braid(drawing):
    _nape(drawing, "0,228 52,240 80,300 74,350 50,380")
    locks = drawing.on(Depth.LOCKS)
    _lock(locks, pts("-74,690 -90,724 -82,770"), pts("-68,690 -60,724 -82,770"), strands=8)
    _lock(drawing.on(Depth.BACK_HAIR), pts("-70,330 -88,390 -80,450"), pts("-30,380 -44,422 -76,456"), _UNDER, (), 10)
    _plait(locks, "-76,430 -76,480 -80,550 -78,630 -71,690", 42, 17)
    _parting(
        drawing,
        (
            "22,223 -26,218 -68,242 -90,296 -99,370 -95,420 -72,462",
            "22,266 -6,276 -38,296 -60,324 -69,376 -61,420 -72,462",
        ),
        ("20,223 54,232 79,268 84,312 76,350", "20,268 42,280 60,306 69,330 73,354"),
    )


def box_braids(drawing):
    _nape(drawing, "0,226 54,240 82,300 90,400 96,520 92,620")
    locks, front = drawing.on(Depth.LOCKS), drawing.on(Depth.FRONT_HAIR)
    for side in SIDES:
        front.fill(flip("0,226! 42,232 72,262 84,320 76,372! 66,324 46,290 20,272 0,268!", side), grey(_DEEP))
        for i, t in enumerate(steps(0, 1, 5)):
            fall = blend(pts("72,376 58,440 54,540 60,640 62,730"), pts("86,330 96,430 104,540 108,630 104,700"), t)
            _plait(locks, flip(fall, side), 15, 56, _BASE - 0.05 * (i % 2))
        for t in steps(1, 0, 5):
            crown = blend(pts("4,268 28,278 54,304 69,340 74,384"), pts("4,227 42,233 73,264 86,316 91,378"), t)
            _plait(front, flip(crown, side), 14, 28)


def coils(drawing):
    # Narrow at the crown, so that it fits under every hat.
    _curls(drawing.on(Depth.BACK_HAIR), mirrored("0,220 46,227 78,258 108,300 132,350 122,404 78,438 0,440"), 7, 800)
    drawing.on(Depth.BACK_HAIR).glow(0, 366, 90, 54, grey(0.15), 0.7)
    _curls(drawing.on(Depth.FRONT_HAIR), mirrored("0,222 46,231 78,270 88,312 76,326 64,298 40,274 0,266"), 6, 240)


def curls(drawing):
    back, locks, front = (drawing.on(depth) for depth in (Depth.BACK_HAIR, Depth.LOCKS, Depth.FRONT_HAIR))
    _curls(back, mirrored("0,240 54,252 94,300 118,370 126,450 104,516 0,510"), 11, 160, 0.4)
    back.glow(0, 440, 74, 80, grey(0.12), 0.8)
    _centre_parting(drawing, "-1,218 34,219 74,248 94,310 84,356", "-1,268 24,276 50,298 66,326 84,356")
    for side in SIDES:
        for line, tone in (
            ("92,290 126,400 138,510", 0.44),
            ("90,330 112,440 120,570", 0.5),
            ("80,380 62,460 62,580", 0.45),
            ("88,350 96,470 102,610", 0.48),
            ("84,360 78,480 82,630", 0.53),
        ):
            _ringlet(locks, flip(line, side), 28, tone)
        for line, tone in (
            ("22,232 60,250 94,304 116,400", 0.47),
            ("2,238 40,246 78,294 98,370 100,450", 0.52),
            ("2,256 34,266 66,304 83,364 84,430", 0.5),
        ):
            _ringlet(front, flip(line, side), 24, tone)
