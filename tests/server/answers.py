"""Canned answers of the test server, by request type.

An answer takes the server's `Account` and the request's data map, and returns (response type, data). The status is
OK unless the data says otherwise. A request without an entry here is answered with EventProcessed (200).

The client drops a frame whose data holds a boolean or an integer beyond 32 bits, and tells 1 from 1.0.
"""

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


@answers(1007)
def get_save_game(account, data):
    return 500, {"savegame": zlib.compress(account.save.encode())}


@answers(1008)
def get_server_time(account, data):
    return 500, {"serverTime": time.time() + account.clock_offset}
