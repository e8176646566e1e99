"""The body in its skin tones, her face, and the make-ups."""

from dataclasses import dataclass

from . import anatomy
from .anatomy import ELBOW, HEAD, flank, on_leg
from .canvas import Depth
from .colour import brightness, darker, lighter, mix
from .geometry import SIDES, across, box, cornered, flip, mirrored, pts


@dataclass(frozen=True)
class Skin:
    id: int
    name: str
    colour: str
    shadow: str
    lips: str
    iris: str

    @property
    def light(self):
        return mix(self.colour, "#fff0e0", 0.12 + 0.5 * brightness(self.colour))

    @property
    def line(self):
        return darker(self.shadow, 0.22)


SKINS = (
    Skin(10001, "Porcelain", "#fbe0d0", "#dc9f8c", "#dd8a88", "#4f88ad"),
    Skin(10002, "Peach", "#f4cdb0", "#d08f72", "#d57f7a", "#5c8a5c"),
    Skin(10003, "Honey", "#e5b285", "#b97650", "#c66f66", "#8a5f2c"),
    Skin(10004, "Caramel", "#c88d5f", "#975636", "#ad5a52", "#70441f"),
    Skin(10005, "Chestnut", "#9c6340", "#6a3823", "#8e4440", "#623818"),
    Skin(10006, "Ebony", "#6f432d", "#44231a", "#743636", "#5a3218"),
)

_INK = "#24141a"
_UPPER_LID = pts("15,346.5 22,338.5 33,334.5 45,336 54,341")
_EYE = cornered(_UPPER_LID) + pts("46,347.5 35,350.3 23,349")
_UPPER_LIP = mirrored("0,398.2! 5.5,395.8 13,398.6 23,403! 12,404.2 5,404.2 0,405.4")
_LOWER_LIP = mirrored("0,405 5,404 12,404 23,403! 16,411.5 8,415.8 0,416.6")


def draw_body(drawing, skin):
    layer = drawing.on(Depth.BODY)
    outline = anatomy.body_outline()
    _limb(layer, outline, skin, _model_body)
    _head(layer, skin)
    # The forearms are repeated in front of skirts, so that a full one never swallows her hands.
    forearms = drawing.on(Depth.FOREARMS)
    for side in SIDES:
        with forearms.inside(flip("132,790! 250,790! 250,1110! 170,1110! 150,880!", side)):
            _limb(forearms, flip(anatomy.arm_from(ELBOW - 70), side), skin)
            _hand(forearms, skin, side)
    _underwear(drawing)


def _limb(layer, outline, skin, model=None):
    with layer.form(outline, skin.colour, roundness=15, shade=0.62, edge=0, shadow=skin.shadow):
        if model:
            model(layer, skin)
    layer.line(outline, skin.line, 1.3, 0.85, closed=True)


def _model_body(layer, skin):
    layer.fill("-32,410! 32,410! 32,446! 12,464 -10,460 -32,436!", skin.shadow, 0.45)
    layer.glow(4, 448, 44, 34, skin.shadow, 0.6)
    layer.glow(-8, 560, 70, 36, skin.light, 0.5)
    layer.glow(0, 516, 11, 11, skin.shadow, 0.25)
    layer.glow(0, 622, 12, 36, skin.shadow, 0.55)
    layer.glow(-12, 810, 44, 70, skin.light, 0.4)
    layer.glow(0, 745, 8, 50, skin.shadow, 0.2)
    layer.brush("0,803 1,810 0,817", skin.line, 3.4, 0.6)
    for side in SIDES:
        layer.brush(flip("11,521 30,517 56,517 86,514", side), skin.shadow, 3, 0.38)
        layer.brush(flip("14,516 34,512 74,511", side), skin.light, 4, 0.3)
        layer.brush(flip("21,466 16,490 9,512", side), skin.shadow, 3, 0.12)
        layer.brush(flip("100,582 104,596 107,616", side), skin.line, 2, 0.6)
        layer.glow(side * 120 - 4, 545, 17, 26, skin.light, 0.6)
        layer.glow(side * 54, 688, 46, 14, skin.shadow, 0.35)
        for y, rx, ry in ((1110, 28, 150), (1312, 15, 24), (1490, 13, 120)):
            x = on_leg(side, (0, y))[0].x
            layer.glow(x - 7, y, rx, ry, skin.light, 0.6)
        layer.brush(on_leg(side, "-16,1322 -10,1342 2,1348 12,1340"), skin.shadow, 3.4, 0.35)
        layer.brush(on_leg(side, "-13,1698 -9,1712 -13,1722"), skin.shadow, 2.4, 0.5)
        for toe in ("22,1794 28,1801 31,1808", "32,1791 38,1799 40,1808", "40,1789 44,1796 47,1805"):
            layer.brush(on_leg(side, toe), skin.line, 1.5, 0.6)


def _hand(layer, skin, side):
    layer.brush(flip("223,1040 221,1060 214,1083", side), skin.line, 1.3, 0.6)
    layer.brush(flip("214,1040 213,1064 207,1090", side), skin.line, 1.4, 0.75)
    for nail in ("203.5,1079 202,1084 201,1090", "192,1045 191.5,1050 191,1056"):
        layer.brush(flip(nail, side), lighter(skin.lips, 0.35), 3.6, 0.9)


def _underwear(drawing):
    satin = "#f3e4dc"
    top, bottom = drawing.on(Depth.UNDERWEAR, "top"), drawing.on(Depth.UNDERWEAR, "bottom")
    with top.form(mirrored("0,620! 30,600 66,594 107,610!", cornered(flank(628, 688, 1.5)), "50,690 0,686"), satin):
        top.line(across("0,676 50,680 104,677"), darker(satin, 0.25), 1.2)
        for side in SIDES:
            top.glow(side * 54 - 6, 630, 34, 24, "#ffffff", 0.7)
            top.brush(flip("2,624 12,660 50,676", side), darker(satin, 0.25), 2)
    with bottom.form(mirrored("0,852 60,847", cornered(flank(838, 884, 1.5)), "74,916 36,956 16,974! 0,975"), satin):
        bottom.line(across("0,862 60,857 110,847"), darker(satin, 0.25), 1.2)


def _head(layer, skin):
    for side in SIDES:
        layer.fill(
            flip("70,342 78,335 83,345 81,363 76,377 68,378", side),
            mix(skin.colour, skin.shadow, 0.35),
            edge=skin.line,
            width=1,
        )
        layer.brush(flip("75,343 79,347 76,366", side), skin.line, 2, 0.5)
    head = mirrored(HEAD)
    with layer.form(head, skin.colour, roundness=13, shade=0.42, edge=0, shadow=skin.shadow):
        layer.glow(-8, 296, 46, 26, skin.light, 0.7)
        layer.glow(-2, 428, 13, 8, skin.light, 0.7)
        layer.glow(0, 420, 14, 5, skin.shadow, 0.55)
        for side in SIDES:
            layer.glow(side * 44, 376, 28, 22, mix(skin.lips, "#f0606a", 0.4), 0.17)
            layer.glow(side * 38, 361, 20, 8, skin.light, 0.6)
            layer.glow(side * 32, 335, 28, 14, skin.shadow, 0.5)
            layer.glow(side * 13, 340, 8, 16, skin.shadow, 0.3)
        _nose(layer, skin)
    layer.line(head, skin.line, 1.2, 0.85, closed=True)
    for side in SIDES:
        _brow(layer, skin, side)
        _eye(layer, skin, side)
    _lips(layer, skin.lips, 0.35)


def _nose(layer, skin):
    layer.glow(7, 364, 5, 20, skin.shadow, 0.45)
    layer.glow(-1, 358, 4, 20, skin.light, 0.8)
    layer.glow(1, 383, 13, 6, skin.shadow, 0.7)
    layer.glow(-1, 375, 5.5, 4.5, skin.light, 1)
    layer.brush("-4,383.6 0,385.4 4,383.6", skin.line, 1.3, 0.55)
    for side in SIDES:
        layer.brush(flip("3,383.4 6.2,381.4 9.4,382.4", side), darker(skin.shadow, 0.45), 2.3, 0.8)
        layer.brush(flip("9.4,374.5 11.6,379 10,383", side), skin.line, 1.1, 0.45)


def _brow(layer, skin, side):
    colour = mix("#2a1713", skin.shadow, 0.28)
    paint = layer.gradient(
        [(0, colour, 0.4), (0.3, colour, 0.95), (1, colour, 0.95)], x1=(1 - side) // 2, x2=(1 + side) // 2
    )
    layer.fill(flip("12,323.5! 14,318 28,314 44,311.6 53,315 62,322.5! 52,318.2 43,316.4 28,319.6", side), paint)


def _eye(layer, skin, side):
    with layer.inside(flip(_EYE, side)):
        layer.fill(flip(box(10, 330, 58, 354), side), "#faf4f1")
        x = side * 33.5
        layer.disc(x, 341.6, 8.8, skin.iris, edge=darker(skin.iris, 0.7), width=1.3)
        layer.glow(x, 347, 7, 4.5, lighter(skin.iris, 0.5), 0.9)
        layer.disc(x, 341.4, 3.9, "#140b0e")
        layer.line(flip(_UPPER_LID, side), _INK, 8, 0.24)
        layer.disc(x - 3.2, 339, 2.1, "#ffffff")
        layer.disc(x + 3.6, 344.6, 1, "#ffffff", 0.75)
        layer.glow(side * 16, 346.5, 4, 3.5, "#d97f7c", 0.9)
    layer.brush(flip("16,339 24,331.5 36,328.6 48,331 55,336", side), skin.line, 1.5, 0.65)
    layer.brush(flip("19,348.6 34,351 46,348.2 54,341.5", side), mix(skin.line, _INK, 0.5), 1.5, 0.8)
    layer.fill(
        flip("14,347.4! 21.5,337.4 33,332.6 45,333.8 53,337 59,336.4! 54,342! 45,337.4 33,335.6 22.5,339.2", side), _INK
    )
    for lash in ("40,334.6 44,332.6 46.5,329", "45,335.6 50,333.8 53,330", "49,337.4 55,335.8 58.5,332"):
        layer.brush(flip(lash, side), _INK, 1.5)


def _lips(layer, colour, gloss):
    layer.fill(_LOWER_LIP, colour)
    layer.fill(_UPPER_LIP, darker(colour, 0.12))
    with layer.inside(_LOWER_LIP):
        layer.glow(0, 404, 24, 4, darker(colour, 0.4), 0.6)
        layer.glow(-2, 410, 12, 4, lighter(colour, 0.6), gloss + 0.15)
        layer.brush("-9,409 -4,410 2,409.6", "#ffffff", 2, gloss)
    layer.brush(across("0,405.4 5.5,404.2 13,404.4 21,403.2 26,400.8"), darker(colour, 0.62), 1.9)
    for side in SIDES:
        layer.glow(side * 24, 402, 3, 2.6, darker(colour, 0.5), 0.55)


@dataclass(frozen=True)
class Makeup:
    lids: str
    lips: str
    cheeks: str
    strength: float = 0.7
    wing: float = 0
    gloss: float = 0.5
    freckles: bool = False


def draw_makeup(drawing, makeup):
    """One variant for each skin: the eyes are redrawn over the shadow, and colours suit the tone."""
    for skin in SKINS:
        layer = drawing.on(Depth.MAKEUP, skin.id)
        for side in SIDES:
            layer.glow(side * 46, 372, 26, 20, mix(makeup.cheeks, skin.lips, 0.4), 0.17)
            layer.glow(side * 41, 333.5, 23, 12, makeup.lids, makeup.strength)
            layer.glow(side * 29, 334, 17, 8, makeup.lids, makeup.strength * 0.8)
            layer.glow(side * 42, 349, 16, 5.5, makeup.lids, makeup.strength * 0.6)
            layer.glow(side * 31, 331.5, 8, 3.5, lighter(makeup.lids, 0.6), 0.55)
            _eye(layer, skin, side)
            if makeup.wing:
                tip = (58 + 7 * makeup.wing, 336 - 5 * makeup.wing, True)
                layer.fill(flip(pts("28,334! 42,332.4 53,335", tip, "54,342.4! 44,336.6"), side), _INK)
            for _ in range(13 * makeup.freckles):
                x, y = side * layer.random.uniform(6, 50), layer.random.uniform(359, 375)
                layer.disc(x, y, layer.random.uniform(0.6, 1.1), skin.line, 0.55)
        _lips(layer, mix(makeup.lips, skin.lips, 0.55 - 0.5 * makeup.strength), makeup.gloss)
