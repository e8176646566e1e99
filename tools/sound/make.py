#!/usr/bin/python3
"""Synthesises the music and the effects into assets/sounds. The build does not run this; commit what it writes."""
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
noise = np.random.default_rng(7)


# Instruments. Pitches are MIDI note numbers; every voice starts and ends at zero, so nothing clicks.

def seconds(length):
    return np.arange(int(length * RATE)) / RATE


def edged(wave, attack=0.004, release=0.03):
    t = np.arange(len(wave)) / RATE
    return wave * np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def struck(note, length, partials):
    """Partials are (frequency ratio, level, how much faster than the length it dies)."""
    t = seconds(length)
    return edged(sum(level * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-5 * fade * t / length)
                     for ratio, level, fade in partials if hertz(note) * ratio < 14000))


def bell(note, length=1.0):
    return struck(note, length, [(1, 1, 1), (2, 0.3, 1.6), (3.01, 0.12, 2.5), (4.2, 0.07, 5)])


def pluck(note, length=0.5):
    return struck(note, length, [(n, 1 / n ** 1.7, 0.6 + 0.5 * n) for n in range(1, 8)])


def keys(note, length=1.6):
    return struck(note, length, [(1, 1, 0.6), (1.002, 0.4, 0.7), (2, 0.22, 1.2), (3, 0.06, 2), (7, 0.015, 8)])


def bass(note, length):
    return struck(note, length, [(1, 1, 0.45), (2, 0.4, 0.8), (3, 0.12, 1.4)])


def pad(note, length):
    t = seconds(length)
    wave = sum(np.sin(2 * np.pi * hertz(note) * detune * n * t) / n ** 2 for detune in (0.998, 1.002) for n in (1, 2, 3))
    return edged(wave, length * 0.35, length * 0.45)


def hiss(length, centre, width=0.7):
    """Noise around one frequency; the width is in octaves."""
    count = int(length * RATE)
    octaves = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre)
    wave = np.fft.irfft(np.fft.rfft(noise.standard_normal(count)) * np.exp(-(octaves / width) ** 2), count)
    return wave / np.abs(wave).max()


def cloth(length, centre):
    return hiss(length, centre, 1.1) * np.sin(np.pi * seconds(length) / length) ** 2


def shaker(length=0.09):
    return edged(hiss(length, 7000) * np.exp(-seconds(length) * 45), 0.008)


def thump():
    t = seconds(0.22)
    return edged(np.sin(2 * np.pi * (52 * t + 1.6 * (1 - np.exp(-t * 40)))) * np.exp(-t * 17))


# Mixing. A score is a list of (start, voice, level) or (start, voice, level, pan).

def mix(score, length, room):
    """Whatever rings past the end wraps round to the start, which is what makes a loop join cleanly."""
    count = int(length * RATE)
    channels = np.zeros((2, count))
    for start, voice, level, *pan in score:
        at = (int(start * RATE) + np.arange(len(voice))) % count
        side = pan[0] if pan else 0
        channels[0, at] += voice * level * (1 - side)
        channels[1, at] += voice * level * (1 + side)
    for channel in channels:
        echo = hiss(min(room, length), 1500, 2.2)
        echo *= np.exp(-6 * np.arange(len(echo)) / len(echo))
        echo *= 0.3 / np.sqrt((echo ** 2).sum())
        channel += np.fft.irfft(np.fft.rfft(channel) * np.fft.rfft(echo, count), count)
    return channels


def write(address, channels, loudness):
    """Levels the loudest tenth of a second to the given RMS."""
    window = min(RATE // 10, channels.shape[1] - 1)
    energy = np.cumsum((channels ** 2).mean(axis=0))
    channels = channels * loudness / np.sqrt((energy[window:] - energy[:-window]).max() / window)
    channels /= max(1, np.abs(channels).max() / 0.8)
    SOUNDS.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--quality=3",
                    "--serial=1", "-o", SOUNDS / f"{address}.ogg", "-"],
                   input=(channels.T * 32767).astype("<i2").tobytes(), check=True)


def effect(name, score, loudness=0.1, room=0.4):
    length = max(start + len(voice) / RATE for start, voice, *_ in score) + room
    write(f"Sounds.Effects.{name}", edged(mix(score, length, room)[0], 0.001)[np.newaxis], loudness)


def run(instrument, notes, gap, length, start=0.0, level=1.0):
    return [(start + index * gap, instrument(note, length), level) for index, note in enumerate(notes)]


def effects():
    effect("BaseClick", [(0, pluck(81, 0.08), 1), (0, shaker(0.04), 0.2)], 0.05, room=0.05)
    effect("ClickLocked", run(pluck, [57, 53], 0.08, 0.14), 0.07, room=0.08)
    for number, up in enumerate((0, 2), 1):
        effect(f"RewardShine{number}", run(bell, [n + up for n in (72, 76, 79, 84, 88)], 0.06, 1.0))
        effect(f"RewardShineSmall{number}", run(bell, [84 + up, 91 + up], 0.06, 0.5), 0.07)
        effect(f"ClothesFolding{number}", [(0, cloth(0.2, 1700 + 300 * up), 1), (0.12, cloth(0.22, 1100), 0.7)], 0.04, room=0.05)
    effect("FollowersCounting", run(pluck, [72, 74, 76, 79, 81, 84, 86, 88, 91, 93], 0.09, 0.16), 0.06, room=0.15)
    effect("PackOpen", [(0, cloth(0.25, 3200), 1.6), (0.18, thump(), 0.7)] + run(bell, [79, 84, 88, 91, 96], 0.05, 0.9, 0.22, 0.6))
    effect("StatusIncrease", run(pluck, [60, 64, 67, 72], 0.11, 0.6) + run(bell, [76, 79, 84, 88], 0.02, 1.8, 0.48) + [(0.3, pad(60, 1.6), 0.3)])
    effect("RewardCurrencyCollect", run(bell, [88, 93], 0.05, 0.25), 0.06, room=0.15)
    effect("RewardCollectTrophy", run(bell, [67, 74, 79, 83], 0.04, 1.1))
    effect("CardShine", [(0, cloth(0.45, 6000), 0.7)] + run(bell, [91, 96], 0.1, 0.6, 0.12, 0.5), 0.06)
    effect("CardChimes", run(bell, [96, 91, 93, 88, 91, 84], 0.07, 0.8), 0.07)
    effect("InappPurchased", run(pluck, [67, 72], 0.09, 0.3) + run(bell, [84, 88, 91], 0.03, 1.2, 0.2))
    effect("PvpCounting", run(pluck, [76, 79] * 5, 0.06, 0.09), 0.05, room=0.1)
    effect("PvpCharging", [(i * 0.07, pluck(note, 0.3), 0.3 + i * 0.07) for i, note in enumerate((55, 57, 60, 62, 64, 67, 69, 72, 74, 76))], 0.07)
    effect("PvpWin", run(keys, [60, 64, 67, 72], 0.12, 0.9) + run(bell, [72, 79, 84, 88], 0.03, 1.9, 0.55) + [(0.5, bass(48, 1.4), 0.8)], 0.11)
    effect("PvpLoss", run(keys, [69, 65, 62], 0.22, 0.9) + run(keys, [53, 60, 64], 0.02, 1.6, 0.7, 0.6), 0.08)
    effect("PvpMiniWin", run(bell, [76, 83], 0.09, 0.6), 0.08)
    effect("PvpMiniLoss", run(keys, [64, 60], 0.12, 0.5), 0.07)
    for number, note in enumerate((72, 74, 76, 79, 84), 1):
        effect(f"StarReward{number}", [(0, bell(note, 0.9), 1), (0.04, bell(note + 12, 0.6), 0.35)], 0.09)


def music(name, tempo, beats, chords, tune, lead, groove):
    """One chord (its bass note first) and one phrase of the tune to a bar; 0 is a rest, and each step half a beat."""
    beat = 60 / tempo
    score = []
    for bar, phrase in enumerate(tune):
        start = bar * beats * beat
        root, *chord = chords[bar % len(chords)]
        score += [(start - 0.2, pad(note, beats * beat * 1.2), 0.035, 0.3 - 0.2 * i) for i, note in enumerate(chord)]
        score += [(start + step * beat / 2, lead(note, 1.5), 0.3, 0.15) for step, note in enumerate(phrase) if note]
        score += [(start + at * beat, *rest) for at, *rest in groove(root, chord, beat)]
    write(f"Sounds.Music.{name}", mix(score, len(tune) * beats * beat, 1.8), 0.085)


def lounge(root, chord, beat):
    return ([(0, bass(root, beat * 1.5), 0.42), (1.5, bass(root + 7, beat * 0.5), 0.25), (2, bass(root + 7, beat * 1.6), 0.34)]
            + [(at + i * 0.02, keys(note, beat * 1.5), 0.1, -0.3) for at in (0, 1.5, 3) for i, note in enumerate(chord)]
            + [(step / 2, shaker(), 0.07 if step % 2 else 0.035, 0.4) for step in range(8)])


def catwalk(root, chord, beat):
    return ([(at, thump(), 0.5) for at in range(4)] + [(at + 0.5, shaker(), 0.11, 0.3) for at in range(4)]
            + [(at, bass(root + up, beat * 0.5), 0.36) for at, up in ((0.5, 0), (1.5, 0), (2.5, 0), (3.25, 12), (3.5, 7))]
            + [(at, pluck(note, 0.3), 0.1, -0.35) for at in (0, 0.75, 1.5, 2.75) for note in chord])


def waltz(root, chord, beat):
    return ([(0, bass(root, beat * 2.4), 0.36)] + [(at, shaker(0.16), 0.05, 0.4) for at in (1, 2)]
            + [(at + i * 0.03, pluck(note, 0.7), 0.1, -0.3) for at in (1, 2) for i, note in enumerate(chord)])


def loops():
    music("Main", 88, 4,
          [(41, 57, 60, 64), (40, 55, 59, 62), (38, 57, 60, 65), (36, 55, 59, 64),
           (41, 57, 60, 64), (45, 55, 60, 64), (38, 57, 60, 65), (43, 57, 59, 65)],
          [(76, 0, 0, 72, 0, 69), (0, 0, 71, 74, 0, 79), (77, 0, 0, 76, 0, 72, 74), (76,),
           (0, 0, 69, 72, 76, 0, 81), (79, 0, 0, 76, 0, 72), (74, 0, 77, 0, 76, 0, 72), (74,),
           (81, 0, 0, 79, 0, 76), (79, 0, 0, 74, 0, 71), (0, 72, 74, 77, 0, 81), (79, 0, 0, 0, 76),
           (72, 0, 76, 0, 81, 0, 84), (83, 0, 0, 79, 0, 76), (77, 0, 0, 76, 74, 0, 72), (71, 0, 0, 0, 0, 0, 74)], keys, lounge)
    music("Duel", 112, 4,
          [(45, 60, 64, 67), (41, 60, 64, 69), (38, 60, 65, 69), (40, 59, 62, 67)],
          [(), (), (), (0, 0, 0, 0, 71, 74), (76, 0, 0, 76, 0, 79, 76), (0, 0, 72, 0, 69), (74, 0, 0, 74, 0, 77, 74), (0, 0, 71),
           (76, 0, 0, 76, 0, 79, 81), (0, 0, 84, 0, 81), (77, 0, 0, 81, 0, 77, 74), (76,),
           (81, 0, 79, 0, 76), (0, 0, 72, 76), (74, 0, 72, 0, 69), (71,)], pluck, catwalk)
    music("Christmas", 92, 3,
          [(43, 59, 62, 67), (40, 59, 64, 67), (36, 60, 64, 67), (38, 57, 62, 66)],
          [(83, 0, 0, 81, 79), (76, 0, 79, 0, 83), (84, 0, 0, 83, 79), (81,), (74, 0, 79, 0, 83), (88, 0, 0, 86, 83), (84, 0, 79, 0, 76), (78, 0, 0, 0, 81),
           (86, 0, 0, 83, 86), (91, 0, 88, 0, 83), (84, 0, 0, 88, 84), (81,), (83, 0, 86, 0, 79), (79, 0, 0, 76, 79), (76, 0, 79, 0, 84), (81, 0, 0, 0, 78)], bell, waltz)


if __name__ == "__main__":
    effects()
    loops()
