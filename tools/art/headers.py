"""Pictures at the head of the help pages that no currency stands for, drawn like the heaps in treasure.py."""
from svg import PLUM, ROSE, Picture, box, circle, line, path, place, sparkle

from treasure import GILT

WHITE = "#FFFFFF"
CARD_EDGE = "#E2D0C8"


def hanger(p):
    """A gilt hanger whose hook sits at (0, 0) and whose arms end at x -46 and 46, y 42."""
    return (line("M-7 6C-9 -6 9 -8 8 3C7 10 0 11 0 18", "#C48A2A", 5)
            + path("M0 16L46 38Q50 44 44 45H-44Q-50 44 -46 38Z", p.down(*GILT), stroke="#C48A2A", stroke_width=2.5,
                   stroke_linejoin="round")
            + path("M0 24L32 39H-32Z", "#FBF5F0"))


def dress(p):
    """A rose dress with a gilt sash, hung from (0, 0)."""
    hem = "L58 176Q44 186 29 180Q15 188 0 181Q-15 188 -29 180Q-44 186 -58 176"
    body = "M-15 34Q0 50 15 34L33 41Q27 62 26 86L29 98" + hem + "L-29 98L-26 86Q-27 62 -33 41Z"
    return (hanger(p)
            + path(body, p.slant("#FA9A90", ROSE), stroke="#B52F62", stroke_width=2.5, stroke_linejoin="round")
            # The shadow side, and the folds of the skirt.
            + path("M8 43Q20 42 26 86L29 98L58 176Q44 186 29 180Q15 188 8 182Z", "#9E2453", opacity=0.18)
            + line("M-16 104L-30 174M-4 104L-10 178M10 104L16 178M20 102L38 174", "#B52F62", 2, opacity=0.55)
            + line("M-24 48Q-22 64 -20 82", WHITE, 4, opacity=0.55)
            + path("M-27 84Q0 92 27 84L29 100Q0 107 -29 100Z", p.down(*GILT), stroke="#C48A2A", stroke_width=1.5)
            + path("M-4 96Q-16 84 -18 98Q-12 106 -4 96Q4 106 10 118M4 96Q16 84 18 98Q12 106 4 96Q-4 106 -10 118",
                   "#E6B650", stroke="#C48A2A", stroke_width=1.5, stroke_linejoin="round"))


def blouse(p):
    """A lilac blouse with long sleeves and a row of buttons, hung from (0, 0)."""
    body = ("M-14 30Q0 40 14 30L44 40Q54 48 56 70L60 128H44L40 86L38 136Q0 144 -38 136L-40 86L-44 128H-60L-56 70"
            "Q-54 48 -44 40Z")
    return (hanger(p)
            + path(body, p.slant("#D9C4F6", "#8F67D1"), stroke="#6540AB", stroke_width=2.5, stroke_linejoin="round")
            + path("M10 38L38 44L38 136Q20 140 10 140Z", "#4C2C8A", opacity=0.16)
            + path("M-14 30L0 46L-4 58L-20 40ZM14 30L0 46L4 58L20 40Z", "#EFE4FC", stroke="#6540AB", stroke_width=2,
                   stroke_linejoin="round")
            + line("M0 50V138M-40 86L-42 66M40 86L42 66", "#6540AB", 2, opacity=0.6)
            + "".join(circle(0, y, 3, "#FFF3D0") for y in (66, 86, 106, 126)))


def skirt(p):
    """A pleated sea-green skirt on clips, hung from (0, 0)."""
    return (hanger(p) + line("M-30 44V58M30 44V58", "#C48A2A", 3)
            + path("M-32 56H32L56 150Q0 162 -56 150Z", p.slant("#8ED9C2", "#2F8C72"), stroke="#22705B", stroke_width=2.5,
                   stroke_linejoin="round")
            + path("M8 56H32L56 150Q32 156 14 156Z", "#124B3C", opacity=0.16)
            + path(box(-33, 54, 66, 12, 4), "#3FA98B", stroke="#22705B", stroke_width=2)
            + line("M-16 66L-28 154M0 66V157M16 66L28 154", "#22705B", 2, opacity=0.6))


def closet():
    p = Picture(256).glow(128, 232, 100, 14, PLUM, 0.22)
    return p.add(path(box(22, 28, 212, 10, 5), p.down(*GILT), stroke="#C48A2A", stroke_width=2),
                 circle(22, 33, 8, p.slant(*GILT), stroke="#C48A2A", stroke_width=2),
                 circle(234, 33, 8, p.slant(*GILT), stroke="#C48A2A", stroke_width=2),
                 place(86, 28, 0.92, blouse(p), turn=4), place(156, 28, 1, dress(p), turn=-3),
                 path(sparkle(224, 78, 14) + sparkle(30, 196, 9), "#F1CF80"))


def card(p, shade, piece):
    """A 100 by 136 card with a garment on it and its upper left corner at (0, 0)."""
    return (path(box(0, 4, 100, 136, 16), "#2B1B2E", opacity=0.12)
            + path(box(0, 0, 100, 136, 16), WHITE, stroke=CARD_EDGE, stroke_width=2)
            + path(box(8, 8, 84, 96, 10), p.down("#FBF5F0", shade))
            + place(50, 18, 0.42, piece(p))
            + path(box(18, 114, 64, 8, 4), CARD_EDGE))


def check(p):
    return (circle(0, 3, 24, "#A9711D") + circle(0, 0, 24, p.slant(*GILT), stroke="#FCEDBB", stroke_width=2)
            + line("M-11 0L-3 9L12 -8", WHITE, 6))


def collections():
    p = Picture(256).glow(128, 226, 104, 16, PLUM, 0.22)
    return p.add(place(14, 84, 1, card(p, "#D4BEF2", blouse), turn=-20),
                 place(146, 50, 1, card(p, "#BCE5D6", skirt), turn=20),
                 place(80, 58, 1.05, card(p, "#F7C4CB", dress)),
                 place(184, 178, 1, check(p)),
                 path(sparkle(42, 44, 14) + sparkle(224, 56, 9), "#F1CF80"))


def make():
    closet().save("icons/help", "Icons.Help.Closet")
    collections().save("icons/help", "Icons.Help.Collections")
