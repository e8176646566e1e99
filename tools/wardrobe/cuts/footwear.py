"""Shoes and legwear. Points are measured outwards from the middle of the ankle."""

from ..anatomy import CROTCH, FOOT, flank, leg_down_from, leg_edges, on_leg, whole_leg
from ..canvas import Depth, element, light_of
from ..colour import GOLD, SILVER, WHITE, darker
from ..fabric import Fabric
from ..geometry import SIDES, corner, cornered, flip, moved, pts, steps
from . import trims
from .cut import Display, family

shoe = family("shoes", "shoes", display=Display.ON_FEET)
legwear = family("legwear", "legwear", display=Display.ON_LEGS)

_POINTED = pts("21,1710 30,1744 44,1774 57,1799 66,1824! 32,1815 3,1800 -7,1776 -17,1757 -27,1737 -25,1714")
_ROUND = pts("23,1710 32,1742 47,1772 59,1796 56,1816 28,1817 -2,1800 -20,1776 -30,1744 -26,1714")
_ARCH = "-26,1738 -16,1757 -6,1778 4,1801 30,1813 53,1813"
_SOLE = "-29,1756 -20,1780 -2,1803 28,1819 57,1816"
_STILETTO = "-27,1736! -21,1764 -19,1806! -14,1806! -12,1772 -6,1760!"
_BLOCK = "-27,1736! -25,1768 -25,1800! -8,1804! -6,1764!"


def _feet(drawing):
    return ((drawing.on(Depth.SHOES), side) for side in drawing.sides)


def _spot(side, x, y):
    return on_leg(side, (x, y))[0][:2]


def _shine(layer, side, fabric, line="34,1786 46,1798 54,1812"):
    layer.brush(on_leg(side, line), light_of(fabric.colour), 5, 0.8)


def _strap(layer, side, fabric, line, width=6):
    trims.band(layer, fabric, on_leg(side, line), width)


def _court(layer, side, fabric, heel):
    fabric.plain.patch(layer, on_leg(side, heel), 3)
    upper = (
        "-23,1712! -14,1732 0,1756 15,1779 31,1783 41,1771! 56,1797 66,1824! 32,1815 3,1800 -7,1776 -17,1757 -27,1736"
    )
    fabric.patch(layer, on_leg(side, upper), 5)
    _shine(layer, side, fabric)


@shoe("heels")
def pumps(drawing, fabric):
    for layer, side in _feet(drawing):
        _court(layer, side, fabric, _STILETTO)


@shoe("heels")
def bow_heels(drawing, fabric):
    for layer, side in _feet(drawing):
        _court(layer, side, fabric, _BLOCK)
        _strap(layer, side, fabric, "-20,1700 0,1705 19,1699")
        trims.bead(layer, *_spot(side, 8, 1704), 3.4, WHITE)
        trims.bow(layer, fabric.trim, *_spot(side, 33, 1787), 0.48, 0)


@shoe("heels")
def strappy_heels(drawing, fabric):
    for layer, side in _feet(drawing):
        fabric.patch(layer, on_leg(side, _STILETTO), 3)
        trims.cord(layer, on_leg(side, _ARCH), fabric.colour, 4)
        fabric.patch(layer, on_leg(side, "-20,1700! -13,1704! -13,1730 -12,1756! -26,1738"), 2)
        for line in ("-19,1698 0,1704 19,1697", "-12,1752 8,1736 23,1730", "-4,1776 12,1750 23,1730"):
            _strap(layer, side, fabric, line, 4.5)
        _strap(layer, side, fabric, "6,1799 24,1784 44,1780", 9)
        trims.beads(layer, on_leg(side, "10,1795 24,1784 41,1780"), 6, 2.6, WHITE)


@shoe("heels")
def wedges(drawing, fabric):
    for layer, side in _feet(drawing):
        Fabric("sand", "straw").patch(
            layer,
            on_leg(side, "-26,1736! -14,1754 -3,1775 8,1797 30,1809 54,1808! 54,1821! " "26,1823 -22,1804! -26,1770"),
        )
        fabric.patch(layer, on_leg(side, "-1,1780! 14,1764 34,1758! 48,1788! 28,1792 14,1803!"))
        fabric.patch(layer, on_leg(side, "-22,1710! -12,1730 -9,1760! -26,1738"), 2)
        for line in ("-20,1712 0,1700 18,1684", "-18,1682 0,1698 20,1710", "-18,1676 0,1679 18,1674"):
            _strap(layer, side, fabric.plain, line, 4.5)
        trims.bow(layer, fabric.plain, *_spot(side, 12, 1678), 0.34)


@shoe("flats")
def sandals(drawing, fabric):
    for layer, side in _feet(drawing):
        Fabric("camel", "leather").patch(
            layer,
            on_leg(
                side, "-24,1732! -13,1752 -3,1772 7,1797 30,1809 52,1806! 54,1815 " "28,1818 -2,1802 -18,1774 -28,1750"
            ),
            2,
        )
        for line in (
            "-19,1692 0,1698 19,1691",
            "-20,1728 2,1722 21,1718",
            "-10,1760 10,1748 27,1744",
            "4,1794 22,1780 42,1778",
            "1,1698 12,1746 28,1792",
        ):
            _strap(layer, side, fabric, line, 5.5)
        trims.beads(layer, on_leg(side, "5,1720 12,1746 23,1779"), 3, 4.2, fabric.trim.colour)


@shoe("flats")
def ballet_flats(drawing, fabric):
    for layer, side in _feet(drawing):
        upper = "-23,1722! -12,1744 2,1768 18,1784 33,1783 41,1771! 56,1796 55,1815 28,1816 0,1801 -19,1772 -28,1744"
        with fabric.panel(layer, on_leg(side, upper), 5):
            layer.fill(on_leg(side, "26,1822! 38,1803 62,1795! 64,1824!"), fabric.trim.colour)
        trims.bow(layer, fabric.trim, *_spot(side, 29, 1786), 0.32, 0.6)


@shoe("flats")
def loafers(drawing, fabric):
    for layer, side in _feet(drawing):
        fabric.patch(layer, on_leg(side, "-24,1720! -12,1742 0,1756! 10,1744 29,1740!", _ROUND[2:-1]), 6)
        trims.cord(layer, on_leg(side, _SOLE), darker(fabric.colour, 0.5), 4)
        layer.line(on_leg(side, "6,1768 22,1796 44,1805 46,1786 34,1762"), light_of(fabric.colour), 1.2, dash="3 2")
        trims.chain(layer, on_leg(side, "6,1770 20,1762 36,1760"), GOLD, 5.5)


def _trainer(layer, side, fabric, outline, laces):
    with fabric.panel(layer, outline, 6):
        layer.fill(on_leg(side, "20,1822! 32,1798 62,1788! 64,1824!"), WHITE, edge=fabric.dark, width=0.8)
        for drop in (0, 11):
            layer.line(on_leg(side, moved("-26,1756 -12,1752 -2,1742", drop * 0.6, drop)), fabric.trim.colour, 5)
    trims.cord(layer, on_leg(side, _SOLE), WHITE, 10)
    layer.line(on_leg(side, laces), darker(fabric.colour, 0.2), 13)
    trims.lacing(layer, on_leg(side, laces), WHITE, 7, 8)


@shoe("sneakers")
def trainers(drawing, fabric):
    for layer, side in _feet(drawing):
        outline = on_leg(side, "-25,1708! -12,1724 -2,1724! 6,1710 22,1708!", _ROUND[1:-1])
        _trainer(layer, side, fabric, outline, "11,1724 19,1752 32,1782")


@shoe("sneakers")
def high_tops(drawing, fabric):
    for layer, side in _feet(drawing):
        _trainer(layer, side, fabric, leg_down_from(side, 1650, _ROUND, 3), "4,1664 9,1722 32,1782")


def _heeled_boot(layer, side, fabric, top, heel):
    fabric.plain.patch(layer, on_leg(side, heel), 3)
    with fabric.panel(layer, leg_down_from(side, top, _POINTED, 3), 9):
        _shine(layer, side, fabric, f"-4,{top + 10} -3,1670 8,1730 40,1794")
        for y in (1690, 1706):
            layer.fold(on_leg(side, (-18, y), (0, y + 6), (20, y - 2)), fabric.colour, 3)
    layer.line(on_leg(side, "-7,1777 3,1801 32,1816 65,1824"), darker(fabric.colour, 0.6), 2.6)


@shoe("boots")
def ankle_boots(drawing, fabric):
    for layer, side in _feet(drawing):
        _heeled_boot(layer, side, fabric, 1640, _BLOCK)
        _strap(layer, side, fabric.plain, "-21,1672 0,1678 21,1671", 8)
        trims.buckle(layer, *_spot(side, 6, 1677), 9, 10)


@shoe("boots")
def tall_boots(drawing, fabric):
    for layer, side in _feet(drawing):
        _heeled_boot(layer, side, fabric, 1372, _STILETTO)
        _strap(layer, side, fabric, "-33,1380 0,1387 33,1380", 16)
        trims.bead(layer, *_spot(side, 20, 1384), 3.6, GOLD)


@shoe("boots")
def western_boots(drawing, fabric):
    for layer, side in _feet(drawing):
        _heeled_boot(layer, side, fabric, 1520, _BLOCK)
        for turn in SIDES:
            for reach in (10, 19):
                flame = [(0, 1660), (turn * reach * 0.5, 1610), (turn * reach, 1570), (turn * reach * 0.5, 1548)]
                layer.line(on_leg(side, flame), fabric.trim.colour, 1.8)
        _strap(layer, side, fabric.trim, "-33,1522 0,1534 33,1522", 7)
        layer.line(on_leg(side, "-22,1722 -4,1728 10,1712 24,1724"), fabric.trim.colour, 1.6)


@shoe("boots")
def combat_boots(drawing, fabric):
    for layer, side in _feet(drawing):
        with fabric.panel(layer, leg_down_from(side, 1590, _ROUND, 3.5), 8):
            _shine(layer, side, fabric, "30,1790 42,1792 52,1802")
        trims.cord(layer, on_leg(side, moved(_SOLE, dy=2)), "#221e26", 11)
        layer.line(on_leg(side, moved(_SOLE, 1, -3)), GOLD, 1.2, dash="3 3")
        trims.lacing(layer, on_leg(side, "3,1602 5,1700 28,1774"), SILVER, 12, 8)


def _both_legs():
    def half(side):
        return flip(cornered(flank(830, 920, 2)), side)[:-1] + whole_leg(side)

    return pts(half(1), corner(0, CROTCH), half(-1)[::-1], (0, 844))


@legwear("tights")
def tights(drawing, fabric):
    layer = drawing.on(Depth.LEGWEAR)
    sheer = fabric.material in ("silk", "lace")
    with fabric.panel(layer, _both_legs(), 14, shade=0.5, opacity=0.55 if sheer else 1):
        trims.glitter(layer, fabric, (-110, 980, 110, 1700), 40)


@legwear("tights")
def fishnets(drawing, fabric):
    layer = drawing.on(Depth.LEGWEAR)
    mesh = element("path", d="M0 0L16 22M16 0L0 22", stroke=fabric.colour, stroke_width=1.7)
    net = layer.define("pattern", mesh, width=16, height=22, patternUnits="userSpaceOnUse")
    layer.fill(_both_legs(), fabric.colour, 0.12)
    layer.fill(_both_legs(), f"url(#{net})", edge=fabric.colour)


def _socks(drawing, fabric, top):
    """Draws the socks, yielding the line round the top of each."""
    layer = drawing.on(Depth.LEGWEAR)
    for side in SIDES:
        fabric.patch(layer, leg_down_from(side, top, FOOT, 1), 10)
        outer, inner = leg_edges(side, top, top + 4, 1.5)
        yield layer, sorted([outer[0], on_leg(side, (0, top + 5))[0], inner[-1]])


@legwear("socks")
def knee_socks(drawing, fabric):
    for layer, rim in _socks(drawing, fabric, 1378):
        trims.band(layer, fabric.plain, rim, 14, ribbed=True)
        for drop in steps(22, 40, 2):
            trims.band(layer, fabric.trim, moved(rim, dy=drop), 8)


@legwear("socks")
def frilled_socks(drawing, fabric):
    for layer, rim in _socks(drawing, fabric, 1630):
        trims.frill(layer, fabric.trim, moved(rim, dy=-4), 20, 5)
