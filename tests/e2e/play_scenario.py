"""Builds and scores attempts from the alphabet panel, then marks letters
blue and red with right presses and with Shift, Ctrl and Alt held.

Usage: play_scenario.py PATH_TO_ZURPA WORK_FOLDER
"""

import sys

from zurpa_player import LEFT, MIDDLE, RIGHT, VICTORY_TITLE, Fault, Game, play
from zurpa_screen import (ALPHABET, TileLook, all_of, client_height, label_looks, letter_number, letters, row_tiles,
                          same_glyph, tiles_look)

# Two attempts that share one letter, А, and a letter that neither holds.
FIRST, SECOND, EXTRA = "ПАРОМ", "ЛИШАЙ", "Ю"
SHARED = "А"


def alphabet_looks(red_letters):
    return {index: TileLook("red" if letter in red_letters else "blue", letter)
            for index, letter in enumerate(ALPHABET)}


def grid_looks(rows, colour):
    """The looks of the attempt tiles of these words, row after row, all in one colour."""
    looks = {}
    for row, word in enumerate(rows):
        looks.update(zip(row_tiles(row), letters(word.ljust(5), colour)))
    return looks


class Restart(Exception):
    """The secret word was one of the fixed attempts; the scenario starts again in a new game."""


def score(game, row):
    """Clicks the count label of `row`; returns the board with the next row opened."""
    game.click_count_label(row)
    next_row = all_of(tiles_look("ImLiter", dict(zip(row_tiles(row + 1), letters("     ")))),
                      game.client_height_is(client_height(row + 1)))

    def opened_or_won(board):
        if game.boxes(VICTORY_TITLE):
            raise Restart
        return next_row(board)

    return game.see(f"row {row + 1} to open after scoring row {row}", opened_or_won)


def build_first_attempt(game):
    """Picks each letter of FIRST on the alphabet panel and drops it on row 0."""
    question_mark = None
    for column, letter in enumerate(FIRST):
        game.press_tile("ImAlfa", letter_number(letter))
        game.see(f"a left press on {letter} to pick it", tiles_look("ImAlfa", {
            letter_number(letter): TileLook("red", letter, border=True)}))
        game.press_tile("ImLiter", column)
        placed = FIRST[:column + 1].ljust(5)
        complete = column == 4
        board = game.see(f"a left press on row 0 to drop {letter}", all_of(
            tiles_look("ImLiter", dict(zip(row_tiles(0), letters(placed)))),
            tiles_look("ImAlfa", {letter_number(letter): TileLook("red", letter)}),
            label_looks(0, colour="white" if complete else None, shown=complete)))
        if complete:
            question_mark = board.count_label(0).glyph
    return question_mark


def check_scored_label(board, question_mark):
    label = board.count_label(0)
    showing = "?" if same_glyph(label.glyph, question_mark) else "a count"
    if not label.shown or showing == "?" or label.colour not in ("white", "green"):
        raise Fault(f"after scoring, LabKol(0) should show a count in white or green, not {showing} "
                    f"in {label.colour}")


def right_presses_on_alphabet(game):
    """A right press turns a blue letter red and a red one blue, on the pressed tile alone."""
    used = set(FIRST + SECOND)
    for letter, red_after in ((EXTRA, used | {EXTRA}), (EXTRA, used),
                              (FIRST[0], used - {FIRST[0]}), (FIRST[0], used)):
        game.press_tile("ImAlfa", letter_number(letter), RIGHT)
        colour = "red" if letter in red_after else "blue"
        game.see(f"a right press to turn {letter} {colour}", tiles_look("ImAlfa", alphabet_looks(red_after)))


def right_presses_on_grid(game):
    """A right press on an earlier attempt spreads its new colour to the letter on every row."""
    first_shared, second_shared = FIRST.index(SHARED), 5 + SECOND.index(SHARED)
    blue = grid_looks([FIRST, SECOND], "blue")
    game.press_tile("ImLiter", first_shared, RIGHT)
    marked = {**blue, first_shared: TileLook("red", SHARED), second_shared: TileLook("red", SHARED)}
    game.see(f"a right press on {SHARED} of row 0 to mark it red on rows 0 and 1",
             all_of(tiles_look("ImLiter", marked),
                    tiles_look("ImAlfa", {letter_number(SHARED): TileLook("red", SHARED)})))
    game.press_tile("ImLiter", second_shared, RIGHT)
    game.see(f"a right press on {SHARED} of row 1 to turn it blue on both rows", tiles_look("ImLiter", blue))
    game.press_tile("ImLiter", 11, RIGHT)
    game.see("a right press on the empty current row to change nothing", tiles_look("ImLiter", blue))


def modifier_presses_on_grid(game):
    """Alt turns every visible letter red and leaves empty tiles empty; Ctrl turns them all blue.

    With every letter red a scored row's label is green for a count of 0 and red otherwise.
    """
    rows = [FIRST, SECOND, EXTRA]
    for keys, button, colour, tile in ((("alt",), LEFT, "red", 1), (("ctrl",), RIGHT, "blue", 7),
                                       (("alt",), MIDDLE, "red", 3), (("ctrl",), LEFT, "blue", 10)):
        game.press_tile("ImLiter", tile, button, keys)
        labels = [label_looks(row, colour=("red", "green") if colour == "red" else ("white", "green"))
                  for row in (0, 1)]
        game.see(f"a {'+'.join(keys)} press on ImLiter({tile}) to turn the grid {colour}",
                 all_of(tiles_look("ImLiter", grid_looks(rows, colour)), label_looks(2, shown=False), *labels))


def modifier_presses_on_alphabet(game):
    """Alt alone: all red; Ctrl alone: all blue; Shift alone: the letters of the attempts red."""
    used = set(FIRST + SECOND + EXTRA)
    for keys, button, tile, red, what in ((("alt",), RIGHT, "Ы", set(ALPHABET), "all red"),
                                          (("ctrl",), MIDDLE, "Б", set(), "all blue"),
                                          (("shift",), LEFT, "Я", used, "the letters used on the grid red"),
                                          (("alt",), LEFT, "Ш", set(ALPHABET), "all red"),
                                          (("shift",), RIGHT, "В", used, "the letters used on the grid red")):
        game.press_tile("ImAlfa", letter_number(tile), button, keys)
        game.see(f"a {'+'.join(keys)} press on the alphabet to make {what}",
                 tiles_look("ImAlfa", alphabet_looks(red)))
    # Ctrl and Shift together make a plain press: a left press picks the letter.
    game.press_tile("ImAlfa", letter_number("Ф"), LEFT, ("ctrl", "shift"))
    game.see("a ctrl+shift left press to pick Ф", tiles_look("ImAlfa", {
        **alphabet_looks(used | {"Ф"}), letter_number("Ф"): TileLook("red", "Ф", border=True)}))


def scenario(program, work):
    for attempt in range(3):
        with Game(program, work / f"data{attempt}") as game:
            try:
                return play_two_attempts(game)
            except Restart:
                continue
    raise Fault("the secret word was a fixed attempt three games running")


def play_two_attempts(game):
    game.see("the board at start-up", all_of(tiles_look("ImAlfa", alphabet_looks(set())),
                                             tiles_look("ImLiter", dict(zip(row_tiles(0), letters("     ")))),
                                             label_looks(0, shown=False)))
    question_mark = build_first_attempt(game)
    check_scored_label(score(game, 0), question_mark)
    game.enter_word(1, SECOND)
    game.see("the second attempt", all_of(tiles_look("ImLiter", grid_looks([FIRST, SECOND], "blue")),
                                          label_looks(1, glyph=question_mark)))
    score(game, 1)
    right_presses_on_alphabet(game)
    right_presses_on_grid(game)
    game.press_tile("ImAlfa", letter_number(EXTRA))
    game.press_tile("ImLiter", 10)
    game.see(f"{EXTRA} dropped on row 2", tiles_look("ImLiter", grid_looks([FIRST, SECOND, EXTRA], "blue")))
    modifier_presses_on_grid(game)
    modifier_presses_on_alphabet(game)
    return "two attempts built and scored, letters marked by right presses and by Shift, Ctrl and Alt"


if __name__ == "__main__":
    sys.exit(play(scenario))
