"""Canned answers of the test server, by request type.

An answer takes the server's `Account` and the request's data map, and returns (response type, data). The status is
OK unless the data says otherwise. A request without an entry here is answered with EventProcessed (200).

The client drops a frame whose data holds a boolean or an integer beyond 32 bits, and tells 1 from 1.0.
"""

import json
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
