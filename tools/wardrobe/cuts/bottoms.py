"""Trousers, skirts and shorts."""

from ..anatomy import WAIST, leg_edges, on_leg
from ..canvas import Depth
from ..colour import GOLD, SILVER, WHITE, lighter
from ..fabric import Fabric
from ..geometry import SIDES, flip, moved, steps
from . import tailoring as t
from . import trims
from .cut import family

bottom = family("bottoms", "bottom", hides="Bottom")

_TOPSTITCH = "#dba960"


def _waistband(layer, fabric, width=20, ribbed=False):
    trims.band(layer, fabric, t.waistline(WAIST + 4, 6), width, ribbed)


def _belt_when_tucked(drawing, shade="cocoa"):
    """The belt that a tucked-in top shows off."""
    layer = drawing.on(Depth.BOTTOM, "tucked")
    trims.band(layer, Fabric(shade, "leather"), t.waistline(WAIST + 4, 7), 15)
    trims.buckle(layer, 0, 781, 22, 18)


def _jeans_top(layer, fabric):
    thread = _TOPSTITCH if fabric.material == "denim" else lighter(fabric.colour, 0.4)
    for side in SIDES:
        layer.line(flip("52,790 66,830 110,846", side), fabric.dark, 2)
        layer.line(flip("47,790 62,834 112,852", side), thread, 1.2, dash=trims.STITCH)
    layer.line("17,792 17,880 2,904", thread, 1.2, dash=trims.STITCH)
    _waistband(layer, fabric)
    for x in (-52, 52):
        trims.band(layer, fabric.plain, [(x, 766), (x * 1.04, 792)], 6)
    trims.bead(layer, 0, 781, 5, GOLD)


def _turn_ups(layer, fabric, y, ease, width=20, ribbed=False):
    for side in SIDES:
        outer, inner = leg_edges(side, y - 10, y, ease + 1)
        trims.band(layer, fabric, [inner[0], ((inner[0].x + outer[-1].x) / 2, y + 5), outer[-1]], width, ribbed)


def _side_stripes(layer, colour, hem, ease):
    for side in SIDES:
        outer, _ = leg_edges(side, 960, hem, ease)
        edge = flip("84,770 95,810 119,860 138,920", side) + outer
        for inset in (8, 17):
            layer.line(moved(edge, -side * inset), colour, 4.5)


def _creases(layer, fabric, hem):
    for side in SIDES:
        layer.fold(flip("48,790 62,900", side) + on_leg(side, (0, 1100), (0, 1320), (0, hem + 40)), fabric.colour, 3)
        layer.line(flip("70,790 90,836 116,864", side), fabric.dark, 1.5)


def _plain_trousers(drawing, fabric, hem, ease):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, hem, ease):
        pass
    return layer


@bottom("trousers")
def skinny_jeans(drawing, fabric):
    _jeans_top(_plain_trousers(drawing, fabric, 1668, 5), fabric)
    _belt_when_tucked(drawing)


@bottom("trousers")
def ripped_jeans(drawing, fabric):
    layer = _plain_trousers(drawing, fabric, 1640, 7)
    for side, y in ((-1, 1300), (1, 1120), (1, 1320), (-1, 1060)):
        layer.glow(*on_leg(side, (0, y + 13))[0][:2], 34, 26, fabric.dark, 0.8)
        for i, reach in enumerate((16, 29, 24, 30, 14)):
            layer.brush(on_leg(side, (-reach, y + i * 6), (0, y + i * 6 + 2), (reach, y + i * 6)), "#e9e6e4", 3.4, 0.9)
    _turn_ups(layer, fabric, 1634, 7)
    _jeans_top(layer, fabric)
    trims.chain(layer, "52,790 70,880 104,892 122,862", SILVER, 4)
    _belt_when_tucked(drawing, "black")


@bottom("trousers")
def flares(drawing, fabric):
    _jeans_top(_plain_trousers(drawing, fabric, 1745, {1320: 5, 1440: 7, 1600: 37, 1745: 60}), fabric)
    _belt_when_tucked(drawing, "tan")


@bottom("trousers")
def cigarette_trousers(drawing, fabric):
    layer, ease = drawing.on(Depth.BOTTOM), {1250: 6, 1340: 10, 1440: 6, 1640: 10}
    with t.trousers(layer, fabric, 1640, ease):
        _creases(layer, fabric, 1640)
    _waistband(layer, fabric)
    trims.bead(layer, 0, 781, 4, fabric.dark)
    _belt_when_tucked(drawing, "black")


@bottom("trousers")
def palazzo(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, 1735, t.WIDE_LEG):
        _creases(layer, fabric, 1735)
    _waistband(layer, fabric.plain, 24)
    for side in SIDES:
        trims.beads(layer, flip("44,806 56,862", side), 3, 4.6)


@bottom("trousers", forces_tucking=True)
def paperbag_trousers(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, 1620, {920: 8, 1150: 14, 1320: 16, 1440: 9, 1620: 9}):
        t.gathers(layer, fabric, WAIST, -90, 6)
    _turn_ups(layer, fabric, 1614, 9)
    trims.frill(layer, fabric, t.waistline(738, 11), 34, 10)
    _waistband(layer, fabric.trim)
    trims.bow(layer, fabric.trim, 0, 782, 1, 1.7)


@bottom("trousers")
def leggings(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, 1650, 4.5):
        _side_stripes(layer, fabric.trim.colour, 1650, 4.5)
    _waistband(layer, fabric.trim, 26)


@bottom("trousers")
def joggers(drawing, fabric):
    layer, ease = drawing.on(Depth.BOTTOM), {920: 7, 1320: 15, 1440: 10, 1600: 16, 1650: 7}
    with t.trousers(layer, fabric, 1650, ease):
        _side_stripes(layer, fabric.trim.colour, 1650, ease)
    _turn_ups(layer, fabric, 1656, 4, 26, ribbed=True)
    _waistband(layer, fabric, 24, ribbed=True)
    trims.bow(layer, fabric.trim, 0, 784, 0.4, 2.4)


@bottom("trousers")
def cargo_trousers(drawing, fabric):
    layer = _plain_trousers(drawing, fabric, 1660, {920: 7, 1320: 17, 1440: 12, 1610: 18, 1660: 8})
    for side in SIDES:
        fabric.patch(layer, on_leg(side, "4,1080! 70,1074! 64,1180! 6,1186!"), 6)
        fabric.patch(layer, on_leg(side, "2,1072! 72,1066! 71,1096! 36,1106! 3,1102!"))
        trims.bead(layer, *on_leg(side, "36,1094")[0][:2], 3.6, SILVER)
    _turn_ups(layer, fabric, 1662, 5, 18)
    _jeans_top(layer, fabric)


@bottom("shorts")
def cutoffs(drawing, fabric):
    layer = _plain_trousers(drawing, fabric, 1020, 6)
    for side in SIDES:
        trims.fringe(layer, lighter(fabric.colour, 0.6), flip("3,1020 70,1027 138,1018", side), 10, 34)
    _jeans_top(layer, fabric)
    _belt_when_tucked(drawing, "tan")


@bottom("shorts")
def tailored_shorts(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, 1080, {920: 6, 1080: 16}):
        _creases(layer, fabric, 1080)
    _turn_ups(layer, fabric, 1074, 16)
    _waistband(layer, fabric.plain)
    for side in SIDES:
        trims.beads(layer, flip("36,808 44,864", side), 3, 4.4)


@bottom("shorts")
def running_shorts(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.trousers(layer, fabric, 1024, {920: 6, 1024: 11}):
        _side_stripes(layer, fabric.trim.colour, 1024, 8)
    _turn_ups(layer, fabric.trim, 1023, 10, 8)
    _waistband(layer, fabric.trim, 22, ribbed=True)
    trims.bow(layer, fabric.plain, 0, 784, 0.4, 2)


@bottom("skirts")
def pencil_skirt(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.pencil(1310).cut(layer, fabric):
        t.seams(layer, fabric, WAIST, 1150)
        layer.line("-58,1150 -52,1330", fabric.dark, 2)
    trims.beads(layer, "-50,1180 -45,1290", 4, 4)
    _waistband(layer, fabric, 24)
    _belt_when_tucked(drawing, "black")


@bottom("skirts")
def button_mini(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    t.a_line(1090, 158, 0).draw(layer, fabric)
    trims.band(layer, fabric, "0,780 0,1105", 18)
    trims.beads(layer, "0,816 0,1076", 6, 5)
    for side in SIDES:
        fabric.patch(layer, flip("50,866! 104,860! 114,926! 86,942! 56,932!", side))
    _waistband(layer, fabric)


@bottom("skirts")
def biker_mini(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    skirt = t.pencil(1080)
    skirt.draw(layer, fabric)
    trims.zip_line(layer, "34,790 56,930 66,1088", SILVER)
    trims.zip_line(layer, "-56,850 -104,872", SILVER)
    trims.beads(layer, skirt.row(1064)[1:-1], 13, 2.8, SILVER)
    _waistband(layer, fabric.plain)
    trims.buckle(layer, 30, 780, 20, 20, SILVER)


def _pleated(drawing, fabric, skirt, count):
    layer = drawing.on(Depth.BOTTOM)
    with fabric.panel(layer, skirt.outline(), 20):
        skirt.pleat(layer, fabric, count)
        if fabric.second_shade and not fabric.print:
            layer.line(skirt.row(skirt.hem - 24), fabric.trim.colour, 8)
    _waistband(layer, fabric.trim)


@bottom("skirts")
def pleated_mini(drawing, fabric):
    _pleated(drawing, fabric, t.a_line(1090, 178, 0), 12)


@bottom("skirts")
def pleated_midi(drawing, fabric):
    _pleated(drawing, fabric, t.a_line(1470, 205, 0), 24)


@bottom("skirts")
def circle_skirt(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    t.full(1360, 214, 7).draw(layer, fabric)
    _waistband(layer, fabric.plain, 24)
    trims.bow(layer, fabric.trim, 0, 782, 0.8, 0)


@bottom("skirts")
def tiered_skirt(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    t.tiers(layer, fabric, t.a_line(1640, 220), steps(WAIST, 1640, 4)[1:-1], 10)
    _waistband(layer, fabric.plain, ribbed=True)
    trims.tassels(layer, fabric.trim.colour, 10, 784, 110)


@bottom("skirts")
def ruffle_skirt(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    t.tiers(layer, fabric, t.full(1260, 176), (900, 1020, 1140), 12)
    _waistband(layer, fabric.trim)
    trims.beads(layer, t.waistline(WAIST + 4, 0), 14, 2.6, WHITE)


@bottom("skirts")
def sarong(drawing, fabric):
    layer = drawing.on(Depth.BOTTOM)
    with t.column(160, 1500, 4).back(drawing, fabric).cut(layer, fabric, slit=1010):
        for y in (830, 900, 990, 1100):
            layer.fold([(-66, 796), (20, (y + 820) / 2 + 14), (130, y)], fabric.colour, 7)
    _waistband(layer, fabric, 16)
    # Near enough the middle to stay under a fitted jumper.
    trims.bow(layer, fabric, -50, 786, 0.9, 2.6)
