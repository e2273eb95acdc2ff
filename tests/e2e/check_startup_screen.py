"""Checks a screenshot of the game window just after start-up.

Usage: check_startup_screen.py SHOT.ppm SCREEN_W SCREEN_H WIN_X WIN_Y WIN_W WIN_H

SHOT.ppm is a binary PPM of the whole screen; WIN_* is the window's client
area on it. Prints one line per fault and exits 1 when there is any.
"""

import sys

from zurpa_screen import Screen

CLIENT_SIZE = (401, 145)
ASSUMED_FRAME_HEIGHT = 32  # title bar and borders that the game's heights include
TILE = 24

LETTER_BLUE = (55, 25, 165)
LETTER_RED = (255, 20, 30)
CREAM = (244, 246, 203)


def near(colour, reference, tolerance):
    return sum((a - b) ** 2 for a, b in zip(colour, reference)) <= tolerance ** 2


def tile_counts(screen, left, top):
    """Pixels of a 24x24 tile that show letter blue, letter red and cream."""
    counts = {"blue": 0, "red": 0, "cream": 0}
    for y in range(top, top + TILE):
        for x in range(left, left + TILE):
            colour = screen.pixel(x, y)
            counts["blue"] += near(colour, LETTER_BLUE, 40)
            counts["red"] += near(colour, LETTER_RED, 60)
            counts["cream"] += near(colour, CREAM, 20)
    return counts


def check_blue_letter(screen, name, left, top):
    counts = tile_counts(screen, left, top)
    if counts["blue"] < 40 or counts["red"] or counts["cream"] < 150:
        return [f"{name} at ({left},{top}) is not a blue letter tile: {counts}"]
    return []


def check_blank(screen, name, left, top):
    counts = tile_counts(screen, left, top)
    if counts["blue"] or counts["red"] or counts["cream"] < 380:
        return [f"{name} at ({left},{top}) is not a blank tile: {counts}"]
    return []


def check_geometry(screen_size, window):
    faults = []
    x, y, width, height = window
    if (width, height) != CLIENT_SIZE:
        faults.append(f"client area is {width}x{height}, expected {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")
    centred = ((screen_size[0] - width) // 2, (screen_size[1] - height - ASSUMED_FRAME_HEIGHT) // 2)
    if abs(x - centred[0]) > 1 or abs(y - centred[1]) > 1:
        faults.append(f"window at ({x},{y}), expected centred at {centred}")
    return faults


def check_tiles(screen, x, y):
    """Alphabet panel at (4,28), word row at (272,4), attempt grid at (4,100)."""
    faults = []
    for letter in range(32):
        left = x + 8 + TILE * (letter % 16)
        top = y + 44 + TILE * (letter // 16)
        faults += check_blue_letter(screen, f"alphabet tile {letter}", left, top)
    for index in range(5):
        faults += check_blank(screen, f"word tile {index}", x + 272 + TILE * index, y + 4)
        faults += check_blank(screen, f"attempt tile {index}", x + 8 + TILE * index, y + 116)
    return faults


def main(arguments):
    shot = arguments[0]
    screen_size = tuple(int(value) for value in arguments[1:3])
    window = tuple(int(value) for value in arguments[3:7])
    screen = Screen(shot)
    if (screen.width, screen.height) != screen_size:
        print(f"screenshot is {screen.width}x{screen.height}, expected {screen_size[0]}x{screen_size[1]}")
        return 1
    faults = check_geometry(screen_size, window)
    if not faults:
        faults = check_tiles(screen, window[0], window[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
