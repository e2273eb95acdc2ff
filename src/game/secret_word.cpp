#include <algorithm>
#include <span>

#include "game/fo_zurpa.h"
#include "game/used_word_log.h"

namespace zurpa {

namespace {

constexpr int kAbsentLettersShown = 9;

}  // namespace

// Draws the secret word of a new game among the words the log does not
// hold, then gives the prize that the last win earned.
void FoZurpa::ZagadSlovo() {
  const int loggedCount = ReadUsedWords();
  // A log that could not be deleted may hold every word that can be drawn;
  // the draw then ignores it rather than never ending.
  DrawSecretWord(EverySecretWordLogged(loggedCount) ? 0 : loggedCount);
  StoreSecretLetters();
  if (LetterPrizeDue) GiveLetterPrize();
  if (AbsentLettersPrizeDue) GiveAbsentLettersPrize();
}

// Appends the secret word to the log as its next record.
void FoZurpa::ZapisSlov() { UsedWordLog(host_.UsedWordLogPath()).Append(SecretWord); }

// Copies records 1..N of the log into UsedWords[1..N]; never more than fit.
int FoZurpa::ReadUsedWords() {
  const UsedWordLog log(host_.UsedWordLogPath());
  log.CreateIfMissing();
  return log.ReadRecords(std::span(UsedWords).subspan(1));
}

bool FoZurpa::EverySecretWordLogged(int loggedCount) const {
  const auto logged = std::span(UsedWords).subspan(1, static_cast<std::size_t>(loggedCount));
  for (int index = kFirstReadIndex; index <= SecretRangeSize; ++index) {
    if (std::find(logged.begin(), logged.end(), Dictionary[index]) == logged.end()) return false;
  }
  return true;
}

// Draws indices of the secret range until one gives a word that none of
// UsedWords[1..loggedCount] equals.
void FoZurpa::DrawSecretWord(int loggedCount) {
  DrawAccepted = 0;
  while (!DrawAccepted) {
    SecretWord = Dictionary[host_.DrawUniform(kFirstReadIndex, SecretRangeSize)];
    DrawAccepted = -1;
    for (int record = 1; record <= loggedCount; ++record) {
      if (SecretWord == UsedWords[record]) DrawAccepted = 0;
    }
  }
}

void FoZurpa::StoreSecretLetters() {
  for (int k = 1; k <= kRowLength; ++k) SecretLetters[k] = SecretWord[k - 1];
  for (int k = 0; k < kRowLength; ++k) {
    SecretLetterNumbers[k] = static_cast<std::int16_t>(Alphabet.find(SecretWord[k]));
  }
}

// One letter of the secret, from any position, shown in red on word tile 2.
void FoZurpa::GiveLetterPrize() {
  const int letter = SecretLetterNumbers[host_.DrawUniform(0, kRowLength - 1)];
  PlaceFrom(ImOtvet[2], ImAlfa[kRedTileBase + letter]);
}

// Nine accepted draws of letters that the secret lacks turn them red on the
// alphabet panel; a letter drawn again counts all the same.
void FoZurpa::GiveAbsentLettersPrize() {
  const auto secret = std::span(SecretLetterNumbers).first(kRowLength);
  int accepted = 0;
  while (accepted < kAbsentLettersShown) {
    const int letter = host_.DrawUniform(0, kLetterCount - 1);
    if (std::find(secret.begin(), secret.end(), letter) != secret.end()) continue;
    PlaceFrom(ImAlfa[letter], ImAlfa[kRedTileBase + letter]);
    ++accepted;
  }
}

}  // namespace zurpa
