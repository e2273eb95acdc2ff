#!/usr/bin/env python3
"""Draws the letter tiles, the window icon and the Qt resource file.

Every image comes in two sizes: name.png and name@2x.png, the same design
drawn at double size for screens of device pixel ratio 2.
Run from anywhere: paths are resolved relative to this script.
The output is deterministic, so regenerating leaves git clean.
"""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ASSETS_DIR = Path(__file__).resolve().parent
TILES_DIR = ASSETS_DIR / "tiles"
ALPHABET = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"

FONT_PATHS = (
    Path("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
    Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
)

# Measures at scale 1; the @2x images double every one of them.
TILE_SIZE = 24
TILE_CAP_HEIGHT = 15
ICON_SIZE = 32
ICON_CAP_HEIGHT = 22
LINE_WIDTH = 1  # of the dark outline and of the bevel inside it
FRAME_WIDTH = 2 * LINE_WIDTH
SCALES = {1: "", 2: "@2x"}

CREAM = (244, 246, 203)
FRAME = (60, 57, 118)
BEVEL_LIGHT = (118, 114, 178)
BEVEL_DARK = (36, 34, 78)
BLUE_LETTER = (55, 25, 165)
RED_LETTER = (255, 20, 30)

# Glyphs are drawn this many times larger, then averaged down, which lets
# wide letters be condensed to fit without losing anti-aliasing.
OVERSAMPLE = 8
HIRES_FONT_SIZE = 20 * OVERSAMPLE
# Extra outline around each glyph at high resolution to make it heavier.
HIRES_EMBOLDEN = 3
# Alpha below/above these levels becomes fully clear/opaque, sharpening
# the soft edges that averaging produces.
ALPHA_CLEAR = 40
ALPHA_OPAQUE = 200


def find_font_path():
    for path in FONT_PATHS:
        if path.exists():
            return path
    raise FileNotFoundError("neither Liberation Sans Bold nor DejaVu Sans Bold found")


def hires_glyph_mask(font, letter):
    """Coverage mask of one glyph at high resolution, cropped to its ink."""
    left, top, right, bottom = font.getbbox(letter, stroke_width=HIRES_EMBOLDEN)
    mask = Image.new("L", (right - left, bottom - top), 0)
    ImageDraw.Draw(mask).text(
        (-left, -top), letter, fill=255, font=font,
        stroke_width=HIRES_EMBOLDEN, stroke_fill=255,
    )
    return mask.crop(mask.getbbox())


def sharpen_alpha(value):
    if value <= ALPHA_CLEAR:
        return 0
    if value >= ALPHA_OPAQUE:
        return 255
    return round((value - ALPHA_CLEAR) * 255 / (ALPHA_OPAQUE - ALPHA_CLEAR))


class LetterRenderer:
    """Turns letters into coverage masks of a common cap height that fit,
    with a line's width to spare on each side, inside the cream of a tile."""

    def __init__(self, font, tile_size, cap_height, scale):
        self.font = font
        self.scale = cap_height * scale / hires_glyph_mask(font, "Н").height
        self.max_side = (tile_size - 2 * FRAME_WIDTH - 2 * LINE_WIDTH) * scale

    def mask(self, letter):
        hires = hires_glyph_mask(self.font, letter)
        width = min(round(hires.width * self.scale), self.max_side)
        height = min(round(hires.height * self.scale), self.max_side)
        small = hires.resize((width, height), Image.Resampling.BOX)
        return small.point(sharpen_alpha)


def draw_bevel_ring(draw, size, inset):
    """One pixel ring of the bevel: light at the top and left, dark at the
    bottom and right, the dark winning the corners it shares."""
    first, last = inset, size - 1 - inset
    draw.line((first, first, last, first), fill=BEVEL_LIGHT)
    draw.line((first, first, first, last), fill=BEVEL_LIGHT)
    draw.line((first, last, last, last), fill=BEVEL_DARK)
    draw.line((last, first, last, last), fill=BEVEL_DARK)


def draw_frame(draw, size, scale):
    line = LINE_WIDTH * scale
    draw.rectangle((0, 0, size - 1, size - 1), outline=FRAME, width=line)
    for inset in range(line, 2 * line):
        draw_bevel_ring(draw, size, inset)


def blank_tile(scale, size=TILE_SIZE):
    size *= scale
    tile = Image.new("RGB", (size, size), CREAM)
    draw_frame(ImageDraw.Draw(tile), size, scale)
    return tile


def letter_tile(letter_mask, colour, scale, size=TILE_SIZE):
    """A blank tile with the mask painted in colour, centred in the cream."""
    tile = blank_tile(scale, size)
    frame_width = FRAME_WIDTH * scale
    cream_size = size * scale - 2 * frame_width
    x = frame_width + (cream_size - letter_mask.width) // 2
    y = frame_width + (cream_size - letter_mask.height) // 2
    tile.paste(colour, (x, y, x + letter_mask.width, y + letter_mask.height), letter_mask)
    return tile


def icon_image(font, scale):
    """A large tile with a red З, the first letter of the game's name ЗУРПА."""
    renderer = LetterRenderer(font, ICON_SIZE, ICON_CAP_HEIGHT, scale)
    return letter_tile(renderer.mask("З"), RED_LETTER, scale, ICON_SIZE)


def save_png(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, "PNG", optimize=True)


def tile_names():
    names = ["blank"]
    for prefix in ("blue", "red"):
        names += [f"{prefix}_{index:02d}" for index in range(len(ALPHABET))]
    return names


def qrc_text():
    names = [f"tiles/{name}" for name in tile_names()] + ["icon"]
    files = [f"{name}{suffix}.png" for suffix in SCALES.values() for name in names]
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f"    <file>{file}</file>" for file in files]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def save_images(font, scale, suffix):
    renderer = LetterRenderer(font, TILE_SIZE, TILE_CAP_HEIGHT, scale)
    save_png(blank_tile(scale), TILES_DIR / f"blank{suffix}.png")
    for index, letter in enumerate(ALPHABET):
        mask = renderer.mask(letter)
        save_png(letter_tile(mask, BLUE_LETTER, scale), TILES_DIR / f"blue_{index:02d}{suffix}.png")
        save_png(letter_tile(mask, RED_LETTER, scale), TILES_DIR / f"red_{index:02d}{suffix}.png")
    save_png(icon_image(font, scale), ASSETS_DIR / f"icon{suffix}.png")


def main():
    font = ImageFont.truetype(str(find_font_path()), HIRES_FONT_SIZE)
    for scale, suffix in SCALES.items():
        save_images(font, scale, suffix)
    (ASSETS_DIR / "assets.qrc").write_text(qrc_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
