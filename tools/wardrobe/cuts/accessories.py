"""Hats, glasses and belts."""

from ..anatomy import WAIST
from ..canvas import Depth
from ..colour import GOLD, SILVER, WHITE, darker, lighter
from ..fabric import Fabric
from ..geometry import SIDES, across, along, flip, mirrored, moved, oval, pts, steps
from . import trims
from .cut import family
from .tailoring import waistline

hat = family("accessories", "hat")
glasses = family("accessories", "glasses")
belt = family("accessories", "belt")


def _brimmed(drawing, fabric, brim, crown):
    """A brim that dips behind the head and crosses the brow, under a banded crown."""
    reach, droop = brim
    drawing.on(Depth.BACK_HAT).fill(
        oval(0, 286 + droop * 0.6, reach - 4, 24 + droop * 0.7, 12), darker(fabric.colour, 0.3)
    )
    layer = drawing.on(Depth.HAT)
    front = mirrored(
        (0, 244),
        (90, 250),
        (reach * 0.88, 266 + droop * 0.4),
        (reach, 284 + droop * 0.6),
        (reach * 0.8, 294 + droop * 0.3),
        (70, 295),
        (0, 298),
    )
    fabric.patch(layer, front, 7)
    with fabric.panel(layer, mirrored(crown, "86,264! 50,274 0,277"), 12):
        layer.line(across("0,265 50,262 90,250"), fabric.trim.colour if fabric.second_shade else fabric.dark, 20)
    return layer


@hat("hats")
def sun_hat(drawing, fabric):
    layer = _brimmed(drawing, fabric, (190, 44), "0,192 48,198 76,222")
    trims.bow(layer, Fabric(fabric.trim.shade, "silk"), 62, 260, 0.8, 0.7)


@hat("hats")
def fedora(drawing, fabric):
    layer = _brimmed(drawing, fabric, (142, 4), "0,194 36,184 66,194 78,226")
    layer.fold("-30,194 -4,214 26,196", fabric.colour, 7)
    layer.brush("58,262 76,226 98,196", lighter(fabric.trim.colour, 0.3), 13)
    layer.line("58,262 76,226 96,199", fabric.dark, 1)


@hat("hats")
def bucket_hat(drawing, fabric):
    layer = drawing.on(Depth.HAT)
    with fabric.panel(layer, mirrored("0,262 86,258! 116,312! 70,304 0,302"), 7):
        for y in (284, 293):
            layer.line(across((0, y), (60, y), (112, y + 6)), fabric.dark, 1, 0.6, trims.STITCH)
    fabric.patch(layer, mirrored("0,202 46,204 72,216 88,264! 50,270 0,272"), 11)


@hat("hats")
def beret(drawing, fabric):
    layer = drawing.on(Depth.HAT)
    trims.cord(layer, "6,204 10,190", fabric.colour, 5)
    with fabric.panel(layer, pts("-80,274! -96,248 -66,212 4,198 76,212 118,254 110,284 84,290! 10,268"), 13):
        layer.fold("30,252 76,262 104,278", fabric.colour, 6)
    trims.band(layer, fabric, "-80,274 -40,266 20,269 84,290", 9)
    trims.bead(layer, -52, 246, 5, GOLD)


@hat("hats")
def cap(drawing, fabric):
    layer = drawing.on(Depth.HAT)
    with fabric.panel(layer, mirrored("0,206 48,214 80,246 89,294! 50,284 0,280"), 11):
        for side in SIDES:
            layer.line(flip("0,206 34,230 48,282", side), fabric.dark, 1.1, 0.6)
    fabric.trim.patch(layer, mirrored("0,270 50,275 86,292 92,312! 52,300 0,296"))
    layer.fill("-13,236! 0,245! 13,236! 13,247! 0,256! -13,247!", fabric.trim.colour)
    trims.bead(layer, 0, 206, 5, fabric.trim.colour)


@hat("hats")
def beanie(drawing, fabric):
    layer = drawing.on(Depth.HAT)
    with fabric.panel(layer, mirrored("0,196 48,206 80,240 88,284! 0,274"), 11):
        for x in steps(-70, 70, 8):
            layer.fold([(x * 0.2, 198), (x * 0.8, 232), (x, 280)], fabric.colour, 3.5)
    trims.band(layer, fabric, across("0,276 50,280 88,292"), 32, ribbed=True)
    trims.fur(layer, fabric.trim.colour, "-4,186 0,182 4,186", 40, 7)


@hat("hats")
def tiara(drawing, fabric):
    layer, arc = drawing.on(Depth.HAT), across("0,246 34,250 62,266")
    for i, point in enumerate(along(arc, 7)):
        height = 42 - abs(i - 3) * 9
        tip = (point.x * 1.12, point.y - height)
        trims.cord(
            layer, [(point.x - 10, point.y, True), (*tip, True), (point.x + 10, point.y, True)], fabric.colour, 2
        )
        trims.bead(layer, *tip, 3.4, WHITE)
        trims.gem(layer, point.x * 1.03, point.y - height * 0.3, height / 7, fabric.trim.colour, fabric.colour)
    trims.cord(layer, arc, fabric.colour, 4.5)


@hat("hats")
def flower_crown(drawing, fabric):
    layer, places = drawing.on(Depth.HAT), along(across("0,250 46,258 80,292"), 9)
    for i, point in enumerate(places):
        for turn in (-2.2, 0.7):
            leaf = moved("0,0! 13,-6 28,0! 13,6", point.x, point.y, 1, turn + i * 0.3)
            layer.fill(leaf, "#6c9c6a", edge="#456c4a", width=0.8)
    for i, point in enumerate(places):
        trims.blossom(layer, point.x, point.y, 13 if i % 2 else 18, fabric.trim.colour if i % 2 else fabric.colour)


@hat("hats")
def headscarf(drawing, fabric):
    layer = drawing.on(Depth.HAT)
    fabric.patch(layer, mirrored("0,232 46,240 76,270 87,318! 77,322! 62,284 36,263 0,257"), 5)
    trims.bow(layer, fabric, 30, 242, 1.05, 0)


def _spectacles(drawing, fabric, lens, rim, tint=None):
    layer = drawing.on(Depth.GLASSES)
    trims.cord(layer, across("0,335 10,338"), fabric.colour, min(rim, 3))
    for side in SIDES:
        outline = flip(lens, side)
        trims.cord(layer, flip("60,334 76,336", side), fabric.colour, min(rim, 3))
        glass = [(0, darker(tint, 0.6), 0.94), (1, tint, 0.7)] if tint else [(0, WHITE, 0.22), (1, WHITE, 0.05)]
        layer.fill(outline, layer.gradient(glass, x2=0, y2=1))
        with layer.inside(outline):
            layer.line(moved("-4,322 -20,366", side * 36), WHITE, 6, 0.2)
        trims.cord(layer, outline, fabric.colour, rim, closed=True)


@glasses("glasses")
def cat_eyes(drawing, fabric):
    _spectacles(drawing, fabric, "10,337 30,328 52,326 69,321! 62,346 44,360 20,356", 4.4, "#5a4450")


@glasses("glasses")
def aviators(drawing, fabric):
    _spectacles(drawing, fabric, "9,335 30,327 58,329 66,346 54,366 32,365 15,351", 1.6, fabric.trim.colour)
    trims.cord(drawing.on(Depth.GLASSES), "-22,328 22,328", fabric.colour, 1.4)


@glasses("glasses")
def round_shades(drawing, fabric):
    _spectacles(drawing, fabric, oval(35, 344, 25, 23), 2.6, fabric.trim.colour)


@glasses("glasses")
def reading_glasses(drawing, fabric):
    _spectacles(drawing, fabric, "10,334 20,327 52,326 64,331 62,352 52,359 22,359 12,352", 3)


@belt("belts")
def buckle_belt(drawing, fabric):
    layer = drawing.on(Depth.BELT)
    trims.band(layer, fabric, waistline(WAIST + 2, 10), 22)
    trims.beads(layer, "28,778 64,775", 4, 1.8, fabric.dark)
    trims.buckle(layer, 0, 779, 28, 27)


@belt("belts")
def corset_belt(drawing, fabric):
    layer = drawing.on(Depth.BELT)
    fabric.patch(layer, mirrored("0,742! 46,750 91,748! 89,772 95,798! 48,804 0,816!"), 8)
    trims.lacing(layer, "0,750 0,808", SILVER, 5, 10)
    for side in SIDES:
        trims.beads(layer, flip("11,750 11,808", side), 5, 2.4, SILVER)


@belt("belts")
def coin_belt(drawing, fabric):
    layer, line = drawing.on(Depth.BELT), waistline(WAIST + 4, 7)
    trims.chain(layer, "-84,778 -40,822 20,812 50,780", fabric.colour, 3)
    trims.chain(layer, line, fabric.colour, 4)
    trims.beads(layer, line, 9, 7.5, fabric.colour)
    trims.beads(layer, line, 9, 3.8, fabric.trim.colour)
