"""The backgrounds: quiet places for a figure whose soles are at y 1800. "Backgrounds.N" is PLACES[N]."""
import math
import random

from svg import Picture, block, circle, ellipse, line, path, place, rect, ring, sparkle

W, H = 1080, 1920
WHITE = "#FFFFFF"


def stage(horizon, sky, ground):
    p = Picture(W, H)
    return p.add(rect(0, 0, W, horizon + 1, p.down(*sky)), rect(0, horizon, W, H - horizon, p.down(*ground)))


def arch(x, top, width, bottom):
    return f"M{x} {bottom}V{top + width / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V{bottom}Z"


def floor_lines(horizon, colour, opacity, rows=True):
    d = "".join(f"M{540 + i * 130} {horizon}L{540 + i * 330} {H}" for i in range(-4, 5))
    if rows:
        d += "".join(f"M0 {horizon + (H - horizon) * t:.0f}H{W}" for t in (0.12, 0.3, 0.55, 0.88))
    return line(d, colour, 2.5, opacity=opacity)


def frond(x, y, length, turn, colour, leaf=0.3):
    """A curved stem with paired leaves that shrink towards its tip."""
    shapes = [line("M0 0Q6 -50 24 -100", colour, 0.9)]
    for step in range(2, 13):
        t = step / 12
        size = leaf * (0.45 + math.sin(t * 2.6) * 0.7)
        for side in (-1, 1):
            shapes.append(place(12 * t + 12 * t * t, -100 * t, size, path("M0 0Q16 -45 0 -100Q-12 -45 0 0Z", colour),
                                turn=side * (62 - 30 * t) + 20 * t))
    return place(x, y, length / 100, *shapes, turn=turn)


def ridge(y, height, fill, seed, bottom):
    pick = random.Random(seed)
    d = f"M-90 {bottom}V{y}"
    for x in range(-90, W + 200, 300):
        d += f"S{x + 150} {y - pick.uniform(0.3, 1) * height:.0f} {x + 300} {y - pick.uniform(0, 0.5) * height:.0f}"
    return path(d + f"V{bottom}Z", fill)


def spread(seed, count, area):
    """Places for scattered things, each with the generator that chose it, for the thing's own choices."""
    pick = random.Random(seed)
    left, top, right, bottom = area
    for _ in range(count):
        yield round(pick.uniform(left, right)), round(pick.uniform(top, bottom)), pick


def scatter(seed, count, area, shape):
    return "".join(shape(x, y, pick) for x, y, pick in spread(seed, count, area))


def dots(seed, count, area, sizes, fill, **more):
    """Scattered circles of one paint, as few paths as keep any two that touch apart. librsvg pays far more for each
    element it reads and draws than for the outline in it, but one path paints a spot two circles share only once."""
    groups = []
    for x, y, pick in spread(seed, count, area):
        dot = (x, y, round(pick.uniform(*sizes), 2))
        room = (group for group in groups if all(math.dist(dot[:2], other[:2]) > dot[2] + other[2] + 1 for other in group))
        group = next(room, None)
        if group is None:
            groups.append(group := [])
        group.append(dot)
    return "".join(path("".join(ring(*dot) for dot in group), fill, **more) for group in groups)


def atelier():
    p = stage(1500, ("#F6E6DF", "#EFD8D0"), ("#E3C7B4", "#F1DFD0"))
    p.add(path(arch(210, 130, 660, 1500), "#FBF1EA"), path(arch(236, 156, 608, 1500), p.down("#EBCFC8", "#F7E7DF")),
          line(arch(222, 142, 636, 1500), "#D9B57C", 3))
    for x in (-70, 930):
        p.add(*(rect(x, y, 220, h, "none", stroke="#FBF1EA", stroke_width=7, rx=6) for y, h in ((200, 840), (1100, 310))))
    p.add(rect(0, 1466, 210, 34, "#FBF1EA"), rect(870, 1466, 210, 34, "#FBF1EA"), floor_lines(1500, "#C9A78F", 0.3, rows=False))
    p.add(line("M-10 900H160V1580M120 1580H200", "#C9A25E", 7))
    for x, hem, colour in ((10, 1420, "#D9A9B4"), (62, 1300, "#C5CDBD"), (112, 1380, "#FBF3EA")):
        p.add(line(f"M{x} 900v30", "#C9A25E", 3), path(f"M{x} 926l26 22l-8 130L{x + 40} {hem}q-40 18 -80 0L{x - 18} 1078l-8 -130Z", colour))
    p.add(*(frond(975, 1450, length, turn, colour) for length, turn, colour in
            ((430, -24, "#B3BFA6"), (520, -8, "#9FB096"), (400, 12, "#B3BFA6"))))
    p.add(path("M935 1420H1015Q1050 1540 1005 1600H945Q900 1540 935 1420Z", p.across("#FFF9F3", "#E2CBBD")))
    p.glow(540, 860, 480, 800, WHITE, 0.5)
    return p.add(ellipse(540, 1812, 350, 66, "#D8B9A8"), ellipse(540, 1794, 350, 64, "#FBF3EC"))


def terrace():
    p = stage(1520, ("#BFDDEB", "#E4F0F0", "#FCF0E0"), ("#EBD6BF", "#F6E8D8"))
    p.glow(820, 520, 460, 460, "#FFFBEA", 0.9)
    p.add(ridge(1090, 200, "#BCCFD6", 4, 1100), rect(0, 1085, W, 435, p.down("#9CCBD6", "#6FB2C4")),
          scatter(1, 30, (0, 1100, W, 1260), lambda x, y, r: line(f"M{x} {y}h{r.randint(30, 90)}", WHITE, 3, opacity=0.4)))
    for x in range(20, W, 80):
        p.add(path(f"M{x - 14} 1290h28q-14 30 4 90q16 50 -8 80l6 40h-32l6 -40q-24 -30 -8 -80q18 -60 4 -90Z", p.across("#FFFAF2", "#E8D8C6")))
    p.add(rect(0, 1256, W, 38, "#FFFAF2"), rect(0, 1490, W, 36, "#F8EEE1"), floor_lines(1526, "#CDB196", 0.4))
    p.add(path("M0 0H1080V1560H1010V560A470 470 0 0 0 70 560V1560H0Z", p.down("#FBF1E6", "#F1E0CE")))
    for area in ((-20, -10, 330, 150), (-20, 120, 130, 480), (880, -10, 1100, 210)):
        p.add(scatter(area[2], 46, area, lambda x, y, r: place(x, y, 1, ellipse(0, 0, 30, 13, r.choice(["#93AE8A", "#ADC29E"])), turn=r.uniform(0, 180))),
              scatter(area[3], 70, area, lambda x, y, r: circle(x, y, r.randint(9, 17), r.choice(["#E98BB0", "#F3B1C9", "#DC6F9E"]))))
    return p


def runway():
    p = stage(1300, ("#2B1936", "#5A3768"), ("#352040", "#22142B"))
    for inset, opacity in ((0, 0.25), (70, 0.45), (140, 0.8)):
        p.add(line(arch(150 + inset, 170 + inset, 780 - 2 * inset, 1300), "#F6C9C4", 6, opacity=opacity))
    p.add(path(arch(310, 330, 460, 1300), p.down("#9A6A9C", "#E3B4C2")),
          path("M310 1300H770L1040 1920H40Z", p.down("#D9B4C6", "#F3E3E6")), line("M310 1300L40 1920M770 1300L1040 1920", "#FFF1DC", 7))
    for x in (60, 1020):
        p.add(path(f"M{x - 14} 0h28L{540 + (540 - x) * 0.1 + 260} 1800h-520Z", p.down("#FFE9E0/0.3", "#FFE9E0/0")))
    for row in range(4):
        for seat in range(4):
            for side in (-1, 1):
                x, y, s = 540 + side * (310 + row * 52 + seat * (74 + row * 14)), 1290 + row * 110, 1 + row * 0.25
                p.add(place(x, y, s, circle(0, -46, 19, "#281732"), path("M-38 70V0Q0 -44 38 0V70Z", "#281732")))
    for x, y in ((110, 1190), (930, 1230), (1020, 1120), (40, 1330)):
        p.glow(x, y, 60, 60, WHITE, 0.5).add(path(sparkle(x, y, 24), WHITE))
    return p


def beach():
    p = stage(1180, ("#9D8FC4", "#E7A9B8", "#FDD9AE"), ("#F1BFA8", "#8FA6C2", "#8FA6C2"))
    p.glow(800, 1100, 520, 420, "#FFF0CC", 0.9).add(path("M700 1180a104 104 0 1 1 200 0Z", "#FFF4D8"))
    p.add(scatter(5, 9, (0, 300, W, 900), lambda x, y, r: ellipse(x, y, r.randint(120, 260), r.randint(8, 18), "#FFE6DA", opacity=0.35)),
          scatter(2, 34, (660, 1192, 860, 1430), lambda x, y, r: line(f"M{x} {y}h{r.randint(30, 110)}", "#FFF0D4", 4, opacity=0.55)))
    shore = "M0 1540C240 1470 420 1560 640 1510S940 1470 1080 1490V1920H0Z"
    p.add(place(0, -30, 1, path(shore, "#FBEFEA", opacity=0.75)), path(shore, p.down("#DDB79F", "#F4DCC2", "#F6E1C8")))
    p.add(path("M20 1660Q10 1000 130 470l16 4Q50 1000 70 1660Z", "#70577A"))
    return p.add(*(frond(138, 474, 300, turn, "#70577A") for turn in (-140, -100, -55, -12, 30, 72, 112)))


def boulevard():
    p = stage(1480, ("#D5E0EE", "#F8EBE2"), ("#D5CBCB", "#E9E0DC"))
    for x, top, width, wall in ((330, 900, 220, "#E3DEE4"), (540, 820, 230, "#DEDAE3"), (150, 620, 210, "#EADDD9"),
                                (750, 560, 200, "#E6DBDB"), (-60, 260, 260, "#F3E2D3"), (900, 200, 260, "#F1DAD4")):
        size = width / 260 * (1480 - top) / 1220
        p.add(rect(x, top, width, 1480 - top, wall), path(f"M{x - 8} {top}l30 {-110 * size:.0f}h{width - 44}l30 {110 * size:.0f}Z", "#B4B4C6"))
        for y in range(int(top + 70 * size), 1240, int(220 * size)):
            for at in (0.3, 0.7):
                p.add(place(x + width * at, y, size, path(arch(-28, 0, 56, 130), "#BCC6D8"), line("M0 0V130M-28 50H28", WHITE, 3),
                            line("M-38 100H38M-38 130H38M-38 100V130M-13 100V130M13 100V130M38 100V130", "#9A93A6", 3)))
    for x, colour in ((-40, "#D9899B"), (880, "#86A79B")):
        p.add(rect(x + 20, 1290, 200, 190, "#F9EBCF"))
        p.add(*(path(f"M{x + i * 40} 1220h40v80a20 20 0 0 1 -40 0Z", WHITE if i % 2 else colour) for i in range(6)))
    p.glow(540, 1050, 420, 760, "#FFF8F0", 0.8).add(floor_lines(1480, "#B7AAAE", 0.4))
    return p.add(line("M130 1640V900M104 1640H156", "#6B6078", 12), path("M104 900L88 806H172L156 900Z", "#FFF3D0", stroke="#6B6078", stroke_width=7),
                 path("M78 808L130 760L182 808Z", "#6B6078"))


def garden():
    p = stage(1420, ("#DCEBE4", "#F9F4E0"), ("#B9CFA4", "#CFDDB4"))
    p.add(ridge(1120, 260, "#CFDFC8", 2, 1420), ridge(1290, 170, "#B7CFB2", 7, 1421)).glow(540, 700, 520, 640, "#FFFDEE", 0.9)
    p.add(path("M450 1420H630Q720 1640 980 1920H100Q360 1640 450 1420Z", p.down("#EFE4CC", "#F7EEDD")))
    p.add(line("M110 1560V560a430 430 0 0 1 860 0V1560M160 1560V560a380 380 0 0 1 760 0V1560", "#FFFDF6", 9))

    def leaves(x, y, r):
        return place(x, y, 1, ellipse(0, 0, 32, 14, r.choice(["#8FB08A", "#A6C29A", "#7CA180"])), turn=r.uniform(0, 180))

    def rose(x, y, r):
        return place(x, y, r.uniform(0.7, 1.2), circle(0, 0, 22, r.choice(["#F4B6C2", "#FBDCD9", "#EC9BB0"])),
                     line("M0 0c8 -6 10 8 0 9c-14 0 -12 -20 2 -19c10 1 14 8 13 14", "#D97C98", 2, opacity=0.6))

    spots = [(540 + 405 * math.cos(a / 9 * math.pi), 560 - 405 * math.sin(a / 9 * math.pi)) for a in range(10)]
    spots += [(x, y) for x in (135, 945) for y in range(700, 1600, 150)] + [(x, y) for x in (20, 1060) for y in (1480, 1580, 1680)]
    for shape, count in ((leaves, 14), (rose, 3)):
        p.add(*(scatter(seed + count, count, (x - 55, y - 65, x + 55, y + 65), shape) for seed, (x, y) in enumerate(spots)))
    return p


def rooftop():
    p = stage(1540, ("#2E2C58", "#77609A", "#EBA9A6"), ("#5C4A70", "#8B7493"))
    p.add(dots(3, 60, (0, 0, W, 700), (1, 3), WHITE, opacity=0.7))
    p.glow(880, 420, 200, 200, "#FFF3DC", 0.4).add(circle(880, 420, 52, "#FFF3DC"))
    pick = random.Random(8)
    for colour, lit, low in (("#9A7BA6", 0.3, 1060), ("#6B568A", 0.75, 1240)):
        # A house's windows lie within it, clear of the next house, so a row's houses and then their windows can go
        # as two paths, as the stars do.
        houses, windows = "", ""
        for x in range(-30, W, 104):
            top = low - pick.randint(0, 130) - int(abs(x - 490) * 0.55)
            houses += block(x, top, 96, 1540 - top)
            windows += "".join(block(x + 14 + c * 26, y, 14, 20) for c in range(3) for y in range(top + 24, 1500, 44) if pick.random() < 0.3)
        p.add(path(houses, colour), path(windows, "#FFE2AE", opacity=lit))
    p.add(rect(0, 1340, W, 200, "#D9C6EA", opacity=0.2), line("M0 1340H1080" + "".join(f"M{x} 1340V1540" for x in range(90, W, 300)), "#D9C0D6", 6),
          floor_lines(1540, "#3F3155", 0.35, rows=False), line("M0 90Q540 300 1080 60", "#241F42", 3))
    for step in range(1, 12):
        t = step / 12
        y = 90 * (1 - t) ** 2 + 600 * t * (1 - t) + 60 * t * t + 12
        p.glow(W * t, y, 44, 44, "#FFD9A0", 0.7).add(circle(W * t, y, 9, "#FFF3D6"))
    return p.glow(540, 1780, 460, 130, "#F6D5D2", 0.5)


def winter():
    p = stage(1440, ("#C3D0EA", "#EFE4F0", "#FCEDE8"), ("#E3E8F5", "#FBFBFE"))
    p.add(path("M0 1100L190 760L330 980L470 860L640 1060L860 690L1080 1040V1441H0Z", p.down("#FFFFFF", "#C5CDE6", "#DADDEE")),
          ridge(1380, 120, "#EBEEF8", 5, 1460))
    for x, y, size, colour in ((270, 1440, 0.8, "#B4C4D2"), (830, 1450, 0.9, "#B4C4D2"), (130, 1520, 1.4, "#93AFB8"),
                               (970, 1560, 1.7, "#86A5AF"), (0, 1660, 2.1, "#7899A3")):
        for tier in range(5):
            bough = place(0, -tier * 68, 1 - tier * 0.16, path("M0 -150Q40 -50 104 0Q0 26 -104 0Q-40 -50 0 -150Z", colour),
                          path("M0 -150Q24 -90 56 -50Q26 -40 8 -62Q-20 -36 -56 -50Q-24 -90 0 -150Z", "#F7F9FE"))
            p.add(place(x, y, size, bough))
    # Four pairs of these flakes touch, and as a few paths their edges came out a shade apart where the card of an offer
    # shows the backdrop shrunk; each is drawn alone.
    return p.add(scatter(6, 130, (0, 0, W, 1800), lambda x, y, r: circle(x, y, r.uniform(2, 7), WHITE, opacity=0.8)))


def ballroom():
    p = stage(1480, ("#E9D2B4", "#F6E7D0"), ("#D9BC9A", "#F1E1CB"))
    for x in (-150, 330, 810):
        p.add(path(arch(x, 330, 420, 1480), p.down("#D9BBA6", "#FBF0DF")), line(arch(x + 18, 348, 384, 1480), "#CFA660", 4))
    for x in (262, 742):
        p.add(rect(x, 300, 76, 1190, p.across("#EFDDC4", "#FFF9EE", "#E3CBAB")), rect(x - 14, 270, 104, 40, "#D9B672"), rect(x - 14, 1450, 104, 50, "#E6D2B4"))
    p.add(floor_lines(1500, "#B99468", 0.35))
    for x in (130, 950):
        p.glow(x, 470, 230, 230, "#FFFBE8", 0.95).add(line(f"M{x} 0V520", "#C19648", 4))
        for reach in (-96, -50, 50, 96):
            p.add(line(f"M{x} 490q{reach} 70 {reach} -30", "#C19648", 4), ellipse(x + reach, 446, 6, 14, WHITE),
                  path(sparkle(x + reach * 0.8, 548, 14), WHITE))
    curtain = path("M0 0H330Q280 240 0 330Z", p.slant("#8E3355", "#B95571")) + line("M0 110Q120 90 170 0M0 220Q200 170 250 0", "#7C2A4A", 5, opacity=0.4)
    return p.add(curtain, f'<g transform="matrix(-1 0 0 1 {W} 0)">{curtain}</g>').glow(540, 1000, 380, 800, WHITE, 0.4)


def loft():
    p = stage(1500, ("#E4E2E2", "#EFEBE7"), ("#CFC8C4", "#E6E0DB"))
    p.add(rect(90, 150, 900, 1180, p.down("#CFDFEA", "#F7F3EC")))
    pick = random.Random(4)
    p.add(*(rect(x, top, 90, 1330 - top, "#C9D2DE", opacity=0.7) for x in range(90, 990, 100)
            for top in [1100 - pick.randint(0, 160) - int(abs(x - 490) * 0.7)]))
    p.add(line("M90 150H990V1330H90ZM300 150V1330M780 150V1330M90 560H300M780 560H990M90 960H300M780 960H990", "#8C8792", 9),
          rect(60, 1330, 960, 26, "#FAF8F5"), path("M300 1520H780L960 1920H120Z", WHITE, opacity=0.3), floor_lines(1500, "#ABA29E", 0.25, rows=False))
    p.add(*(frond(70, 1500, length, turn, "#7F9E8C", 0.36) for length, turn in ((420, -30), (540, -8), (400, 14))))
    return p.add(path("M10 1470H140L124 1630H26Z", p.across("#D9A588", "#BE8467")))


PLACES = [atelier, terrace, runway, beach, boulevard, garden, rooftop, winter, ballroom, loft]


def make():
    for number, draw in enumerate(PLACES):
        draw().save("backgrounds", f"Backgrounds.{number}")
