"""At a device pixel ratio of 2 the window shows the tiles drawn at double
size: alphabet tile 0 on the screen is its @2x image pixel for pixel, not the
24-pixel image scaled up.
"""

import os
import sys

from zurpa_player import Fault, Game, play
from zurpa_screen import CLIENT_WIDTH, START_CLIENT_HEIGHT, TILES_FOLDER, alphabet_tile_place, read_png_rgb

SCALE = 2
TILE_IMAGE = "blue_00@2x.png"


def scenario(program, work):
    os.environ["QT_SCALE_FACTOR"] = str(SCALE)
    width, height, expected = read_png_rgb(TILES_FOLDER / TILE_IMAGE)
    left, top = (SCALE * value for value in alphabet_tile_place(0))

    def shows_tile_image(board):
        seen = board.area(left, top, width, height)
        wrong = sum(seen[i:i + 3] != expected[i:i + 3] for i in range(0, len(expected), 3))
        return f"{wrong} of {width * height} pixels of alphabet tile 0 differ from {TILE_IMAGE}" if wrong else None

    with Game(program, work / "data") as game:
        size = game.geometry()[2:]
        if size != (SCALE * CLIENT_WIDTH, SCALE * START_CLIENT_HEIGHT):
            raise Fault(f"client area is {size[0]}x{size[1]}, expected {SCALE} times {CLIENT_WIDTH}x{START_CLIENT_HEIGHT}")
        game.see(f"alphabet tile 0 drawn from {TILE_IMAGE}", shows_tile_image)
    return f"at QT_SCALE_FACTOR={SCALE} alphabet tile 0 shows {TILE_IMAGE} pixel for pixel"


if __name__ == "__main__":
    sys.exit(play(scenario))
