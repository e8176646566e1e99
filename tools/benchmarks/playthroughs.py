#!/usr/bin/python3
"""Plays scripts with every frame drawn that changed, at both window sizes, and prints the frame times after loading:
the percentiles of the frames that drew, and the longest of all.

    tools/benchmarks/playthroughs.py build/release/stylaria-drive tests/playthroughs/{career,closet,runway,long-game}.play
"""

import json
import subprocess
import sys
from pathlib import Path

LOADING = "steps/first-start.play"
# A script that takes the notice itself: the loading screen goes once it is accepted.
NOTICE = "tap #AcceptTerms\n"


def measure(driver, script, size):
    # The first `stats` puts the loading aside.
    text = script.read_text()
    if LOADING in text:
        text = text.replace(LOADING, LOADING + "\nstats", 1)
    else:
        text = text.replace(NOTICE, NOTICE + "gone #LoadingScreen\nstats\n", 1)
    text += "\nstats\n"
    output = subprocess.run([driver, "--fresh", "--draw", "--size", size, "-"], input=text, cwd=script.parent,
                            text=True, stdout=subprocess.PIPE, check=True).stdout
    stats = [json.loads(line) for line in output.splitlines() if line.startswith("{")][-1]
    print(f"{script.stem} at {size}: {stats['frames']} frames, {stats['drawn']} drawn; of those drawn "
          f"{stats['drawnMsP50']:.1f} ms at the median, {stats['drawnMsP99']:.1f} ms at the 99th percentile and "
          f"main thread's CPU {stats['drawnCpuMsP99']:.1f} ms; of all, {stats['frameMsMax']:.1f} ms at most, "
          f"CPU {stats['cpuMsMax']:.1f} ms; {stats['rssMb']:.0f} MB" +
          (f"; {stats['painted']} frames painted, {100 * stats['paintedShareP50']:.0f}% of the screen at the median, "
           f"{100 * stats['paintedShareP99']:.0f}% at the 99th percentile" if "paintedShareP50" in stats else ""))


if __name__ == "__main__":
    for script in sys.argv[2:]:
        for size in ("540x960", "1080x1920"):
            measure(Path(sys.argv[1]).resolve(), Path(script), size)
