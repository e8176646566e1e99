"""Plays the career on paper, as a thrifty player who never pays, and prints how each step went.

She wins no prizes, never enters the runway and buys only until she leads the best bot, so real players have it easier.
"careless" is the most that a look earns when none of it suits the tags, which must lose to the bot.
"""

from dataclasses import dataclass
from itertools import groupby
from statistics import mean

from . import meets, profiles, resource

PARAMETERS = resource("Config/parameters")
CLOTHES = profiles("clothes")
UNLOCK_LEVELS = {
    item: int(level)
    for level, reward in PARAMETERS["influencerLevelRewards"].items()
    for item in reward.get("clothes", [])
}


def _value(item):
    return PARAMETERS["duelItemValueMapping"][CLOTHES[item]["category"]] * PARAMETERS["duelMultiplier"]


def _price(item):
    return CLOTHES[item].get("cost", {}).get("coins", 0)


def _slots(look):
    return {slot for item in look for slot in CLOTHES[item]["exclusionTypes"]}


def _row(table, key):
    """The entry of the lowest key that is at least this one, else the last."""
    return table[next((name for name in table if float(name) >= key), list(table)[-1])]


def tag_points(look, challenge):
    coefficients = PARAMETERS["duelTagCoefficients"]
    return sum(
        coefficients[f"event{role}Item{item_role}"] * _value(item)
        for role, tags in (("Main", "primaryTags"), ("Side", "secondaryTags"))
        for item_role, item_tags in (("Main", "primaryDuelTags"), ("Side", "secondaryDuelTags"))
        for tag in challenge.get(tags, [])
        for item in look
        if tag in CLOTHES[item].get(item_tags, [])
    )


@dataclass
class DuelResult:
    name: str
    set_name: str
    bot_points: float
    points: float
    careless_points: float
    spent: int
    coins_left: int
    level: int


class Player:
    def __init__(self):
        save = resource("defaultSave")["gameState"]
        self.coins = save["playerState"]["coins"]
        self.owned = set(save["inventoryState"]["ownedClothes"])
        self.worn = set()
        self.followers = 0
        self.level = 1

    def _unworn_points(self, look):
        share = 2 * (PARAMETERS["duelBonusScoring"]["unwornPointsCoefficient"] - 1)
        return sum(share * _value(item) for item in look if item not in self.worn)

    def _points(self, look, challenge):
        return tag_points(look, challenge) + self._unworn_points(look)

    def _on_sale(self):
        return [
            item
            for item in CLOTHES
            if item not in self.owned and 0 < _price(item) <= self.coins and UNLOCK_LEVELS.get(item, 0) <= self.level
        ]

    def _buy(self, item):
        self.coins -= _price(item)
        self.owned.add(item)
        self._gain_followers(_price(item) // 10)

    def _gain_followers(self, amount):
        self.followers += amount
        formula = PARAMETERS["influencerLevelFormula"]
        while self.followers > sum(formula["x"] * (formula["y"] * formula["z"]) ** i for i in range(self.level)):
            self.level += 1
            self.owned.update(_row(PARAMETERS["influencerLevelRewards"], self.level).get("clothes", []))
            if self.level % 5:
                self.coins += 10 * round(formula["y"] ** (self.level - 1) * formula["gemsBase"])

    def _collect(self, resources, followers_basis):
        self.coins += resources.get("coins", 0)
        self._gain_followers(round(followers_basis * PARAMETERS["followersLevelMantissa"] ** (self.level - 1)))

    def _best_look(self, challenge, items):
        ranked = sorted(sorted(items), key=lambda item: self._points([item], challenge))
        looks = []
        for skipped in ("dresses", "tops"):
            look = []
            for item in reversed(ranked):
                if CLOTHES[item]["category"] != skipped and not _slots([item]) & _slots(look):
                    look.append(item)
            if _slots(look) >= set(PARAMETERS["baseSlotRequirements"]):
                looks.append(look)
        return max(looks, key=lambda look: self._points(look, challenge))

    def duel(self, challenge, bots, set_name):
        to_beat = max(self._points(bot["look"]["clothes"], challenge) for bot in bots)
        luck = PARAMETERS["duelRandomRange"] * len(challenge["primaryTags"] + challenge.get("secondaryTags", []))
        spent = 0
        look = self._best_look(challenge, self.owned)
        while (points := self._points(look, challenge)) <= to_beat + luck:
            gains = {
                item: (self._points(self._best_look(challenge, {*self.owned, item}), challenge) - points) / _price(item)
                for item in self._on_sale()
                if tag_points([item], challenge)
            }
            if max(gains.values(), default=0) <= 0:
                break
            bargain = max(gains, key=gains.get)
            self._buy(bargain)
            spent += _price(bargain)
            look = self._best_look(challenge, self.owned)

        # The most that a whole look earns when none of it suits the tags.
        careless = self._unworn_points(
            self._best_look({}, [item for item in CLOTHES if not tag_points([item], challenge)])
        )
        scoring = PARAMETERS["duelBonusScoring"]
        hardest = max(PARAMETERS["duelMaxBasePointsForScoring"].values())
        score = str(max(1, round(scoring["maxBaseScore"] * min(1, tag_points(look, challenge) / hardest))))
        self.worn.update(look)
        self._collect(
            PARAMETERS["duelRewards"]["resourcesWin"][score], PARAMETERS["duelRewards"]["followersBasisWin"][score]
        )
        return DuelResult(challenge["name"], set_name, to_beat, points, careless, spent, self.coins, self.level)

    def mini_vote(self, challenge):
        for requirement in challenge.get("requirements", []):
            if not any(meets(CLOTHES[item], requirement) for item in self.owned):
                self._buy(min((item for item in self._on_sale() if meets(CLOTHES[item], requirement)), key=_price))
        score = challenge["presetResult"] * PARAMETERS["miniVotingBonusScoring"]["maxBaseScore"]
        rewards = PARAMETERS["miniVotingRewards"]
        self._collect(_row(rewards["resources"], score), _row(rewards["followersBasis"], score))


def play_career():
    themes, subthemes, bots = profiles("duelthemes"), profiles("duelsubthemes"), profiles("duelbots").values()
    duels, votes = profiles("duelchallenges"), profiles("votingchallenges")
    player = Player()
    for theme_set in profiles("themesets").values():
        for subtheme in (subthemes[key] for theme in theme_set["themes"] for key in themes[theme]["subthemes"]):
            for key in subtheme.get("challenges", []):
                yield player.duel(duels[key], [bot for bot in bots if key in bot["challenges"]], theme_set["name"])
            if "votingChallengeId" in subtheme:
                player.mini_vote(votes[subtheme["votingChallengeId"]])


if __name__ == "__main__":
    # A set's heading gives its bots' mean, which must grow from set to set.
    print(f"{'duel':26}{'bot':>9}{'player':>9}{'careless':>9}{'spent':>7}{'coins':>7}{'level':>7}")
    for set_name, group in groupby(play_career(), lambda duel: duel.set_name):
        duels = list(group)
        print(f"{set_name}: the bots' mean {mean(duel.bot_points for duel in duels):,.0f}")
        for duel in duels:
            print(
                f"  {duel.name:24}{duel.bot_points:9,.0f}{duel.points:9,.0f}{duel.careless_points:9,.0f}"
                f"{duel.spent:7}{duel.coins_left:7}{duel.level:7}"
            )
