#!/usr/bin/python3
"""A game server for tests. It listens on loopback, records what it receives and can be told to misbehave.

    server.py                     prints its URL, then obeys one command a line until its input ends
    server.py -- COMMAND...       runs COMMAND with {url} replaced, and exits with its status

Commands (also given with --do before anything connects); each is answered with one line:

    fault STEP KIND [TIMES [SKIP]]   misbehave at a request type, at "connect", or at "answer-TYPE" just before
                                     sending a response of that type: TIMES times (default once), after letting
                                     SKIP pass
    now KIND                         misbehave on the open sockets at once (kinds marked * only)
    down SECONDS                     cut the open sockets and refuse connections for that long, as a server that
                                     restarts does; then listen again on the same port
    up                               listen again at once
    save FILE                        the save game to hand out
    content NAME FILE                newer content, sent to a client that reports another hash for NAME
    clock SECONDS                    how far the server's clock is ahead
    count TYPE                       how many requests of the type have arrived, repeats included
    distinct TYPE                    the same without the repeats (the same identifier from the same device)
    acted TYPE                       how many it has acted on, which it does once for each device and identifier
    ids TYPE                         their distinct identifiers
    last TYPE                        the latest, with its frame's header, as JSON

Kinds of fault:

    cut*           drop the socket without reading the request      cut-after     ... after acting on it
    mute*          fall silent for the rest of the socket           ignore        leave the request unanswered
    garbage*       send undecodable frames first                    reject        answer Rejected
    huge*          send a frame of over 16 MiB
    other-device*  report another device                            failed*       report a failed connection
    must-update    refuse the version (steps 100 and 101)
    new-login, no-login, bad-login, no-save, bomb                   spoil the first communication (step 101)
"""

import argparse
import asyncio
import contextlib
import dataclasses
import hashlib
import json
import logging
import pathlib
import shlex
import ssl
import subprocess
import sys
import time
import uuid
import zlib

import msgpack
import websockets

from answers import ANSWERS

CONTROL, WEBSERVER, WORKER = 1, 3, 4
OK, DISALLOWED, DUPLICATE, FAILED, NEW_LOGIN = 0, 2, 5, 100, 112
CONNECT, SESSION_INIT, FIRST_COMMUNICATION, QUEUES, PING = "connect", 100, 101, 300, 310

SOCKET_FAULTS = {"cut", "mute", "garbage", "huge", "other-device", "failed"}
REQUEST_FAULTS = {
    "cut-after", "ignore", "reject", "must-update", "new-login", "no-login", "bad-login", "no-save", "bomb"
}
DEFAULT_SAVE = pathlib.Path(__file__).parents[2] / "assets/resources/defaultSave.json"


@dataclasses.dataclass
class Account:
    """What the server knows of its one player."""

    username: str = "Stylist1234"
    save: str = '{"gameState": {}}'
    clock_offset: float = 0.0
    content: dict = dataclasses.field(default_factory=dict)


@dataclasses.dataclass
class Fault:
    step: str
    kind: str
    times: int = 1
    skip: int = 0


def pack(message_type, response_type, request_id, data):
    header = {"responseType": response_type, "messageType": message_type}
    if request_id:
        header["requestId"] = request_id
    return msgpack.packb({"header": header, "data": data})


def garbage_frames():
    yield from (b"", b"\xc1", b"\x0a\x1b\x2c", "not binary", b"\xdd\xff\xff\xff\xff", b"\x91" * 100_000)
    yield pack(WORKER, 200, None, {"flag": True})
    yield pack(2, 200, None, {})


def zlib_bomb():
    packer = zlib.compressobj(1)
    return b"".join(packer.compress(bytes(1 << 20)) for _ in range(128)) + packer.flush()


class Link:
    """One socket. Worker answers wait in the server's queue until the socket has attached to it."""

    def __init__(self, server, socket):
        self.server = server
        self.socket = socket
        self.muted = False

    async def serve(self):
        await self.misbehave(self.server.take_fault(CONNECT))
        async for raw in self.socket:
            frame = msgpack.unpackb(raw, strict_map_key=False)
            header = frame["header"]
            is_control = header["messageType"] == CONTROL
            for request in [{"requestType": header["requestType"]}] if is_control else frame["requests"]:
                fault = self.server.take_fault(request["requestType"])
                await self.misbehave(fault)
                if fault == "cut":
                    return
                self.server.received.append({**request, "header": header})
                if self.muted or fault == "ignore":
                    continue
                await self.handle(request, header, fault)
                if fault == "cut-after":
                    self.server.queue.clear()
                    return await self.misbehave("cut")
                while self.server.attached is self and self.server.queue:
                    answer = msgpack.unpackb(self.server.queue[0])["header"]["responseType"]
                    withheld = self.server.take_fault(f"answer-{answer}")
                    # The answer stays queued for the next socket that attaches.
                    await self.misbehave(withheld)
                    if withheld == "cut":
                        return
                    if self.muted:
                        break
                    await self.send(self.server.queue.pop(0))

    async def send(self, frame):
        # A client that is leaving does not wait for answers, but what it has sent must still be read.
        with contextlib.suppress(websockets.ConnectionClosed):
            await self.socket.send(frame)

    async def misbehave(self, fault):
        if fault == "cut":
            self.socket.transport.abort()
        elif fault == "mute":
            self.muted = True
        elif fault == "garbage":
            for frame in garbage_frames():
                await self.send(frame)
        elif fault == "huge":
            await self.send(pack(WORKER, 200, None, {"status": OK, "blob": bytes(16 << 20)}))
        elif fault == "other-device":
            await self.send(pack(WEBSERVER, 601, None, {"requests": []}))
        elif fault == "failed":
            await self.send(pack(WORKER, 701, None, {"status": FAILED}))

    async def handle(self, request, header, fault):
        server, kind, request_id = self.server, request["requestType"], request.get("requestId")
        # Identifiers are unique only on one device: two that start in the same second make the same ones.
        done = (header.get("udid"), request_id)

        def answer(response_type, data):
            server.queue.append(pack(WORKER, response_type, request_id, {"status": OK, **data}))

        if kind == QUEUES:
            server.attached = self
        elif kind == PING:
            answer(300, {})
        elif kind == SESSION_INIT:
            now = time.time() + server.account.clock_offset
            await self.send(pack(WEBSERVER, 100, None, {"requests": [request_id], "serverTime": now}))
            server.attached = None
            server.queue.clear()
            status = DISALLOWED if fault == "must-update" else OK
            answer(101, {"status": status, "connection": "session-" + uuid.uuid4().hex, "latestVersion": "9.9.9"})
        elif kind == FIRST_COMMUNICATION:
            self.first_communication(answer, request["data"], fault)
        elif fault == "reject":
            answer(999, {"status": FAILED})
        elif done in server.processed:
            answer(200, {"status": DUPLICATE})
        else:
            server.processed[done] = kind
            answer(*ANSWERS.get(kind, lambda *_: (200, {}))(server.account, request["data"]))

    def first_communication(self, answer, data, fault):
        account = self.server.account
        if fault != "no-login":
            status = {"must-update": DISALLOWED, "new-login": NEW_LOGIN, "bad-login": FAILED}.get(fault, OK)
            location = {"country": "France", "country-code": "FR", "latitude": 48.85, "longitude": 2.35}
            answer(201, {"status": status, "username": account.username, "location": location})
        if fault == "new-login":
            # The client now replaces its socket, and collects the rest through the new one.
            self.server.attached = None
            asyncio.create_task(self.send(self.server.queue.pop()))
        if fault != "no-save":
            answer(250, {"savegame": zlib_bomb() if fault == "bomb" else zlib.compress(account.save.encode())})

        hashes = {name: hashlib.md5(text).hexdigest() for name, text in account.content.items()}
        newer = {name: digest for name, digest in hashes.items() if data["hashes"].get(name) != digest}
        if newer:
            answer(251, {"profiles": {name: zlib.compress(account.content[name]) for name in newer}, "hashes": newer})
        answer(252, {"name": "welcome", "group": "A"})
        answer(102, {})


class Server:
    def __init__(self, settings):
        self.settings = settings
        self.port = settings.pop("port")
        self.listener = None
        self.coming_back = None
        self.account = Account(save=DEFAULT_SAVE.read_text()) if DEFAULT_SAVE.exists() else Account()
        self.links = set()
        self.attached = None
        self.queue = []
        self.faults = []
        self.received = []
        self.processed = {}

    async def accept(self, socket):
        link = Link(self, socket)
        self.links.add(link)
        try:
            await link.serve()
        except websockets.ConnectionClosed:
            pass
        finally:
            self.links.discard(link)

    async def listen(self):
        self.listener = await websockets.serve(self.accept, "127.0.0.1", self.port, **self.settings)
        self.port = self.listener.sockets[0].getsockname()[1]

    async def go_down(self, seconds):
        # Only the listening socket closes here: the open ones are cut, as a crash would leave them.
        self.listener.server.close()
        for link in list(self.links):
            await link.misbehave("cut")
        await asyncio.sleep(seconds)
        await self.listen()

    async def come_back(self):
        if self.coming_back and not self.coming_back.done():
            self.coming_back.cancel()
            await self.listen()

    async def close(self):
        self.listener.close()
        await self.listener.wait_closed()

    def take_fault(self, step):
        for fault in self.faults:
            if fault.step == str(step) and fault.times > 0:
                fault.skip -= 1
                if fault.skip < 0:
                    fault.times -= 1
                    return fault.kind
        return None

    def requests(self, kind):
        return [request for request in self.received if request["requestType"] == int(kind)]

    async def obey(self, line):
        match shlex.split(line):
            case ["fault", step, kind, *counts] if kind in SOCKET_FAULTS | REQUEST_FAULTS:
                self.faults.append(Fault(step, kind, *map(int, counts)))
            case ["now", kind] if kind in SOCKET_FAULTS:
                for link in list(self.links):
                    await link.misbehave(kind)
            case ["down", seconds]:
                await self.come_back()
                self.coming_back = asyncio.create_task(self.go_down(float(seconds)))
                await asyncio.sleep(0)
            case ["up"]:
                await self.come_back()
            case ["save", path]:
                self.account.save = pathlib.Path(path).read_text()
            case ["content", name, path]:
                self.account.content[name] = pathlib.Path(path).read_bytes()
            case ["clock", seconds]:
                self.account.clock_offset = float(seconds)
            case ["count", kind]:
                return len(self.requests(kind))
            case ["acted", kind]:
                return list(self.processed.values()).count(int(kind))
            case ["ids", kind]:
                return " ".join(dict.fromkeys(request["requestId"] for request in self.requests(kind)))
            case ["distinct", kind]:
                return len({(request["header"].get("udid"), request["requestId"]) for request in self.requests(kind)})
            case ["last", kind]:
                return json.dumps((self.requests(kind) or [None])[-1], default=bytes.hex)
            case _:
                sys.exit(f"server.py: unknown command: {line.strip()}")
        return "ok"


def self_signed_context(certificate):
    """Writes a fresh certificate for "localhost", together with its key, to the given file."""
    command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=localhost"
    made = subprocess.run([*command.split(), "-keyout", "-"], check=True, capture_output=True)
    pathlib.Path(certificate).write_bytes(made.stdout)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate)
    return context


async def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="default: any free port")
    parser.add_argument("--tls", metavar="FILE", help="serve wss with a self-signed certificate, written to FILE")
    parser.add_argument("--do", metavar="COMMAND", action="append", default=[])
    parser.add_argument("--record", metavar="FILE", help="at the end, write the requests received as JSON lines")
    parser.add_argument("program", nargs="*")
    options = parser.parse_args()

    logging.getLogger("asyncio").setLevel(logging.ERROR)  # Writing to a socket that was cut is routine here.
    tls = self_signed_context(options.tls) if options.tls else None
    server = Server(dict(port=options.port, ssl=tls, ping_interval=None, close_timeout=0.2, compression=None))
    await server.listen()
    for line in options.do:
        await server.obey(line)

    status = 0
    url = f"{'wss://localhost' if tls else 'ws://127.0.0.1'}:{server.port}/v4"
    try:
        if options.program:
            program = await asyncio.create_subprocess_exec(*(word.replace("{url}", url) for word in options.program))
            status = await program.wait()
        else:
            print(url, flush=True)
            while line := await asyncio.to_thread(sys.stdin.readline):
                print(await server.obey(line), flush=True)
    finally:
        await server.close()

    if options.record:
        lines = (json.dumps(request, default=bytes.hex) + "\n" for request in server.received)
        pathlib.Path(options.record).write_text("".join(lines))
    return status


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
