"""Plays the real game on the test's X server as a player does: mouse presses
with Shift, Ctrl or Alt held, keys for the message boxes, and screenshots to
see what the window shows.
"""

import ctypes
import os
import subprocess
import sys
import time
from pathlib import Path

from zurpa_screen import ALPHABET, TILE, TILE_PLACES, Board, Screen, TileLook, count_label_place, tiles_look

GAME_TITLE = "^ ЗУРПА$"
VICTORY_TITLE = "П О Б Е Д А"
LOSS_TITLE = "П Р О И Г Р Ы Ш"
QUESTION_TITLE = "В Н И М А Н И Е"

LEFT, RIGHT, MIDDLE = 1, 3, 2  # X button numbers: the game's left, right and middle
PARKING_SPOT = (1, 1)          # off the window, where no tooltip opens
DOUBLE_CLICK_GAP = 0.6         # seconds; two quicker presses on one spot would make a double click


class Fault(Exception):
    """What the game showed that it should not have."""


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def xdotool(*arguments):
    return run("xdotool", *[str(argument) for argument in arguments])


def find_windows(title, pid=None):
    """The visible windows whose title matches, of one process when pid is given."""
    owner = ["--pid", str(pid)] if pid else []
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", *owner, "--name", title],
                           capture_output=True, text=True).stdout
    return [int(window) for window in found.split()]


def wait(what, condition, timeout=10.0, poll=0.05):
    """Polls condition() until it returns something true; fails with `what` on timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Fault(f"{what}: not within {timeout:g} s")
        time.sleep(poll)


def screenshot():
    """The whole screen as it is now."""
    return Screen(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                 check=True, capture_output=True).stdout)


def send_close_request(window):
    """Asks the window to close as a window manager does: a WM_DELETE_WINDOW message."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("padding", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise Fault("cannot open the X display to send the close request")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


class Game:
    """One run of the game program, with its own used-word log."""

    def __init__(self, program, data_home):
        self.data_home = Path(data_home)
        self.data_home.mkdir(parents=True, exist_ok=True)
        self.output = open(self.data_home.parent / f"{self.data_home.name}-output.txt", "w")
        environment = dict(os.environ, XDG_DATA_HOME=str(self.data_home))
        self.process = subprocess.Popen([program], env=environment, stdout=self.output, stderr=subprocess.STDOUT)
        self.last_press = (None, 0.0)
        try:
            self.window = wait("the game window", self._find_window, timeout=20)
            self.origin = self.geometry()[:2]
            self._wait_until_answering()
        except BaseException:
            self.stop()
            raise

    def _wait_until_answering(self):
        """Right-presses the last alphabet letter until it turns red, then turns it blue again.

        A press in the first moments after the window shows can go unanswered.
        """
        probe = len(ALPHABET) - 1
        for _ in range(20):
            self.press_tile("ImAlfa", probe, RIGHT)
            try:
                self.see("a first press", tiles_look("ImAlfa", {probe: TileLook("red", ALPHABET[probe])}), 0.5)
                break
            except Fault:
                continue
        else:
            raise Fault("the game window never answered a press")
        self.press_tile("ImAlfa", probe, RIGHT)
        self.see("the window ready", tiles_look("ImAlfa", {probe: TileLook("blue", ALPHABET[probe])}))

    def _find_window(self):
        if self.process.poll() is not None:
            raise Fault(f"the game exited with status {self.process.returncode} before its window showed")
        windows = find_windows(GAME_TITLE, self.process.pid)
        return windows[0] if windows else None

    @property
    def log_path(self):
        return self.data_home / "zurpa" / "System.lst"

    def logged_words(self):
        if not self.log_path.exists():
            raise Fault(f"there is no used-word log {self.log_path}")
        data = self.log_path.read_bytes()
        return [data[i:i + 5].decode("cp1251") for i in range(0, len(data) - len(data) % 5, 5)]

    def geometry(self):
        """x, y, width and height of the window's client area on the screen."""
        values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def client_height_is(self, height):
        """A check for see: the client area is this many pixels high."""
        def check(_board):
            seen = self.geometry()[3]
            return None if seen == height else f"the client area is {seen} px high, expected {height}"
        return check

    def board(self):
        return Board(screenshot(), self.origin)

    def see(self, what, check, timeout=5.0):
        """Waits for a board on which check(board) finds no fault; returns that board.

        check returns a text naming what is still wrong, or None.
        """
        last = [None]

        def satisfied():
            board = self.board()
            last[0] = check(board)
            return board if last[0] is None else None

        try:
            return wait(what, satisfied, timeout)
        except Fault as fault:
            raise Fault(f"{fault}; last seen: {last[0]}") from None

    # Mouse and keys.

    def click(self, place, button=LEFT, keys=()):
        """Presses and releases a mouse button at a client-area place, with keys held."""
        x, y = self.origin[0] + place[0], self.origin[1] + place[1]
        previous, at = self.last_press
        gap = time.monotonic() - at
        if previous == (x, y) and gap < DOUBLE_CLICK_GAP:
            time.sleep(DOUBLE_CLICK_GAP - gap)
        command = ["mousemove", x, y]
        for key in keys:
            command += ["keydown", key]
        command += ["click", button]
        for key in reversed(keys):
            command += ["keyup", key]
        command += ["mousemove", *PARKING_SPOT]
        xdotool(*command)
        self.last_press = ((x, y), time.monotonic())

    def press_tile(self, control, index, button=LEFT, keys=()):
        left, top = TILE_PLACES[control](index)
        self.click((left + TILE // 2, top + TILE // 2), button, keys)

    def enter_word(self, row, word):
        """Picks each letter on the alphabet panel and drops it on the row, column by column."""
        for column, letter in enumerate(word):
            self.press_tile("ImAlfa", ALPHABET.index(letter))
            self.press_tile("ImLiter", 5 * row + column)

    def click_count_label(self, row):
        left, top = count_label_place(row)
        self.click((left + 18, top + 10))

    def wait_for_box(self, title, timeout=5.0):
        return wait(f"a message box titled '{title}'", lambda: self.boxes(title), timeout)[0]

    def boxes(self, title):
        """The game's message boxes with this title that are open."""
        return find_windows(title, self.process.pid)

    def answer(self, title, key):
        """Answers the message box of this title with a key: Return, Escape..."""
        box = self.wait_for_box(title)
        xdotool("windowfocus", "--sync", box)
        xdotool("key", key)
        wait(f"the message box '{title}' to close after {key}", lambda: not self.boxes(title))

    def request_close(self):
        send_close_request(self.window)

    def exit_status(self, timeout=5.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Fault(f"the game did not exit within {timeout:g} s") from None

    def running(self):
        return self.process.poll() is None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.output.close()


def play(scenario):
    """Runs scenario(program, work_folder) from the command line; prints PASS or FAIL."""
    program, work = sys.argv[1], Path(sys.argv[2])
    started = time.monotonic()
    try:
        summary = scenario(program, work)
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        for output in sorted(work.glob("*-output.txt")):
            text = output.read_text().strip()
            if text:
                print(f"{output.name}:\n{text}", file=sys.stderr)
        return 1
    print(f"PASS: {summary} ({time.monotonic() - started:.1f} s)")
    return 0
