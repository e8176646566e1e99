"""Tees, blouses, crop tops and knits."""

from ..anatomy import WAIST
from ..canvas import Depth
from ..colour import GOLD, SILVER, WHITE
from ..geometry import SIDES, across, flip, mirrored, pts
from . import tailoring as t
from . import trims
from .cut import family

top = family("tops", "top", hides="Top")


def _either_way(drawing, fabric, neckline, sleeved=True):
    """Draws the body of a tuckable top both ways, yielding each layer and hem for its details."""
    for layer, hem, ease in t.tuckable(drawing):
        with t.bodice(drawing, layer, fabric, neckline, hem, ease, sleeved):
            if layer.when == "tucked":
                t.gathers(layer, fabric, WAIST, 60)
            else:
                layer.fold("86,770 30,806 -50,820", fabric.colour, 6, 0.7)
                layer.fold("-90,812 -30,844 40,848", fabric.colour, 5, 0.6)
        yield layer, hem


def _body(drawing, fabric, neckline, hem, ease=t.FITTED, sleeved=False):
    layer = drawing.on(Depth.TOP)
    with t.bodice(drawing, layer, fabric, neckline, hem, ease, sleeved):
        pass
    return layer


@top("tee")
def tee(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.CREW):
        trims.band(layer, fabric.trim, across(t.CREW), 8)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 660, t.EASY, 9, cuff_fabric=fabric.trim)


@top("tee")
def lightning_tee(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.CREW):
        trims.band(layer, fabric, across(t.CREW), 8)
        layer.disc(0, 646, 46, "none", edge=fabric.trim.colour, width=3)
        layer.fill("22,584! -28,656! -3,656! -20,712! 30,634! 4,634!", fabric.trim.colour, edge=WHITE)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 636, t.EASY, 13)


@top("tee")
def boat_neck(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.BOAT):
        trims.band(layer, fabric.plain, across(t.BOAT), 6)
        trims.beads(layer, "90,514 106,520", 2, 3.4)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 870, t.SLIM, 8)


@top("tee")
def polo(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.CREW):
        trims.band(layer, fabric.trim, "0,526 0,606", 14)
        trims.beads(layer, "0,548 0,592", 3, 3, WHITE)
        t.collar(layer, fabric.trim)
        trims.blossom(layer, 58, 600, 8, fabric.trim.colour)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 650, t.SLIM, 11, True, fabric.trim)


@top("blouse")
def shirt(drawing, fabric):
    for layer, hem in _either_way(drawing, fabric, t.CREW):
        trims.band(layer, fabric.plain, [(0, 526), (0, hem + 9)], 14)
        trims.beads(layer, [(0, 556), (0, hem - 20)], 6, 3.2, WHITE)
        fabric.patch(layer, "36,608! 80,608! 79,648! 58,657! 37,648!")
        t.collar(layer, fabric.plain)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 965, t.EASY, 26, cuff_fabric=fabric.plain)


@top("blouse")
def bow_blouse(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.CREW):
        trims.beads(layer, "0,600 0,750", 5, 3.2, WHITE)
        fabric.trim.patch(layer, mirrored("0,482 18,479 31,468! 39,488! 22,514 0,522"))
        trims.bow(layer, fabric.trim, 0, 516, 1.2, 1.7)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 968, t.BISHOP, 20)


@top("blouse")
def camisole(drawing, fabric):
    neckline = pts("0,622! 32,598 64,572! 88,592 109,610!")
    for layer, _ in _either_way(drawing, fabric, neckline):
        t.straps(layer, fabric, 3.5, (64, 574))
        for line in (flip(neckline)[::-1], neckline):
            trims.frill(layer, fabric.trim, line, 15, 8)


@top("blouse")
def peplum(drawing, fabric):
    t.Skirt({WAIST: 84, 820: 110, 884: 144}, waves=7).draw(drawing.on(Depth.TOP), fabric)
    layer = _body(drawing, fabric, t.VEE, WAIST + 4)
    t.seams(layer, fabric, 600, WAIST)
    trims.band(layer, fabric.trim, t.waistline(WAIST + 2), 13)
    trims.buckle(layer, 0, 779, 18, 15)


@top("blouse")
def peasant_blouse(drawing, fabric):
    layer = drawing.on(Depth.TOP)
    trims.frill(layer, fabric, t.waistline(786, 12), 34, 10)
    with t.bodice(drawing, layer, fabric, t.SCOOP, 786, t.RELAXED, sleeved=True):
        t.gathers(layer, fabric, 786, 60, 9)
    trims.band(layer, fabric.trim, across(t.SCOOP), 11)
    trims.beads(layer, across(t.SCOOP), 19, 2.2, WHITE)
    trims.tassels(layer, fabric.trim.colour, 0, 584, 90)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 962, t.BISHOP, 14, cuff_fabric=fabric.trim)


@top("crop")
def bardot(drawing, fabric):
    layer = _body(drawing, fabric, t.STRAIGHT, 730)
    trims.band(layer, fabric, t.waistline(726), 16, ribbed=True)
    trims.frill(drawing.on(Depth.SLEEVES), fabric, across("0,586 80,580 149,570"), 64, 12, 1.09)


@top("crop")
def milkmaid(drawing, fabric):
    layer = _body(drawing, fabric, pts("0,612! 30,590 63,582! 68,499!"), 756, sleeved=True)
    layer.line(across("0,668 50,682 104,672"), fabric.dark, 1.3, 0.6)
    t.seams(layer, fabric, 684, 760)
    trims.bow(layer, fabric.trim, 0, 620, 0.55, 1.4)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 662, t.PUFF, 9)


@top("crop")
def bustier(drawing, fabric):
    layer = _body(drawing, fabric, t.SWEETHEART, 786)
    for side in SIDES:
        layer.line(flip("0,618 14,660 54,678 92,660 108,620", side), fabric.dark, 2)
        for line in ("54,678 44,740 44,792", "86,666 68,730 66,790"):
            trims.cord(layer, flip(line, side), fabric.colour, 2.4)
    trims.beads(layer, "0,640 0,780", 8, 2.8, SILVER if fabric.shade == "black" else GOLD)


@top("crop")
def sports_top(drawing, fabric):
    layer = drawing.on(Depth.TOP)
    with t.bodice(drawing, layer, fabric, pts("0,574 30,562 46,522 48,490! 68,498! 76,560 109,610!"), 706):
        for side in SIDES:
            layer.line(flip("68,498 74,566 96,630 92,700", side), fabric.trim.colour, 9)
    trims.band(layer, fabric.trim, t.waistline(702), 22)
    layer.line(t.waistline(702, 2), WHITE, 2)


@top("crop")
def knot_top(drawing, fabric):
    layer = drawing.on(Depth.TOP)
    with t.bodice(drawing, layer, fabric, pts("0,650! 26,566 44,487!"), 716, sleeved=True):
        for side in SIDES:
            for y in (640, 676):
                layer.fold(flip([(4, 716), (50, y + 24), (98, y)], side), fabric.colour, 5)
    for side in SIDES:
        fabric.plain.patch(layer, flip("14,604! 32,540 36,478! 58,494 72,544! 52,548! 60,566!", side))
    trims.bow(layer, fabric, 0, 716, 0.8, 1.1)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 664, t.EASY, 13, cuff_fabric=fabric.plain)


@top("crop")
def halter_top(drawing, fabric):
    layer = _body(drawing, fabric, t.HALTER, 744)
    for x in (-60, -24, 24, 60):
        layer.fold([(x * 0.25, 504), (x * 0.7, 570), (x, 640)], fabric.colour, 4)
    trims.cord(layer, across("0,498 20,492 32,474"), fabric.trim.colour, 7)
    trims.fringe(layer, fabric.trim.colour, t.waistline(746, 2, 9), 36, 30)


@top("knit")
def turtleneck(drawing, fabric):
    for layer, _ in _either_way(drawing, fabric, t.CREW):
        t.roll_neck(layer, fabric)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 970, t.SLIM, 22, ribbed=True)


@top("knit")
def cable_jumper(drawing, fabric):
    layer = _body(drawing, fabric, t.CREW, 850, t.RELAXED, sleeved=True)
    trims.cables(layer, fabric, (-50, 0, 50), 540, 836)
    trims.band(layer, fabric.trim, t.waistline(846, 9, 10), 26, ribbed=True)
    trims.band(layer, fabric.trim, across(t.CREW), 14, ribbed=True)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 972, t.BISHOP, 26, True, fabric.trim)


@top("knit")
def hoodie(drawing, fabric):
    layer = _body(drawing, fabric, t.CREW, 850, t.RELAXED, sleeved=True)
    fabric.patch(layer, mirrored("0,756 42,754! 52,790 74,806! 72,836! 0,840"))
    trims.band(layer, fabric, t.waistline(848, 9, 10), 22, ribbed=True)
    for side in SIDES:
        with fabric.panel(layer, flip("-4,546! 20,508 30,458! 56,464 78,494 56,528", side), 8):
            layer.fold(flip("44,470 44,504 12,538", side), fabric.colour, 5)
        trims.cord(layer, flip("16,538 20,580 17,636", side), fabric.trim.colour, 3.4)
    t.sleeves(drawing.on(Depth.SLEEVES), fabric, 970, t.BISHOP, 22, ribbed=True)
