"""The pixels of the pictures that rsvg-convert draws (PNG, 8-bit RGB or RGBA, not interlaced), read with the standard
library, and what one picture changes of another."""

import struct
import zlib
from collections import deque
from functools import reduce
from itertools import chain, repeat
from operator import and_, or_

from .sources import SourceError

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {2: 3, 6: 4}  # by PNG colour type: the renderer writes RGB where every pixel is opaque, else RGBA


class Picture:
    """A picture's rows as the PNG stores them, each after the byte that names its filter; they are unfiltered only
    where another picture differs, since a pure-Python unfilter of a whole scene costs more than drawing it."""

    def __init__(self, png):
        if not png.startswith(SIGNATURE):
            raise SourceError("the renderer wrote no PNG")
        data, at = [], len(SIGNATURE)
        while at < len(png):
            (length,) = struct.unpack(">I", png[at : at + 4])
            kind, body = png[at + 4 : at + 8], png[at + 8 : at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in CHANNELS or interlace:
                    raise SourceError(f"the renderer wrote a PNG of depth {depth}, colour type {colour}, interlace "
                                      f"{interlace}: expected 8-bit RGB or RGBA, not interlaced")
                self.channels = CHANNELS[colour]
            elif kind == b"IDAT":
                data.append(body)
            at += 12 + length
        stride = self.width * self.channels + 1
        packed = zlib.decompress(b"".join(data))
        self.filtered = [packed[row : row + stride] for row in range(0, len(packed), stride)]
        self._stored = self._rows = None

    def stored(self):
        """Every row unfiltered, as stored, read once."""
        if self._stored is None:
            self._stored = list(self.unfiltered(0, bytes(self.width * self.channels)))
        return self._stored

    def rows(self):
        """Every row unfiltered, as RGBA, read once."""
        if self._rows is None:
            self._rows = [self.rgba(row) for row in self.stored()]
        return self._rows

    def unfiltered(self, first, previous):
        """The rows from `first` on as stored, undoing each row's filter against the row above it, `previous`."""
        for line in self.filtered[first:]:
            previous = unfilter(line[0], bytearray(line[1:]), previous, self.channels)
            yield previous

    def rgba(self, row):
        if self.channels == 4:
            return row
        pixels = bytearray(b"\xff" * (self.width * 4))
        for channel in range(3):
            pixels[channel::4] = row[channel::3]
        return bytes(pixels)


def unfilter(kind, row, above, step):
    if kind == 1:
        for x in range(step, len(row)):
            row[x] = (row[x] + row[x - step]) & 255
    elif kind == 2:
        row = bytearray((value + up) & 255 for value, up in zip(row, above))
    elif kind == 3:
        for x in range(len(row)):
            left = row[x - step] if x >= step else 0
            row[x] = (row[x] + (left + above[x]) // 2) & 255
    elif kind == 4:
        for x in range(len(row)):
            left, corner = (row[x - step], above[x - step]) if x >= step else (0, 0)
            row[x] = (row[x] + paeth(left, above[x], corner)) & 255
    elif kind != 0:
        raise SourceError(f"the renderer wrote a PNG row of unknown filter {kind}")
    return bytes(row)


def paeth(left, up, corner):
    guess = left + up - corner
    near_left, near_up, near_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if near_left <= near_up and near_left <= near_corner:
        return left
    return up if near_up <= near_corner else corner


def changed_rows(picture, other, least):
    """Each row of `other` from the first that differs from `picture`, as a mask of the pixels that it changes by
    `least` or more in some channel, as they show over anything (colour weighted by its opacity, as a faint thing
    shows faintly): bit x is the pixel at x. Rows are equal where their stored bytes and the rows above are, so only
    the rows from the first stored difference are unfiltered, and only until the rows agree again below the last
    one."""
    differing = [y for y, (mine, theirs) in enumerate(zip(picture.filtered, other.filtered)) if mine != theirs]
    if not differing:
        return
    first, last = differing[0], differing[-1]  # rows of two colour types differ from the first
    rows = picture.rows()
    above = picture.stored()[first - 1] if first else bytes(other.width * other.channels)
    for y, stored in enumerate(other.unfiltered(first, above), first):
        row = other.rgba(stored)
        if row == rows[y]:
            if y > last:
                return
            yield 0
            continue
        yield sum(1 << (x // 4) for x in range(0, len(row), 4)
                  if row[x : x + 4] != rows[y][x : x + 4] and change(rows[y], row, x) >= least)


def seen_pixels(picture, other, least, side, enough):
    """How many pixels `other` changes of `picture` by `least` or more within marks at least `side` pixels thick,
    counted up to `enough`: each lies in a solid square of `side` × `side` changed ones. Scattered dots and hairlines
    change pixels that a player does not make out, however many they are."""
    if (picture.width, picture.height) != (other.width, other.height):
        return enough
    runs = deque(maxlen=side)  # of the last rows, where `side` changed pixels in a row begin
    squares = deque(maxlen=side)  # of the rows that end `side` - 1 above them, what the squares beginning there cover
    count = 0
    for mask in chain(changed_rows(picture, other, least), repeat(0, 2 * side)):  # the rows below change nothing
        runs.append(reduce(and_, (mask >> shift for shift in range(side))))
        if len(runs) == side:
            begun = reduce(and_, runs)
            squares.append(reduce(or_, (begun << shift for shift in range(side))))
            count += reduce(or_, squares).bit_count()
            if count >= enough:
                return count
    return count


def change(row, other, x):
    """The most that a channel of the RGBA pixel at `x` differs between two rows, as it shows: colour weighted by
    opacity."""
    mine, theirs = row[x + 3], other[x + 3]
    colours = (abs(row[at] * mine - other[at] * theirs) // 255 for at in range(x, x + 3))
    return max(abs(mine - theirs), *colours)
