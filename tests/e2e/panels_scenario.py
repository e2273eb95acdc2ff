"""Opens and hides the rules panel and the hint list, and carries a letter
from the alphabet panel over the word row onto the attempt row.

Usage: panels_scenario.py PATH_TO_ZURPA WORK_FOLDER
"""

import sys

from zurpa_player import LEFT, MIDDLE, RIGHT, Game, play
from zurpa_screen import (ALPHABET, CLIENT_WIDTH, MENU_LABELS, TileLook, all_of, letter_number, letters, looks_as,
                          tiles_look)

# Where the open panels lie in the client area at the start height.
HINT_LIST_TEXT = (6, 31, 389, 60)   # the hint list's first lines, inside its border
HINT_COLUMN = (CLIENT_WIDTH - 8) // 8  # each of the list's eight columns
LINE_HEIGHT = 14                       # of the list's 8.25-point bold items
RULES_TEXT = (12, 16, 360, 100)     # the rules text, left of its scroll bar
RULES_FRAME_SPOT = (300, 8)         # the rules panel's top edge, right of its caption, off the text
TEXT_SPOT = (150, 60)

# A word of the hint range without anagrams, so that it lists itself alone.
LONE_WORD = "ШМЕЛЬ"


def covered(control, indices):
    return tiles_look(control, {index: TileLook("none") for index in indices})


def uncovered(control, indices):
    def check(board):
        hidden = [index for index in indices if board.tile(control, index).colour == "none"]
        return f"{control} {hidden} covered" if hidden else None
    return check


def hint_text(expected):
    """The hint list's text: "many" words across all columns, "one word", or the one wide "no word" item."""
    def check(board):
        extent = board.text_extent(*HINT_LIST_TEXT)
        if extent is None:
            return "no text in the hint list"
        _, top, right, bottom = extent
        one_line = bottom - top < LINE_HEIGHT
        seen = ("many" if right > CLIENT_WIDTH - HINT_COLUMN and not one_line else
                "one word" if right < 8 + HINT_COLUMN and one_line else
                "no word" if right > 2 * HINT_COLUMN and one_line else f"text over {extent}")
        return None if seen == expected else f"the hint list shows {seen}, expected {expected}"
    return check


def rules_panel(game):
    """"правила" opens the rules panel over the whole board; a click on its text or its frame hides it."""
    for spot, where in ((TEXT_SPOT, "its text"), (RULES_FRAME_SPOT, "its frame")):
        before = game.board().whole()
        game.click(MENU_LABELS["правила"], MIDDLE)
        game.see("the rules panel over the board",
                 all_of(covered("ImOtvet", range(5)), covered("ImAlfa", range(32)), covered("ImLiter", range(5)),
                        lambda board: None if board.text_extent(*RULES_TEXT) else "no rules text"))
        game.click(spot)
        game.see(f"the rules panel hidden by a click on {where}", looks_as(before))


def hint_list(game, word_tile, button, expected, hide_button):
    """A Ctrl press on a word tile opens the hint list over the alphabet and the grid; a press hides it."""
    before = game.board().whole()
    game.press_tile("ImOtvet", word_tile, button, ("ctrl",))
    game.see(f"the hint list with {expected}", all_of(covered("ImAlfa", range(32)), covered("ImLiter", range(5)),
                                                      uncovered("ImOtvet", range(5)), hint_text(expected)))
    game.click((200, 80), hide_button)
    game.see("the hint list hidden", looks_as(before))


def word_row_to_attempt(game):
    """A letter picked on the alphabet goes onto a word tile, and from there, selected, onto row 0."""
    letter = letter_number("Д")
    game.press_tile("ImAlfa", letter)
    game.press_tile("ImOtvet", 0)
    game.see("Д dropped on word tile 0", all_of(tiles_look("ImOtvet", {0: TileLook("blue", "Д")}),
                                                tiles_look("ImAlfa", {letter: TileLook("red", "Д")})))
    game.press_tile("ImOtvet", 0)
    game.see("word tile 0 selected", tiles_look("ImOtvet", {0: TileLook("blue", "Д", border=True)}))
    game.press_tile("ImLiter", 2)
    game.see("Д dropped from the word row on row 0", all_of(
        tiles_look("ImLiter", dict(enumerate(letters("  Д  ")))),
        tiles_look("ImOtvet", {0: TileLook("blue", "Д")})))


def scenario(program, work):
    with Game(program, work / "data") as game:
        rules_panel(game)
        hint_list(game, 0, LEFT, "many", LEFT)
        hint_list(game, 4, RIGHT, "many", RIGHT)
        word_row_to_attempt(game)
        for index, letter in enumerate(LONE_WORD):
            game.press_tile("ImAlfa", letter_number(letter))
            game.press_tile("ImOtvet", index)
        game.see(f"{LONE_WORD} on the word row", tiles_look("ImOtvet", dict(enumerate(letters(LONE_WORD)))))
        hint_list(game, 2, MIDDLE, "one word", LEFT)
        # No word fits when every alphabet letter is red and the word row is empty.
        game.press_tile("ImAlfa", 0, LEFT, ("alt",))
        for index in range(5):
            game.press_tile("ImOtvet", index, RIGHT)
        game.see("every letter red, the word row empty", all_of(
            tiles_look("ImAlfa", {index: TileLook("red", letter) for index, letter in enumerate(ALPHABET)}),
            tiles_look("ImOtvet", dict(enumerate(letters("     "))))))
        hint_list(game, 1, LEFT, "no word", MIDDLE)
    return "the rules panel and the hint list open and hide; a letter travels over the word row to row 0"


if __name__ == "__main__":
    sys.exit(play(scenario))
