"""Points, splines and the figure's pose.

Everything is drawn on an upright, symmetrical figure: x is measured from her centre line and y
from the top of the frame. `posed` bends that into her stance as a path is written, so whatever
fits the upright figure fits the posed one.
"""

import math
from bisect import bisect_right
from typing import NamedTuple

FRAME_WIDTH, FRAME_HEIGHT = 1080, 1920
SIDES = (-1, 1)


class Point(NamedTuple):
    x: float
    y: float
    corner: bool = False


def pts(*parts):
    """Joins points, lists of points and texts such as "0,500 40,490!" ("!" marks a corner)."""
    points = []
    for part in parts:
        if isinstance(part, str):
            for word in part.split():
                x, y = word.rstrip("!").split(",")
                points.append(Point(float(x), float(y), word.endswith("!")))
        elif isinstance(part, tuple):
            points.append(Point(*part))
        else:
            points.extend(Point(*p) for p in part)
    return points


def corner(x, y):
    return Point(x, y, True)


def cornered(points):
    """The same run of points with sharp ends."""
    points = pts(points)
    return [corner(*points[0][:2]), *points[1:-1], corner(*points[-1][:2])]


def flip(points, side=-1):
    return [Point(p.x * side, p.y, p.corner) for p in pts(points)]


def moved(points, dx=0, dy=0, scale=1, turn=0):
    """Scales and turns (in radians) about the origin, then shifts."""
    cos, sin = math.cos(turn) * scale, math.sin(turn) * scale
    return [Point(p.x * cos - p.y * sin + dx, p.x * sin + p.y * cos + dy, p.corner) for p in pts(points)]


def mirrored(*half):
    """Completes an outline from its right half."""
    right = pts(*half)
    return right + [p for p in flip(right[::-1]) if p.x != 0]


def across(*half):
    """Completes a left-to-right line from its right half, given from the centre outwards."""
    right = pts(*half)
    return [p for p in flip(right[::-1]) if p.x != 0] + right


def oval(x, y, rx, ry, count=8):
    angles = (math.tau * i / count for i in range(count))
    return [Point(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]


def box(left, top, right, bottom):
    return [corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)]


def lerp(a, b, t):
    return a + (b - a) * t


def steps(first, last, count):
    return [lerp(first, last, i / (count - 1)) for i in range(count)]


def rows(top, bottom, spacing=36):
    """Heights at which to sample an edge."""
    return steps(top, bottom, max(2, round(abs(bottom - top) / spacing) + 1))


class Curve:
    """A smooth function through a table of values, level beyond its ends."""

    def __init__(self, table):
        self.keys = sorted(table)
        self.values = [table[key] for key in self.keys]

    def _slope(self, i):
        before, after = max(i - 1, 0), min(i + 1, len(self.keys) - 1)
        return (self.values[after] - self.values[before]) / (self.keys[after] - self.keys[before])

    def __call__(self, key):
        if key <= self.keys[0]:
            return self.values[0]
        if key >= self.keys[-1]:
            return self.values[-1]
        i = bisect_right(self.keys, key) - 1
        span = self.keys[i + 1] - self.keys[i]
        t = (key - self.keys[i]) / span
        bend = span * t * (1 - t) * (self._slope(i) * (1 - t) - self._slope(i + 1) * t)
        return lerp(self.values[i], self.values[i + 1], t * t * (3 - 2 * t)) + bend


def as_curve(value):
    """Lets a measurement be given as one number or as a table by height."""
    return Curve(value if isinstance(value, dict) else {0: value})


# Her weight is on the leg to our right: that hip rises, the shoulder above it drops.
_SWAY = Curve({100: -13, 300: -3, 440: 4, 520: 1, 630: -3, 770: 5, 920: 20, 1100: 19, 1320: 10, 1700: -2})
_TILT = Curve({300: -0.05, 430: -0.05, 520: 0.04, 630: 0.035, 770: -0.03, 920: -0.06, 1320: -0.05, 1700: -0.03})


def posed(point):
    """Where a point of the upright figure lies in the frame."""
    x, y = point[:2]
    return FRAME_WIDTH / 2 + x + _SWAY(y), y + _TILT(y) * 160 * math.tanh(x / 160)


def beziers(points, closed):
    """The cubic segments, as complex numbers, of a spline through the points."""
    knots = [complex(p.x, p.y) for p in points]
    count = len(knots)

    def direction(i):
        if points[i].corner or (not closed and i in (0, count - 1)):
            return None
        before, after = knots[i] - knots[i - 1], knots[(i + 1) % count] - knots[i]
        heading = before / (abs(before) or 1) + after / (abs(after) or 1)
        return heading / (abs(heading) or 1)

    directions = [direction(i) for i in range(count)]
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        start, end = knots[i], knots[j]
        reach = abs(end - start) * 0.345
        first = None if directions[i] is None else start + directions[i] * reach
        second = None if directions[j] is None else end - directions[j] * reach
        if first is None:
            first = lerp(start, end, 1 / 3) if second is None else lerp(start, second, 0.5)
        if second is None:
            second = lerp(end, first, 0.5)
        yield start, first, second, end


def _sampled(segments):
    return [
        a * (1 - t) ** 3 + 3 * t * (1 - t) * lerp(b, c, t) + d * t**3 for a, b, c, d in segments for t in steps(0, 1, 9)
    ]


def flattened(segments, tolerance):
    """The corners of a run of few straight lines that stays this close to the cubic segments."""

    def thinned(run):
        chord = run[-1] - run[0]
        strays = [abs(((z - run[0]) / chord).imag * chord) if abs(chord) > 1 else abs(z - run[0]) for z in run]
        worst = strays.index(max(strays))
        if strays[worst] <= tolerance or worst in (0, len(run) - 1):
            return [run[0], run[-1]]
        return thinned(run[: worst + 1])[:-1] + thinned(run[worst:])

    return thinned(_sampled(segments))


def along(points, count, closed=False):
    """Evenly spaced points on the spline through the given ones."""
    dense = _sampled(beziers(pts(points), closed))
    distances = [0]
    for a, b in zip(dense, dense[1:]):
        distances.append(distances[-1] + abs(b - a))
    result = []
    for distance in steps(0, distances[-1], count):
        i = min(bisect_right(distances, distance), len(dense) - 1)
        z = lerp(dense[i - 1], dense[i], (distance - distances[i - 1]) / (distances[i] - distances[i - 1] or 1))
        result.append(Point(z.real, z.imag))
    return result


def headings(points):
    """The direction of travel at each point, in radians."""
    pairs = zip([points[0], *points[:-1]], [*points[1:], points[-1]])
    return [math.atan2(b.y - a.y, b.x - a.x) for a, b in pairs]


def offset(points, distances):
    """Pushes each point sideways by its own distance."""
    return [Point(p.x - math.sin(a) * d, p.y + math.cos(a) * d) for p, a, d in zip(points, headings(points), distances)]


def ribbon(line, width, count=8):
    """The outline of a strip of even width along a line."""
    spine = along(line, count)
    return cornered(offset(spine, [width / 2] * count)) + cornered(offset(spine, [-width / 2] * count))[::-1]


def rippled(line, waves, depth, closed=False):
    """A line that wavers from side to side."""
    spine = along(line, waves * 2 + 1, closed)
    points = offset(spine, [depth if i % 2 else -depth for i in range(len(spine))])
    return points[:-1] if closed else points


def blend(first, second, t):
    return [Point(lerp(a.x, b.x, t), lerp(a.y, b.y, t)) for a, b in zip(first, second)]
