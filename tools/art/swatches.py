"""The round swatches of the closet's filters: colours, patterns and materials."""
import random

from svg import Picture, circle, ellipse, line, path, place, polar, rect, sparkle

COLOURS = {
    "Black": "#26222B", "White": "#FFFFFF", "Grey": "#9B99A3", "Beige": "#E2CDB0", "Brown": "#80553A", "Red": "#CF3340",
    "Pink": "#F29CB9", "Orange": "#EF8A3C", "Yellow": "#F5D355", "Green": "#4C9A6C", "Blue": "#4777C4", "Purple": "#8558B5",
}
SHEENS = {
    "Gold": ("#B9862B", "#FBE7A8", "#C9962F"), "Silver": ("#9298A5", "#F7F8FB", "#A5AAB6"),
    "Silk": ("#D98CA0", "#FCE4E8", "#DD94A8", "#F8D3DB", "#C97890"), "Velvet": ("#3F1236", "#8C2F68", "#48143C"),
    "Metal": ("#6E7482", "#EEF0F5", "#7F8694", "#D9DCE4"),
}


def grid(step, shape):
    """The shape at every point of a staggered grid."""
    return "".join(shape(x + step // 2 * (y // step % 2), y) for y in range(0, 110, step) for x in range(-step, 110, step))


def rules(step, d):
    return "".join(d.format(at) for at in range(-96, 192, step))


def textures():
    scatter = random.Random(3)
    return {
        "Solid": ("#C77B98", ""),
        "Floral": ("#3F6B5C", grid(32, lambda x, y: path(polar(x, y, [12, 11, 5, 11] * 5), "#F8C9D4") + circle(x, y, 3, "#E6B650"))),
        "Stripes": ("#FFFFFF", line(rules(18, "M0 {}H96"), "#2E3F6E", 8)),
        "Dots": ("#CF3340", grid(20, lambda x, y: circle(x, y, 5, "#FFFFFF"))),
        "Plaid": ("#A9323E", line(rules(32, "M0 {0}H96"), "#1F2A44", 14, opacity=0.5) + line(rules(32, "M{0} 0V96"), "#1F2A44", 14, opacity=0.5)
                  + line("M0 48H96M48 0V96M0 16H96M16 0V96M0 80H96M80 0V96", "#F1CF80", 1.5)),
        "Animal": ("#DDB173", grid(22, lambda x, y: place(x, y, 1, ellipse(0, 0, 6, 5, "#B5763A", stroke="#33231C", stroke_width=3.5,
                                                                           stroke_dasharray="9 4"), turn=scatter.uniform(0, 360)))),
        "Geometric": ("#F6E7D2", grid(24, lambda x, y: path(f"M{x} {y}l12 24h-24Z", "#2F7F86" if y // 24 % 2 else "#E58555"))),
        "Cotton": ("#F5F0E8", line(rules(7, "M0 {0}H96M{0} 0V96"), "#DDD3C4", 1.2)),
        "Denim": ("#46699B", line(rules(6, "M{} 96l96 -96"), "#7F9DC6", 1.3) + line("M60 0V96M68 0V96", "#E6B650", 2, stroke_dasharray="5 5")),
        "Leather": ("#6E4029", ellipse(34, 30, 40, 18, "#FFFFFF", opacity=0.13) + line("M0 66Q48 50 96 66", "#E2BE92", 2, stroke_dasharray="5 5")),
        "Knit": ("#D9BFA0", line("".join(f"M{x} {y}l6 8l6 -8" for x in range(0, 96, 16) for y in range(0, 96, 10)), "#F6E9D6", 4.5)),
        "Wool": ("#85808A", line(rules(8, "M0 {}l16 12l16 -12l16 12l16 -12l16 12l16 -12"), "#C6C2C9", 2.5)),
        "Lace": ("#5A4560", grid(24, lambda x, y: line(polar(x, y, [12, 11, 7, 11] * 6), "#FFF6F0", 1.4) + circle(x, y, 2.5, "#FFF6F0"))),
        "Sequins": ("#8E3F75", grid(11, lambda x, y: circle(x, y, 5.2, scatter.choice(["#E58CC0", "#C45C9E", "#F9D3EA"]))) + path(sparkle(36, 36, 16), "#FFFFFF")),
        "Tulle": ("#FCEFF3", "".join(path(f"M48 -20L{x} 100h44Z", "#E996B4", opacity=0.3) for x in range(-30, 100, 24))),
        "Straw": ("#C9A462", grid(12, lambda x, y: rect(x, y, 10, 10, "#EBD196" if x // 12 % 2 else "#DDBB78", rx=3))),
        "Pearl": ("#CDBDC4", grid(26, lambda x, y: circle(x, y, 12.5, "#F5ECEA") + circle(x - 4, y - 4, 4, "#FFFFFF"))),
    }


def save(picture, name, fill, texture=""):
    picture.add(f'<clipPath id="round">{circle(48, 48, 44, "#000")}</clipPath>', circle(48, 48, 44, fill),
                f'<g clip-path="url(#round)">{texture}</g>', circle(48, 48, 44, "none", stroke="#2B1B2E", stroke_opacity=0.18, stroke_width=2))
    picture.save("icons/filters", f"Thumbs.Filters.{name}")


def make():
    for name, colour in COLOURS.items():
        save(Picture(96), name, colour)
    for name, stops in SHEENS.items():
        picture = Picture(96)
        save(picture, name, picture.slant(*stops))
    for name, (ground, texture) in textures().items():
        save(Picture(96), name, ground, texture)
