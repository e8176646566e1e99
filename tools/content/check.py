"""Finds mistakes in the shipped content and names the file and id of each.

What only the game knows (id ranges, event names, whether a record decodes) is in tests/content/ShippedContentTest.cpp.
"""

import json
import sys
from collections import Counter

from . import ASSETS, meets, screens

PARAMETERS = "Config/parameters.json"
BODY_PARTS = ("hair", "makeup", "tan")

# The kinds of profile that the ids under a key may name, wherever that key stands.
REFERENCES = {
    key: kinds.split()
    for kinds, keys in {
        "clothes": "clothes collection recommendedClothes runwayRewards shopLook ownedClothes wornClothes gachaClothes"
        " collectableClothes thumbnailId freeDailyRewardClothesPool premiumDailyRewardClothesPool",
        "collections": "collections collectionComplete",
        "duelbots": "universalFallbackBots",
        "duelchallenges votingchallenges": "challenges",
        "duelsubthemes": "subthemes",
        "duelthemes": "themes",
        "gachas": "gacha",
        "haircolors": "hairColorVariant",
        "inapps": "inAppId baseInAppId freeInAppId discountedFromId",
        "specialoffers": "offersNotBought offersNotExpired offersBoughtOrExpired genericOffersNotBoughtInActiveInterval",
        "status": "statusLevel",
        "tutorials": "tutorialsComplete",
        "votingchallenges": "votingChallengeId",
    }.items()
    for key in keys.split()
}

# The address that the value under a key stands for.
ADDRESSES = {
    "backgroundId": "Backgrounds.{}",
    "closetBackground": "Backgrounds.{}",
    "bgAddress": "Backgrounds.{}",
    "customClosetSong": "Sounds.Music.{}",
    "popupAddress": "UI.Menus.SpecialOffers.{}",
    "icon": "{}",
    "bigIcon": "{}",
    "spriteAddress": "{}",
    "animation": "UI.Tutorial.Animations.{}",
    "page": "UI.Menus.{}",
}

# The addresses that every profile of a kind needs.
OWN_ADDRESSES = {
    "clothes": ("{id}", "Thumbs.{id}"),
    "collections": ("Thumbs.Collections.{id}",),
    "duelsubthemes": ("Thumbs.Theme.{coverId:06}",),
    "duelthemes": ("Thumbs.Theme.{coverId:06}",),
    "gachas": ("Thumbs.Gacha.{id}",),
    "themesets": ("Thumbs.Sets.{coverId:06}",),
    "votingchallenges": ("Thumbs.Theme.{coverId:06}",),
}


def _without_repeats(pairs):
    for key, count in Counter(key for key, _ in pairs).items():
        if count > 1:
            raise ValueError(f'the key "{key}" comes twice')
    return dict(pairs)


def _fields(value):
    """Every key and value, at any depth."""
    if isinstance(value, dict):
        yield from value.items()
        # A pack's odds are keyed like a reward, but hold no ids.
        value = [inner for key, inner in value.items() if key != "rewardProbabilities"]
    if isinstance(value, list):
        for element in value:
            yield from _fields(element)


def _ids_in(value):
    if isinstance(value, dict):
        return [int(key) for key in value if key.isdigit()]
    return [element for element in (value if isinstance(value, list) else [value]) if type(element) is int]


def read_texts():
    """The text of every JSON resource, by its path."""
    folder = ASSETS / "resources"
    return {str(path.relative_to(folder)): path.read_text() for path in sorted(folder.rglob("*.json"))}


class Check:
    """`problems` holds one line for each mistake in these resources."""

    def __init__(self, texts):
        self.problems = []
        self._files = {}
        for path, text in texts.items():
            try:
                self._files[path] = json.loads(text, object_pairs_hook=_without_repeats)
            except ValueError as error:
                self.problems.append(f"{path}: invalid JSON: {error}")
        if self.problems:
            return

        self._parameters = self._files[PARAMETERS]
        self._lists = {
            kind: listed
            for path, file in self._files.items()
            if path.startswith("Profiles/")
            for kind, listed in file.items()
        }
        self._profiles = {
            kind: {profile.get("id"): profile for profile in listed} for kind, listed in self._lists.items()
        }
        self._addresses = {path.stem for path in ASSETS.rglob("*.*")}
        self._text_keys = {
            key for path, file in self._files.items() if path.startswith("Localization/en/") for key, _ in _fields(file)
        }

        self._report("defaultSave.json", self._links(self._files["defaultSave.json"]), self._default_save())
        self._report(PARAMETERS, self._links(self._parameters), self._vocabulary(), self._reward_tables())
        rules = {
            "clothes": self._garment,
            "duelbots": self._bot,
            "duelchallenges": self._duel,
            "duelsubthemes": self._subtheme,
            "tutorials": self._tutorial,
            "votingchallenges": self._vote,
        }
        for kind, listed in self._lists.items():
            for profile in listed:
                self._report(
                    f"Profiles/{kind}.json: {profile.get('id')}",
                    ["its id comes twice"] * (self._profiles[kind][profile.get("id")] is not profile),
                    self._links(profile),
                    self._assets(address.format(**{"coverId": 0} | profile) for address in OWN_ADDRESSES.get(kind, ())),
                    rules[kind](profile) if kind in rules else (),
                )

    def _report(self, where, *findings):
        self.problems += [f"{where}: {problem}" for problems in findings for problem in problems]

    def _assets(self, addresses):
        return (f"there is no asset {address}" for address in addresses if address not in self._addresses)

    def _texts(self, keys):
        return (f"there is no text {key}" for key in keys if key not in self._text_keys)

    def _links(self, record):
        for key, value in _fields(record):
            if key in REFERENCES:
                for target in _ids_in(value):
                    if target and not any(target in self._profiles.get(kind, {}) for kind in REFERENCES[key]):
                        yield f'"{key}" names {target}, which is not among the {" or ".join(REFERENCES[key])}'
            if key in ADDRESSES and value not in ("", -1):
                yield from self._assets([ADDRESSES[key].format(value)])
            if key in ("look", "suggestedLook", "popupLook", "characterLook"):
                yield from self._look(value.get("clothes", []))

    def _look(self, ids):
        slots = Counter(
            slot for item in ids for slot in self._profiles["clothes"].get(item, {}).get("exclusionTypes", [])
        )
        yield from (f"a look fills the slot {slot} twice" for slot, count in slots.items() if count > 1)

    def _default_save(self):
        owned = self._files["defaultSave.json"]["gameState"]["inventoryState"]["ownedClothes"]
        yield from (f'{item} of "shopLook" is not owned' for item in self._parameters["shopLook"] if item not in owned)
        # The closet lists a body part only when it is owned or a level unlocks it.
        unlocked = [
            item for reward in self._parameters["influencerLevelRewards"].values() for item in reward.get("clothes", [])
        ]
        for item, profile in self._profiles["clothes"].items():
            if profile["category"] in BODY_PARTS and item not in owned + unlocked:
                yield f"{item} is neither owned nor the reward of a level"

    def _vocabulary(self):
        parameters = self._parameters
        yield from self._texts(f"Clothes.Category.{name}" for name in parameters["clothesCategories"])
        for name in parameters["clothesShopCategories"] + parameters["styleShopCategories"]:
            yield from self._texts([f"Shop.Category.{name}"])
            yield from self._assets([f"Thumbs.Category.{name.title()}"])
        for category, names in parameters["subcategoriesForCategories"].items():
            yield from self._texts(f"Shop.Category.{category}.{name}" for name in names)
            yield from self._assets(f"Thumbs.Category.{category.title()}.{name.title()}" for name in names)
        for entry in parameters["clothesShopFilters"]:
            yield from self._texts([f"Shop.Filter.{entry['name']}"])
            yield from self._assets([f"Thumbs.Filters.{entry['name'].title()}"])

    def _reward_tables(self):
        parameters = self._parameters
        scoring = parameters["duelBonusScoring"]
        top_score = round(scoring["maxBaseScore"] + scoring["unwornMaxScore"])
        names = ("resourcesWin", "resourcesLose", "itemChances", "followersBasisWin", "followersBasisLose")
        tables = [(name, parameters["duelRewards"].get(name, {}), top_score) for name in names]
        tables.append(
            ("influencerLevelRewards", parameters["influencerLevelRewards"], parameters["maxInfluencerLevel"])
        )
        for name, table, last in tables:
            yield from (f'"{name}" has no entry for {key}' for key in range(1, last + 1) if str(key) not in table)
        for name in ("votingRewards", "miniVotingRewards"):
            for column in ("resources", "itemChances", "followersBasis"):
                if len(parameters[name].get(column, {})) < 2:
                    yield f'"{name}" needs at least two bands of "{column}"'
            for band, reward in parameters[name].get("resources", {}).items():
                if 1 in reward.values():
                    yield f'the band {band} of "{name}" pays an amount of 1, for which a reward cell shows no number'

    def _garment(self, profile):
        category = profile["category"]
        if not any(category in mapped for mapped in self._parameters["shopCategoryMapping"].values()):
            yield f"no shop category lists {category}"
        if category not in self._parameters["duelItemValueMapping"]:
            yield f"{category} has no value"
        if "style" in profile and profile["style"] not in self._parameters["shopDisplayableClothesStyles"]:
            yield f"the shop does not display the style {profile['style']}"
        yield from self._tags(profile.get("primaryDuelTags", []) + profile.get("secondaryDuelTags", []))

    def _tags(self, tags):
        return self._texts(f"Clothes.Tag.{tag.lower()}" for tag in tags)

    def _bot(self, profile):
        if not profile.get("look", {}).get("clothes"):
            yield "it has no look"
        if sum(bot.get("name") == profile.get("name") for bot in self._lists["duelbots"]) > 1:
            yield "another bot has its name, and votes go by name"

    def _duel(self, profile):
        if not profile.get("primaryTags"):
            yield "it has no tag"
        if not any(profile["id"] in bot.get("challenges", []) for bot in self._lists["duelbots"]):
            yield "it has no bot"
        yield from self._tags(profile.get("primaryTags", []) + profile.get("secondaryTags", []))
        yield from self._requirements(profile)

    def _vote(self, profile):
        yield from self._requirements(profile)
        entrants = [bot for bot in self._lists["duelbots"] if profile["id"] in bot.get("challenges", [])]
        if len(entrants) < 2:
            yield "it has fewer than two bots, so looks made for other briefs would stand in"
        for bot in entrants:
            worn = [self._profiles["clothes"].get(item) for item in bot.get("look", {}).get("clothes", [])]
            for requirement in profile.get("requirements", []):
                if not any(garment and meets(garment, requirement) for garment in worn):
                    yield f"the bot {bot['id']} enters without meeting the requirement {requirement}"

    def _requirements(self, profile):
        # The game names a requirement's part by the texts of its category or filter, and cannot read any other.
        readable = set(self._parameters["clothesCategories"]) | {
            entry["name"] for entry in self._parameters["clothesShopFilters"]
        }
        for requirement in profile.get("requirements", []):
            for part in requirement.split("-"):
                if not part.isdigit() and part not in readable:
                    yield f"{part} of the requirement {requirement} is no category, filter or id"
            if not any(meets(garment, requirement) for garment in self._lists["clothes"]):
                yield f"no garment meets the requirement {requirement}"

    def _tutorial(self, profile):
        if "pageState" not in profile.get("startCondition", {}).get("requirements", {}):
            yield "it could start on any page"
        values = {str(id) for listed in self._profiles.values() for id in listed}
        values.update(self._parameters["shopCategoryMapping"])
        for step in profile.get("steps", []):
            for listed in step.values():
                for record in listed if isinstance(listed, list) else []:
                    if isinstance(record, dict) and "element" in record:
                        if fault := screens.find_fault(record.get("menu"), record["element"], values):
                            yield f"step {step.get('name')}: {fault}"

    def _subtheme(self, profile):
        is_mini_vote = bool(profile.get("votingChallengeId"))
        if len(profile.get("challenges", [])) + is_mini_vote != 1:
            yield "it needs either one challenge or a mini vote"
        if is_mini_vote and any(
            profile["id"] in theme.get("subthemes", [])[:-1] for theme in self._lists["duelthemes"]
        ):
            yield "a mini vote must come last in its theme"


if __name__ == "__main__":
    sys.exit("\n".join(Check(read_texts()).problems) or None)
