#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dictionary/dictionary.h"
#include "game/count_label.h"
#include "game/game_host.h"
#include "game/tile.h"

namespace zurpa {

constexpr int kAttemptRows = 14;
constexpr int kRowLength = 5;
constexpr int kAttemptTiles = kAttemptRows * kRowLength;
constexpr int kWordTiles = 5;

// ImAlfa: 0..31 alphabet, 32 blank, 33 held letter, 34 spare,
// 68..101 blue set with two blanks, 102..135 red set with two blanks.
// There are no tiles 35..67; their slots stay unused.
constexpr int kImAlfaSlots = 136;
constexpr int kHeldLetterTile = 33;
constexpr int kSpareTile = 34;

// Heights in twips that every reset restores: the window's outer height
// and the attempt grid's frame, which then shows row 0 only.
constexpr int kResetWindowHeight = 2655;
constexpr int kResetGridHeight = 675;

// The used-word log is emptied once it holds this many words.
constexpr int kLogDeletionRecords = 1000;

// The game window as plain data: its controls, its game state and the
// procedures that play on them. The front end draws this and forwards input.
class FoZurpa {
 public:
  explicit FoZurpa(GameHost& host);

  // Start-up and reset.
  void Form_Load();
  void ClearPole();
  void NewGame();

  // Secret word and used-word log.
  void ZagadSlovo();
  void ZapisSlov();

  // Controls.
  std::array<Tile, kImAlfaSlots> ImAlfa;
  std::array<Tile, kAttemptTiles> ImLiter;
  std::array<Tile, kWordTiles> ImOtvet;
  std::array<CountLabel, kAttemptRows> LabKol;
  int WindowHeight = 0;    // outer height in twips, title bar and borders included
  int FrVoprosHeight = 0;  // attempt grid's frame, in twips

  // Game state.
  zurpa::Dictionary Dictionary{};
  std::u16string Alphabet;
  std::array<char16_t, 33> AlphabetLetters{};
  std::array<std::u16string, 16> MovesPhrases;
  std::array<std::u16string, 21> RulesParagraphs;
  Word SecretWord{};
  std::array<char16_t, 6> SecretLetters{};
  std::array<std::int16_t, 6> SecretLetterNumbers{};
  std::array<Word, 1056> UsedWords{};
  std::int16_t SecretRangeSize = 0;
  std::int16_t CurrentRow = 0;
  bool GameOver = false;
  bool LetterPrizeDue = false;
  std::int16_t AbsentLettersPrizeDue = 0;
  bool HeldFromAlphabet = false;
  bool HeldFromWordRow = false;
  std::int16_t HeldWordTile = 0;
  bool HeldFromGrid = false;
  std::int16_t LastAttemptTile = 0;
  std::u16string AttemptWord;
  bool AttemptInDictionary = false;
  std::int16_t DrawAccepted = 0;

 private:
  void CreateTileSets();
  void ResetTileCodes();
  void ResetAlphabetPanel();
  void ResetAttemptGrid();
  void ResetWordRow();
  void ResetCountLabels();
  void ApplyLogDeletionRule();

  int ReadUsedWords();
  bool EverySecretWordLogged(int loggedCount) const;
  void DrawSecretWord(int loggedCount);
  void StoreSecretLetters();
  void GiveLetterPrize();
  void GiveAbsentLettersPrize();

  GameHost& host_;
};

}  // namespace zurpa
