"""Writes the game's files: layer pictures, thumbnails, layered assets and profiles."""

import json
import shutil
from xml.etree import ElementTree

from .canvas import document
from .catalogue import ITEMS
from .colour import channels
from .geometry import FRAME_HEIGHT, FRAME_WIDTH
from .hair import HAIR_COLOURS
from .item import Source
from .thumbnail import thumbnail_svg

PIXELS_PER_UNIT = 100
FIRST_HAIR_COLOUR_ID = 200000
_HAIR_TEMPLATE = "Wardrobe.Hair"
_DEFAULT_ITEM_SLOTS = {"top": 1, "bottom": 2}


def clothes_profile(item):
    cost = {name: amount for name, amount in (("gems", item.price.gems), ("coins", item.price.coins)) if amount}
    profile = {
        "id": item.id,
        "name": item.name,
        "category": item.category,
        "exclusionTypes": item.cut.slots,
        "cost": cost,
        "hideInShop": item.price.source == Source.REWARD,
        "hiddenItems": item.cut.hides,
    }
    if item.tags:
        profile |= {
            "primaryDuelTags": item.tags[:2],
            "secondaryDuelTags": item.tags[2:],
            "style": item.tags[0],
            "colors": item.finish.colour_sets,
            "descriptors": item.finish.descriptors,
            "subcategories": [item.cut.subcategory],
            "rating": item.price.rating,
        }
    return {key: value for key, value in profile.items() if value}


def hair_colour_profile(index, colour):
    menu_colour = dict(zip("rgba", [round(v, 3) for v in channels(colour.colour)] + [1]))
    requirement = {"influencerLevel": colour.level, "collectionComplete": colour.collection}
    return {
        "id": FIRST_HAIR_COLOUR_ID + index,
        "name": colour.name,
        "menuColor": menu_colour,
        "prefabIndex": index,
        "menuIndex": index,
        "requirement": {key: value for key, value in requirement.items() if value},
    }


def _child(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def _xml(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode").replace(" />", "/>") + "\n"


def _add_qualities(root, item):
    """Adds the component that switches the item's conditional layers."""
    conditional = [(layer.when, f"#{layer.name}") for layer in item.layers if layer.when is not None]
    if item.category == "tan":
        quality = _child(root, "SkinMainQuality")
        for part, node in conditional:
            _child(quality, "itemVisibilities", slot=_DEFAULT_ITEM_SLOTS[part], item=node)
    elif item.category == "makeup":
        quality = _child(root, "SkinPartQuality")
        for skin_id, node in conditional:
            _child(quality, "variants", id=skin_id, sceneObject=node)
    elif item.tucks:
        quality = _child(root, "TuckingQuality", isTuckingForced=str(item.cut.forces_tucking).lower())
        for state, node in conditional:
            _child(quality, "tuckObjects", objectToTuck=node, isActiveWhenTucked=str(state == "tucked").lower())
    else:
        return
    root.set("qualities", "#")


def item_scene(item):
    """The layered asset: one sprite per layer, placed in the figure's frame."""
    root = ElementTree.Element("ClothesComponent", {"use": _HAIR_TEMPLATE} if item.category == "hair" else {})
    _add_qualities(root, item)
    for layer in item.layers:
        left, top, right, bottom = layer.bounds
        x, y = (left + right - FRAME_WIDTH) / 2, (FRAME_HEIGHT - top - bottom) / 2
        sprite = _child(
            root,
            "SpriteRenderer",
            name=layer.name,
            sprite=layer.address,
            order=layer.depth * 2 + (layer.when is not None),
            pos=f"{x / PIXELS_PER_UNIT:g} {y / PIXELS_PER_UNIT:g}",
        )
        if layer.when not in (None, "loose", *_DEFAULT_ITEM_SLOTS):
            sprite.set("active", "false")
    return _xml(root)


def hair_template():
    """What every hairstyle starts from: the dye of each colour variant."""
    root = ElementTree.Element("ClothesComponent", qualities="#")
    settings = _child(root, "HairColorQualitySettings")
    for colour in HAIR_COLOURS:
        _child(
            settings, "variants", **{name: f"{v:.3f}" for name, v in zip(("hue", "saturation", "value"), colour.hsv)}
        )
    _child(root, "HairColorQuality", settings="#")
    return _xml(root)


def _write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def _write_profiles(assets, key, profiles):
    lines = ",\n".join("  " + json.dumps(profile) for profile in profiles)
    _write(assets / "resources" / "Profiles" / f"{key}.json", f'{{"{key}": [\n{lines}\n]}}\n')


def export(assets):
    art = assets / "art" / "wardrobe"
    shutil.rmtree(art, ignore_errors=True)
    for item in ITEMS.values():
        _write(art / "items" / f"{item.id}.xml", item_scene(item))
        _write(art / "thumbs" / f"Thumbs.{item.id}.svg", thumbnail_svg(item))
        for layer in item.layers:
            left, top, right, bottom = layer.bounds
            _write(
                art / "layers" / f"{layer.address}.svg",
                document(layer.markup(), (left, top, right - left, bottom - top)),
            )
    _write(art / f"{_HAIR_TEMPLATE}.xml", hair_template())
    _write_profiles(assets, "clothes", map(clothes_profile, ITEMS.values()))
    _write_profiles(assets, "haircolors", (hair_colour_profile(*entry) for entry in enumerate(HAIR_COLOURS)))
