"""One item of the wardrobe: what it is, what it costs and how it is drawn."""

from dataclasses import dataclass
from enum import Enum
from functools import cached_property

from .canvas import DISPLAY_ONLY, Drawing
from .cuts.cut import Cut, Display
from .fabric import Fabric
from .figure import draw_body, draw_makeup

TAGS = ("casual", "chic", "elegant", "glam", "romantic", "boho", "edgy", "sporty", "business", "vacation")
COINS_PER_GEM = 30


class Source(Enum):
    STARTER = "starter"
    SHOP = "shop"
    PREMIUM = "premium"
    REWARD = "reward"


@dataclass(frozen=True)
class Price:
    source: Source
    coins: int = 0
    gems: int = 0

    @property
    def rating(self):
        """A rank from 1 (everyday) to 5 (showpiece), for spreading items over levels and prizes."""
        worth = self.coins + self.gems * COINS_PER_GEM
        return 1 + sum(worth > limit for limit in (160, 300, 550, 1000))


FREE = Price(Source.STARTER)


def coins(amount):
    return Price(Source.SHOP, coins=amount)


def gems(amount):
    return Price(Source.PREMIUM, gems=amount)


def reward(worth_in_gems):
    """Kept out of the shop, to be won or offered."""
    return Price(Source.REWARD, gems=worth_in_gems)


@dataclass(frozen=True)
class Item:
    id: int
    name: str
    cut: Cut
    finish: object  # What the cut is drawn in: a garment's fabric, a skin tone or a make-up.
    price: Price
    tags: tuple = ()

    @property
    def category(self):
        return self.cut.category

    def draw(self, **options):
        drawing = Drawing(self.id, **options)
        self.cut.draw(drawing, self.finish)
        return drawing.layers

    @cached_property
    def layers(self):
        """The layers that are worn, back to front."""
        return [layer for layer in self.draw() if layer.when != DISPLAY_ONLY]

    @property
    def tucks(self):
        return self.cut.forces_tucking or any(layer.when == "tucked" for layer in self.layers)


def garment(item_id, name, cut, fabric, tags, price):
    tags = tuple(tags.split())
    if len(set(tags)) < 2 or not set(tags) <= set(TAGS):
        raise ValueError(f"{name} needs at least two of the tags {', '.join(TAGS)}")
    return Item(item_id, name, cut, Fabric.parse(fabric), price, tags)


def _body_part(category, draw, display):
    return Cut(draw, category, None, (category,), display=display)


def skin(tone):
    return Item(tone.id, tone.name, _body_part("tan", draw_body, Display.FACE), tone, FREE)


def makeup(item_id, name, look, price):
    return Item(item_id, name, _body_part("makeup", draw_makeup, Display.FACE), look, price)


def hairstyle(item_id, name, style, price):
    return Item(item_id, name, _body_part("hair", lambda drawing, _: style(drawing), Display.HAIR), None, price)
