"""At a device pixel ratio of 2 the window shows the tiles drawn at double
size: alphabet tile 0 on the screen is its @2x image pixel for pixel, not the
24-pixel image scaled up.
"""

import os
import subprocess
import sys

from zurpa_player import GAME_TITLE, Fault, find_windows, play, wait, xdotool
from zurpa_screen import CLIENT_WIDTH, START_CLIENT_HEIGHT, TILES_FOLDER, Screen, alphabet_tile_place, read_png_rgb

SCALE = 2
TILE_IMAGE = "blue_00@2x.png"


def client_area(window):
    """x, y, width and height of the window's client area, in screen pixels."""
    values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def tile_fault(origin, width, height, expected):
    """What differs between the tile on the screen and its image, or None."""
    shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True)
    left, top = (corner + SCALE * place for corner, place in zip(origin, alphabet_tile_place(0)))
    seen = Screen(shot.stdout).area(left, top, width, height)
    wrong = sum(seen[i:i + 3] != expected[i:i + 3] for i in range(0, len(expected), 3))
    return f"{wrong} of {width * height} pixels differ from {TILE_IMAGE}" if wrong else None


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
        finally:
            game.kill()
            game.wait()
    return f"at QT_SCALE_FACTOR={SCALE} alphabet tile 0 shows {TILE_IMAGE} pixel for pixel"


if __name__ == "__main__":
    sys.exit(play(scenario))
