"""Photographs the covers of the career, the runway and the collections into assets/art/covers. The build does not run this.

A cover shows its challenge's look in its challenge's place. It is stored as a small JPEG inside an SVG, since a dressed
figure takes a quarter of a megabyte as paths and a list shows many covers at once.
"""

import base64
import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageStat

from ..wardrobe import ITEMS, figure_svg
from . import ASSETS, profiles

PAGE = (750, 1000)
SPREAD = (1080, 720)
STORED_SCALE = 0.9
JPEG_QUALITY = 68
MASTHEAD = "STYLARIA"
MASTHEAD_FONT = "EBGaramond12-Regular.otf"
PAPER, INK, ROSE = "#FBF5F0", "#2B1B2E", "#C2335F"

# Skin, make-up, hair and hair colour. Covers take them in turn.
MODELS = (
    (10003, 10102, 10201, 0),
    (10006, 10103, 10204, 1),
    (10001, 10103, 10203, 1),
    (10004, 10104, 10207, 4),
    (10002, 10102, 10206, 3),
    (10005, 10106, 10205, 1),
    (10002, 10104, 10209, 2),
    (10004, 10105, 10202, 1),
    (10001, 10103, 10210, 5),
    (10005, 10104, 10208, 4),
    (10003, 10106, 10206, 4),
)

# A collection's cover shows its first look in this place, which is dark or not.
COLLECTION_PLACES = {
    340000: (3, False),
    340001: (2, True),
    340002: (5, False),
    340003: (6, True),
    340004: (8, False),
    340005: (2, True),
}


@dataclass(frozen=True)
class Shot:
    """A look in a place."""

    cover_id: int
    garments: tuple
    background: int
    is_dark: bool


def _render(svg, width):
    png = subprocess.run(["rsvg-convert", "-w", str(width)], input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _place(background, size, top):
    """The background, slightly out of focus. `top` is where the picture starts, as a share of the room to move."""
    width, height = size
    whole = _render((ASSETS / f"art/backgrounds/Backgrounds.{background}.svg").read_text(), width)
    y = round((whole.height - height) * top)
    return whole.crop((0, y, width, y + height)).filter(ImageFilter.GaussianBlur(1.6))


def _pose(picture, shot, model, x, crown, scale, mirrored=False):
    """Stands a figure with her centre line at x and the top of her head at `crown`."""
    *body, hair_colour = MODELS[model % len(MODELS)]
    figure = _render(figure_svg([*body, *shot.garments], hair_colour, tucked=True), round(1080 * scale))
    if mirrored:
        figure = figure.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
    layer = Image.new("RGBA", picture.size)
    layer.paste(figure, (round(x - figure.width / 2), round(crown - 235 * scale)))
    shadow = Image.new("RGBA", picture.size, INK)
    shadow.putalpha(layer.getchannel("A").filter(ImageFilter.GaussianBlur(16)).point(lambda alpha: alpha * 0.3))
    picture.alpha_composite(shadow, (12, 8))
    picture.alpha_composite(layer)


def _print_masthead(picture, colour):
    draw = ImageDraw.Draw(picture)
    draw.text((picture.width / 2, 168), MASTHEAD, colour, ImageFont.truetype(MASTHEAD_FONT, 148), anchor="ms")
    draw.line((46, 190, picture.width - 46, 190), colour, 2)


def page(shot, model):
    """A magazine's front page. The model stands just below the masthead, so that only a hat or high hair crosses
    it: her head in front of its middle letters made the title unreadable."""
    picture = _place(shot.background, PAGE, 0.35)
    is_pale = ImageStat.Stat(picture.crop((0, 60, PAGE[0], 190)).convert("L")).mean[0] > 215
    _print_masthead(picture, PAPER if shot.is_dark else ROSE if is_pale and model % 2 else INK)
    _pose(picture, shot, model, PAGE[0] / 2, 206, 0.8, mirrored=model % 3 == 1)
    return picture


def spread(shots, background, model):
    """Three looks across two pages, the last in front."""
    picture = _place(background, SPREAD, 0.5)
    left, right, front = shots
    _pose(picture, left, model + 1, 255, 105, 0.62, mirrored=True)
    _pose(picture, right, model + 2, 825, 105, 0.62)
    _pose(picture, front, model, 540, 70, 0.72)
    return picture


def _save(address, picture):
    picture = picture.resize([round(side * STORED_SCALE) for side in picture.size], Image.Resampling.LANCZOS)
    jpeg = io.BytesIO()
    picture.convert("RGB").save(jpeg, "JPEG", quality=JPEG_QUALITY, optimize=True)
    size = f'width="{picture.width}" height="{picture.height}"'
    image = f'<image {size} href="data:image/jpeg;base64,{base64.b64encode(jpeg.getvalue()).decode()}"/>'
    (ASSETS / f"art/covers/{address}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{image}</svg>\n')


def _garments(clothes):
    return tuple(item for item in clothes if ITEMS[item].tags)


def _shot(profile, clothes):
    return Shot(profile["coverId"], _garments(clothes), profile["backgroundId"], profile.get("darkBackground", False))


def _jobs():
    """Each cover's address, with the function that draws it and that function's first arguments."""
    duels, themes = profiles("duelchallenges"), profiles("duelthemes")
    votes = {key: _shot(vote, vote["suggestedLook"]["clothes"]) for key, vote in profiles("votingchallenges").items()}
    subthemes = {
        key: votes.get(subtheme.get("votingChallengeId"))
        or _shot(subtheme, duels[subtheme["challenges"][0]]["recommendedClothes"])
        for key, subtheme in profiles("duelsubthemes").items()
    }
    for shot in dict.fromkeys([*subthemes.values(), *votes.values()]):
        yield f"Thumbs.Theme.{shot.cover_id:06}", page, (shot,)
    for theme in themes.values():
        shots = [subthemes[key] for key in theme["subthemes"][:3]]
        yield f"Thumbs.Theme.{theme['coverId']:06}", spread, (shots, theme["backgroundId"])
    for theme_set in profiles("themesets").values():
        chosen = [themes[key] for key in theme_set["themes"][:3]]
        shots = [subthemes[theme["subthemes"][-1]] for theme in chosen]
        yield f"Thumbs.Sets.{theme_set['coverId']:06}", spread, (shots, shots[-1].background)
    for key, collection in profiles("collections").items():
        look = collection["looks"][0]
        garments = _garments(look["collectableClothes"] + look["baseLook"]["clothes"])
        yield f"Thumbs.Collections.{key}", page, (Shot(key, garments, *COLLECTION_PLACES[key]),)


def main():
    (ASSETS / "art/covers").mkdir(exist_ok=True)

    def make(numbered_job):
        model, (address, draw, arguments) = numbered_job
        _save(address, draw(*arguments, model))

    with ThreadPoolExecutor(4) as pool:
        list(pool.map(make, enumerate(_jobs())))


if __name__ == "__main__":
    main()
