"""Buttons, bows, frills, chains and the other small things that finish a garment."""

import math

from ..canvas import shadow_of
from ..colour import GOLD, darker, lighter
from ..geometry import SIDES, along, box, cornered, flip, headings, moved, oval, pts, ribbon, rippled

STITCH = "4 3.5"


def bead(layer, x, y, radius, colour):
    paint = layer.gradient(
        [(0, lighter(colour, 0.85), 1), (0.45, colour, 1), (1, darker(colour, 0.3), 1)],
        "radialGradient",
        cx=0.36,
        cy=0.32,
        r=0.72,
    )
    layer.disc(x, y, radius, paint, edge=darker(colour, 0.4), width=0.6)


def beads(layer, line, count, radius=4, colour=GOLD):
    for point in along(line, count):
        bead(layer, point.x, point.y, radius, colour)


def gem(layer, x, y, size, colour, setting=GOLD):
    layer.fill(moved("0,-1.5! 0.85,0.2 0,1.1 -0.85,0.2", x, y, size), colour, edge=setting, width=size / 5 + 0.6)
    layer.fill(moved("0,-1.2! 0,0.3! -0.6,0.2!", x, y, size), lighter(colour, 0.65), 0.85)
    layer.fill(moved("0,0.3! 0.65,0.2! 0,0.95!", x, y, size), darker(colour, 0.35), 0.8)


def sparkle(layer, x, y, size):
    layer.fill(
        moved("0,-1! 0.13,-0.13! 1,0! 0.13,0.13! 0,1! -0.13,0.13! -1,0! -0.13,-0.13!", x, y, size), "#ffffff", 0.9
    )


def glitter(layer, fabric, area, count):
    """Glints scattered over an area (left, top, right, bottom), if the fabric is one that glints."""
    left, top, right, bottom = area
    pick = layer.random.uniform
    for _ in range(count if fabric.material == "sequins" else 0):
        sparkle(layer, pick(left, right), pick(top, bottom), pick(4, 10))


def chain(layer, line, colour=GOLD, width=3):
    layer.line(line, darker(colour, 0.35), width)
    layer.line(line, lighter(colour, 0.3), width * 0.7, dash=f"{width * 0.7:.1f} {width * 1.2:.1f}")


def cord(layer, line, colour, width=4, closed=False):
    layer.line(line, darker(colour, 0.42), width + 1.8, closed=closed)
    layer.line(line, colour, width, closed=closed)
    layer.line(moved(line, -width * 0.15, -width * 0.15), lighter(colour, 0.5), width * 0.28, 0.55, closed=closed)


def zip_line(layer, line, colour):
    layer.line(line, darker(colour, 0.55), 4.5)
    layer.line(line, colour, 2.6, dash="0.6 3")


def buckle(layer, x, y, width, height, colour=GOLD):
    cord(layer, box(x - width / 2, y - height / 2, x + width / 2, y + height / 2), colour, 2.8, closed=True)
    cord(layer, [(x - width / 2, y), (x + 2, y)], colour, 1.6)


def bow(layer, fabric, x, y, size=1, tails=1):
    for side in SIDES:
        tail = f"0,0! 10,4 19,{30 * tails} 24,{58 * tails}! 15,{52 * tails}! 9,{62 * tails}! 6,{28 * tails}"
        if tails:
            fabric.patch(layer, moved(flip(tail, side), x, y, size))
        with fabric.panel(layer, moved(flip("0,0! 16,-13 33,-16 37,-1 32,13 15,10", side), x, y, size), 4):
            layer.brush(moved(flip("3,0 14,-2 27,-2", side), x, y, size), fabric.dark, 4 * size, 0.6)
    fabric.patch(layer, moved(oval(0, 0, 6, 7.5), x, y, size), 3)


def frill(layer, fabric, line, depth, waves, flare=1):
    """A gathered strip hanging from a left-to-right line."""
    edge = rippled([(p.x * flare, p.y + depth) for p in pts(line)], waves, min(4, depth / 7))
    with fabric.panel(layer, cornered(line) + cornered(edge)[::-1], 5):
        for top, bottom in zip(along(line, len(edge))[::2], edge[::2]):
            layer.fold([top, (bottom.x, bottom.y + 6)], fabric.colour, 4)


def band(layer, fabric, line, width, ribbed=False):
    with fabric.panel(layer, ribbon(line, width), 3, edge=1.2):
        if ribbed:
            spine = along(line, max(3, round(math.dist(pts(line)[0][:2], pts(line)[-1][:2]) / 6)))
            for point, heading in zip(spine, headings(spine)):
                layer.line(moved([(0, -width), (0, width)], point.x, point.y, 1, heading), fabric.dark, 1, 0.4)


def fringe(layer, colour, line, length, count):
    for point in along(line, count):
        sway = layer.random.uniform(-3, 3) + point.x * 0.015
        strand = [point, (point.x + sway, point.y + length * layer.random.uniform(0.88, 1))]
        layer.line(strand, darker(colour, 0.35), 3.2)
        layer.line(strand, lighter(colour, layer.random.uniform(0, 0.3)), 1.9)


def lacing(layer, line, colour, count, reach):
    spine = along(line, count)
    for a, b in zip(spine, spine[1:]):
        for side in SIDES:
            layer.line([(a.x - side * reach, a.y), (b.x + side * reach, b.y)], colour, 1.8)


def blossom(layer, x, y, size, colour):
    for petal in range(6):
        outline = moved("0,0! 0.5,-0.6 0,-1.05 -0.5,-0.6", x, y, size, petal * math.tau / 6 + x)
        layer.fill(outline, lighter(colour, 0.12 * (petal % 3)), edge=darker(colour, 0.25), width=0.7)
    layer.glow(x, y, size * 0.6, size * 0.6, shadow_of(colour), 0.4)
    bead(layer, x, y, size * 0.22, GOLD)


def fur(layer, colour, line, width, count):
    """A plush roll along a line."""
    pick = layer.random.uniform
    layer.line(line, darker(colour, 0.1), width * 0.95)
    layer.line(moved(line, -2, -2), colour, width * 0.7)
    for point in along(line, count):
        for turn in range(7):
            tone = darker(colour, pick(0.03, 0.14)) if turn < 3 else lighter(colour, pick(0, 0.35))
            tuft = moved("0.15,0 0.36,0.07 0.56,0", point.x, point.y, width * pick(0.8, 1.1), pick(0, math.tau))
            layer.brush(tuft, tone, width / 6)


def cables(layer, fabric, columns, top, bottom):
    """The twisted ropes of a cable knit."""
    for x in columns:
        for y in range(top, bottom - 20, 22):
            layer.fold([(x - 8, y), (x - 4, y + 10), (x + 5, y + 18), (x + 8, y + 30)], fabric.colour, 4, 1.2)
        for side in SIDES:
            layer.line([(x + side * 14, top), (x + side * 14, bottom)], fabric.dark, 1.4, 0.3)


def tassels(layer, colour, x, y, length):
    for sway, drop in ((-12, length), (10, length * 0.8)):
        cord(layer, [(x, y), (x + sway * 0.8, y + drop * 0.4), (x + sway, y + drop)], colour, 2)
        fringe(layer, colour, [(x + sway - 3, y + drop), (x + sway + 3, y + drop)], 22, 4)
        bead(layer, x + sway, y + drop, 4, GOLD)
