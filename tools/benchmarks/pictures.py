#!/usr/bin/python3
"""Shoots the screens of playthroughs, and compares two sets of such pictures pixel by pixel: for checking that a
change to drawing leaves every picture as it was.

    tools/benchmarks/pictures.py shoot build/release/stylaria-drive FOLDER tests/playthroughs/*.play
    tools/benchmarks/pictures.py compare BEFORE AFTER [DIFFERENCES]

`shoot` plays each script, with its included steps written out in place, at 540x960 and at 1080x1920, and takes a
picture after every command that moves the game on, into FOLDER/SIZE/SCRIPT/NNNN.png. A picture waits for all art, so
the same game shoots the same pictures. `compare` names each picture that differs, with how many pixels do, by how much
at most and where; with DIFFERENCES it also saves each of them there, the differing pixels in white over a dim copy.
It exits non-zero if any picture differs or is missing from either side.
"""

import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SIZES = ("540x960", "1080x1920")
# After these the screen may have changed; the others set the game up, or only look.
MOVES = {"tap", "dismiss", "drag", "wheel", "reveal", "seek", "type", "key", "until", "gone", "wait", "skip", "resume",
         "restart", "link", "monkey"}
PARALLEL = 3


def expand(script, lines=None):
    """The script's lines, with each include replaced by the lines of the file it names, and the files that a line
    reads named in full: the script that is played lies elsewhere."""
    lines = [] if lines is None else lines
    for line in script.read_text().splitlines():
        words = line.split()
        reads = 2 if words[:2] == ["server", "start"] else 1 if words[:1] in (["put"], ["include"]) else None
        if reads is not None and len(words) > reads:
            # Beside the script, then in the working folder.
            found = next((place / words[reads] for place in (script.parent, ROOT) if (place / words[reads]).exists()),
                         None)
            if found:
                words[reads] = str(found.resolve())
                line = " ".join(words)
        if words and words[0] == "include":
            expand(Path(words[1]), lines)
        else:
            lines.append(line)
    return lines


def with_shots(script, folder):
    shots = []
    for line in expand(script):
        shots.append(line)
        words = line.split()
        if words and words[0] in MOVES:
            shots.append(f"shot {folder}/{len(shots):04}.png")
    return "\n".join(shots) + "\n"


def shoot(driver, folder, script, size):
    out = (folder / size / script.stem).resolve()
    # From the root, as CTest plays it.
    with tempfile.TemporaryDirectory() as scratch:
        played = Path(scratch) / script.name
        played.write_text(with_shots(script, out))
        run = subprocess.run([driver, "--fresh", "--size", size, played], cwd=ROOT, text=True,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    count = len(list(out.glob("*.png")))
    status = "" if run.returncode == 0 else f", FAILED: {run.stderr.strip().splitlines()[-1:]}"
    return run.returncode == 0, f"{script.stem} at {size}: {count} pictures{status}"


def compare(before, after, differences):
    names = sorted({path.relative_to(before) for path in before.rglob("*.png")} |
                   {path.relative_to(after) for path in after.rglob("*.png")})
    failed = 0
    for name in names:
        if not (before / name).exists() or not (after / name).exists():
            print(f"{name}: only {'after' if (after / name).exists() else 'before'}")
            failed += 1
            continue
        old = numpy.asarray(Image.open(before / name).convert("RGBA"), dtype=numpy.int16)
        new = numpy.asarray(Image.open(after / name).convert("RGBA"), dtype=numpy.int16)
        if old.shape != new.shape:
            print(f"{name}: {old.shape[1]}x{old.shape[0]} before, {new.shape[1]}x{new.shape[0]} after")
            failed += 1
            continue
        gap = numpy.abs(old - new).max(axis=2)
        changed = gap > 0
        if not changed.any():
            continue
        failed += 1
        rows, columns = numpy.nonzero(changed)
        print(f"{name}: {changed.sum()} pixels differ, by up to {gap.max()}, within x {columns.min()}-{columns.max()}, "
              f"y {rows.min()}-{rows.max()}")
        if differences:
            picture = (new[:, :, :3] // 4).astype(numpy.uint8)
            picture[changed] = 255
            target = differences / name
            target.parent.mkdir(parents=True, exist_ok=True)
            Image.fromarray(picture).save(target)
    print(f"{len(names)} pictures, {failed} differ")
    return failed == 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "compare":
        sys.exit(0 if compare(Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4]) if len(sys.argv) > 4 else None)
                 else 1)
    if len(sys.argv) >= 5 and sys.argv[1] == "shoot":
        driver, folder = Path(sys.argv[2]).resolve(), Path(sys.argv[3])
        jobs = [(Path(script).resolve(), size) for script in sys.argv[4:] for size in SIZES]
        with ThreadPoolExecutor(PARALLEL) as pool:
            results = list(pool.map(lambda job: shoot(driver, folder, *job), jobs))
        for _, line in results:
            print(line)
        sys.exit(0 if all(ok for ok, _ in results) else 1)
    sys.exit(__doc__)
