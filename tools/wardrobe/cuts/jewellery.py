"""Necklaces, earrings and bracelets."""

from ..anatomy import arm_inner, arm_outer
from ..canvas import Depth
from ..colour import GOLD, WHITE
from ..geometry import across, along, moved, oval, pts
from . import trims
from .cut import Display, family

necklace = family("jewellery", "necklace", display=Display.ON_NECK)
earrings = family("jewellery", "earrings", display=Display.PAIR)
bracelet = family("jewellery", "bracelet", display=Display.ON_WRIST)


def _loop(drop):
    return across((0, drop), (20 + (drop - 520) * 0.08, drop - 10 - (drop - 520) * 0.14), (37, 484))


@necklace("necklaces")
def pendant(drawing, fabric):
    layer = drawing.on(Depth.NECKLACE)
    trims.chain(layer, across("0,552! 24,522 36,483"), fabric.colour, 2)
    trims.gem(layer, 0, 564, 9, fabric.trim.colour, fabric.colour)


@necklace("necklaces")
def strands(drawing, fabric):
    for drop, count in ((526, 17), (550, 22)):
        trims.beads(drawing.on(Depth.NECKLACE), _loop(drop), count, 4.1, fabric.colour)


@necklace("necklaces")
def collar_necklace(drawing, fabric):
    layer = drawing.on(Depth.NECKLACE)
    trims.beads(layer, _loop(528), 25, 2.8, fabric.colour)
    for i, point in enumerate(along(_loop(528), 11)[2:-2]):
        size = 8.5 - abs(i - 3) * 1.3
        trims.gem(layer, point.x * 1.14, point.y + size * 1.5, size, fabric.trim.colour, fabric.colour)


@necklace("necklaces")
def choker(drawing, fabric):
    layer = drawing.on(Depth.NECKLACE)
    line = across("0,474 17,471 31,464")
    trims.band(layer, fabric, line, 11)
    trims.beads(layer, across("0,474 14,472 25,467"), 7, 2.2, fabric.trim.colour)
    trims.cord(layer, oval(0, 486, 6, 6), fabric.trim.colour, 2, closed=True)


@necklace("necklaces")
def layered_chains(drawing, fabric):
    layer = drawing.on(Depth.NECKLACE)
    for drop, size in ((522, 3.5), (556, 6), (596, 9)):
        trims.chain(layer, _loop(drop), fabric.colour, 2.2)
        trims.bead(layer, 0, drop + size, size, fabric.colour)
        trims.bead(layer, 0, drop + size, size * 0.6, fabric.trim.colour)


@necklace("necklaces")
def neckerchief(drawing, fabric):
    layer = drawing.on(Depth.NECKLACE)
    trims.band(layer, fabric, across("0,486 19,481 34,470"), 18)
    for tail in ("20,486! 44,486 72,514! 38,510", "20,486! 36,514 36,556! 14,520"):
        fabric.patch(layer, pts(tail))
    fabric.patch(layer, oval(21, 486, 8, 9))


def _lobes(drawing):
    return ((drawing.on(Depth.EARRINGS), side * 76, 375) for side in drawing.sides)


@earrings("earrings")
def hoops(drawing, fabric):
    for layer, x, y in _lobes(drawing):
        trims.cord(layer, oval(x, y + 20, 13, 20), fabric.colour, 3, closed=True)


@earrings("earrings")
def drops(drawing, fabric):
    for layer, x, y in _lobes(drawing):
        trims.chain(layer, [(x, y), (x, y + 20)], fabric.colour, 2)
        trims.bead(layer, x, y, 3.4, fabric.colour)
        trims.gem(layer, x, y + 29, 8.5, fabric.trim.colour, fabric.colour)


@earrings("earrings")
def pearl_drops(drawing, fabric):
    for layer, x, y in _lobes(drawing):
        trims.chain(layer, [(x, y), (x, y + 14)], GOLD, 2)
        trims.bead(layer, x, y, 3.6, fabric.colour)
        trims.bead(layer, x, y + 17, 6.5, fabric.colour)


@earrings("earrings")
def tassel_earrings(drawing, fabric):
    for layer, x, y in _lobes(drawing):
        with fabric.panel(layer, moved("0,6! 5,14 11,46! 0,49 -11,46! -5,14", x, y), 2, edge=0.8):
            for spread in (-7, -3, 1, 5):
                layer.line([(x, y + 6), (x + spread * 1.3, y + 50)], fabric.dark, 0.7, 0.6)
        trims.beads(layer, [(x, y), (x, y + 9)], 2, 4.2)


@earrings("earrings")
def flower_earrings(drawing, fabric):
    for layer, x, y in _lobes(drawing):
        trims.blossom(layer, x, y + 19, 12, fabric.colour)
        trims.blossom(layer, x, y + 1, 7, fabric.colour)


def _round_wrist(y):
    """The line across the front of her left wrist."""
    left, right = -arm_outer(y) - 4, -arm_inner(y) + 4
    return pts((left, y - 2), ((left + right) / 2, y + 3), (right, y + 2))


@bracelet("bracelets")
def bangles(drawing, fabric):
    for i, y in enumerate((966, 973, 980, 987)):
        colour = fabric.trim.colour if i % 2 else fabric.colour
        trims.cord(drawing.on(Depth.JEWELLERY), _round_wrist(y), colour, 3.6)


@bracelet("bracelets")
def watch(drawing, fabric):
    layer = drawing.on(Depth.JEWELLERY)
    trims.band(layer, fabric, _round_wrist(978), 10)
    layer.disc(-206, 982, 9, WHITE, edge=fabric.trim.colour, width=2.6)
    layer.line("-206,976! -206,982! -202,984!", "#2a2630", 1.1)


@bracelet("bracelets")
def studded_cuff(drawing, fabric):
    layer, line = drawing.on(Depth.JEWELLERY), _round_wrist(976)
    trims.band(layer, fabric, line, 20)
    for drop in (-4, 4):
        trims.beads(layer, moved(along(line, 7)[1:-1], dy=drop), 4, 2.6, fabric.trim.colour)
