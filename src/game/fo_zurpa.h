#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dictionary/dictionary.h"
#include "game/count_label.h"
#include "game/game_host.h"
#include "game/mouse.h"
#include "game/panels.h"
#include "game/tile.h"

namespace zurpa {

constexpr int kAttemptRows = 14;
constexpr int kRowsPerColumn = 7;  // rows 0..6 on the left, 7..13 on the right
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

// Each new row of the left column makes the grid's frame and the window this much taller.
constexpr int kRowHeightTwips = 360;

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

  // Alphabet panel.
  void ImAlfa_MouseDown(int index, int button, int shift);

  // Attempt grid.
  void ImLiter_MouseDown(int index, int button, int shift);

  // Attempt check and scoring.
  void Podschet();
  void Proverka();
  void LabKol_Click(int index);
  void SchetBukv();
  void NewStroka();

  // Colour spreading and count-label colours.
  void Zakraska();

  // End of a game.
  void FinishUr();
  void Proigrysh();
  void OtvetSlovo();

  // Menu and exit question.
  void Label1_MouseDown(int index, int button, int shift);
  void Frame1_Click(int index);
  void FinishGame();
  void Form_QueryUnload(bool& cancel);

  // Word row.
  void ImOtvet_MouseDown(int index, int button, int shift);

  // Hint list.
  void Podskaz();
  void List1_Click();
  void List1_MouseDown(int button, int shift);

  // Rules panel.
  void PravilGame();
  void HelpGame();
  void FrHelp_Click();
  void Text1_Click();

  // Controls.
  std::array<Tile, kImAlfaSlots> ImAlfa;
  std::array<Tile, kAttemptTiles> ImLiter;
  std::array<Tile, kWordTiles> ImOtvet;
  std::array<CountLabel, kAttemptRows> LabKol;
  int WindowHeight = 0;    // outer height in twips, title bar and borders included
  int FrVoprosHeight = 0;  // attempt grid's frame, in twips
  ListBox List1;
  PanelFrame FrHelp;
  TextBox Text1;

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

  // Alphabet panel, attempt grid, scoring, colours, end of a game, menu.
  // Shared by the tile handlers: the selection borders they remove.
  void RemoveAlphabetBorders();
  void RemoveAttemptBorders();  // the visible attempt tiles, rows 0..CurrentRow
  void RemoveWordRowBorders();
  int LastVisibleAttemptTile() const { return kRowLength * CurrentRow + kRowLength - 1; }
  void PaintAlphabet(int tileBase);
  void MarkUsedLetters();
  void PaintVisibleAttemptTiles(bool red);
  void ToggleAttemptColour(Tile& tile);
  void DropHeldLetter(Tile& target) { PlaceFrom(target, ImAlfa[kHeldLetterTile]); }
  // The tile takes the code and the picture of the ImAlfa tile it names; for
  // an empty tile (32) that is the blank picture, the code staying 32.
  void ShowTileCode(Tile& tile, int code) {
    tile.picture = ImAlfa[code].picture;
    tile.code = code;
  }
  void SetCountLabelColours();

  // Word row, hint list, rules panel.
  void DropOnWordTile(Tile& tile);
  void SelectWordTile(int index);
  void SwapWordTiles(Tile& tile);
  std::u16string KnownLetters() const;
  std::u16string PossibleLetters() const;

  GameHost& host_;
};

}  // namespace zurpa
