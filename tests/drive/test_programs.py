#!/usr/bin/python3
"""Tests the two programs from outside. The first argument is the folder they were built in."""

import json
import os
import pathlib
import random
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image

BUILD = pathlib.Path(sys.argv.pop(1))
ASSETS = pathlib.Path(__file__).parent / "assets"
FIRST_START = pathlib.Path(__file__).parent.parent / "playthroughs/steps/first-start.play"
HEADLESS = {
    name: value
    for name, value in os.environ.items()
    if "DISPLAY" not in name and "SDL" not in name and name != "XDG_RUNTIME_DIR"
}
# The desktop's libraries keep memory until the process ends.
HEADLESS["ASAN_OPTIONS"] = "detect_leaks=0"


def drive(script, *options):
    command = [BUILD / "stylaria-drive", "--fresh", "--assets", ASSETS, *options, "-"]
    return subprocess.run(command, input=script, capture_output=True, text=True, check=False)


def wayland_message(sender, opcode, payload):
    return struct.pack("=II", sender, (8 + len(payload)) << 16 | opcode) + payload


def wayland_string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def serve_seatless_compositor(path):
    """Answers as a Wayland compositor with no seat (no keyboard, mouse or touch screen), as a headless one may be:
    it lists its globals and answers every sync, and takes no notice of anything else."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(str(path))
    listener.listen()
    globals_ = [("wl_compositor", 4), ("wl_shm", 1), ("xdg_wm_base", 3)]

    def answer(client):
        with client:
            pending = b""
            while data := client.recv(65536):
                pending += data
                while len(pending) >= 8:
                    sender, word = struct.unpack("=II", pending[:8])
                    opcode, size = word & 0xFFFF, word >> 16
                    if len(pending) < size:
                        break
                    message, pending = pending[:size], pending[size:]
                    if sender != 1:
                        continue
                    (new_id,) = struct.unpack_from("=I", message, 8)
                    if opcode == 1:  # wl_display.get_registry
                        for name, (interface, version) in enumerate(globals_, 1):
                            client.sendall(wayland_message(new_id, 0, struct.pack("=I", name) + wayland_string(
                                interface) + struct.pack("=I", version)))
                    elif opcode == 0:  # wl_display.sync: the callback's done, then its id is free
                        client.sendall(wayland_message(new_id, 0, struct.pack("=I", 0)))
                        client.sendall(wayland_message(1, 1, struct.pack("=I", new_id)))

    def serve():
        while True:
            try:
                client, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=answer, args=(client,), daemon=True).start()

    threading.Thread(target=serve, daemon=True).start()
    return listener


class Driver(unittest.TestCase):
    def test_every_command(self):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "lamp.play").write_text('tap "switch the lamp"  # Letter case does not matter.\n')
            result = drive(f"""
                options --size 270x480
                put {folder}/lamp.play kept.txt
                gone #Lamp 0
                include {folder}/lamp.play
                until #Switch/Lamp 0
                tap 540 100
                gone #Lamp 0
                gone #Unfilled 0
                tap #Name
                type "Adaa"
                key backspace
                until "Ada" 0
                reveal #Far
                tap #Far
                until "Fo*" 0
                drag 540 1000 540 1900
                gone "Found" 1
                wheel 540 1500 30
                until "Found" 0
                tree
                shot {folder}/shot.png
                monkey 30
                restart
                gone "Ada" 0
                stats
                pause
                wait 5
                skip 3600
                resume
                wait 2
                stats
                """, "--draw", "--data-dir", f"{folder}/data")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertRegex(result.stdout, r"tap +0 +400 1080x100 +#\S*Locked +\(not interactable\)")
            self.assertNotIn("Buried", result.stdout)
            self.assertEqual(json.loads(result.stdout.splitlines()[-1])["frames"], 61)
            # Plain controls have all their art at once.
            self.assertEqual(json.loads(result.stdout.splitlines()[-1])["sharpFrom"], 1)
            self.assertEqual(struct.unpack(">II", pathlib.Path(folder, "shot.png").read_bytes()[16:24]), (270, 480))
            self.assertTrue(pathlib.Path(folder, "data/kept.txt").exists())

    def test_failures_say_where_and_why(self):
        for line, reason in [
            ("tap #Locked 1", "is not interactable"),
            ("tap #Buried 1", "Lid covers it"),
            ("tap #Far 1", "scrolled away"),
            ("until #Lamp 1", "Lamp is inactive"),
            ('until "the lamp" 1', 'there is "Switch the lamp"'),
            ("gone #Switch 1", "still shows"),
            ("until #Unfilled 1", "filled to nothing"),
            ('type "x"', "no text field"),
            ("tap Switch", "expected a target"),
            ("wait soon", "a number"),
            ("dance", "no such command"),
            ("include nowhere.play", "cannot read"),
        ]:
            with self.subTest(line):
                result = drive(f"\n{line}\n")
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.splitlines()[-2], f"stdin:2: {line}")
                self.assertIn(reason, result.stderr.splitlines()[-1])


class Saves(unittest.TestCase):
    """These play the real game."""

    def test_a_kill_at_any_moment_leaves_a_save_that_loads(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = [BUILD / "stylaria-drive", "--data-dir", folder / "data"]
        subprocess.run([*command, FIRST_START], capture_output=True, check=True)
        # Every pause saves.
        script = folder / "save-for-ever.play"
        script.write_text("gone #LoadingScreen\nstats\n" + "skip 1\npause\nresume\n" * 100_000)

        chance = random.Random(1)
        saves = set()
        for kill in range(100):
            with subprocess.Popen([*command, script], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as game:
                # One in five is killed while it loads.
                if kill % 5:
                    self.assertTrue(game.stdout.readline(), "The game did not load")
                    # Once it has saved anew, however loaded the machine: then each kill meets a game that saves.
                    last = (folder / "data/SaveGame.sav").read_text()
                    deadline = time.monotonic() + 60
                    while (folder / "data/SaveGame.sav").read_text() == last:
                        self.assertLess(time.monotonic(), deadline, "The game did not save")
                        time.sleep(0.005)
                time.sleep(chance.uniform(0, 0.1))
                game.kill()
            self.assertEqual(game.returncode, -signal.SIGKILL)
            save = (folder / "data/SaveGame.sav").read_text()
            self.assertIn("playerState", json.loads(save)["gameState"])
            saves.add(save)
        self.assertGreater(len(saves), 10, "The game was hardly saving")
        self.assertEqual(list(folder.glob("data/*damaged*")), [])

    def test_a_second_copy_on_one_data_folder_leaves_it_alone(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        command = [BUILD / "stylaria-drive", "--data-dir", folder]
        subprocess.run([*command, FIRST_START], capture_output=True, check=True)
        with subprocess.Popen([*command, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as first:
            first.stdin.write("gone #LoadingScreen\nstats\n")
            first.stdin.flush()
            self.assertTrue(first.stdout.readline(), "The first copy did not load")
            before = {path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}

            second = subprocess.run([*command, FIRST_START], capture_output=True, text=True, check=False)
            self.assertEqual(second.returncode, 1)
            # The driver names the script's line first, as for any failure.
            self.assertIn(f"The data folder {folder} is in use", second.stderr.splitlines()[-1])
            self.assertEqual({path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}, before)
            first.stdin.close()
            self.assertEqual(first.wait(60), 0)
        # Once the first has gone, the folder is free again.
        subprocess.run([*command, "-"], input="gone #LoadingScreen\n", capture_output=True, text=True, check=True)

    def test_a_data_folder_that_cannot_be_written_gets_a_clear_message(self):
        # Not even root may write to these.
        for folder, reason in [("/dev/null/saves", "Cannot create"), ("/proc/self", "Cannot write to")]:
            with self.subTest(folder):
                result = drive("", "--data-dir", folder)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{reason} the data folder {folder}", result.stderr)


def serve_dropping_display(test):
    """Takes each connection to an X display and drops it at once, as a server does while it resets, until the test
    ends; gives the display's name."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    for number in range(900, 1000):
        try:
            if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
                listener.bind(f"\0/tmp/.X11-unix/X{number}")
                break
        except OSError:
            pass
    else:
        raise RuntimeError("Every display number from 900 is taken")
    listener.listen()
    # Closing alone would leave the name taken while accept waits.
    test.addCleanup(listener.close)
    test.addCleanup(listener.shutdown, socket.SHUT_RDWR)

    def serve():
        while True:
            try:
                client, _ = listener.accept()
            except OSError:
                return
            client.close()

    threading.Thread(target=serve, daemon=True).start()
    return f":{number}"


class Window(unittest.TestCase):
    def test_a_bad_start_is_one_line(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        seatless = str(folder / "wayland-seatless")
        self.addCleanup(serve_seatless_compositor(seatless).close)
        dropping = serve_dropping_display(self)
        for options, display, reason in [
            ([], {}, "no display"),
            ([], {"DISPLAY": ":9999"}, "Cannot open the display"),
            ([], {"WAYLAND_DISPLAY": "wayland-9"}, "no display"),
            ([], {"WAYLAND_DISPLAY": "wayland-9", "XDG_RUNTIME_DIR": tempfile.gettempdir()}, "Cannot open the display"),
            ([], {"WAYLAND_DISPLAY": seatless}, "offers no seat"),
            # Without a seat Wayland is not tried at all, even after X has failed.
            ([], {"WAYLAND_DISPLAY": seatless, "DISPLAY": ":9999"}, "Cannot open the display"),
            # One that drops the connection as it is made: writing to it must not end the game before it says why.
            ([], {"DISPLAY": dropping}, "Cannot open the display"),
            (["--size", "big"], {}, "WxH"),
            (["--server", "http://x"], {}, "ws://"),
            (["--nonsense"], {}, "--nonsense"),
        ]:
            with self.subTest(reason):
                result = subprocess.run(
                    [BUILD / "stylaria", *options], env=HEADLESS | display, capture_output=True, text=True, check=False)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(reason, result.stderr)

    def test_a_real_click_in_a_letterboxed_window(self):
        folder, env = self.start_display()
        game = self.start([BUILD / "stylaria", "--assets", ASSETS, "--data-dir", folder / "data", "--size", "800x480"], env=env)
        # The picture is 270 wide, from x = 265.
        self.await_pixel(folder, 270, 5, "ffffff")
        self.await_pixel(folder, 260, 5, "000000")
        subprocess.run(["xdotool", "mousemove", "525", "90", "click", "1"], env=env, check=True)
        self.await_pixel(folder, 270, 5, "ff0000")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)

    def test_a_hang_up_saves_and_quits_as_a_close_does(self):
        folder, env = self.start_display()
        data = folder / "data"
        data.mkdir()
        # With the notice accepted the game loads to its first page, and saves by itself within 30 seconds.
        (data / "preferences").write_text("i\tLegalConsent\t1\n")
        game = self.start([BUILD / "stylaria", "--data-dir", data, "--size", "800x480"], env=env)
        for _ in range(1200):
            if (data / "SaveGame.sav").exists() or game.poll() is not None:
                break
            time.sleep(0.1)
        self.assertTrue((data / "SaveGame.sav").exists(), "The game did not load")
        game.send_signal(signal.SIGHUP)
        self.assertEqual(game.wait(60), 0)
        self.assertIn("playerState", json.loads((data / "SaveGame.sav").read_text())["gameState"])

    def start_display(self):
        """A screen of 800x480, drawn into a file in a new folder."""
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        return folder, self.display("800x480", folder)

    def await_pixel(self, folder, x, y, colour):
        for _ in range(600):
            dump = (folder / "Xvfb_screen0").read_bytes()
            start = len(dump) - 800 * 480 * 4 + (y * 800 + x) * 4
            if dump[start : start + 3][::-1].hex() == colour:
                return
            time.sleep(0.1)
        self.fail(f"The pixel at {x} {y} never turned {colour}")

    def test_a_picture_changed_in_part_shows_as_the_driver_draws_it(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shots = drive(f"shot {folder}/off.png\ntap #Switch\nshot {folder}/on.png\n", "--size", "270x480")
        self.assertEqual(shots.returncode, 0, shots.stderr)
        off, on = (Image.open(folder / name).convert("RGB") for name in ("off.png", "on.png"))
        env = self.display("800x480", folder)
        game = self.start([BUILD / "stylaria", "--assets", ASSETS, "--data-dir", folder / "data", "--size", "800x480"], env=env)

        def await_picture(left, expected, width):
            wanted = Image.new("RGB", (width, 480))
            wanted.paste(expected, (left, 0))
            for _ in range(600):
                dump = (folder / "Xvfb_screen0").read_bytes()
                screen = Image.frombytes("RGB", (800, 480), dump[len(dump) - 800 * 480 * 4 :], "raw", "BGRX")
                shown = screen.crop((0, 0, width, 480))
                if shown.tobytes() == wanted.tobytes():
                    return
                time.sleep(0.1)
            wrong = sum(a != b for a, b in zip(shown.getdata(), wanted.getdata()))
            self.fail(f"{wrong} pixels of the window never came out as the driver drew them")

        # The picture is 270 wide, from x = 265, with black bars on either side.
        await_picture(265, off, 800)
        for expected in (on, off, on):
            subprocess.run(["xdotool", "mousemove", "525", "90", "click", "1"], env=env, check=True)
            await_picture(265, expected, 800)
        # Narrower, the window shows the same picture further left, and the bars are drawn anew.
        window = subprocess.run(["xdotool", "search", "--name", "^Stylaria$"], env=env, capture_output=True, text=True,
                                check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowsize", window, "600", "480"], env=env, check=True)
        await_picture(165, on, 600)
        # As wide as the picture, the window is drawn in place, and a part that changes still shows.
        subprocess.run(["xdotool", "windowsize", window, "270", "480"], env=env, check=True)
        await_picture(0, on, 270)
        for expected in (off, on):
            subprocess.run(["xdotool", "mousemove", "260", "90", "click", "1"], env=env, check=True)
            await_picture(0, expected, 270)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)

    def test_the_window_shows_the_game_icon(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        env = self.display("640x480")
        game = self.start([BUILD / "stylaria", "--assets", ASSETS, "--data-dir", folder / "data"], env=env)

        icon = []
        for _ in range(600):
            found = subprocess.run(["xdotool", "search", "--name", "^Stylaria$"], env=env, capture_output=True, text=True)
            if found.stdout:
                read = subprocess.run(["xprop", "-id", found.stdout.split()[0], "-notype", "-f", "_NET_WM_ICON", "32c",
                                       "_NET_WM_ICON"], env=env, capture_output=True, text=True)
                icon = [int(value) for value in read.stdout.partition("=")[2].split(",") if value.strip()]
                if icon:
                    break
            time.sleep(0.1)
        self.assertEqual(icon[:2], [128, 128])
        pixels = icon[2:]
        # Drawn at twice its size, in the same place, and with its colours no darker where it is half clear.
        for (x, y), expected in [((10, 10), 0), ((33, 33), 0xFFFF0000), ((94, 62), 0xFFFF0000), ((33, 95), None)]:
            with self.subTest(x=x, y=y):
                if expected is None:
                    self.assertIn(pixels[y * 128 + x], (0x7F0000FF, 0x800000FF))
                else:
                    self.assertEqual(pixels[y * 128 + x], expected)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)

    def test_a_failed_start_is_said_and_shown_in_a_box_that_fits_and_a_signal_ends(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        # A copy with no assets beside it, and one on a data folder that another copy holds.
        (folder / "alone").mkdir()
        alone = shutil.copy(BUILD / "stylaria", folder / "alone")
        holding = [BUILD / "stylaria-drive", "--data-dir", folder / "data"]
        subprocess.run([*holding, FIRST_START], capture_output=True, check=True)
        holder = self.start([*holding, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        holder.stdin.write("gone #LoadingScreen\nstats\n")
        holder.stdin.flush()
        self.assertTrue(holder.stdout.readline(), "The first copy did not load")

        def boxes(env):
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
            return [[int(n) for n in found] for found in re.findall(r'"Stylaria": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', tree)]

        # The second opens its window before it finds the folder held. Its display ends with its last client, as one
        # started for the game alone may: the box shows only if the game holds the display from its window to its box.
        for command, reason, lasting in [([alone], "Cannot find the game's assets", True),
                                         ([BUILD / "stylaria", "--assets", ASSETS, "--data-dir", folder / "data"], "is in use", False)]:
            with self.subTest(reason):
                server, env = self.x_server("1280x1024", "-noreset" if lasting else "-terminate")
                game = self.start(command, env=env, stderr=subprocess.PIPE, text=True)
                # The line comes first, whether or not anyone closes the box.
                self.assertIn(reason, game.stderr.readline())
                for _ in range(600):
                    if (found := boxes(env)) or game.poll() is not None:
                        break
                    time.sleep(0.1)
                if game.poll() is not None:
                    self.fail("The game ended without a box: " + game.stderr.read())
                [(width, height, x, y)] = found
                # Its text is wrapped, so that it sits on the screen.
                self.assertLess(width, 640)
                self.assertTrue(0 <= x and x + width <= 1280 and 0 <= y and y + height <= 1024, found)
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(10), 1)
                if lasting:
                    for _ in range(100):
                        if not boxes(env):
                            break
                        time.sleep(0.1)
                    self.assertEqual(boxes(env), [], "The box outlived the game")
                else:
                    # That display ends only once the box has gone as well.
                    self.assertEqual(server.wait(10), 0, "The box outlived the game")
        # A signal that comes while the window is still up ends the game as well, before any box.
        env = self.display("1280x1024")
        game = self.start([BUILD / "stylaria", "--assets", ASSETS, "--data-dir", folder / "data"], env=env,
                          stderr=subprocess.DEVNULL)
        while not boxes(env) and game.poll() is None:
            time.sleep(0.01)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(10), 1)
        self.assertEqual(boxes(env), [])
        # Where the box cannot be shown, a second line says why.
        dropping = serve_dropping_display(self)
        result = subprocess.run([alone], env=HEADLESS | {"DISPLAY": dropping}, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot be shown in a box", result.stderr.splitlines()[-1], result.stderr)
        holder.stdin.close()
        self.assertEqual(holder.wait(60), 0)

    def display(self, size, folder=None):
        """Starts an X server, which keeps its screen in the folder if one is given; gives the environment to use it.
        It stays as it is while programs come and go, as a desktop's does: left to itself, it would start again
        whenever its last client left, and drop whoever came meanwhile."""
        return self.x_server(size, "-noreset", *(["-fbdir", folder] if folder else []))[1]

    def x_server(self, size, *options):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", *options], stdout=subprocess.PIPE)
        self.assertTrue(select.select([server.stdout], [], [], 60)[0], "Xvfb did not start")
        return server, HEADLESS | {"DISPLAY": ":" + server.stdout.readline().decode().strip()}

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process


if __name__ == "__main__":
    unittest.main()
