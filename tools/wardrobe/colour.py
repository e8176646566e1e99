"""Colours as "#rrggbb" texts, and the named shades that fabrics come in."""

from .geometry import lerp


def channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def from_channels(values):
    return "#" + "".join(f"{round(min(max(v, 0), 1) * 255):02x}" for v in values)


def mix(first, second, amount):
    return from_channels(lerp(a, b, amount) for a, b in zip(channels(first), channels(second)))


def darker(colour, amount):
    """Shadows grow richer and lean to plum; plain black would muddy them."""
    tints, richness = (0.76, 0.88, 0.80), 1 + amount * (1 + 2.2 * brightness(colour) ** 3)
    return from_channels(v**richness * (1 - amount * tint) for v, tint in zip(channels(colour), tints))


def lighter(colour, amount):
    return mix(colour, "#fffaf4", amount)


def grey(level):
    return from_channels([level] * 3)


def brightness(colour):
    red, green, blue = channels(colour)
    return 0.3 * red + 0.59 * green + 0.11 * blue


# The closet's colour filters, each with the shades that count as that colour.
COLOUR_SETS = {
    "black": {"black": "#2a2630"},
    "white": {"white": "#fbf9f6", "ivory": "#f7efe0"},
    "grey": {"grey": "#a3a3ac", "charcoal": "#5a5a66"},
    "beige": {"sand": "#e3cba4", "camel": "#cda373", "oat": "#e6d9c4"},
    "brown": {"tan": "#a96a3c", "cocoa": "#69432f"},
    "red": {"red": "#d32638", "wine": "#8a1c36"},
    "pink": {"blush": "#f5c2c7", "rose": "#ea8ba6", "fuchsia": "#e23c8a"},
    "orange": {"orange": "#f3873a", "rust": "#c75f2e", "coral": "#f8836a"},
    "yellow": {"lemon": "#f8dd6c", "mustard": "#e3b032"},
    "green": {"emerald": "#14805e", "sage": "#a3bd9a", "olive": "#737c46", "mint": "#a6e0c8", "lime": "#b9dc4a"},
    "blue": {
        "navy": "#26366a",
        "cobalt": "#2b5bd0",
        "sky": "#a9cdee",
        "indigo": "#3f5f92",
        "stonewash": "#86a9cf",
        "turquoise": "#2fb4c6",
    },
    "purple": {"lilac": "#c6ade6", "plum": "#672c78", "violet": "#8752cc"},
    "gold": {"gold": "#dcae4c"},
    "silver": {"silver": "#c6cad4"},
}
SHADES = {name: value for shades in COLOUR_SETS.values() for name, value in shades.items()}
SET_OF_SHADE = {name: colour_set for colour_set, shades in COLOUR_SETS.items() for name in shades}
GOLD, SILVER, WHITE, BLACK = (SHADES[name] for name in ("gold", "silver", "white", "black"))
