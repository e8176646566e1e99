"""Bags. Each is drawn about its own top centre and then hung from a hand or a shoulder."""

from ..anatomy import flank
from ..canvas import Depth, light_of
from ..colour import GOLD, SILVER, WHITE
from ..fabric import Fabric
from ..geometry import SIDES, across, corner, flip, mirrored, moved, oval, pts, steps
from . import trims
from .cut import family

bag = family("bags", "bag")


def _carried(drawing, handle, spread, drop=1112):
    """Puts the handle in her hand; returns the bag's layer and a function that places its points."""
    arch = across((0, 1036 - drop), (spread * 0.72, (1036 - drop) * 0.62), (spread, 8))
    trims.cord(drawing.on(Depth.IN_HAND), moved(arch, 208, drop), handle, 6)
    return drawing.on(Depth.BAG), lambda *shape: moved(pts(*shape), 208, drop)


def _slung(drawing):
    """A bag on her left hip. The strap is left out of the thumbnail, where it would dwarf the bag."""
    return drawing.on(Depth.STRAP), drawing.on(Depth.BAG), lambda *shape: moved(pts(*shape), -112, 880)


_CROSSBODY = ("74,498 20,610 -70,760 -158,886", "74,498 50,600 -10,760 -66,886")


@bag("handbags")
def top_handle(drawing, fabric):
    layer, at = _carried(drawing, fabric.colour, 34)
    fabric.patch(layer, at(mirrored("0,0 58,0! 72,96 64,110! 0,112")), 10)
    with fabric.panel(layer, at(mirrored("0,0 58,0! 63,42! 30,56 0,60")), 5):
        layer.line(at(across("0,54 30,50 57,38")), light_of(fabric.colour), 1.1, dash=trims.STITCH)
    trims.buckle(layer, *at("0,56")[0][:2], 16, 14)
    trims.beads(layer, at("-34,8 34,8"), 2, 4.4)


@bag("handbags")
def quilted_bag(drawing, fabric):
    strap, layer, at = _slung(drawing)
    for line in _CROSSBODY:
        trims.chain(strap, line, GOLD, 4)
    with fabric.panel(layer, at(mirrored("0,0 52,0 61,10 62,72 52,84 0,85")), 9):
        for x in steps(-140, 60, 10):
            for side in SIDES:
                layer.line(at(flip([(x, 0), (x + 86, 86)], side)), fabric.dark, 1.4, 0.7)
                layer.line(at(flip([(x + 3, 0), (x + 89, 86)], side)), light_of(fabric.colour), 1.2, 0.5)
        layer.line(at(across("0,58 40,55 62,44")), fabric.dark, 2.4)
    trims.chain(layer, at(across("0,-26 30,-18 46,4")), GOLD, 4)
    trims.bead(layer, *at("0,56")[0][:2], 8, GOLD)


@bag("handbags")
def saddle_bag(drawing, fabric):
    strap, layer, at = _slung(drawing)
    for line in _CROSSBODY:
        trims.cord(strap, line, fabric.colour, 5)
    trims.fringe(layer, fabric.colour, at(across("0,92 34,82 54,54")), 52, 24)
    fabric.patch(layer, at(mirrored("0,0 52,0! 58,50 38,88 0,98")), 9)
    fabric.patch(layer, at(mirrored("0,0 52,0! 52,32 30,58 0,66")))
    trims.beads(layer, at(across("0,58 27,51 45,28 46,8")), 13, 2.2, SILVER if fabric.shade == "black" else GOLD)
    trims.gem(layer, *at("0,36")[0][:2], 9, fabric.trim.colour, SILVER)


@bag("handbags")
def belt_bag(drawing, fabric):
    layer = drawing.on(Depth.BAG)
    # The strap goes on under her arm, so it ends where the arm meets her side rather than in the air.
    with layer.inside([corner(90, 470), corner(-100, 520), *flip(flank(600, 760)), corner(90, 760)]):
        trims.band(layer, fabric.trim, "76,500 40,590 -40,700 -62,712! -96,668 -114,630", 13)

    def at(shape):
        return moved(shape, -14, 664, 1, -0.92)

    fabric.patch(layer, at(mirrored("0,-18 46,-18! 74,-8! 74,8! 54,24 44,44 0,48")), 9)
    fabric.patch(layer, at(mirrored("0,8 38,8! 36,34 26,39 0,40")))
    for y in (-8, 14):
        trims.zip_line(layer, at([(-34, y), (34, y)]), SILVER)
        trims.cord(layer, at([(24, y), (20, y + 14)]), fabric.trim.colour, 3)
    trims.buckle(layer, 48, 574, 13, 15, SILVER)


@bag("clutches")
def envelope_clutch(drawing, fabric):
    layer = drawing.on(Depth.IN_HAND)

    def at(shape):
        return moved(shape, 234, 1088, 1, -0.22)

    with fabric.panel(layer, at(mirrored("0,-40 70,-40! 70,40! 0,40")), 8):
        trims.glitter(layer, fabric, (170, 1050, 300, 1130), 6)
    fabric.patch(layer, at("-70,-40! 70,-40! 70,-20! 0,18! -70,-20!"))
    trims.gem(layer, *at("0,16")[0][:2], 8, fabric.trim.colour)


@bag("clutches")
def evening_purse(drawing, fabric):
    layer, at = _carried(drawing, GOLD, 30)
    with fabric.panel(layer, at(mirrored("0,0 38,4 54,40 56,70 34,90 0,94")), 10):
        for x in steps(-40, 40, 6):
            layer.fold(at((x * 0.6, 4), (x, 44), (x * 0.9, 88)), fabric.colour, 4)
    trims.cord(layer, at(across("0,1 34,4 48,26")), GOLD, 5)
    trims.beads(layer, at("-5,-6 5,-6"), 2, 5, WHITE)
    trims.beads(layer, at(across("0,96 34,92 57,70")), 15, 3.6, WHITE)


@bag("totes")
def tote(drawing, fabric):
    layer, at = _carried(drawing, fabric.trim.colour, 38, 1124)
    fabric.patch(layer, at(mirrored("0,2 82,0! 72,146! 0,150")), 12)
    for side in SIDES:
        trims.band(layer, fabric.trim, at(flip("38,0 38,44", side)), 9)
        trims.bead(layer, *at(flip("38,36", side))[0][:2], 3, GOLD)
    trims.band(layer, fabric.trim, at(across("0,142 72,139")), 16)
    trims.tassels(layer, fabric.trim.colour, *at("40,20")[0][:2], 48)


@bag("totes")
def basket(drawing, fabric):
    layer, at = _carried(drawing, "#a96a3c", 34)
    with fabric.panel(layer, at(oval(0, 62, 70, 68)), 10):
        for radius in steps(12, 60, 5):
            layer.line(at(oval(0, 62, radius, radius)), fabric.dark, 1.6, 0.55, closed=True)
    trims.bow(layer, Fabric(fabric.trim.shade, "silk"), *at("-30,8")[0][:2], 0.75, 1.2)


@bag("totes")
def gym_bag(drawing, fabric):
    layer, at = _carried(drawing, fabric.trim.colour, 38)
    with fabric.panel(layer, at(mirrored("0,0 76,4 96,28 97,74 78,98 0,102")), 12):
        for side in SIDES:
            layer.line(at(flip("38,0 40,50 38,104", side)), fabric.trim.colour, 10)
            layer.line(at(flip("76,4 82,50 76,100", side)), WHITE, 2.4)
    trims.zip_line(layer, at("-28,34 28,34"), SILVER)
    layer.fill(at("-14,54! 0,64! 14,54! 14,66! 0,76! -14,66!"), fabric.trim.colour)
