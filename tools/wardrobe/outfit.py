"""Dressed figures: composing one as the game would, and picking an outfit for a tag."""

from .canvas import document
from .catalogue import ITEMS
from .geometry import FRAME_HEIGHT, FRAME_WIDTH
from .hair import HAIR_COLOURS

FRAME = (0, 0, FRAME_WIDTH, FRAME_HEIGHT)
PORTRAIT = (340, 160, 400, 400)
DEFAULT_SKIN = 10003

_EXTRAS = {
    "jacket": 0.4,
    "legwear": 0.2,
    "bag": 0.7,
    "necklace": 0.6,
    "earrings": 0.6,
    "bracelet": 0.4,
    "hat": 0.3,
    "glasses": 0.2,
    "belt": 0.1,
}


def figure_markup(ids, hair_colour=0, tucked=False):
    """SVG elements, in the frame's coordinates, of a figure wearing these items."""
    items = [ITEMS[item_id] for item_id in ids]
    if not any(item.category == "tan" for item in items):
        items.append(ITEMS[DEFAULT_SKIN])
    hidden = {item.cut.hides for item in items}
    states = {None, "tucked" if tucked or any(item.cut.forces_tucking for item in items) else "loose"}
    states |= {item.id for item in items if item.category == "tan"}
    states |= {part.lower() for part in ("Top", "Bottom") if not hidden & {part, "All"}}
    shown = [(layer, item) for item in items for layer in item.layers if layer.when in states]
    shown.sort(key=lambda pair: pair[0].depth)
    dye = HAIR_COLOURS[hair_colour].dye
    return "\n".join(dye(layer.markup()) if item.category == "hair" else layer.markup() for layer, item in shown)


def figure_svg(ids, hair_colour=0, tucked=False, view=FRAME, size=None):
    """A whole SVG file of a figure wearing these items, on a clear ground."""
    return document(figure_markup(ids, hair_colour, tucked), view, size)


def pick_outfit(tag, random, allowed=lambda item: True):
    """The ids of a complete look for a style tag, body parts included. `random` is a `random.Random`."""
    worn = []

    def wear(slot, required=True):
        taken = {used for item in worn for used in item.cut.slots}
        fitting = [
            item
            for item in ITEMS.values()
            if slot in item.cut.slots and not taken & set(item.cut.slots) and (not item.tags or allowed(item))
        ]
        choices = [item for item in fitting if tag in item.tags[:2]] or (fitting if required else [])
        if choices:
            worn.append(random.choice(choices))

    for slot in ("tan", "makeup", "hair", "top", "bottom", "shoes"):
        wear(slot)
    in_gown = any(item.cut.subcategory == "gown" for item in worn)
    for slot, chance in _EXTRAS.items():
        if random.random() < chance and not (in_gown and slot in ("jacket", "legwear", "belt")):
            wear(slot, required=False)
    return [item.id for item in worn]
