"""The desktop session's requests, sent by the tests' own session manager:
a log-off that lets programs ask puts the exit question (No cancels the
log-off and keeps the game, Yes ends it with status 0), a log-off that lets
no program ask asks nothing, and the session's end stops the game with
status 0 whether or not the question is open.

Usage: session_scenario.py PATH_TO_ZURPA WORK_FOLDER
The session manager's path comes in ZURPA_TEST_SESSION_MANAGER.
"""

import os
import queue
import subprocess
import sys
import threading
import time

from zurpa_player import QUESTION_TITLE, RIGHT, Fault, Game, play
from zurpa_screen import ALPHABET, TileLook, letter_number, looks_as, tiles_look

QUIET_SPELL = 1.0  # seconds without a question box after a log-off that allows none
FAULTS = ("error", "ice-error", "sm-error")  # what the session manager reports of a broken exchange


class SessionManager:
    """The test session manager, with the events it prints read as they come."""

    def __init__(self, work, name):
        self.authority = work / f"{name}.iceauth"
        self.transcript = open(work / f"{name}-output.txt", "w")
        self.lines = queue.Queue()
        self.process = subprocess.Popen([os.environ["ZURPA_TEST_SESSION_MANAGER"], str(self.authority)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()
        listening, _ = self.expect("listening")
        self.network_ids = listening.split(" ", 1)[1]

    def _read(self):
        for line in self.process.stdout:
            self.transcript.write(line)
            self.transcript.flush()
            self.lines.put(line.strip())

    def expect(self, event, timeout=5.0):
        """Waits for the next event that starts with `event`; returns it and the events skipped on the way."""
        deadline = time.monotonic() + timeout
        skipped = []
        while True:
            try:
                line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise Fault(f"the session manager saw no '{event}' within {timeout:g} s; "
                            f"it saw {skipped or 'nothing'}") from None
            if line.startswith(FAULTS):
                raise Fault(f"the session manager reported '{line}' while waiting for '{event}'")
            if line.startswith(event):
                return line, skipped
            skipped.append(line)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.expect(f"sent {command}")

    def start_game(self, program, data_home):
        """The game, registered with this session manager."""
        os.environ.update(SESSION_MANAGER=self.network_ids, ICEAUTHORITY=str(self.authority))
        game = Game(program, data_home)
        try:
            self.expect("registered")
        except Fault:
            game.stop()
            raise
        return game

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.transcript.close()


def open_logoff_question(manager, game):
    manager.send("logoff")
    manager.expect("interact-request")
    game.wait_for_box(QUESTION_TITLE)


def expect_exit_status_0(game, what):
    status = game.exit_status()
    if status != 0:
        raise Fault(f"{what} ended the game with status {status}, expected 0")


def decline_logoff(manager, game):
    """No to the log-off's question cancels the log-off and keeps the game as it was, still playing."""
    before = game.board().whole()
    open_logoff_question(manager, game)
    game.answer(QUESTION_TITLE, "Escape")
    manager.expect("interact-done cancel=1")
    manager.expect("save-yourself-done")
    game.see("the game unchanged after No to the log-off's question", looks_as(before))
    if not game.running():
        raise Fault("the game ended after No to the log-off's question")
    probe = len(ALPHABET) - 1
    game.press_tile("ImAlfa", probe, RIGHT)
    game.see("a press answered after the log-off was cancelled",
             tiles_look("ImAlfa", {probe: TileLook("red", ALPHABET[probe])}))
    game.press_tile("ImAlfa", probe, RIGHT)


def quiet_logoff(manager, game):
    """A log-off that allows no interaction asks nothing; once cancelled, a close request still asks."""
    manager.send("logoff-quiet")
    deadline = time.monotonic() + QUIET_SPELL
    while time.monotonic() < deadline:
        if game.boxes(QUESTION_TITLE):
            raise Fault("the exit question opened")
        time.sleep(0.05)
    done, events = manager.expect("save-yourself-done")
    if done != "save-yourself-done success=1":
        raise Fault(f"the session manager saw '{done}', expected success=1")
    if any(event.startswith("interact-request") for event in events):
        raise Fault(f"the game asked to interact: {events}")
    manager.send("cancel")
    game.request_close()
    game.answer(QUESTION_TITLE, "Escape")
    if not game.running():
        raise Fault("the game ended after No to the close request's question")


def accept_logoff(manager, game):
    open_logoff_question(manager, game)
    game.answer(QUESTION_TITLE, "Return")
    expect_exit_status_0(game, "Yes to the log-off's question")


# What is open when the session manager sends Die.
DIE_CASES = (
    ("nothing", lambda manager, game: None),
    ("the log-off's exit question", open_logoff_question),
)


def end_session(manager, game, open_before):
    """Die ends the game with status 0 and opens no question on the way."""
    open_before(manager, game)
    question_was_open = bool(game.boxes(QUESTION_TITLE))
    manager.send("die")
    deadline = time.monotonic() + 5.0
    while game.running() and time.monotonic() < deadline:
        if not question_was_open and game.boxes(QUESTION_TITLE):
            raise Fault("Die opened the exit question")
        time.sleep(0.05)
    expect_exit_status_0(game, "Die")


# One game through them in turn; the last one ends it.
LOGOFF_CASES = (
    ("a log-off answered No", decline_logoff),
    ("a log-off without interaction", quiet_logoff),
    ("a log-off answered Yes", accept_logoff),
)


def run_case(what, case, *arguments):
    try:
        case(*arguments)
    except Fault as fault:
        raise Fault(f"{what}: {fault}") from None


def scenario(program, work):
    with SessionManager(work, "session-logoff") as manager:
        with manager.start_game(program, work / "data-logoff") as game:
            # A letter on row 0, so that the game has something to keep.
            game.press_tile("ImAlfa", letter_number("Ж"))
            game.press_tile("ImLiter", 2)
            game.see("Ж dropped on row 0", tiles_look("ImLiter", {2: TileLook("blue", "Ж")}))
            for what, case in LOGOFF_CASES:
                run_case(what, case, manager, game)
    for number, (what, open_before) in enumerate(DIE_CASES):
        with SessionManager(work, f"session-die-{number}") as manager:
            with manager.start_game(program, work / f"data-die-{number}") as game:
                run_case(f"Die with {what} open", end_session, manager, game, open_before)
    return ("log-off: No cancels and keeps the game, without interaction no question, Yes ends with 0; "
            "Die ends with 0, with or without the question open")


if __name__ == "__main__":
    sys.exit(play(scenario))
