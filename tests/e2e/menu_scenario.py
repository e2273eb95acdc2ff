"""Asks the exit question every way the game offers it: the menu label
"выход", a click on a menu frame and the window's close request. Escape (No)
keeps the game as it was; Return (Yes) ends the program with status 0.

Usage: menu_scenario.py PATH_TO_ZURPA WORK_FOLDER
"""

import sys

from zurpa_player import LEFT, QUESTION_TITLE, RIGHT, Fault, Game, play
from zurpa_screen import MENU_FRAME_SPOT, MENU_LABELS, TileLook, letter_number, looks_as, tiles_look

WAYS_TO_ASK = (
    ("a left press on \"выход\"", lambda game: game.click(MENU_LABELS["выход"])),
    ("a right press on \"выход\" with Shift", lambda game: game.click(MENU_LABELS["выход"], RIGHT, ("shift",))),
    ("a click on the frame of \"новая\", off its label", lambda game: game.click(MENU_FRAME_SPOT, LEFT)),
    ("the window's close request", lambda game: game.request_close()),
)


def ask_and_decline(game, way, ask):
    """The exit question answered No leaves the window as it was."""
    before = game.board().whole()
    ask(game)
    game.answer(QUESTION_TITLE, "Escape")
    game.see(f"the game unchanged after Escape to the exit question asked by {way}", looks_as(before))
    if not game.running():
        raise Fault(f"the game ended after Escape to the exit question asked by {way}")


def ask_and_accept(game, way, ask):
    ask(game)
    game.answer(QUESTION_TITLE, "Return")
    status = game.exit_status()
    if status != 0:
        raise Fault(f"Return to the exit question asked by {way} ended the game with status {status}, expected 0")


def scenario(program, work):
    with Game(program, work / "data-declined") as game:
        # A letter on row 0, so that the game has something to keep.
        game.press_tile("ImAlfa", letter_number("Ж"))
        game.press_tile("ImLiter", 2)
        game.see("Ж dropped on row 0", tiles_look("ImLiter", {2: TileLook("blue", "Ж")}))
        for way, ask in WAYS_TO_ASK:
            ask_and_decline(game, way, ask)
        ask_and_accept(game, *WAYS_TO_ASK[-1])
    with Game(program, work / "data-accepted") as game:
        ask_and_accept(game, *WAYS_TO_ASK[0])
    return "the exit question asked by the menu, a menu frame and the close request; No keeps, Yes ends with 0"


if __name__ == "__main__":
    sys.exit(play(scenario))
