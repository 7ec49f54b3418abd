"""Shapes as signed distances, in pixels with y down. Combine them with |, & and -."""
import math


class Shape:
    def __init__(self, distance, bounds):
        self.distance = distance  # (x, y) -> how far outside; it may understate, but never overstate.
        self.bounds = bounds  # left, top, right, bottom

    def __or__(self, other):
        first, second = self.distance, other.distance
        sides = zip((min, min, max, max), self.bounds, other.bounds)
        return Shape(lambda x, y: min(first(x, y), second(x, y)), [pick(a, b) for pick, a, b in sides])

    def __and__(self, other):
        first, second = self.distance, other.distance
        sides = zip((max, max, min, min), self.bounds, other.bounds)
        return Shape(lambda x, y: max(first(x, y), second(x, y)), [pick(a, b) for pick, a, b in sides])

    def __sub__(self, other):
        first, second = self.distance, other.distance
        return Shape(lambda x, y: max(first(x, y), -second(x, y)), self.bounds)

    def grown(self, by):
        distance, (left, top, right, bottom) = self.distance, self.bounds
        return Shape(lambda x, y: distance(x, y) - by, (left - by, top - by, right + by, bottom + by))

    def edge(self, width):
        """The line along its border."""
        distance = self.distance
        return Shape(lambda x, y: abs(distance(x, y)), self.bounds).grown(width / 2)

    def placed(self, x=0, y=0, scale=1, angle=0, flip=False):
        """Flipped, scaled and turned clockwise about the origin, which then goes to (x, y)."""
        distance, (left, top, right, bottom) = self.distance, self.bounds
        cos, sin, side = math.cos(math.radians(angle)), math.sin(math.radians(angle)), -1 if flip else 1

        def moved(px, py):
            px, py = (px - x) / scale, (py - y) / scale
            return distance((px * cos + py * sin) * side, py * cos - px * sin) * scale

        corners = [(u * side * scale, v * scale) for u in (left, right) for v in (top, bottom)]
        return Shape(moved, _bounds_of([(x + u * cos - v * sin, y + u * sin + v * cos) for u, v in corners]))


def _bounds_of(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def union(shapes):
    first, *rest = shapes
    return first | union(rest) if rest else first


def circle(x, y, radius):
    return Shape(lambda px, py: math.hypot(px - x, py - y), (x, y, x, y)).grown(radius)


def ellipse(x, y, across, down, angle=0):
    """By its two radii."""
    def distance(px, py):
        level = math.hypot(px / across, py / down)
        slope = math.hypot(px / across**2, py / down**2)
        return level * (level - 1) / slope if level > 0.5 else (level - 1) * min(across, down)
    return Shape(distance, (-across, -down, across, down)).placed(x, y, angle=angle)


def box(x, y, width, height, radius=0):
    """By its middle, with round corners."""
    across, down = width / 2 - radius, height / 2 - radius

    def distance(px, py):
        dx, dy = abs(px - x) - across, abs(py - y) - down
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0)
    return Shape(distance, (x - across, y - down, x + across, y + down)).grown(radius)


def line(points, width):
    """Through the points, with round ends."""
    segments = [(ax, ay, bx - ax, by - ay) for (ax, ay), (bx, by) in zip(points, points[1:])]

    def to_segment(px, py, ax, ay, dx, dy):
        along = min(max(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(px - ax - dx * along, py - ay - dy * along)
    return Shape(lambda x, y: min(to_segment(x, y, *each) for each in segments), _bounds_of(points)).grown(width / 2)


def arc(x, y, radius, start, end, width):
    """Degrees count clockwise from the right."""
    angles = [math.radians(start + (end - start) * step / 16) for step in range(17)]
    return line([(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles], width)


def polygon(points):
    closed = [*points, points[0]]
    border = line(closed, 0).distance

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(closed, closed[1:]))
        return -border(x, y) if crossings % 2 else border(x, y)
    return Shape(distance, _bounds_of(points))


def star(x, y, radii, tips):
    """Corners at each of the radii in turn, the first straight up. One radius gives a regular polygon."""
    corners = list(radii) * tips
    step = math.tau / len(corners)
    return polygon([(x + r * math.sin(i * step), y - r * math.cos(i * step)) for i, r in enumerate(corners)])


def hexagon(x, y, radius):
    return star(x, y, [radius * 0.8], 6).grown(radius * 0.17)
