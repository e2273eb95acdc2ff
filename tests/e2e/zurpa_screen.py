"""Reads the game window from a screenshot: its tiles, by their pictures,
and its count labels, by their text's colour and shape.

Places are in pixels of the window's client area (15 twips to a pixel).
"""

import struct
import zlib
from collections import namedtuple
from pathlib import Path

ALPHABET = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
TILE = 24
TILES_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "tiles"

WHITE = (255, 255, 255)

CLIENT_WIDTH = 401
START_CLIENT_HEIGHT = 145  # 2,655 twips less the 480 of title bar and borders
ROW_HEIGHT = 24            # each new row 1..6 adds 360 twips
COUNT_LABEL_SIZE = (37, 21)


def read_ppm(path_or_bytes):
    """Width, height and RGB bytes of an 8-bit binary PPM."""
    if isinstance(path_or_bytes, (bytes, bytearray)):
        data = bytes(path_or_bytes)
    else:
        data = Path(path_or_bytes).read_bytes()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:]


def _paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def read_png_rgb(path):
    """Width, height and RGB bytes of an 8-bit, non-interlaced RGB PNG."""
    data = Path(path).read_bytes()
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour_type, interlace) != (8, 2, 0):
                raise ValueError(f"{path}: not an 8-bit RGB PNG without interlace")
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    raw = zlib.decompress(compressed)
    stride, pixels, previous = 3 * width, bytearray(), bytearray(3 * width)
    for row in range(height):
        start = row * (stride + 1)
        method, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up_left = previous[i - 3] if i >= 3 else 0
            predictor = (0, left, previous[i], (left + previous[i]) // 2,
                         _paeth(left, previous[i], up_left))[method]
            line[i] = (line[i] + predictor) & 0xFF
        pixels += line
        previous = line
    return width, height, bytes(pixels)


class Screen:
    def __init__(self, path_or_bytes):
        self.width, self.height, self.pixels = read_ppm(path_or_bytes)

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def area(self, left, top, width, height):
        """The RGB bytes of a rectangle, row by row."""
        rows = []
        for y in range(top, top + height):
            offset = 3 * (y * self.width + left)
            rows.append(self.pixels[offset:offset + 3 * width])
        return b"".join(rows)


# What a tile shows: colour "blue", "red" or "blank" (letter ""), or "none"
# where no tile picture is seen; border is the white selection border.
TileLook = namedtuple("TileLook", "colour letter border", defaults=("", False))


def describe(look):
    text = "no tile" if look.colour == "none" else f"{look.colour} {look.letter}".strip()
    return text + (" with border" if look.border else "")


def _inner(area):
    """The 22x22 inside of a 24x24 tile, where the selection border never lies."""
    return b"".join(area[3 * (TILE * y + 1):3 * (TILE * y + TILE - 1)] for y in range(1, TILE - 1))


def _tile_pictures():
    looks = {}
    for path in sorted(TILES_FOLDER.glob("*.png")):
        if path.stem.endswith("@2x"):
            continue  # the double-size images, for screens of device pixel ratio 2
        _, _, pixels = read_png_rgb(path)
        if path.stem == "blank":
            looks[_inner(pixels)] = TileLook("blank")
        else:
            colour, number = path.stem.split("_")
            looks[_inner(pixels)] = TileLook(colour, ALPHABET[int(number)])
    return looks


TILE_PICTURES = _tile_pictures()


def _has_border(area):
    ring = [(x, 0) for x in range(TILE)] + [(x, TILE - 1) for x in range(TILE)]
    ring += [(0, y) for y in range(TILE)] + [(TILE - 1, y) for y in range(TILE)]
    return all(area[3 * (TILE * y + x):3 * (TILE * y + x) + 3] == bytes(WHITE) for x, y in ring)


# Pixel places of the controls in the client area.
def alphabet_tile_place(letter):
    return 8 + TILE * (letter % 16), 44 + TILE * (letter // 16)


def attempt_tile_place(index):
    row, column = divmod(index, 5)
    return (8 if row < 7 else 224) + TILE * column, 116 + TILE * (row % 7)


def word_tile_place(index):
    return 272 + TILE * index, 4


def count_label_place(row):
    return (132 if row < 7 else 352), 116 + TILE * (row % 7)


TILE_PLACES = {"ImAlfa": alphabet_tile_place, "ImLiter": attempt_tile_place, "ImOtvet": word_tile_place}

# Two menu labels' middles and a spot of the menu frame "новая" outside its label.
MENU_LABELS = {"выход": (110, 16), "правила": (182, 16)}
MENU_FRAME_SPOT = (8, 3)


def letter_number(letter):
    return ALPHABET.index(letter)


def row_tiles(row):
    """The attempt tiles of a row."""
    return range(5 * row, 5 * row + 5)


def client_height(row):
    """The client area's height while `row` is the current row."""
    return START_CLIENT_HEIGHT + ROW_HEIGHT * min(row, 6)


# A count label: shown or not, its text colour and the shape of its text.
LabelLook = namedtuple("LabelLook", "shown colour glyph")


def _is_text(pixel):
    """Text drawn on the window's blue: more than half way from blue to the text's colour."""
    red, green, blue = pixel
    return max(red, green, 255 - blue) > 127


def _text_colour(pixels):
    """The colour of the label's solid text pixels: white, green or red."""
    tally = {"white": 0, "green": 0, "red": 0}
    for red, green, blue in pixels:
        if red > 230 and green > 230 and blue > 230:
            tally["white"] += 1
        elif green > 230 and red < 25 and blue < 25:
            tally["green"] += 1
        elif red > 230 and green < 25 and blue < 25:
            tally["red"] += 1
    return max(tally, key=tally.get) if any(tally.values()) else "none"


class Board:
    """The game window as a screenshot shows it; origin is its client area's top left."""

    def __init__(self, screen, origin):
        self.screen = screen
        self.origin = origin

    def area(self, left, top, width, height):
        return self.screen.area(self.origin[0] + left, self.origin[1] + top, width, height)

    def tile(self, control, index):
        area = self.area(*TILE_PLACES[control](index), TILE, TILE)
        look = TILE_PICTURES.get(_inner(area))
        if look is None:
            return TileLook("none")
        return look._replace(border=_has_border(area))

    def tiles(self, control, indices):
        return [self.tile(control, index) for index in indices]

    def count_label(self, row):
        width, height = COUNT_LABEL_SIZE
        area = self.area(*count_label_place(row), width, height)
        pixels = [tuple(area[i:i + 3]) for i in range(0, len(area), 3)]
        glyph = frozenset(i for i, pixel in enumerate(pixels) if _is_text(pixel))
        return LabelLook(bool(glyph), _text_colour(pixels), glyph)

    def text_extent(self, left, top, width, height):
        """The smallest rectangle (left, top, right, bottom) holding all text on blue there, or None."""
        area = self.area(left, top, width, height)
        xs, ys = [], []
        for i in range(0, len(area), 3):
            if _is_text(area[i:i + 3]):
                y, x = divmod(i // 3, width)
                xs.append(left + x)
                ys.append(top + y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def whole(self, height=START_CLIENT_HEIGHT):
        return self.area(0, 0, CLIENT_WIDTH, height)


def same_glyph(first, second):
    """Two label texts of the same shape, allowing a pixel or two of anti-aliasing."""
    return len(first ^ second) <= 2


# Checks for Game.see: each takes a board and returns what is wrong, or None.

def tiles_look(control, expected):
    """The tiles of `control` named in `expected` ({index: TileLook}) look so."""
    def check(board):
        wrong = []
        for index, look in expected.items():
            seen = board.tile(control, index)
            if seen != look:
                wrong.append(f"{control}({index}) shows {describe(seen)}, expected {describe(look)}")
        return "; ".join(wrong) or None
    return check


def label_looks(row, colour=None, glyph=None, shown=True):
    """Count label `row` is shown or hidden, with this text colour (or one of these) and shape when given."""
    def check(board):
        seen = board.count_label(row)
        if seen.shown != shown:
            return f"LabKol({row}) is {'shown' if seen.shown else 'hidden'}"
        if colour and seen.colour not in (colour if isinstance(colour, tuple) else (colour,)):
            return f"LabKol({row}) is {seen.colour}, expected {colour}"
        if glyph is not None and not same_glyph(seen.glyph, glyph):
            return f"LabKol({row}) shows another text"
        return None
    return check


def looks_as(before):
    """The client area at the start height is the same, pixel for pixel, as `before`."""
    def check(board):
        return None if board.whole() == before else "the window differs from before"
    return check


def all_of(*checks):
    def check(board):
        for each in checks:
            fault = each(board)
            if fault:
                return fault
        return None
    return check


def letters(word, colour="blue"):
    """The looks of a word's letters, tile by tile, without borders."""
    return [TileLook(colour, letter) if letter != " " else TileLook("blank") for letter in word]
