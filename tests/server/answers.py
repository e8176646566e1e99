"""Canned answers of the test server, by request type.

An answer takes the server's `Account` and the request's data map, and returns (response type, data). The status is
OK unless the data says otherwise. A request without an entry here is answered with EventProcessed (200).

The client drops a frame whose data holds a boolean or an integer beyond 32 bits, and tells 1 from 1.0.
"""

import json
import pathlib
import time
import zlib

ANSWERS = {}


def answers(request_type):
    def register(function):
        ANSWERS[request_type] = function
        return function

    return register


def echo(request_type, request_key, answer_key):
    """The server confirms a changed device value by sending it back."""
    ANSWERS[request_type] = lambda account, data: (request_type, {answer_key: data[request_key]})


echo(105, "newUdid", "udid")
echo(106, "newAdvertisingId", "advertisingId")
echo(107, "newCountryCode", "countryCode")
echo(108, "newTimeZoneOffset", "timeZoneOffset")
echo(109, "newLanguageCode", "languageCode")


@answers(110)
def session_end(account, data):
    return 111, {}


def keep_active_duel(account, duel):
    save = json.loads(account.save)
    state = save["gameState"].setdefault("duelState", {})
    state.pop("activeDuel", None)
    if duel:
        state["activeDuel"] = duel
    account.save = json.dumps(save)


@answers(203)
def duel_started(account, data):
    duel = {key: data[key] for key in ("challengeId", "subthemeId", "themeId", "opponentName", "unwornItemsCount")}
    keep_active_duel(account, duel | {"userLook": json.loads(data["look"]), "opponentLook": json.loads(data["opponentLook"])})
    return 200, {}


@answers(204)
def duel_ended(account, data):
    keep_active_duel(account, None)
    return 200, {}


@answers(205)
def duel_opponents(account, data):
    def look(*clothes):
        return json.dumps({"clothes": clothes})

    # The first name has mark-up in it, which the game must show as it stands.
    return 205, {
        "outfit": [
            {"username": "Stylist77", "playerName": "<b>Noor</b>", "userLook": look(10005, 10102, 10204, 11001, 15001)},
            {"username": "Stylist78", "userLook": look(10001, 10103, 10206, 12005, 13001, 15014)},
        ]
    }


@answers(1007)
def get_save_game(account, data):
    return 500, {"savegame": zlib.compress(account.save.encode())}


@answers(1008)
def get_server_time(account, data):
    return 500, {"serverTime": time.time() + account.clock_offset}


# Voting. The other players borrow the bots' looks. One of them has a name that tries its luck as markup.

BOTS = json.loads((pathlib.Path(__file__).parents[2] / "assets/resources/Profiles/duelbots.json").read_text())["duelbots"]
RIVALS = ["Amara", "<b>Zoe</b>", "Noor", "Ingrid", "Paloma", "Mei", "Odette", "Farah", "Lotte", "Bianca", "Suki", "Wren"]
# The full data of this one is never found.
DELETED_RIVAL = "Paloma"
OWN_RANK = 7


def rival(index):
    return {"username": f"rival{index}", "playerName": RIVALS[index], "uuid": f"outfit-{index}"}


def look_of(index):
    return BOTS[-1 - index]["look"]


@answers(216)
def voting_challenges(account, data):
    return 216, {"rankedThemes": json.dumps(sorted(data["challenges"]))}


@answers(208)
def voting_pairs(account, data):
    counts = {"profileId": str(data["profileId"]), "for": "3", "against": "1", "bonus": "0.5", "status": 1}
    outfits = [{**rival(index), **counts, "look": look_of(index)} for index in range(min(2 * data["pairsCount"], 10))]
    return 208, {"profileId": data["profileId"], "outfits": json.dumps({"list": outfits})}


@answers(210)
def voting_submit(account, data):
    return 210, {"themeId": data["profileId"], "outfitUuid": "own-outfit"}


@answers(215)
def voting_score(account, data):
    votes = {"score": 0.8, "votesFor": 8, "votesAgainst": 2, "presetResult": 0}
    return 211, {"finished": 1, "profileId": data["profileId"], "look": json.dumps(look_of(OWN_RANK - 1)), **votes}


def leaderboard(account, own_outfits):
    """Only the first three and the player herself come with their status and level."""
    entries = []
    for index in range(len(RIVALS)):
        entry = {**rival(index), "rank": index + 1, "score": 6.5 - index / 8, "version": "1.0.0"}
        is_own = own_outfits and entry["rank"] == OWN_RANK
        if is_own:
            entry.update(username=account.username, playerName=account.username, uuid=own_outfits[0])
        if is_own or entry["rank"] <= 3:
            entry.update(status=2, level=30 - index)
        entries.append({**entry, "look": json.dumps(look_of(index))})
    return entries


@answers(290)
def voting_leaderboards(account, data):
    boards = {
        challenge: {str(start): leaderboard(account, data["user_events"].get(int(challenge)))}
        for events in data["leaderboard"].values()
        for challenge, start in events.items()
    }
    return 200, {"leaderboard": boards}


@answers(293)
def voting_full_data(account, data):
    index = int(data["username"].removeprefix("rival"))
    if RIVALS[index] == DELETED_RIVAL:
        return 200, {"status": 11}
    return 200, {**data, "level": 12, "userStatus": 1, "look": json.dumps(look_of(index)), "version": "2.10.0"}


@answers(321)
def top_outfits(account, data):
    """Two for each challenge. The fourth is the player's own, and the fifth comes from a newer game."""
    outfits = []
    for index, challenge in enumerate(sorted(data["events"] * 2)[: len(RIVALS)]):
        standing = {"status": str(index % 3), "level": str(30 - 3 * index), "score": 6.5 - index / 8}
        outfit = {**rival(index), **standing, "eventId": challenge, "look": json.dumps(look_of(index))}
        if index == 3:
            outfit.update(username=account.username, playerName=account.username)
        if index == 4:
            outfit.update(version="2.10.0")
        outfits.append(outfit)
    return 200, {"communityData": outfits}


@answers(269)
def user_profile(account, data):
    index = int(data["username"].removeprefix("rival"))
    best = [
        {"challengeId": 275044 + n, "collectTimestamp": n, "look": look_of(index + n), "score": 5 + n / 4, "rank": n}
        for n in (1, 2)
    ]
    return 200, {"playerName": RIVALS[index], "followers": 40000, "bestOutfits": [json.dumps(entry) for entry in best]}
