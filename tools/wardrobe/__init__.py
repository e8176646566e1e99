"""Draws Stylaria's figure and clothes, and writes them out as the game's assets."""

from .catalogue import ITEMS
from .hair import HAIR_COLOURS
from .item import TAGS, Source
from .outfit import FRAME, PORTRAIT, figure_markup, figure_svg, pick_outfit

__all__ = ["FRAME", "HAIR_COLOURS", "ITEMS", "PORTRAIT", "TAGS", "Source", "figure_markup", "figure_svg", "pick_outfit"]
