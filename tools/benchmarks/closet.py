#!/usr/bin/python3
"""Times the closet at 540x960, with the shipped catalogue and with one of 10,000 items: opening a category, flinging
its list, and how long a tapped garment takes to be drawn in full; then reads memory on the way to the end of the list
and back, and after leaving the closet. The driver runs its frames back to back, so that
wait is told by the clock, and in frames of a window at 60 a second: the one that takes the tap and those that follow
until the garment's art is there.

    tools/benchmarks/closet.py build/release/stylaria-drive
"""

import itertools
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FIRST_SPARE_ID = 20000
WINDOW_FRAME_MS = 1000 / 60

# Fast flings, enough to reach the end of 10,000 items and come back. Those back up start just inside the list's top.
WHOLE_LIST = 800 * "drag 820 1600 820 200 0.1\nwait 0.4\n"
# The flings go down and up by turns, so that the shipped list never reaches its end and moves as much as the long one.
SCRIPT = f"""
include {ROOT}/tests/playthroughs/steps/first-start.play
include {ROOT}/tests/playthroughs/steps/open-closet.play
wait 1
stats
tap "Dresses"
wait 1
stats
""" + 8 * "drag 820 1600 820 700 0.15\nwait 0.4\ndrag 820 700 820 1600 0.15\nwait 0.4\n" + """stats
wait 1
stats
tap #ClothesItems/CELL*:3
wait 1
stats
""" + WHOLE_LIST + """stats
""" + WHOLE_LIST.replace("820 1600 820 200", "820 500 820 1900") + """stats
seek #HomeTab
wait 1
idle 3
stats
"""


def grow_catalogue(assets, count):
    """Fills a linked copy of the assets up with dresses, each with a thumbnail of its own."""
    shutil.copytree(ROOT / "assets", assets, copy_function=os.symlink)
    file = assets / "resources/Profiles/clothes.json"
    content = json.loads(file.read_text())
    items = content["clothes"] if isinstance(content, dict) else content
    dresses = [item for item in items if item["category"] == "dresses" and not item.get("hideInShop")]
    thumbs = assets / "art/wardrobe/thumbs"
    for new_id, dress in zip(range(FIRST_SPARE_ID, FIRST_SPARE_ID + count - len(items)), itertools.cycle(dresses)):
        items.append({**dress, "id": new_id})
        (thumbs / f"Thumbs.{new_id}.svg").symlink_to(f"Thumbs.{dress['id']}.svg")
    file.unlink()
    file.write_text(json.dumps(content))


def measure(driver, name, assets):
    output = subprocess.run([driver, "--fresh", "--draw", "--size", "540x960", "--assets", assets, "-"], input=SCRIPT,
                            text=True, stdout=subprocess.PIPE, check=True).stdout
    start, opening, flinging, _, wearing, down, up, left = (json.loads(line) for line in output.splitlines()
                                                            if line.startswith("{"))
    print(f"{name}: opening a category {opening['frameMsMax']:.1f} ms; flinging "
          f"{flinging['frameMsP50']:.1f} ms at the median, {flinging['frameMsP99']:.1f} ms at the 99th percentile; "
          f"main thread's CPU {opening['cpuMsMax']:.1f} and {flinging['cpuMsP99']:.1f} ms; "
          f"a tapped garment whole after {wearing['sharpAfterMs']:.1f} ms, in frame "
          f"{math.ceil(wearing['sharpAfterMs'] / WINDOW_FRAME_MS) + 1} at 60 a second; resident "
          f"{start['rssMb']:.0f} MB in the closet ({start['heapInUseMb']:.0f} MB in use on the heap), {down['rssMb']:.0f} MB at the end of the list "
          f"({down['heapInUseMb']:.0f} MB in use on the heap, {down['rasterCacheMb']:.0f} MB of rasters), "
          f"{up['rssMb']:.0f} MB back at its top, {left['rssMb']:.0f} MB after leaving "
          f"({left['heapInUseMb']:.0f} MB in use); over the whole list {down['drawnMsP99']:.1f} and "
          f"{up['drawnMsP99']:.1f} ms at the 99th percentile of drawn frames, the main thread's CPU over the whole "
          f"list {down['drawnCpuMsP99']:.1f} and {up['drawnCpuMsP99']:.1f} ms")


if __name__ == "__main__":
    measure(sys.argv[1], "shipped", ROOT / "assets")
    with tempfile.TemporaryDirectory() as folder:
        grow_catalogue(Path(folder) / "assets", 10000)
        measure(sys.argv[1], "10,000 items", Path(folder) / "assets")
