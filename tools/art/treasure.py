"""The currencies, alone and in heaps, with the packs and the logo. Each token is drawn around (48, 48)."""
import glyphs
from svg import CORAL, GOLD, NIGHT, PLUM, ROSE, Picture, box, circle, line, path, place, polar, rect, sparkle, star

GILT = ("#FBE7A8", "#E6B650", "#C48A2A")
WHITE = "#FFFFFF"


def coin(p):
    return (circle(48, 51, 39, "#A9711D") + circle(48, 47, 39, p.slant(*GILT))
            + circle(48, 47, 29, p.slant("#D9A036", "#F3CF74"), stroke="#FCEDBB", stroke_width=2)
            + place(23, 21, 0.52, line(glyphs.HANGER, "#94611A", 8)))


def gem(p):
    return (path(glyphs.GEM, p.down("#7FE0E0", "#2B9CC4"), stroke="#2380AB", stroke_width=3, stroke_linejoin="round")
            + path("M29 18L35 39H11Z", "#B9F3F0") + path("M48 18L61 39H35Z", "#DDFBF8") + path("M67 18L85 39H61Z", "#63CCDC")
            + path("M35 39H61L48 82Z", "#6FD6E2") + path("M61 39H85L48 82Z", "#2689B8") + path(sparkle(30, 27, 10), WHITE))


def bolt(p):
    return (path(glyphs.BOLT, p.slant("#FFD27A", "#F58A4B"), stroke="#DB6A35", stroke_width=4, stroke_linejoin="round")
            + path("M51 20L29 50H40Z", WHITE, opacity=0.55))


def ticket(p):
    return place(-10, 16, 0.98, path(glyphs.TICKET, p.slant("#BE97F0", "#7D52C7"), stroke="#6540AB", stroke_width=3),
                 line("M66 31V66", WHITE, 3, stroke_dasharray="1 7"), path(star(42, 49, 14), "#FFF3D0"), turn=-16)


def heart(p):
    return (path(glyphs.HEART, p.slant("#FA8F8E", ROSE), stroke="#C5356A", stroke_width=3, stroke_linejoin="round")
            + line("M22 38Q22 28 32 28", WHITE, 5, opacity=0.7))


def trophy(p):
    return (line(glyphs.CUP_TRIM, "#C48A2A", 6) + path("M33 81C33 66 63 66 63 81Z", p.slant(*GILT))
            + path(glyphs.CUP, p.slant(*GILT), stroke="#C48A2A", stroke_width=3, stroke_linejoin="round")
            + path(star(48, 34, 11), "#FFF8E0"))


def star_coin(p):
    return (path(polar(48, 48, [42, 41, 37, 41] * 12), p.slant("#F9B4CF", "#C8407E")) + circle(48, 48, 30, p.slant("#B8336F", "#EE7FAC"))
            + path(star(48, 50, 21), p.down("#FFF6DA", "#F1C763"), stroke="#FFF6DA", stroke_width=2, stroke_linejoin="round"))


def gift(p):
    return (path(box(18, 44, 60, 42, 5), p.slant(CORAL, ROSE)) + rect(18, 48, 60, 6, "#B52F62", opacity=0.4)
            + path(box(13, 32, 70, 17, 4), p.slant("#FA9A90", "#E8578A")) + rect(42, 32, 12, 54, p.down(*GILT))
            + line("M48 31C20 33 26 6 40 15Q46 20 48 31C76 33 70 6 56 15Q50 20 48 31", "#E6B650", 6))


def pack(p, *colours):
    crimp = "".join(f"M{x} 8V14M{x} 82V88" for x in range(25, 73, 4))
    return (path("M20 6H76L74 17V79L76 90H20L22 79V17Z", p.slant(*colours)) + line(crimp, "#F1CF80", 1)
            + path("M22 60L74 24V36L22 72Z", WHITE, opacity=0.1) + line(box(27, 21, 42, 54, 4), "#F1CF80", 1.2)
            + place(31, 27, 0.36, line(glyphs.HANGER, "#FBE7A8", 7)) + path(sparkle(48, 64, 6), "#FBE7A8"))


# Where the tokens of a heap lie, back to front: x and y of the centre, size, turn.
HEAPS = [
    [(128, 130, 1.9, 0)],
    [(92, 142, 1.35, -14), (156, 128, 1.65, 10)],
    [(70, 146, 1.15, -18), (188, 146, 1.15, 18), (128, 128, 1.6, 0)],
    [(96, 98, 1.05, -10), (164, 96, 1.05, 14), (58, 160, 1.0, -22), (200, 160, 1.0, 22), (128, 152, 1.4, 0)],
    [(128, 66, 0.95, 0), (82, 108, 0.95, -16), (176, 108, 0.95, 16), (46, 160, 0.85, -26), (212, 160, 0.85, 26),
     (128, 130, 1.2, 0), (90, 180, 0.95, -8), (166, 180, 0.95, 8)],
]


def heap(token, size):
    p = Picture(256).glow(128, 214, 104, 18, PLUM, 0.25)
    for x, y, scale, turn in HEAPS[size]:
        p.add(place(x, y, scale, place(-48, -48, 1, token(p)), turn=turn))
    return p.add(path(sparkle(212, 56, 16) + sparkle(42, 72, 10), "#F1CF80"))


def single(token, side=96):
    p = Picture(side)
    return p.add(place(0, 0, side / 96, token(p)))


def rays(p, colour, opacity):
    fill = f"{colour}/{opacity}"
    for index in range(14):
        p.add(place(p.width / 2, p.height / 2, p.width / 200,
                    path("M0 0L-10 -100H10Z", p.down(f"{colour}/0", fill)), turn=index * 360 / 14))
    return p


def logo(ink):
    p = Picture(840, 400)
    return p.add(place(348, 0, 1.5, line(glyphs.HANGER, GOLD, 3.2)), path(sparkle(506, 44, 20) + sparkle(536, 78, 10), GOLD),
                 f'<text x="420" y="310" text-anchor="middle" font-family="EB Garamond" font-style="italic" '
                 f'font-size="236" fill="{ink}">Stylaria</text>')


def make():
    tokens = {"Coins": coin, "Gems": gem, "Tickets": ticket, "Stamina": bolt, "Followers": heart, "Trophy": trophy,
              "Gacha_Coin": star_coin, "Gacha": star_coin, "Reward": gift,
              "SubthemeGacha": lambda p: pack(p, "#6C3F86", NIGHT), "SubthemeRewardPack": lambda p: pack(p, CORAL, "#B52F62")}
    for name, token in tokens.items():
        single(token).save("icons/resources", f"Icons.Resource.{name}")
    for name, token, size in [("CashLarge", coin, 3), ("GemsLarge", gem, 2), ("StaminaLarge", bolt, 1),
                              ("TicketsLarge", ticket, 1), ("FollowersLarge", heart, 2), ("Gems_2", gem, 1)]:
        heap(token, size).save("icons/resources", f"Icons.Resource.{name}")
    for name, token in [("Gems", gem), ("Coins", coin), ("Stamina", bolt), ("Tickets", ticket), ("Gacha_Coin", star_coin)]:
        for size in range(len(HEAPS)):
            heap(token, size).save("icons/store", f"Icons.InApp.{name}_{size + 1}")
    for name, colours in [("Gems", ("#E9F8F7", "#C4E8EF")), ("Coins", ("#FFF6E0", "#F6DFAE"))]:
        p = Picture(320)
        rays(p.add(rect(0, 0, 320, 320, p.down(*colours))), WHITE, 0.9).save("icons/store", f"Icons.InApp.{name}_bg")

    rays(Picture(512), WHITE, 0.8).save("icons/interface", "Icons.UI.Rays")
    Picture(256).glow(128, 128, 128, 128, WHITE).save("icons/interface", "Icons.UI.Glow")
    logo(PLUM).save("icons", "Icons.Logo")
    logo("#FBF5F0").save("icons", "Icons.LogoLight")
