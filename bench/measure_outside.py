"""Measures the game from outside, under a private Xvfb, and prints medians.

Usage: measure_outside.py BUILD_DIR [--pairs N] [--presses N]

- Start-up: the game and bench/bare_window (a bare Qt window with one label)
  start in turn, N pairs after one unmeasured start of each; first_paint
  times each from its start to its mapped window and to its first paint,
  and reads its peak memory. Figures are medians; the ratios are medians of
  each pair's ratio, since neighbouring runs share the machine's load.
- Press to repainted pixels: press_to_pixels presses where the player would
  and times the press until the screen changes over the control it redraws.
  Each series follows one unmeasured press. The first hint list since the
  program started is timed in a fresh game for every sample.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

GAME_TITLE = " ЗУРПА"
BARE_TITLE = "bare window"
SCREEN = (1024, 768)
SETTLE_SECONDS = 0.05    # between presses, so that each finds the game idle
START_TIMEOUT = 10


def pixels(twips):
    return twips // 15


def client_rect(left, top, width, height):
    """A rectangle of the client area, given in twips."""
    return pixels(left), pixels(top), pixels(width), pixels(height)


def middle(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


# Controls of the starting board, in the client area (see src/ui/layout.cpp).
FIRST_ALPHABET_TILE = client_rect(60 + 60, 420 + 240, 360, 360)
ALPHABET_LETTERS = client_rect(60 + 60, 420 + 240, 16 * 360, 2 * 360)
FIRST_WORD_TILE = client_rect(4080, 60, 360, 360)
HINT_LIST = client_rect(60, 440, 5895, 2655 - 920)

LEFT, RIGHT = 1, 3


class XServer:
    """A private Xvfb with a black root, which first_paint needs."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-br", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as reported:
            number = reported.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


class Measurer:
    def __init__(self, build, work, display):
        self.build = build
        self.environment = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(work / "data"),
                                XDG_RUNTIME_DIR=str(work))
        (work / "data").mkdir()

    def tool(self, name, *arguments):
        result = subprocess.run([str(self.build / "bench" / name), *map(str, arguments)], env=self.environment,
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"{name} failed: {result.stderr.strip()}")
        return [float(figure) for figure in result.stdout.split()]

    def game_path(self):
        return self.build / "src" / "ui" / "zurpa"

    def start_up_pairs(self, pairs):
        """(game, bare window) figures of each pair: ms to the map, ms to the first paint, peak KiB."""
        game, bare = self.game_path(), self.build / "bench" / "bare_window"
        self.tool("first_paint", GAME_TITLE, game)
        self.tool("first_paint", BARE_TITLE, bare)
        return [list(zip(self.tool("first_paint", GAME_TITLE, game), self.tool("first_paint", BARE_TITLE, bare)))
                for _ in range(pairs)]

    def start_game(self):
        """A running game and the screen place of its client area."""
        game = subprocess.Popen([str(self.game_path())], env=self.environment, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{GAME_TITLE}$"],
                               env=self.environment, capture_output=True, text=True, timeout=START_TIMEOUT)
        window = found.stdout.split()[0]
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.environment,
                               capture_output=True, text=True).stdout
        place = dict(line.split("=", 1) for line in shell.split())
        time.sleep(0.3)  # the first paint and the start-up's last events
        return game, (int(place["X"]), int(place["Y"]))

    def press(self, origin, spot, button, modifiers, watched):
        """Milliseconds from a press at spot of the client area to a change of the watched rectangle."""
        x, y = spot
        left, top, width, height = watched
        time.sleep(SETTLE_SECONDS)
        (ms,) = self.tool("press_to_pixels", origin[0] + x, origin[1] + y, button, modifiers,
                          origin[0] + left, origin[1] + top, width, height)
        return ms

    def press_series(self, presses):
        """Each series in one game, after one unmeasured press. The hint lists
        come first, while every letter of the alphabet panel is blue."""
        game, origin = self.start_game()
        tile, word_tile = middle(FIRST_ALPHABET_TILE), middle(FIRST_WORD_TILE)

        def toggle_tile():
            return self.press(origin, tile, RIGHT, "none", FIRST_ALPHABET_TILE)

        def hint_list():
            ms = self.press(origin, word_tile, LEFT, "ctrl", HINT_LIST)
            self.press(origin, middle(HINT_LIST), LEFT, "none", HINT_LIST)  # hides it again
            return ms

        def refilled_hint_list():
            toggle_tile()
            hint_list()  # of the words without А
            toggle_tile()
            return hint_list()

        series = {
            "list": lambda _: hint_list(),
            "refilled list": lambda _: refilled_hint_list(),
            "tile": lambda _: toggle_tile(),
            "panel": lambda index: self.press(origin, tile, LEFT, ("alt", "ctrl")[index % 2], ALPHABET_LETTERS),
        }
        figures = {name: [measure(index) for index in range(presses + 1)][1:] for name, measure in series.items()}
        game.terminate()
        game.wait()
        return figures

    def first_hint_lists(self, presses):
        figures = []
        for _ in range(presses):
            game, origin = self.start_game()
            figures.append(self.press(origin, middle(FIRST_WORD_TILE), LEFT, "ctrl", HINT_LIST))
            game.terminate()
            game.wait()
        return figures


def ratio_line(what, pairs, unit, scale=1.0, digits=1):
    ours = statistics.median(pair[0] for pair in pairs) * scale
    theirs = statistics.median(pair[1] for pair in pairs) * scale
    ratio = statistics.median(pair[0] / pair[1] for pair in pairs)
    return f"  {what}: {ours:.{digits}f} {unit} against {theirs:.{digits}f} {unit}, ratio {ratio:.3f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the build folder holding src/ui/zurpa and bench/")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--presses", type=int, default=25)
    options = parser.parse_args()
    for program in ("Xvfb", "xdotool"):
        if not shutil.which(program):
            sys.exit(f"{program} is missing: run tools/setup")

    work = Path(tempfile.mkdtemp(prefix="zurpa-measure-"))
    server = XServer()
    try:
        measurer = Measurer(options.build.resolve(), work, server.display)
        mapped, painted, memory = zip(*measurer.start_up_pairs(options.pairs))
        print(f"Start-up, the game against a bare Qt window, medians of {options.pairs} pairs:")
        print(ratio_line("to the mapped window", mapped, "ms"))
        print(ratio_line("to the first paint", painted, "ms"))
        print(ratio_line("peak memory", memory, "MiB", scale=1 / 1024))
        series = measurer.press_series(options.presses)
        series["first list"] = measurer.first_hint_lists(options.presses)
        print(f"Press to repainted pixels, medians of {options.presses} presses:")
        for what, key in (("one alphabet tile, right press", "tile"),
                          ("the whole alphabet panel, Alt or Ctrl press", "panel"),
                          ("the hint list of all 2,271 words, Ctrl press on the word row", "list"),
                          ("the same list refilled after a shorter one", "refilled list"),
                          ("the first hint list since the program started", "first list")):
            print(f"  {what}: {statistics.median(series[key]):.2f} ms (slowest {max(series[key]):.2f})")
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
