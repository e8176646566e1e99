#!/usr/bin/python3
"""Plays `long-game` with every frame drawn, then 100 more duels and 500 votes, and prints how memory and frames
fare along the way. Between duels the game is an hour in the background, for stamina.

Resident memory moves with the last time the workers handed freed room back, so it is read twice: as each stretch
ends, and settled, after 3 s by the wall clock without frames (`idle`), in which an idle worker hands back what it
can, as it would in a window.

    tools/benchmarks/career.py build/release/stylaria-drive [WxH]
"""

import json
import subprocess
import sys
from pathlib import Path

PLAYTHROUGHS = Path(__file__).resolve().parents[2] / "tests/playthroughs"
STEPS = PLAYTHROUGHS / "steps"

# The figures of a stretch, then resident memory once the workers have handed back what they can.
STATS = "stats\nidle 3\nstats\n"

# The last duel of the first chapter, whose theme the career tab shows, replayed in the look that won it.
OPEN_THEME = "seek #CareerTab\ntap #CareerTab\n"
LOOK = (("Dresses", "Disco Sequin Mini"), ("Jackets", "Black Biker Jacket"), ("Shoes", "Red Stilettos"),
        ("Legwear", "Fishnets"), ("Accessories", "Corset Belt"))
DUEL = "seek #CareerTab\ntap #DuelDot:3\ntap #*235010*/Apply\n" + "".join(
    f'reveal "{category}"\ntap "{category}"\ntap #OwnedSection\nreveal "{item}"\ntap "{item}"\ntap #CategoryBack\n'
    for category, item in LOOK) + f"include {STEPS}/win-duel.play\npause\nskip 3600\nresume\nwait 1\n"
VOTES = f"seek #RunwayTab\ntap #RunwayTab\ntap #Vote\n" + 10 * (10 * f"include {STEPS}/five-votes.play\n" + STATS)


def script():
    # The first `stats` puts the loading aside.
    game = (PLAYTHROUGHS / "long-game.play").read_text()
    game = game.replace("tap #AcceptTerms\n", "tap #AcceptTerms\ngone #LoadingScreen\nstats\n", 1)
    return game + STATS + OPEN_THEME + 10 * (10 * DUEL + STATS) + VOTES


if __name__ == "__main__":
    size = sys.argv[2] if len(sys.argv) > 2 else "540x960"
    output = subprocess.run([Path(sys.argv[1]).resolve(), "--fresh", "--draw", "--size", size, "-"], input=script(),
                            cwd=PLAYTHROUGHS, text=True, stdout=subprocess.PIPE, check=True).stdout
    stats = [json.loads(line) for line in output.splitlines() if line.startswith("{")][1:]
    stretches, settled = stats[0::2], stats[1::2]
    names = ["long-game"] + [f"{10 * n} more duels" for n in range(1, 11)] + [f"{50 * n} votes" for n in range(1, 11)]
    for name, figures, calm in zip(names, stretches, settled):
        print(f"{name} at {size}: {figures['frames']} frames, {figures['drawn']} drawn; "
              f"{figures['drawnMsP99']:.1f} ms at the 99th percentile of those drawn, {figures['frameMsMax']:.1f} ms "
              f"at most; main thread's CPU {figures['drawnCpuMsP99']:.1f} and {figures['cpuMsMax']:.1f} ms; {figures['rssMb']:.1f} MB, settled {calm['rssMb']:.1f} MB, of which "
              f"{calm['heapInUseMb']:.1f} MB in use on the heap and {calm['rasterCacheMb']:.1f} MB of rasters; "
              f"{calm['nodes']} nodes")
