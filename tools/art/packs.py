"""The foil wrappers of the collections' packs. They tear 96 from the top."""
from svg import GOLD, Picture, circle, line, path, polar, rect, sparkle, star

WIDTH, HEIGHT, TEETH = 480, 720, 20
LIGHT_GOLD = "#F8E3A8"

GOWN = ("M214 252L220 222L226 252Q240 266 254 252L260 222L266 252Q278 272 262 318Q300 372 330 478"
        "Q240 506 150 478Q180 372 218 318Q202 272 214 252Z")
FOLDS = "M218 318Q240 328 262 318M226 332Q206 400 196 486M240 334V492M254 332Q274 400 284 486"


def _outline():
    step = WIDTH / TEETH / 2
    top = "L".join(f"{i * step:g} {12 * (1 - i % 2)}" for i in range(TEETH * 2 + 1))
    bottom = "L".join(f"{WIDTH - i * step:g} {HEIGHT - 12 * (1 - i % 2)}" for i in range(TEETH * 2 + 1))
    return f"M{top}V64Q462 360 {WIDTH} 656L{bottom}V656Q18 360 0 64Z"


def _pack(gacha, stars, light, middle, dark):
    picture = Picture(WIDTH, HEIGHT)
    gold = picture.slant(LIGHT_GOLD, GOLD, LIGHT_GOLD, GOLD)
    picture.add(path(_outline(), picture.slant(light, middle, dark)))
    picture.add(path(polar(240, 360, [215, 120] * 24), picture.radial("#FFFFFF/0.5", "#FFFFFF/0")))
    for y in (14, 656):
        picture.add(rect(0, y, WIDTH, 50, gold))
        picture.add(*(rect(x, y, 3, 50, "#8A5F0E", opacity=0.22) for x in range(10, WIDTH, 12)))
    picture.add(line("M16 96H464", "#FFFFFF", 2.5, stroke_dasharray="10 10", opacity=0.7))
    picture.add(rect(44, 122, 392, 504, "none", rx=20, stroke=gold, stroke_width=3))
    picture.add(circle(240, 356, 164, dark, opacity=0.55), circle(240, 356, 164, "none", stroke=gold, stroke_width=6))
    picture.add(path(GOWN, gold), line(FOLDS, "#8A5F0E", 2.5, opacity=0.55))
    picture.add(*(path(star(240 + (i - (stars - 1) / 2) * 64, 576, 27), LIGHT_GOLD) for i in range(stars)))
    for x, y, r in ((92, 176, 22), (388, 190, 15), (332, 300, 17), (148, 336, 12), (396, 520, 20), (84, 500, 13)):
        picture.add(path(sparkle(x, y, r), "#FFF6DC"))
    sheen = ("#000000/0.22", "#FFFFFF/0.2", "#FFFFFF/0", "#FFFFFF/0", "#FFFFFF/0", "#FFFFFF/0.1", "#000000/0.28")
    picture.add(path(_outline(), picture.across(*sheen)))
    picture.save("icons/packs", f"Thumbs.Gacha.{gacha}")


def make():
    _pack(332000, 1, "#FF9E8F", "#E8558A", "#A82462")
    _pack(332001, 2, "#C08BE8", "#7E45B0", "#43206B")
    _pack(332002, 3, "#4FC2A8", "#17786F", "#0C3A45")
