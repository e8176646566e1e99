import unittest

from .check import Check, read_texts


class CheckTest(unittest.TestCase):
    def test_the_shipped_content_is_sound(self):
        problems = Check(read_texts()).problems
        self.assertFalse(problems, "\n" + "\n".join(problems))

    def test_a_mistake_is_named_with_its_file_and_id(self):
        texts = read_texts()
        for path, sound, broken, problem in (
            ("Profiles/status.json", '"id": 255000,', '"id": 255000', "status.json: invalid JSON"),
            ("Profiles/themesets.json", "230000", "230999", 'themesets.json: 220000: "themes" names 230999'),
            (
                "Profiles/duelthemes.json",
                '"coverId": 100',
                '"coverId": 7',
                "230000: there is no asset Thumbs.Theme.000007",
            ),
            ("Profiles/duelchallenges.json", '"casual"', '"odd"', "260000: there is no text Clothes.Tag.odd"),
            ("Profiles/duelbots.json", "260000", "260001", "duelchallenges.json: 260000: it has no bot"),
            ("Profiles/tutorials.json", "Tabs::career", "Tabs::job", "step Career: UI.Menus.MainMenu has no element"),
            ("Profiles/tutorials.json", "235000::apply", "235000::go", "the cells of Subthemes have no element go"),
            ("Profiles/tutorials.json", "v/tops", "v/hats", "no cell of ClothesCategories answers to v/hats"),
            ("Profiles/votingchallenges.json", '["denim"]', '["tulle"]', "275040: the bot 245100 enters without"),
            ("Profiles/votingchallenges.json", '["denim"]', '["jeans"]', "275040: jeans of the requirement jeans is no"),
            ("Config/parameters.json", '"maxBaseScore": 8', '"maxBaseScore": 9', '"resourcesWin" has no entry for 11'),
        ):
            with self.subTest(problem):
                self.assertIn(problem, "\n".join(Check(texts | {path: texts[path].replace(sound, broken)}).problems))
