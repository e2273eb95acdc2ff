#include <string>

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

constexpr std::u16string_view kGuessed = u"Слово угадано";
constexpr std::u16string_view kLetterPrizeText = u" ПРИЗ - одна буква следующего задуманного слова!  Продолжим?";
constexpr std::u16string_view kAbsentLettersPrizeText =
    u" ПРИЗ - 8 букв, которых нет в следующем задуманном слове!  Продолжим?";
constexpr std::u16string_view kNoPrizeText = u"Слово угадано верно! Новое слово?";
constexpr std::u16string_view kVictoryTitle = u" П О Б Е Д А !";
constexpr std::u16string_view kLossPrompt = u"Слово не угадано! Продолжим?";
constexpr std::u16string_view kLossTitle = u" П Р О И Г Р Ы Ш !";

// Wins on the first ten attempts earn the letter prize, on the 11th and
// 12th the absent-letters prize, later ones none.
constexpr int kLetterPrizeRows = 10;
constexpr int kAbsentLettersPrizeRows = 12;

}  // namespace

// Shows the secret word in red on the word row, the tiles keeping their
// codes, and ends the game.
void FoZurpa::OtvetSlovo() {
  for (int k = 0; k < kRowLength; ++k) ImOtvet[k].picture = ImAlfa[kRedTileBase + SecretLetterNumbers[k]].picture;
  GameOver = true;
}

// A won game: the word is logged before the player is asked anything, the
// winning row chooses the prize for the following games.
void FoZurpa::FinishUr() {
  OtvetSlovo();
  ZapisSlov();
  const int row = CurrentRow;
  std::u16string prompt;
  if (row < kLetterPrizeRows) {
    LetterPrizeDue = true;
    AbsentLettersPrizeDue = 0;
    prompt = std::u16string(kGuessed) + MovesPhrases[row] + std::u16string(kLetterPrizeText);
  } else if (row < kAbsentLettersPrizeRows) {
    LetterPrizeDue = false;
    AbsentLettersPrizeDue = -1;
    prompt = std::u16string(kGuessed) + MovesPhrases[row] + std::u16string(kAbsentLettersPrizeText);
  } else {
    LetterPrizeDue = false;
    AbsentLettersPrizeDue = 0;
    prompt = kNoPrizeText;
  }
  if (host_.AskYesNo(prompt, kVictoryTitle, MessageIcon::Question)) {
    NewGame();
  } else {
    FinishGame();
  }
}

// A lost game: the secret is shown, and Yes starts the next game.
void FoZurpa::Proigrysh() {
  GameOver = true;
  OtvetSlovo();
  if (host_.AskYesNo(kLossPrompt, kLossTitle, MessageIcon::Exclamation)) NewGame();
}

}  // namespace zurpa
