"""Blazers, coats and casual jackets. All are worn open, to show what is underneath."""

from ..anatomy import arm_outer
from ..canvas import Depth, shadow_of
from ..colour import GOLD, SILVER, WHITE, darker
from ..geometry import SIDES, Curve, corner, flip, mirrored, moved, pts, rows
from . import tailoring as t
from . import trims
from .cut import SWEEP, family

jacket = family("jackets", "jacket")
long_coat = family("jackets", "jacket", SWEEP)

_SIDE = Curve({610: 114, 650: 118, 720: 106, 770: 101, 810: 109, 860: 130, 920: 153, 1000: 171, 1200: 205, 1500: 232})
_OPENING = Curve({480: 34, 560: 36, 660: 34, 770: 30, 900: 42, 1200: 76, 1500: 108})


def _front_edge(top, hem, inset=0):
    return pts([(_OPENING(y) + inset, y) for y in rows(top, hem, 60)])


def _shell(drawing, fabric, hem, sleeve_fabric=None, sleeve_end=962, **cuffs):
    """The lining, both fronts and the sleeves. Returns the layer that the details go on."""
    flank = [(_SIDE(y), y) for y in rows(610, hem, 40)]
    lining = mirrored("0,474 36,474! 100,540", moved(flank[:-1], -3), corner(_SIDE(hem) - 3, hem - 4), (0, hem - 8))
    drawing.on(Depth.LINING).fill(lining, darker(fabric.colour, 0.36), edge=fabric.dark)
    layer = drawing.on(Depth.JACKET)
    front = pts(
        "34,474! 70,494 118,507! 116,560",
        flank[:-1],
        corner(*flank[-1]),
        corner(_OPENING(hem), hem + 12),
        _front_edge(520, hem - 40)[::-1],
    )
    for side in SIDES:
        layer.line(flip(_front_edge(510, hem, -1), side), "#24141a", 7, 0.13)
        with fabric.panel(layer, flip(front, side), 14):
            layer.glow(side * 90, 704, 36, 36, shadow_of(fabric.colour), 0.2)
            layer.fold(flip("104,700 84,750 84,800", side), fabric.colour, 5, 0.8)
            if hem > 1100:
                layer.fold(flip([(84, 820), (120, 1060), (160, hem + 80)], side), fabric.colour, 12)
            trims.glitter(layer, fabric, (side * 40, 520, side * 120, hem), 9)
    t.sleeves(layer, sleeve_fabric or fabric, sleeve_end, t.JACKET_SLEEVE, **cuffs)
    return layer


def _lapels(layer, fabric, foot=740, reach=88):
    for side in SIDES:
        lapel = pts((29, foot, True), "32,620 33,536! 60,540!", (reach, 552, True), (reach * 0.72, (foot + 552) / 2))
        layer.fill(moved(flip(lapel, side), 2, 5), shadow_of(fabric.colour), 0.35)
        fabric.patch(layer, flip(lapel, side), 5)
        fabric.patch(layer, flip(pts("31,468! 52,482", (reach - 10, 528, True), "58,544! 33,540!"), side))


def _flaps(layer, fabric, y):
    for side in SIDES:
        trims.band(layer, fabric, flip([(_OPENING(y) + 26, y + 4), (_SIDE(y) - 12, y - 3)], side), 17)


def _hem_band(layer, fabric, y, ribbed=False):
    for side in SIDES:
        trims.band(layer, fabric, flip([(_OPENING(y), y + 6), (_SIDE(y) + 1, y - 4)], side), 22, ribbed)


@jacket("blazers")
def blazer(drawing, fabric):
    layer = _shell(drawing, fabric, 930)
    _lapels(layer, fabric if fabric.print else fabric.trim)
    _flaps(layer, fabric, 850)
    trims.beads(layer, "-42,770 -46,816", 2, 5.5)
    trims.band(layer, fabric.plain, "76,630 104,626", 6)


@jacket("blazers")
def boucle_jacket(drawing, fabric):
    layer = _shell(drawing, fabric, 810, sleeve_end=930, cuff=10, cuff_fabric=fabric.trim)
    for side in SIDES:
        trims.band(layer, fabric.trim, flip(_front_edge(478, 820, 3), side), 9)
        trims.band(layer, fabric.trim, flip("32,818 110,807", side), 9)
        for y in (640, 750):
            trims.band(layer, fabric.trim, flip([(56, y), (94, y - 3)], side), 7)
            trims.bead(layer, side * 75, y + 11, 4.4, GOLD)
    trims.beads(layer, flip(_front_edge(540, 790, 4)), 6, 4.6, WHITE)


@jacket("casual")
def biker_jacket(drawing, fabric):
    layer = _shell(drawing, fabric, 800, cuff=12)
    _hem_band(layer, fabric, 796)
    _lapels(layer, fabric, 700, 102)
    for side in SIDES:
        trims.zip_line(layer, flip("31,700 32,790", side), SILVER)
        trims.zip_line(layer, flip("62,760 90,712", side), SILVER)
        for x, y in ((88, 560), (78, 524)):
            trims.bead(layer, side * x, y, 3.4, SILVER)
        trims.beads(layer, flip("116,518 138,534 148,560", side), 5, 3, SILVER)
    trims.buckle(layer, -56, 799, 18, 20, SILVER)


@jacket("casual")
def trucker_jacket(drawing, fabric):
    layer = _shell(drawing, fabric, 810, cuff=22)
    _hem_band(layer, fabric, 806)
    for side in SIDES:
        for line in ("36,580 112,574", "64,650 60,796", "88,650 80,794", "46,540 44,796"):
            layer.line(flip(line, side), "#dba960", 1.3, dash=trims.STITCH)
        fabric.patch(layer, flip("54,600! 100,598! 98,650! 77,660! 56,652!", side))
        fabric.patch(layer, flip("52,594! 102,592! 101,612! 77,624! 53,614!", side))
        trims.bead(layer, side * 77, 613, 3.6, GOLD)
        fabric.patch(layer, flip("31,466! 56,480 80,504! 70,556! 34,524!", side))
    trims.beads(layer, flip(_front_edge(570, 806, 6)), 5, 4)


@jacket("casual")
def bomber(drawing, fabric):
    layer = _shell(drawing, fabric, 820, sleeve_end=966, cuff=22, ribbed=True, cuff_fabric=fabric.trim)
    _hem_band(layer, fabric.trim, 816, ribbed=True)
    for side in SIDES:
        for inset in (0, 9):
            stripe = pts((126 - inset, 516 + inset), [(arm_outer(y) + 3 - inset, y) for y in rows(570, 934)])
            layer.line(flip(stripe, side), fabric.trim.colour, 4.5)
        trims.zip_line(layer, flip(_front_edge(530, 826, 1), side), SILVER)
        trims.band(layer, fabric.trim, flip("40,470 46,500 36,540", side), 17)
        trims.band(layer, fabric.trim, flip("66,776 82,726", side), 6)


@jacket("coats")
def puffer(drawing, fabric):
    layer = _shell(drawing, fabric, 850, cuff=14)
    for side in SIDES:
        for y in rows(560, 810, 50):
            quilt = flip([(_OPENING(y), y), (72, y + 8), (min(_SIDE(y), 108 if y < 620 else 130), y - 2)], side)
            layer.fold(quilt, fabric.colour, 9, 1.5)
        for y in rows(590, 910, 54):
            layer.fold(t.cuff_line(side, max(y, 606), 10), fabric.colour, 8, 1.5)
        trims.zip_line(layer, flip(_front_edge(520, 858, 1), side), SILVER)
        fabric.trim.patch(layer, flip("34,452! 62,458 76,496 62,526 34,540!", side), 8)


@jacket("casual")
def cardigan(drawing, fabric):
    layer = _shell(drawing, fabric, 900, sleeve_end=968, cuff=26, ribbed=True)
    trims.cables(layer, fabric, (-74, 74), 530, 880)
    _hem_band(layer, fabric, 896, ribbed=True)
    for side in SIDES:
        trims.band(layer, fabric.trim, flip(_front_edge(478, 912, 5), side), 15)
    trims.beads(layer, flip(_front_edge(640, 880, 5)), 5, 4.8, WHITE)


@long_coat("coats")
def trench(drawing, fabric):
    layer = _shell(drawing, fabric, 1340)
    for side in SIDES:
        trims.band(layer, fabric, t.cuff_line(side, 926, 14), 11)
        trims.band(layer, fabric, flip("72,497 120,511", side), 11)
        trims.band(layer, fabric, flip("32,780 102,772", side), 22)
        trims.band(layer, fabric, flip("92,880 116,960", side), 11)
        trims.beads(layer, flip("56,730 62,840 72,940", side), 3, 5.5, "#5a4034")
    fabric.patch(layer, "60,774! 80,774! 84,900 78,1030! 58,1016! 64,900")
    trims.buckle(layer, -62, 777, 22, 27)
    _lapels(layer, fabric, 710, 100)


@long_coat("coats")
def overcoat(drawing, fabric):
    layer = _shell(drawing, fabric, 1440)
    _lapels(layer, fabric, 800, 94)
    _flaps(layer, fabric, 930)
    trims.beads(layer, "-48,826 -56,900", 2, 6.5, fabric.dark)


@long_coat("coats")
def fur_trim_coat(drawing, fabric):
    layer = _shell(drawing, fabric, 1150)
    for side in SIDES:
        trims.fur(layer, fabric.trim.colour, flip("80,1152 192,1142", side), 36, 14)
        trims.fur(layer, fabric.trim.colour, t.cuff_line(side, 956, 2), 36, 7)
        trims.fur(layer, fabric.trim.colour, flip("48,730 58,640 74,550 64,496", side), 46, 30)


@long_coat("casual")
def kimono(drawing, fabric):
    layer = _shell(drawing, fabric, 1160, sleeve_end=966, cuff=18, cuff_fabric=fabric.trim)
    for side in SIDES:
        trims.fringe(layer, fabric.trim.colour, flip("72,1170 198,1159", side), 56, 20)
        trims.band(layer, fabric.trim, flip(_front_edge(478, 1170, 5), side), 15)


@jacket("casual")
def fringed_jacket(drawing, fabric):
    layer = _shell(drawing, fabric, 820, cuff=12)
    for side in SIDES:
        trims.fringe(layer, fabric.colour, flip("34,830 110,819", side), 60, 15)
        trims.fringe(layer, fabric.colour, flip("40,606 76,612 112,584", side), 64, 15)
        trims.beads(layer, flip("40,604 76,610 112,582", side), 7, 3.4, "#2fb4c6")
        fabric.patch(layer, flip("31,466! 56,480 80,504! 70,556! 34,524!", side))
