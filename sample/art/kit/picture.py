"""Paints anti-aliased shapes and writes them as PNG files."""
import math
import struct
import zlib

from kit import files
from kit.palette import INK

LINE = 3.5  # The ink line around a thing, at scale 1.


def _premultiplied(color):
    red, green, blue, alpha = (byte / 255 for byte in bytes.fromhex((color[1:] + "FF")[:8]))
    return red * alpha, green * alpha, blue * alpha, alpha


def _runs(shape, y, start, end, blur):
    """The stretches of a row that the shape covers, with how much. The distance tells how far the same goes on."""
    x = start
    while x < end:
        distance = shape.distance(x + 0.5, y + 0.5)
        length = max(1, min(int((abs(distance) - blur) / 2), end - x))
        if distance < blur / 2:
            yield x, x + length, min(0.5 - distance / blur, 1)
        x += length


class Pen:
    """Paints on a picture. A fill is a colour, "#RRGGBB" or "#RRGGBBAA", or a pair: from the top to the bottom."""

    def fill(self, shape, fill, blur=1):
        raise NotImplementedError

    def inked(self, shape, fill, line=LINE, ink=INK):
        """Filled, with a line around it: the look of everything that is not far away."""
        self.fill(shape.grown(line), ink)
        self.fill(shape, fill)

    def at(self, x, y, scale=1, angle=0, flip=False):
        """A pen whose origin is there, for the figures."""
        return _PlacedPen(self, (x, y, scale, angle, flip))


class _PlacedPen(Pen):
    def __init__(self, pen, placement):
        self.pen, self.placement = pen, placement

    def fill(self, shape, fill, blur=1):
        self.pen.fill(shape.placed(*self.placement), fill, blur)


class Picture(Pen):
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def centered(self, scale=1):
        return self.at(self.width / 2, self.height / 2, scale)

    def fill(self, shape, fill, blur=1):
        upper, lower = map(_premultiplied, (fill, fill) if isinstance(fill, str) else fill)
        left, top, right, bottom = shape.bounds
        start, end = max(int(left - blur), 0), min(math.ceil(right + blur), self.width)
        for y in range(max(int(top - blur), 0), min(math.ceil(bottom + blur), self.height)):
            down = min(max((y - top) / max(bottom - top, 1), 0), 1)
            color, row = [a + (b - a) * down for a, b in zip(upper, lower)], self.rows[y]
            for first, last, cover in _runs(shape, y, start, end, blur):
                red, green, blue, alpha = (part * cover for part in color)
                keep = 1 - alpha
                row[first:last] = [(red + r * keep, green + g * keep, blue + b * keep, alpha + a * keep)
                                   for r, g, b, a in row[first:last]]

    def save(self, path, **import_settings):
        """`border=[left, bottom, right, top]` makes a sprite that stretches; docs/rendering.md has the rest."""
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        pixels = zlib.compress(b"".join(b"\0" + b"".join(map(_pixel_bytes, row)) for row in self.rows), 9)
        files.write(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))
        if import_settings:
            files.write_json(path + ".import", import_settings)


def _pixel_bytes(pixel):
    *color, alpha = pixel
    if alpha < 0.002:
        return bytes.fromhex(INK[1:] + "00")  # What a filtered edge blends with.
    return bytes([*(round(part / alpha * 255) for part in color), round(alpha * 255)])
