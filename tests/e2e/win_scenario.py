"""Plays two games to a win, reading every count from the screen, and checks
the used-word log after each: the victory message answered Return (Yes, a
new game with the letter prize), then Escape (No) and Escape again at the
exit question, which leaves the won game on the board.

Usage: win_scenario.py PATH_TO_ZURPA WORK_FOLDER
"""

import sys
import time

from word_solver import WordSolver, common_letters, load_dictionary
from zurpa_player import LOSS_TITLE, QUESTION_TITLE, RIGHT, VICTORY_TITLE, Fault, Game, play, wait
from zurpa_screen import (TileLook, all_of, client_height, describe, label_looks, letters, row_tiles, same_glyph,
                          tiles_look)

TIME_BOUND = 240  # seconds for both wins, new games after unlucky losses included
LAST_ROW = 13


def every_letter(colour, attempts, row):
    """Rows before `row` hold the attempts in this colour; `row` is empty."""
    looks = {}
    for earlier, word in enumerate(attempts[:row]):
        looks.update(zip(row_tiles(earlier), letters(word, colour)))
    looks.update(zip(row_tiles(row), letters("     ")))
    return tiles_look("ImLiter", looks)


class CountReader:
    """Reads a scored row's count from its label.

    A count whose digit has been seen before is known by its shape. Otherwise
    the label colour rule tells it: with all of the row's letters red (Alt)
    the label is green when the count is 0 and red when it is more; each
    letter turned blue again with a right press adds one non-red letter, and
    the label turns green once they are as many as the count.
    """

    def __init__(self, game):
        self.game = game
        self.question_mark = None  # the shape of an unscored label's "?"
        self.digits = {}           # count: the shape of its digit

    def read(self, row, attempts):
        glyph = self.game.board().count_label(row).glyph
        for count, shape in self.digits.items():
            if same_glyph(glyph, shape):
                return count
        count = self._by_colours(row, attempts)
        if count in self.digits:
            raise Fault(f"LabKol({row}) shows {count} in another shape than an earlier {count}")
        self.digits[count] = glyph
        return count

    def _by_colours(self, row, attempts):
        game = self.game
        open_row = row + 1
        game.press_tile("ImLiter", 5 * row + 4, keys=("alt",))
        game.see("an Alt press to turn the grid red", every_letter("red", attempts, open_row))
        count = None
        for blue in range(6):
            if blue:
                game.press_tile("ImLiter", 5 * row + blue - 1, RIGHT)
            colour = self._settled_label_colour(row, blue, attempts)
            if colour == "green":
                count = blue
                break
        if count is None:
            raise Fault(f"LabKol({row}) never turned green as its letters turned blue one by one")
        game.press_tile("ImLiter", 5 * row, keys=("ctrl",))
        game.see("a Ctrl press to turn the grid blue", every_letter("blue", attempts, open_row))
        return count

    def _settled_label_colour(self, row, blue, attempts):
        """The label colour once the row shows `blue` letters blue; it must be red or green."""
        word = attempts[row]
        looks = dict(zip(row_tiles(row), letters(word[:blue], "blue") + letters(word[blue:], "red")))
        board = self.game.see(f"{blue} letters of row {row} blue, its label red or green",
                              all_of(tiles_look("ImLiter", looks), label_looks(row, colour=("red", "green"))))
        colour = board.count_label(row).colour
        settled = self.game.board().count_label(row).colour
        if settled != colour:
            raise Fault(f"LabKol({row}) changed from {colour} to {settled} with nothing pressed")
        return colour


def enter_and_score(game, row, attempt, reader):
    """Builds the attempt on the row, clicks its "?" and tells what followed: won, lost or next."""
    game.enter_word(row, attempt)
    board = game.see(f"attempt {attempt} on row {row} with its '?'",
                     all_of(tiles_look("ImLiter", dict(zip(row_tiles(row), letters(attempt)))),
                            label_looks(row, glyph=reader.question_mark)))
    reader.question_mark = board.count_label(row).glyph
    game.click_count_label(row)
    opened = tiles_look("ImLiter", dict(zip(row_tiles(row + 1), letters("     "))))

    def outcome():
        if game.boxes(VICTORY_TITLE):
            return "won"
        if game.boxes(LOSS_TITLE):
            return "lost"
        board = game.board()
        label = board.count_label(row)
        if row < LAST_ROW and opened(board) is None and not same_glyph(label.glyph, reader.question_mark):
            return "next"
        return None

    return wait(f"a count on LabKol({row}) and row {row + 1} opened, or the end of the game", outcome)


def solve(game, solver, reader, deadline):
    """Plays one game to its end.

    Returns the attempts, the last one the won word, and the counts read for
    the others; None after a loss, a new game then playing.
    """
    attempts, counts = [], []
    for row in range(LAST_ROW + 1):
        if time.monotonic() > deadline:
            raise Fault(f"no win within {TIME_BOUND} s")
        if not solver.candidates:
            raise Fault(f"no dictionary word agrees with the counts read: {list(zip(attempts, counts))}")
        attempts.append(solver.next_attempt())
        outcome = enter_and_score(game, row, attempts[-1], reader)
        if outcome == "won":
            return attempts, counts
        if outcome == "lost":
            game.answer(LOSS_TITLE, "Return")
            game.see("a new game after Return to the loss message", fresh_board)
            return None
        game.see(f"the window grown for row {row + 1}", game.client_height_is(client_height(row + 1)))
        counts.append(reader.read(row, attempts))
        solver.score(attempts[-1], counts[-1])
    raise Fault("row 13 was scored without a win or a loss")


def check_counts(attempts, counts):
    """Every count read from the screen agrees with the won word."""
    secret = attempts[-1]
    for row, (attempt, count) in enumerate(zip(attempts, counts)):
        if count != common_letters(attempt, secret):
            raise Fault(f"row {row} ({attempt}) was scored {count}, but shares "
                        f"{common_letters(attempt, secret)} letters with {secret}")


def win_game(game, dictionary, reader, deadline):
    """Wins a game, starting from what the board shows: the letter prize, red alphabet letters.

    Returns the won word and its row.
    """
    while True:
        board = game.board()
        prize = "".join(look.letter for look in board.tiles("ImOtvet", range(5)) if look.colour == "red")
        absent = "".join(look.letter for look in board.tiles("ImAlfa", range(32)) if look.colour == "red")
        solver = WordSolver(dictionary, excluded=game.logged_words(), present=prize, absent=absent)
        played = solve(game, solver, reader, deadline)
        if played:
            attempts, counts = played
            check_counts(attempts, counts)
            return attempts[-1], len(counts)


def check_log(game, words):
    logged = game.logged_words()
    if logged != words:
        raise Fault(f"the used-word log holds {logged}, expected {words}")


def fresh_board(board):
    """Row 0 empty and its label hidden, as at the start of every game."""
    return every_letter("blue", [], 0)(board) or label_looks(0, shown=False)(board)


def new_game_with_letter_prize(board):
    """A fresh board with one red letter of the new secret on word tile 2, the letter prize."""
    fault = fresh_board(board)
    if fault:
        return fault
    word_row = board.tiles("ImOtvet", range(5))
    if word_row[2].colour != "red" or any(look != TileLook("blank") for look in word_row[:2] + word_row[3:]):
        return "the word row shows " + ", ".join(describe(look) for look in word_row)
    return None


def scenario(program, work):
    deadline = time.monotonic() + TIME_BOUND
    dictionary = load_dictionary()
    with Game(program, work / "data") as game:
        reader = CountReader(game)
        first, first_row = win_game(game, dictionary, reader, deadline)
        check_log(game, [first])
        game.answer(VICTORY_TITLE, "Return")
        game.see("a new game after Return to the victory message",
                 new_game_with_letter_prize if first_row < 10 else fresh_board)
        second, second_row = win_game(game, dictionary, reader, deadline)
        check_log(game, [first, second])
        game.answer(VICTORY_TITLE, "Escape")
        game.answer(QUESTION_TITLE, "Escape")
        game.see(f"the won game left on the board: {second} in red on the word row, a green count",
                 all_of(tiles_look("ImOtvet", dict(enumerate(letters(second, "red")))),
                        label_looks(second_row, colour="green")))
        check_log(game, [first, second])
        if not game.running():
            raise Fault("the game ended after No to the exit question")
    return f"won {first} on row {first_row} and {second} on row {second_row}, both logged"


if __name__ == "__main__":
    sys.exit(play(scenario))
