#!/usr/bin/python3
"""Launches the game as a new player would, at both window sizes, and prints the CPU time of the whole process, over
all its threads, from its start until the loading screen has gone; five times each, and the median.

    tools/benchmarks/start.py build/release/stylaria-drive
"""

import json
import statistics
import subprocess
import sys
from pathlib import Path

SCRIPT = "tap #AcceptTerms\ngone #LoadingScreen\nstats\n"
RUNS = 5


def measure(driver, size):
    output = subprocess.run([driver, "--fresh", "--draw", "--size", size, "-"], input=SCRIPT, text=True,
                            stdout=subprocess.PIPE, check=True).stdout
    stats = json.loads(next(line for line in output.splitlines() if line.startswith("{")))
    return stats["processCpuMs"], stats["frames"], stats["drawn"]


if __name__ == "__main__":
    for size in ("540x960", "1080x1920"):
        runs = [measure(Path(sys.argv[1]).resolve(), size) for _ in range(RUNS)]
        cpu = sorted(run[0] for run in runs)
        print(f"start at {size}: {statistics.median(cpu):.0f} ms of CPU at the median, {cpu[0]:.0f} to "
              f"{cpu[-1]:.0f} ms; {runs[0][1]} frames, {runs[0][2]} of them drawn")
