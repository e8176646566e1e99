"""Contact sheets, for judging the wardrobe by eye."""

import io
import random
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

from .catalogue import ITEMS
from .hair import HAIR_COLOURS
from .item import TAGS
from .outfit import PORTRAIT, figure_svg, pick_outfit
from .thumbnail import thumbnail_svg

_PAPER, _INK = "#fbf5f0", "#2b1b2e"
_WHOLE = (160, 140, 780, 1710)
# Category: the part of the frame worth looking at, and how many fit across a sheet.
_VIEWS = {
    "dresses": (_WHOLE, 9),
    "tops": ((300, 380, 500, 680), 9),
    "bottoms": ((290, 680, 520, 1170), 11),
    "jackets": ((290, 380, 520, 1120), 8),
    "shoes": ((370, 1500, 320, 350), 6),
    "legwear": ((340, 800, 400, 1050), 9),
    "bags": ((280, 460, 620, 850), 5),
    "jewellery": ((290, 300, 420, 740), 8),
    "accessories": ((330, 150, 420, 700), 8),
}
_WIDTH = 1980


def _picture(svg):
    png = subprocess.run(["rsvg-convert", "-b", _PAPER], input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png))


def _sheet(path, cells, columns):
    """Lays out (label, SVG) cells of one size."""
    with ThreadPoolExecutor(3) as pool:
        pictures = list(pool.map(_picture, (svg for _, svg in cells)))
    width, height = pictures[0].width, pictures[0].height + 14
    sheet = Image.new("RGB", (width * columns, height * -(-len(cells) // columns)), _PAPER)
    for i, ((label, _), picture) in enumerate(zip(cells, pictures)):
        x, y = i % columns * width, i // columns * height
        sheet.paste(picture, (x, y))
        ImageDraw.Draw(sheet).text((x + width / 2 - 3 * len(label), y + height - 14), label, fill=_INK)
    sheet.save(path)


def _cell(label, ids, view, columns, **options):
    width = _WIDTH // columns
    return label, figure_svg(ids, view=view, size=(width, round(width * view[3] / view[2])), **options)


def _ids(category):
    return [item.id for item in ITEMS.values() if item.category == category]


def _outfits(path, seed):
    """Twenty random looks, two for each tag."""
    chance = random.Random(seed)
    _sheet(
        path,
        [
            _cell(
                tag, pick_outfit(tag, chance), _WHOLE, 10, hair_colour=chance.randrange(6), tucked=chance.random() < 0.5
            )
            for tag in TAGS * 2
        ],
        10,
    )


def write_sheets(folder, seed):
    folder.mkdir(parents=True, exist_ok=True)
    skins, makeups, hairstyles = _ids("tan"), _ids("makeup"), _ids("hair")
    _outfits(folder / "outfits.png", seed)
    faces = [
        _cell(
            "",
            [skins[i % len(skins)], makeups[i // 4 % len(makeups)], hairstyles[i % len(hairstyles)]],
            PORTRAIT,
            6,
            hair_colour=i % len(HAIR_COLOURS),
        )
        for i in range(24)
    ]
    _sheet(folder / "faces.png", faces, 6)
    for category, (view, columns) in _VIEWS.items():
        cells = [
            _cell(
                str(item_id),
                [item_id, skins[item_id % len(skins)], hairstyles[item_id % len(hairstyles)]],
                view,
                columns,
            )
            for item_id in _ids(category)
        ]
        _sheet(folder / f"{category}.png", cells, columns)
    thumbnails = [(item.name, thumbnail_svg(item)) for item in ITEMS.values()]
    for page, first in enumerate(range(0, len(thumbnails), 88), 1):
        _sheet(folder / f"thumbnails-{page}.png", thumbnails[first : first + 88], 11)
