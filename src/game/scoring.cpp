#include <algorithm>
#include <string>

#include "game/fo_zurpa.h"

namespace zurpa {

// Rebuilds AttemptWord from the current row's letters, empty tiles skipped,
// and shows the row's count label exactly when the row is a dictionary word.
void FoZurpa::Podschet() {
  AttemptWord.clear();
  int letters = 0;
  for (int column = 0; column < kRowLength; ++column) {
    const int letter = LetterOf(ImLiter[kRowLength * CurrentRow + column].code);
    if (letter < kBlankLetter) {
      ++letters;
      AttemptWord += AlphabetLetters[static_cast<std::size_t>(letter)];
    }
  }
  AttemptInDictionary = false;
  if (letters == kRowLength) Proverka();
  LabKol[CurrentRow].visible = AttemptInDictionary;
}

// Looks AttemptWord up in the check range.
void FoZurpa::Proverka() {
  const auto first = Dictionary.begin() + kFirstReadIndex;
  const auto last = Dictionary.begin() + kCheckRangeLast + 1;
  const bool found = std::any_of(first, last, [this](const Word& word) {
    return std::u16string_view(word.data(), word.size()) == AttemptWord;
  });
  if (found) AttemptInDictionary = true;
}

// A click on a count label scores the current row; labels of earlier rows
// and every label after a game's end ignore it.
void FoZurpa::LabKol_Click(int index) {
  if (GameOver) return;
  if (index < CurrentRow) return;
  SchetBukv();
}

// Writes the number of the attempt's letters that occur in the secret,
// renews the colours, then ends the game as won or opens the next row.
void FoZurpa::SchetBukv() {
  int common = 0;
  for (char16_t letter : AttemptWord) {
    SecretLetters[0] = letter;
    if (std::find(SecretLetters.begin() + 1, SecretLetters.end(), SecretLetters[0]) != SecretLetters.end()) ++common;
  }
  LabKol[CurrentRow].caption = std::u16string(1, static_cast<char16_t>(u'0' + common));
  Zakraska();
  if (AttemptWord == std::u16string_view(SecretWord.data(), SecretWord.size())) {
    FinishUr();
  } else {
    NewStroka();
  }
}

// Opens the next row, or ends the game as lost after the 14th attempt.
// The left column's rows make the grid and the window taller.
void FoZurpa::NewStroka() {
  ++CurrentRow;
  if (CurrentRow >= kAttemptRows) return Proigrysh();
  for (int column = 0; column < kRowLength; ++column) ImLiter[kRowLength * CurrentRow + column].visible = true;
  if (CurrentRow < kRowsPerColumn) {
    FrVoprosHeight += kRowHeightTwips;
    WindowHeight += kRowHeightTwips;
  }
}

}  // namespace zurpa
