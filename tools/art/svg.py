"""The few SVG helpers and colours that all the pictures share. No filters: they are slow to draw."""
import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

PAPER, INK, ROSE, CORAL, PLUM, NIGHT, GOLD = "#FBF5F0", "#2B1B2E", "#E0457B", "#F2766B", "#3A2145", "#22142B", "#D9A441"


class Picture:
    """One SVG file. Gradients are declared where they are used."""

    def __init__(self, width, height=None):
        self.width, self.height = width, height or width
        self.definitions, self.body = {}, []

    def add(self, *shapes):
        self.body += shapes
        return self

    def _gradient(self, tag, geometry, stops):
        """Stops are colours, evenly spread; "#RRGGBB/0.5" gives an opacity."""
        inner = ""
        for index, stop in enumerate(stops):
            colour, _, opacity = stop.partition("/")
            inner += f'<stop offset="{index / (len(stops) - 1):.2f}" stop-color="{colour}" stop-opacity="{opacity or 1}"/>'
        name = self.definitions.setdefault((tag, geometry, inner), f"g{len(self.definitions)}")
        return f"url(#{name})"

    def down(self, *stops):
        return self._gradient("linearGradient", 'x2="0" y2="1"', stops)

    def across(self, *stops):
        return self._gradient("linearGradient", 'x2="1" y2="0"', stops)

    def slant(self, *stops):
        return self._gradient("linearGradient", 'x2="1" y2="1"', stops)

    def radial(self, *stops):
        return self._gradient("radialGradient", 'r="0.5"', stops)

    def glow(self, x, y, rx, ry, colour, opacity=1.0):
        # The gradient is clear at the ellipse's edge, so the box around it looks the same and draws about three times as
        # fast: under a curved edge a gradient is blended through a mask, under a box straight onto the picture.
        fill = self.radial(f"{colour}/{opacity}", f"{colour}/{opacity * 0.4:.2f}", f"{colour}/0")
        return self.add(rect(x - rx, y - ry, 2 * rx, 2 * ry, fill))

    @staticmethod
    def target(folder, address):
        return ART / folder / f"{address}.svg"

    def save(self, folder, address):
        definitions = "".join(f'<{tag} id="{name}" {geometry}>{stops}</{tag}>'
                              for (tag, geometry, stops), name in self.definitions.items())
        target = self.target(folder, address)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                          f'viewBox="0 0 {self.width} {self.height}"><defs>{definitions}</defs>\n'
                          + "\n".join(self.body) + "\n</svg>\n")


def _element(tag, **attributes):
    # librsvg draws a shape with an opacity of its own on a layer of its own, which costs far more than the shape. With
    # a single paint, the paint's own opacity looks the same.
    paints = [key for key in ("fill", "stroke") if attributes.get(key, "none") != "none"]
    if "opacity" in attributes and len(paints) == 1 and f"{paints[0]}_opacity" not in attributes:
        attributes = {f"{paints[0]}_opacity" if key == "opacity" else key: value for key, value in attributes.items()}

    def text(value):
        return f"{round(value, 2):g}" if isinstance(value, float) else value

    return f"<{tag} " + " ".join(f'{k.replace("_", "-")}="{text(v)}"' for k, v in attributes.items()) + "/>"


def path(d, fill, **more):
    return _element("path", d=d, fill=fill, **more)


def line(d, colour, width, **more):
    return path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **more)


def rect(x, y, width, height, fill, **more):
    return _element("rect", x=x, y=y, width=width, height=height, fill=fill, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def circle(x, y, r, fill, **more):
    return ellipse(x, y, r, r, fill, **more)


def place(x, y, scale, *shapes, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3f})">{"".join(shapes)}</g>'


def block(x, y, width, height):
    """A rectangle as path data."""
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def ring(x, y, r):
    """A circle as path data."""
    x, y, r, d = (f"{round(value, 2):g}" for value in (x - r, y, r, 2 * r))
    return f"M{x} {y}a{r} {r} 0 1 0 {d} 0a{r} {r} 0 1 0 -{d} 0Z"


def box(x, y, width, height, r):
    """A rounded rectangle as path data."""
    w, h = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{w}a{r} {r} 0 0 1 {r} {r}v{h}a{r} {r} 0 0 1 {-r} {r}h{-w}"
            f"a{r} {r} 0 0 1 {-r} {-r}v{-h}a{r} {r} 0 0 1 {r} {-r}Z")


def polar(x, y, radii):
    """A closed outline through evenly spread radii, the first pointing up."""
    step = 2 * math.pi / len(radii)
    return "M" + "L".join(f"{x + r * math.sin(i * step):.1f} {y - r * math.cos(i * step):.1f}"
                          for i, r in enumerate(radii)) + "Z"


def star(x, y, r):
    return polar(x, y, [r, r * 0.5] * 5)


def sparkle(x, y, r):
    return f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z"
