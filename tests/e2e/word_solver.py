"""Finds the secret word as a careful player does: every attempt is scored
with the number of letters it shares with the secret, and only the words
that agree with every score so far stay candidates.
"""

import re
from pathlib import Path

SOURCE_FOLDER = Path(__file__).resolve().parents[2] / "src" / "dictionary"
SECRET_RANGE = range(1, 1056)
CHECK_RANGE = range(1, 2277)


def load_dictionary():
    """The game's 2,277 words in index order, read from its ten loaders."""
    words = []
    for number in range(1, 11):
        source = (SOURCE_FOLDER / f"slovar{number:02}.cpp").read_text(encoding="utf-8")
        words += re.findall(r'u"([А-Я]{5})"', source)
    if len(words) != 2277:
        raise ValueError(f"read {len(words)} dictionary words, expected 2277")
    return words


def common_letters(first, second):
    return len(set(first) & set(second))


class WordSolver:
    """Candidates for one game's secret word and the attempt that splits them best."""

    def __init__(self, dictionary, excluded=(), present="", absent=""):
        self.attempts = list(dict.fromkeys(dictionary[index] for index in CHECK_RANGE))
        self.candidates = [word for word in dict.fromkeys(dictionary[index] for index in SECRET_RANGE)
                           if word not in excluded and set(present) <= set(word) and not set(absent) & set(word)]
        self.tried = set()

    def score(self, attempt, count):
        """Keeps the candidates that share `count` letters with a missed attempt."""
        self.tried.add(attempt)
        self.candidates = [word for word in self.candidates
                           if word != attempt and common_letters(word, attempt) == count]

    def next_attempt(self):
        """The attempt that leaves the fewest candidates on average; a candidate when tied."""
        if len(self.candidates) <= 2:
            return self.candidates[0]
        shapes = {}
        for word in self.candidates:
            shapes[frozenset(word)] = shapes.get(frozenset(word), 0) + 1
        candidates = set(self.candidates)
        best, best_key = None, None
        for attempt in self.attempts:
            if attempt in self.tried:
                continue
            letters = frozenset(attempt)
            sizes = [0] * 6
            for shape, words in shapes.items():
                sizes[len(letters & shape)] += words
            key = (sum(size * size for size in sizes), attempt not in candidates)
            if best_key is None or key < best_key:
                best, best_key = attempt, key
        return best
