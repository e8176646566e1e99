"""The game's own icon, for the desktop's menus and the window. One drawing on a 256-unit square serves every size, so
it keeps to a few bold shapes that still read at 16 pixels: a gold hanger holding a rose dress on a plum tile."""
import subprocess
from pathlib import Path

import glyphs
from svg import CORAL, GOLD, NIGHT, PAPER, PLUM, ROSE, Picture, box, line, path, place, sparkle

ADDRESS = "Icons.App"
# The sizes that desktops ask for, and where the pictures of them are kept.
SIZES = (16, 32, 48, 64, 128, 256)
DESKTOP = Path(__file__).resolve().parents[2] / "desktop" / "icons"


def emblem():
    p = Picture(256)
    # A faint rim keeps the tile's edge on a dark panel.
    p.add(path(box(16, 16, 224, 224, 52), p.slant(PLUM, NIGHT)),
          line(box(18, 18, 220, 220, 50), "#FFFFFF", 4, opacity=0.12))
    # A soft light behind the dress, so that the tile is not flat at the large sizes.
    p.glow(128, 150, 110, 96, "#FFFFFF", 0.09)
    # The dress hangs by its straps from the hanger's arms: a fitted bodice, a waistband and a flared skirt.
    p.add(path("M106 112L100 150Q100 170 110 178H146Q156 170 156 150L150 112Q128 128 106 112Z", p.down(CORAL, ROSE)),
          path("M110 178Q74 212 70 226Q128 242 186 226Q182 212 146 178Z", p.down(ROSE, "#C93A6F")),
          path("M109 176H147L151 188H105Z", "#B52F62"),
          line("M128 194L122 228", PAPER, 5, opacity=0.35))
    # The hanger goes in front of the straps. It is drawn as the logo draws it, but bolder, so that 16 pixels keep its
    # hook.
    p.add(place(36.8, 20, 1.9, line(glyphs.HANGER, GOLD, 10)), path(sparkle(198, 62, 16), "#F1CF80"))
    return p


def make():
    picture = emblem()
    picture.save("icons", ADDRESS)
    source = picture.target("icons", ADDRESS)
    for size in SIZES:
        target = DESKTOP / f"{size}x{size}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(target), str(source)], check=True)
