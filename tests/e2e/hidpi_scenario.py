"""At a device pixel ratio of 2 the window shows the tiles drawn at double
size: alphabet tile 0 on the screen is its @2x image pixel for pixel, not the
24-pixel image scaled up. The hint list, opened over the rules panel, ends on
the panel's bottom line there too: none of the panel's white edge shows
under it.
"""

import os
import subprocess
import sys
import time

from zurpa_player import GAME_TITLE, PARKING_SPOT, Fault, find_windows, play, screenshot, wait, xdotool
from zurpa_screen import (CLIENT_WIDTH, MENU_LABELS, START_CLIENT_HEIGHT, TILE, TILES_FOLDER, WHITE,
                          alphabet_tile_place, read_png_rgb, word_tile_place)

SCALE = 2
TILE_IMAGE = "blue_00@2x.png"


def client_area(window):
    """x, y, width and height of the window's client area, in screen pixels."""
    values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def tile_fault(origin, width, height, expected):
    """What differs between the tile on the screen and its image, or None."""
    left, top = (corner + SCALE * place for corner, place in zip(origin, alphabet_tile_place(0)))
    seen = screenshot().area(left, top, width, height)
    wrong = sum(seen[i:i + 3] != expected[i:i + 3] for i in range(0, len(expected), 3))
    return f"{wrong} of {width * height} pixels differ from {TILE_IMAGE}" if wrong else None


def press(origin, place, keys=()):
    """A left press at a client-area place given in the window's own pixels.

    The pointer rests there a moment first, so that the window sees it come in.
    """
    x, y = (corner + SCALE * at for corner, at in zip(origin, place))
    xdotool("mousemove", x, y, "sleep", 0.2, *[word for key in keys for word in ("keydown", key)], "click", 1,
            *[word for key in keys for word in ("keyup", key)], "mousemove", *PARKING_SPOT)


def white_under_the_list(origin, client_height):
    """How many white pixels the client area's bottom two rows hold across the list."""
    left, right = origin[0] + SCALE * 8, origin[0] + SCALE * (CLIENT_WIDTH - 8)
    shot = screenshot()
    return sum(shot.pixel(x, y) == WHITE for x in range(left, right)
               for y in range(origin[1] + client_height - SCALE, origin[1] + client_height))


def open_hints_over_rules(origin, tile_image):
    """The hint list first, since the rules panel covers the word row, then the rules."""
    word_tile = tuple(at + TILE // 2 for at in word_tile_place(0))
    wait("the hint list over the alphabet panel",
         lambda: press(origin, word_tile, ("ctrl",)) or time.sleep(0.3) or tile_fault(origin, *tile_image))
    before = screenshot().area(origin[0], origin[1], SCALE * CLIENT_WIDTH, SCALE * 20)
    wait("the rules panel above the hint list",
         lambda: press(origin, MENU_LABELS["правила"]) or time.sleep(0.3)
         or screenshot().area(origin[0], origin[1], SCALE * CLIENT_WIDTH, SCALE * 20) != before)


def scenario(program, work):
    width, height, expected = read_png_rgb(TILES_FOLDER / TILE_IMAGE)
    data = work / "data"
    data.mkdir()
    environment = dict(os.environ, XDG_DATA_HOME=str(data), QT_SCALE_FACTOR=str(SCALE))
    with open(work / "data-output.txt", "w") as output:
        game = subprocess.Popen([program], env=environment, stdout=output, stderr=subprocess.STDOUT)
        try:
            window = wait("the game window", lambda: find_windows(GAME_TITLE), timeout=20)[0]
            x, y, client_width, client_height = client_area(window)
            if (client_width, client_height) != (SCALE * CLIENT_WIDTH, SCALE * START_CLIENT_HEIGHT):
                raise Fault(f"client area is {client_width}x{client_height}, "
                            f"expected {SCALE} times {CLIENT_WIDTH}x{START_CLIENT_HEIGHT}")
            # The window paints soon after it maps; the last look's fault counts.
            last = [None]

            def shows_image():
                last[0] = tile_fault((x, y), width, height, expected)
                return last[0] is None

            try:
                wait(f"alphabet tile 0 drawn from {TILE_IMAGE}", shows_image, timeout=5)
            except Fault as fault:
                raise Fault(f"{fault}; last seen: {last[0]}") from None
            open_hints_over_rules((x, y), (width, height, expected))
            white = white_under_the_list((x, y), client_height)
            if white:
                raise Fault(f"{white} white pixels of the rules panel's edge show under the hint list")
        finally:
            game.kill()
            game.wait()
    return (f"at QT_SCALE_FACTOR={SCALE} alphabet tile 0 shows {TILE_IMAGE} pixel for pixel, and the hint list "
            "ends on the rules panel's bottom line")


if __name__ == "__main__":
    sys.exit(play(scenario))
