"""Run from tools/art: /usr/bin/python3 -B -m unittest test_places"""

import math
import re
import unittest

from places import dots


def circles(markup):
    """Each path's circles, as (x, y, r)."""
    return [
        [(float(x) + float(r), float(y), float(r)) for x, y, r in re.findall(r"M([-\d.]+) ([-\d.]+)a([\d.]+) ", d)]
        for d in re.findall(r'<path d="([^"]*)"', markup)
    ]


class DotsTest(unittest.TestCase):
    def test_circles_that_touch_never_share_a_path(self):
        # The night sky's stars, which none touch; the winter's snow, of which a few do; a crowd where most do.
        for seed, count, area, sizes, paths in (
            (3, 60, (0, 0, 1080, 700), (1, 3), 1),
            (6, 130, (0, 0, 1080, 1800), (2, 7), 2),
            (1, 200, (0, 0, 300, 300), (5, 20), None),
        ):
            with self.subTest(seed=seed):
                groups = circles(dots(seed, count, area, sizes, "#FFFFFF", opacity=0.5))
                self.assertEqual(sum(map(len, groups)), count)
                if paths:
                    self.assertEqual(len(groups), paths)
                for group in groups:
                    for index, one in enumerate(group):
                        for other in group[index + 1 :]:
                            self.assertGreater(math.dist(one[:2], other[:2]), one[2] + other[2])
