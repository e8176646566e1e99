#!/usr/bin/python3
"""Opens the game's window under Xvfb and prints how much of a core the whole process takes while the window is still:
the notice of a new player's first start, left alone. The builds take turns, three rounds, each a fresh process.

    tools/benchmarks/window.py [--size 1080x1920] [--settle 20] [--seconds 60] BUILD_FOLDER...
"""

import argparse
import os
import select
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROUNDS = 3
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    # User and system time of every thread, those that have ended included.
    fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(build, size, settle, seconds):
    width, height = size.split("x")
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24"],
                                  stdout=subprocess.PIPE)
        try:
            if not select.select([server.stdout], [], [], 60)[0]:
                raise RuntimeError("Xvfb did not start")
            env = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
            env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
            game = subprocess.Popen([build / "stylaria", "--data-dir", Path(folder) / "data", "--size", size], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                time.sleep(settle)
                start, cpu = time.monotonic(), cpu_seconds(game.pid)
                time.sleep(seconds)
                return 100 * (cpu_seconds(game.pid) - cpu) / (time.monotonic() - start)
            finally:
                game.terminate()
                game.wait(60)
        finally:
            server.terminate()
            server.wait(60)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", default="1080x1920")
    parser.add_argument("--settle", type=float, default=20, help="seconds from the start until the window is still")
    parser.add_argument("--seconds", type=float, default=60, help="how long to measure each time")
    parser.add_argument("builds", nargs="+", type=Path)
    options = parser.parse_args()
    shares = {build: [] for build in options.builds}
    for _ in range(ROUNDS):
        for build in options.builds:
            shares[build].append(measure(build.resolve(), options.size, options.settle, options.seconds))
    print(f"load average at the end: {os.getloadavg()[0]:.1f}")
    for build, runs in shares.items():
        print(f"{build} at {options.size}, still: {statistics.median(runs):.2f}% of a core at the median, "
              f"{min(runs):.2f} to {max(runs):.2f}%")
