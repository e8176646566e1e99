#!/usr/bin/python3
"""Casts 500 votes in a row at 540x960. It fails if the page stalls, and shows whether memory grows.

    tools/benchmarks/votes.py build/release/stylaria-drive
"""

import json
import subprocess
import sys
from pathlib import Path

STEPS = Path(__file__).resolve().parents[2] / "tests/playthroughs/steps"
FIFTY_VOTES = 10 * f"include {STEPS}/five-votes.play\n" + "stats\n"
SCRIPT = f"include {STEPS}/first-start.play\ntap #RunwayTab\ntap #Vote\n" + 10 * FIFTY_VOTES

if __name__ == "__main__":
    output = subprocess.run([sys.argv[1], "--fresh", "--draw", "--size", "540x960", "-"], input=SCRIPT, text=True,
                            stdout=subprocess.PIPE, check=True).stdout
    for number, stats in enumerate((json.loads(line) for line in output.splitlines() if line.startswith("{")), 1):
        print(f"{50 * number} votes: {stats['rssMb']:.1f} MB, {stats['nodes']} nodes; a frame takes "
              f"{stats['frameMsP50']:.1f} ms at the median, {stats['frameMsP99']:.1f} ms at the 99th percentile")
