"""The figure's measurements. The body and every garment are drawn from these, so they fit."""

from .geometry import Curve, Point, as_curve, corner, cornered, flip, pts, rows

ARMPIT, WAIST, HIP, CROTCH, KNEE, ANKLE = 608, 770, 920, 968, 1320, 1690
ELBOW, WRIST = 775, 975

# Half-widths by height.
torso = Curve(
    {
        560: 102,
        608: 106,
        642: 110,
        682: 101,
        722: 87,
        770: 79,
        810: 89,
        860: 113,
        920: 133,
        975: 137,
        1050: 130,
        1150: 115,
    }
)
arm_outer = Curve({565: 145, 608: 151, 660: 158, 720: 167, 772: 178, 815: 191, 860: 200, 920: 208, 975: 216, 1010: 224})
arm_inner = Curve({608: 106, 660: 114, 720: 127, 772: 140, 815: 149, 860: 162, 920: 180, 975: 193, 1010: 196})
_leg_outer = Curve(
    {
        920: 133,
        975: 137,
        1050: 130,
        1150: 115,
        1250: 96,
        1320: 88,
        1370: 86,
        1440: 90,
        1500: 85,
        1600: 68,
        1670: 59,
        1700: 60,
    }
)
_leg_inner = Curve(
    {968: 1, 1050: 7, 1150: 14, 1250: 20, 1320: 21, 1370: 25, 1440: 19, 1500: 20, 1600: 27, 1670: 28, 1700: 26}
)
# How far each leg swings out from under its hip: the left one rests, the right one stands.
_STANCE = {
    -1: Curve({975: 0, 1150: -5, 1320: -9, 1500: 12, 1690: 44, 1800: 52}),
    1: Curve({975: 0, 1150: -2, 1320: -6, 1690: -12}),
}

HEAD = pts("0,235 44,246 69,280 75,325 72,361 63,392 44,419 19,437 0,442")
SHOULDER = pts("29,420 28,455 35,483 68,502 112,516 135,533")
HAND = pts(
    "216,975 221,996 228,1022 229,1044 224,1066 216,1084 208,1091! 202,1092 199,1087 203,1066 203,1044 "
    "199,1028! 196,1042 194,1056 189,1056 187,1034 188,1010 192,990"
)
# Measured from the middle of the ankle, with x towards the toes: she stands on tiptoe, turned out.
FOOT = pts("18,1712 26,1744 40,1776 51,1797 48,1809 30,1809 7,1797 -3,1772 -13,1752 -23,1736 -22,1718")


def leg_outer(side, y):
    return _leg_outer(y) + _STANCE[side](y)


def leg_inner(side, y):
    return _leg_inner(y) + _STANCE[side](y)


def on_leg(side, *points):
    """Places points that are measured outwards from the middle of a leg."""
    return [
        Point(side * (p.x + (leg_outer(side, p.y) + leg_inner(side, p.y)) / 2), p.y, p.corner) for p in pts(*points)
    ]


def flank(top, bottom, ease=0):
    """The right edge of the torso, downwards, let out by `ease`."""
    ease = as_curve(ease)
    return [Point(torso(y) + ease(y), y) for y in rows(top, bottom, 30)]


def leg_edges(side, top, bottom, ease=0):
    """A leg's outer edge going down and its inner edge coming back up."""
    ease = as_curve(ease)
    outer = [(leg_outer(side, y) + ease(y), y) for y in rows(top, bottom, 45)]

    def inseam(y):
        # However wide two trouser legs are, a sliver of daylight stays between them.
        sliver = min(leg_inner(side, y) - 0.8, 4 + (y - CROTCH) / 130)
        return max(leg_inner(side, y) - ease(y), sliver)

    inner = [(inseam(y), y) for y in rows(bottom, max(top, CROTCH + 24), 45)]
    return flip(outer, side), flip(inner, side)


def leg_down_from(side, top, foot=FOOT, ease=0):
    """The outline of a leg from a height down, ending in a foot or a shoe."""
    outer, inner = leg_edges(side, top, ANKLE - 6, ease)
    return pts(
        corner(*outer[0][:2]),
        outer[1:],
        on_leg(side, foot),
        inner[:-1],
        corner(*inner[-1][:2]),
        on_leg(side, (0, top + 6)),
    )


def whole_leg(side):
    """From the hip round the foot and up to the crotch."""
    outer, inner = leg_edges(side, HIP + 30, ANKLE - 6)
    return outer + on_leg(side, FOOT) + inner


def arm_from(top):
    """The right arm from a height down round the hand and back up."""
    outer = [(arm_outer(y), y) for y in rows(top, WRIST - 30)]
    inner = [(arm_inner(y), y) for y in rows(WRIST - 8, max(top, ARMPIT))]
    return pts(outer, HAND, inner[:-1], corner(*inner[-1]))


def body_outline():
    def half(side):
        return flip(pts(SHOULDER, arm_from(565), flank(642, HIP)), side) + whole_leg(side)

    return pts(cornered(half(1) + [corner(0, CROTCH)] + half(-1)[::-1]))
