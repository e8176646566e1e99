"""Run from the repository's root: /usr/bin/python3 -m unittest tools.wardrobe.test_wardrobe"""

import random
import tempfile
import unittest
from pathlib import Path

from . import ITEMS, TAGS, figure_markup, pick_outfit
from .export import export
from .fabric import Fabric

_ASSETS = Path(__file__).resolve().parents[2] / "assets"


class WardrobeTest(unittest.TestCase):
    def test_a_newcomer_can_afford_every_tag_from_head_to_toe(self):
        def cheap(item):
            return not item.price.gems and item.price.coins <= 250

        for tag in TAGS:
            with self.subTest(tag):
                clothes = [ITEMS[i] for i in pick_outfit(tag, random.Random(1), cheap) if ITEMS[i].tags]
                slots = [slot for item in clothes for slot in item.cut.slots]
                self.assertLessEqual({"top", "bottom", "shoes"}, set(slots))
                self.assertEqual(len(slots), len(set(slots)))
                self.assertTrue(all(tag in item.tags[:2] for item in clothes))

    def test_layers_follow_what_else_is_worn(self):
        tee, jeans, paperbag_trousers, dress, ebony, makeup = 12001, 13001, 13012, 11001, 10006, 10101
        for ids, shown, hidden in (
            ([tee], "underwear-bottom", "underwear-top"),
            ([dress], "dress", "underwear"),
            ([tee, jeans], "top-loose", "tucked"),
            ([tee, paperbag_trousers], "tucked", "top-loose"),
            ([ebony, makeup], "makeup-10006", "makeup-10003"),
        ):
            with self.subTest(ids):
                markup = figure_markup(ids)
                self.assertTrue(shown in markup and hidden not in markup)

    def test_a_misspelt_fabric_is_refused(self):
        for text in ("navvy silk", "navy slik", "navy silk dots", "navy silk spots white"):
            with self.subTest(text), self.assertRaises(ValueError):
                Fabric.parse(text)

    def test_the_shipped_files_match_the_catalogue(self):
        with tempfile.TemporaryDirectory() as folder:
            export(Path(folder))
            for fresh in Path(folder).rglob("*.*"):
                name = fresh.relative_to(folder)
                self.assertTrue(fresh.read_bytes() == (_ASSETS / name).read_bytes(), f"{name} is out of date")
