"""Dresses, gowns and all-in-ones."""

from ..anatomy import WAIST, flank
from ..canvas import Depth
from ..colour import GOLD, SILVER, WHITE, lighter
from ..geometry import SIDES, across, corner, cornered, flip, pts, steps
from . import tailoring as t
from . import trims
from .cut import SWEEP, family

dress = family("dresses", "top", "bottom", hides="All")
grand_dress = family("dresses", "top", "bottom", SWEEP, hides="All")


def _bodice(drawing, fabric, neckline, sleeved=False):
    layer = drawing.on(Depth.DRESS)
    with t.bodice(drawing, layer, fabric, neckline, sleeved=sleeved):
        t.seams(layer, fabric)
    return layer


def _sash(layer, fabric, width=20):
    trims.band(layer, fabric, t.waistline(WAIST + 2, 6), width)


@dress("mini")
def skater(drawing, fabric):
    t.a_line(1150, 196, 7).draw(drawing.on(Depth.DRESS), fabric)
    layer = _bodice(drawing, fabric, t.SCOOP)
    _sash(layer, fabric.trim, 13)
    trims.bow(layer, fabric.trim, 0, 780, 0.6, 0)


@dress("midi")
def tea_dress(drawing, fabric):
    t.full(1370, 212).draw(drawing.on(Depth.DRESS), fabric)
    layer = _bodice(drawing, fabric, t.SQUARE, sleeved=True)
    trims.frill(layer, fabric.trim, across("0,582 34,581 64,578"), 13, 9)
    trims.beads(layer, "0,616 0,750", 6, 3.6, WHITE)
    _sash(layer, fabric.plain, 16)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 662, t.PUFF, 9)


@dress("midi")
def sundress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    skirt = t.a_line(1290, 190)
    hem = t.Skirt({1270: 186, 1400: 222}, waves=12)
    hem.draw(layer, fabric)
    skirt.draw(layer, fabric)
    t.straps(layer, fabric, 8)
    _bodice(drawing, fabric, t.SWEETHEART)
    _sash(layer, fabric.plain, 12)
    trims.bow(layer, fabric.trim, 0, 634, 0.6)
    for side in SIDES:
        trims.bow(layer, fabric.plain, side * 72, 508, 0.4, 0.8)


@dress("midi")
def sheath(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    with t.pencil(1300).cut(layer, fabric):
        t.seams(layer, fabric, WAIST, 1150)
    _bodice(drawing, fabric, t.BOAT)
    trims.band(layer, fabric.trim, across(t.BOAT), 7)
    _sash(layer, fabric.trim, 14)
    trims.buckle(layer, 0, 779, 20, 17)


@dress("midi")
def wrap_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    with t.a_line(1380, 190, 5).cut(layer, fabric):
        layer.fold("58,780 50,960 -10,1200 -120,1420", fabric.colour, 12, 1.3)
    trims.band(layer, fabric.plain, "58,780 50,960 -10,1200 -104,1386", 7)
    with t.bodice(drawing, layer, fabric, t.VEE, sleeved=True):
        t.gathers(layer, fabric, WAIST, 70)
    trims.band(layer, fabric.plain, "48,490 28,556 0,614", 8)
    trims.band(layer, fabric.plain, "-48,490 -26,560 8,640 62,766", 8)
    _sash(layer, fabric.plain, 16)
    trims.bow(layer, fabric.plain, 58, 778, 0.85, 2.4)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 965, t.BISHOP, 16)


@dress("midi")
def shirt_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.a_line(1290, 178, 5).draw(layer, fabric)
    _bodice(drawing, fabric, t.CREW, sleeved=True)
    trims.band(layer, fabric.plain, "0,526 0,900 0,1306", 15)
    trims.beads(layer, "0,560 0,1260", 12, 3.8, WHITE)
    for side in SIDES:
        fabric.patch(layer, flip("34,606! 82,606! 81,646! 58,656! 35,646!", side))
    t.collar(layer, fabric.trim)
    _sash(layer, fabric.trim)
    trims.buckle(layer, 0, 779, 24, 23)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 810, t.EASY, 22, cuff_fabric=fabric.trim)


def _one_piece(drawing, fabric, neckline, skirt, sleeved=False, slit=None):
    """A dress with a plain, narrow waist seam."""
    layer = drawing.on(Depth.DRESS)
    if slit:
        skirt.back(drawing, fabric)
    skirt.draw(layer, fabric, slit=slit)
    with t.bodice(drawing, layer, fabric, neckline, WAIST, sleeved=sleeved):
        pass
    return layer


@dress("midi")
def slip_dress(drawing, fabric):
    t.straps(drawing.on(Depth.DRESS), fabric, 3.5, (65, 580))
    layer = _one_piece(drawing, fabric, pts("0,606 36,596 66,574! 90,592 109,610!"), t.column(140, 1500, 4), slit=1180)
    for y in (612, 632, 654):
        layer.fold([(-64, 582), (-36, y), (0, y + 12), (36, y), (64, 582)], fabric.colour, 5, 1.2)


@dress("mini")
def bodycon(drawing, fabric):
    skirt = t.pencil(1110)
    layer = _one_piece(drawing, fabric, t.SQUARE, skirt, sleeved=True)
    # The ruching runs out to the seams, and no further.
    with layer.inside(skirt.outline()):
        for y in steps(800, 1060, 7):
            layer.fold([(-70, y + 24), (10, y + 18), (76 + min(y - 790, 50), y - 8)], fabric.colour, 4, 0.8)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 965)


@dress("mini")
def flapper(drawing, fabric):
    t.straps(drawing.on(Depth.DRESS), fabric, 12, (64, 580))
    skirt = t.pencil(1100)
    layer = _one_piece(drawing, fabric, t.PLUNGE, skirt)
    for y in (1090, 1020, 950):
        trims.fringe(layer, fabric.trim.colour, skirt.row(y), 88, 52)
    trims.beads(layer, skirt.row(948), 36, 3.6, fabric.trim.colour)


@dress("mini")
def party_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.tiers(layer, fabric, t.full(1180, 186), (930, 1055), 11)
    _bodice(drawing, fabric, t.SWEETHEART)
    _sash(layer, fabric.trim, 24)
    trims.bow(layer, fabric.trim, -38, 778, 1.2, 1.3)


@dress("mini")
def corset_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.Skirt({1000: 156, 1150: 196}, waves=14).draw(layer, fabric.trim)
    t.a_line(1100, 184).draw(layer, fabric)
    t.straps(layer, fabric.trim, 13)
    with t.bodice(drawing, layer, fabric.trim, t.SWEETHEART, 806):
        t.seams(layer, fabric.trim, bottom=820)
    trims.lacing(layer, "0,630 0,800", SILVER, 9, 13)
    for side in SIDES:
        trims.beads(layer, flip("14,630 14,800", side), 9, 2.6, SILVER)


@dress("mini")
def tennis_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    skirt = t.a_line(1110, 178, 0)
    with fabric.panel(layer, skirt.outline()):
        skirt.pleat(layer, fabric, 14, 880)
        layer.line(skirt.row(1084), fabric.trim.colour, 9)
    _bodice(drawing, fabric, t.CREW)
    trims.zip_line(layer, "0,528 0,620", SILVER)
    t.collar(layer, fabric.trim)
    _sash(layer, fabric.trim, 14)


@dress("mini")
def jumper_dress(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    skirt = t.pencil(1160)
    _one_piece(drawing, fabric, t.CREW, skirt, sleeved=True)
    trims.cables(layer, fabric, (-44, 0, 44), 540, 1140)
    trims.band(layer, fabric, skirt.row(1150), 28, ribbed=True)
    _sash(layer, fabric.trim, 16)
    t.roll_neck(layer, fabric)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 968, t.EASY, 26, ribbed=True)


@dress("gown")
def prairie_maxi(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.tiers(layer, fabric, t.a_line(1690, 235), (1080, 1380))
    with t.bodice(drawing, layer, fabric, t.STRAIGHT):
        t.gathers(layer, fabric, WAIST, 70, 9)
    _sash(layer, fabric.trim, 9)
    trims.tassels(layer, fabric.trim.colour, 0, 780, 120)
    trims.frill(drawing.on(Depth.SLEEVES), fabric, across("0,586 80,580 149,570"), 68, 13, 1.09)


@dress("gown")
def halter_maxi(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.a_line(1720, 230, 7).back(drawing, fabric).draw(layer, fabric, slit=1120)
    with t.bodice(drawing, layer, fabric, t.HALTER):
        for x in steps(-70, 70, 6):
            layer.fold([(x * 0.25, 500), (x * 0.7, 570), (x, 650)], fabric.colour, 4)
    trims.cord(layer, across("0,498 20,492 32,474"), GOLD, 7)
    _sash(layer, fabric.plain, 26)


@grand_dress("gown")
def ball_gown(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.full(1765, 318, 11).draw(layer, fabric)
    for side in SIDES:
        overskirt = flip(
            "0,780! 84,770! 126,826 188,960 260,1200 306,1460 324,1640! 260,1620 210,1520 150,1440 100,1230 44,980",
            side,
        )
        with fabric.panel(layer, overskirt, opacity=0.55, edge=1):
            for x in (0.45, 0.65, 0.85):
                layer.fold(flip([(70 * x, 790), (214 * x, 1100), (326 * x, 1640)], side), fabric.colour, 12)
    skirt = t.full(1765, 300)
    for _ in range(70):
        x, y, _ = skirt.at(layer.random.uniform(-0.95, 0.95), layer.random.triangular(800, 1740, 820))
        trims.sparkle(layer, x, y, layer.random.uniform(2.5, 7))
    _bodice(drawing, fabric, t.SWEETHEART)
    trims.beads(layer, across(t.SWEETHEART), 36, 3, lighter(fabric.trim.colour, 0.4))
    _sash(layer, fabric.trim)
    for x, y, size in ((-62, 764, 14), (-24, 786, 13), (-46, 782, 20)):
        trims.blossom(layer, x, y, size, lighter(fabric.trim.colour, 0.25))


@dress("gown")
def mermaid_gown(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.Skirt({1290: 98, 1400: 124, 1560: 186, 1775: 270}, waves=9).draw(layer, fabric)
    _one_piece(drawing, fabric, t.SWEETHEART, t.pencil(1320))
    trims.beads(layer, t.waistline(WAIST + 2), 20, 4.2, fabric.trim.colour)
    trims.gem(layer, 0, 780, 11, lighter(fabric.trim.colour, 0.3))


@grand_dress("gown")
def goddess_gown(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    t.Skirt({520: 120, 900: 190, 1500: 262}, waves=6).draw(drawing.on(Depth.LINING), fabric, opacity=0.5, edge=0.8)
    t.column(190, 1760, 7).back(drawing, fabric).draw(layer, fabric, slit=1060)
    side = flank(640, WAIST + 8, t.FITTED)
    outline = pts(
        "-109,606! -60,582 10,552 62,497! 98,506! 98,556 109,608!",
        side[:-1],
        corner(*side[-1][:2]),
        flip(cornered(side)[::-1]),
    )
    with fabric.panel(layer, outline, 18):
        t.bust(layer, fabric)
        for y in steps(620, 790, 5):
            layer.fold(
                [(80, 510), (40 + (y - 620) * 0.2, (y + 540) / 2 + 10), (-100 + (y - 620) * 0.6, y)], fabric.colour, 6
            )
    trims.cord(layer, t.waistline(WAIST + 4), GOLD, 14)
    trims.blossom(layer, 80, 514, 17, GOLD)


@dress("gown")
def evening_gown(drawing, fabric):
    layer = _one_piece(drawing, fabric, pts("0,690! 22,590 50,490!"), t.column(), sleeved=True, slit=1100)
    for angle in steps(-1, 1, 6):
        layer.fold([(0, 776), (angle * 50, 730), (angle * 84, 680)], fabric.colour, 4)
        layer.fold([(0, 786), (angle * 60, 850), (angle * 104, 930)], fabric.colour, 4)
    trims.gem(layer, 0, 780, 13, fabric.trim.colour)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 968)


@dress("mini")
def blazer_dress(drawing, fabric):
    layer = _one_piece(drawing, fabric, pts("0,664! 24,580 42,486!"), t.pencil(1130), sleeved=True)
    layer.line("0,664 -34,740 -38,1142", fabric.dark, 1.8)
    for side in SIDES:
        fabric.trim.patch(layer, flip("0,668! 22,580 38,480! 56,492 70,536! 56,546! 80,556! 44,624", side))
        trims.beads(layer, flip("22,750 24,880", side), 3, 6)
        trims.band(layer, fabric.trim, flip("62,890 116,880", side), 13)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 965, t.EASY)


@dress("gown")
def jumpsuit(drawing, fabric):
    layer = drawing.on(Depth.DRESS)
    with t.trousers(layer, fabric, 1735, t.WIDE_LEG):
        t.gathers(layer, fabric, WAIST, -80, 4)
    _bodice(drawing, fabric, t.HALTER)
    _sash(layer, fabric.trim, 24)
    trims.bow(layer, fabric.trim, 40, 778, 0.9, 2.2)
