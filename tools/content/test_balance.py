import unittest
from itertools import groupby
from statistics import mean

from .balance import play_career


class BalanceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.duels = list(play_career())

    def test_affordable_clothes_win_every_duel_and_ignoring_the_tags_loses_it(self):
        for duel in self.duels:
            with self.subTest(duel.name):
                self.assertGreater(duel.points, duel.bot_points)
                self.assertLess(duel.careless_points, duel.bot_points)

    def test_the_first_duel_needs_no_shopping(self):
        self.assertEqual(self.duels[0].spent, 0)

    def test_the_bots_get_harder_from_set_to_set(self):
        means = [
            mean(duel.bot_points for duel in duels) for _, duels in groupby(self.duels, lambda duel: duel.set_name)
        ]
        self.assertEqual(means, sorted(means))
