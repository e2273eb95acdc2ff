#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr Rgb kRed{255, 0, 0};

const std::vector<int> kAllButtons = {kLeftButton, kRightButton, kMiddleButton};
// Two or three keys together count as no key at all.
const std::vector<int> kPlainShifts = {0, 3, 5, 6, 7};

constexpr int kPicked = 20;  // Ф, picked with the middle button, so still blue

// Row 0 holds КОРАН, scored against РОМАН, and row 1 a П, all placed from the
// alphabet panel, which leaves those six letters red there. Then Я is marked
// red and К blue again, Ф is picked, a word tile is selected, the О of row 0
// is picked up, and a hidden tile keeps a border from an earlier game.
// Stale state beside it shows that no alphabet press evaluates the current
// row or recolours the count labels.
FoZurpa& MarkedBoard(CaseGame& played) {
  FoZurpa& game = played.LoadWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  EnterWord(game, u"П");
  game.ImAlfa_MouseDown(LetterNumber(u'Я'), kRightButton, 0);
  game.ImAlfa_MouseDown(LetterNumber(u'К'), kRightButton, 0);
  game.ImAlfa_MouseDown(kPicked, kMiddleButton, 0);

  game.ImOtvet[3].border = true;
  game.HeldFromWordRow = true;
  game.ImLiter[1].border = true;
  game.HeldFromGrid = true;
  game.ImLiter[30].border = true;

  game.LabKol[1].visible = true;
  game.LabKol[0].colour = kRed;
  game.AttemptWord = u"ЗУРПА";
  return game;
}

void ShowColour(FoZurpa& game, int letter, bool red) {
  ShowCode(game, game.ImAlfa[letter], (red ? kRedTileBase : kBlueTileBase) + letter);
}

bool IsRed(const FoZurpa& game, int letter) { return IsRedCode(game.ImAlfa[letter].code); }

void RemoveBorders(std::span<Tile> tiles) {
  for (Tile& tile : tiles) tile.border = false;
}

// Steps shared by every plain press: the word row's selection ends.
void EndWordTileSelection(FoZurpa& expected) {
  RemoveBorders(expected.ImOtvet);
  expected.HeldFromWordRow = false;
}

void ExpectPick(FoZurpa& expected, int letter, bool redAfter) {
  EndWordTileSelection(expected);
  ShowColour(expected, letter, redAfter);
  RemoveBorders(std::span(expected.ImLiter).first(kRowLength * (expected.CurrentRow + 1)));
  RemoveBorders(std::span(expected.ImAlfa).first(kLetterCount));
  PlaceFrom(expected.ImAlfa[kHeldLetterTile], expected.ImAlfa[kBlueTileBase + letter]);
  expected.ImAlfa[letter].border = true;
  expected.HeldFromAlphabet = true;
}

void ExpectToggle(FoZurpa& expected, int letter) {
  EndWordTileSelection(expected);
  ShowColour(expected, letter, !IsRed(expected, letter));
  expected.ImAlfa[letter].border = false;
  expected.HeldFromAlphabet = false;
}

struct PlainPress {
  const char* name;
  char16_t letter;
  int button;
  bool pick;      // a pick, or else a colour toggle
  bool redAfter;  // the pressed tile's colour afterwards
};

// Е is blue, А red on the marked board.
const PlainPress kPlainPresses[] = {
    {"blue, left", u'Е', kLeftButton, true, true},      {"red, left", u'А', kLeftButton, true, true},
    {"blue, middle", u'Е', kMiddleButton, true, false}, {"red, middle", u'А', kMiddleButton, true, true},
    {"blue, right", u'Е', kRightButton, false, true},   {"red, right", u'А', kRightButton, false, false},
    {"the picked tile, right", u'Ф', kRightButton, false, true},
};

TEST(AlphabetPanel, PlainPressPicksOrTogglesAndEndsTheWordTileSelection) {
  for (const PlainPress& press : kPlainPresses) {
    for (int shift : kPlainShifts) {
      SCOPED_TRACE(::testing::Message() << press.name << ", shift " << shift);
      CaseGame played;
      FoZurpa& game = MarkedBoard(played);
      FoZurpa expected = game;
      const int letter = LetterNumber(press.letter);
      if (press.pick) {
        ExpectPick(expected, letter, press.redAfter);
      } else {
        ExpectToggle(expected, letter);
      }

      game.ImAlfa_MouseDown(letter, press.button, shift);

      ExpectSameBoard(expected, game);
      EXPECT_EQ(IsRed(game, letter), press.redAfter);
      EXPECT_EQ(game.HeldFromAlphabet, press.pick);
    }
  }
}

// The marked board with Щ on the fifth tile of row 1, the last tile of the
// current row, and on no other tile.
FoZurpa& LastTileBoard(CaseGame& played) {
  FoZurpa& game = MarkedBoard(played);
  ShowRow(game, 1, u"П   Щ");
  return game;
}

// Shift alone: red exactly the letters that stand on rows 0..CurrentRow.
void ExpectShiftMarking(FoZurpa& expected, std::u16string_view used) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    ShowColour(expected, letter, used.find(expected.Alphabet[letter]) != std::u16string_view::npos);
  }
}

void ExpectWholePanel(FoZurpa& expected, bool red) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    ShowColour(expected, letter, red);
    expected.ImAlfa[letter].border = false;
  }
}

TEST(AlphabetPanel, ShiftAltOrCtrlAloneMarksTheWholePanelWithAnyButton) {
  const struct {
    const char* name;
    int shift;
    FoZurpa& (*board)(CaseGame&);
    void (*expect)(FoZurpa&);
  } markings[] = {
      {"Shift", kShiftMask, MarkedBoard, [](FoZurpa& expected) { ExpectShiftMarking(expected, u"КОРАНП"); }},
      {"Shift, a letter only on the current row's last tile", kShiftMask, LastTileBoard,
       [](FoZurpa& expected) { ExpectShiftMarking(expected, u"КОРАНПЩ"); }},
      {"Alt", kAltMask, MarkedBoard, [](FoZurpa& expected) { ExpectWholePanel(expected, true); }},
      {"Ctrl", kCtrlMask, MarkedBoard, [](FoZurpa& expected) { ExpectWholePanel(expected, false); }},
  };
  for (const auto& marking : markings) {
    for (int button : kAllButtons) {
      for (const int letter : {LetterNumber(u'Е'), LetterNumber(u'А'), kPicked}) {
        SCOPED_TRACE(::testing::Message() << marking.name << ", button " << button << ", tile " << letter);
        CaseGame played;
        FoZurpa& game = marking.board(played);
        FoZurpa expected = game;
        marking.expect(expected);

        game.ImAlfa_MouseDown(letter, button, marking.shift);

        ExpectSameBoard(expected, game);
      }
    }
  }
}

TEST(AlphabetPanel, ShiftAloneOnAFreshBoardTurnsEveryLetterBlue) {
  CaseGame played;
  FoZurpa& game = played.LoadWithSecret(u"РОМАН");
  game.ImAlfa_MouseDown(0, kLeftButton, kAltMask);
  game.ImAlfa_MouseDown(0, kLeftButton, kShiftMask);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    EXPECT_EQ(game.ImAlfa[letter].code, kBlueTileBase + letter) << letter;
    EXPECT_EQ(game.ImAlfa[letter].picture, BluePicture(letter)) << letter;
  }
}

TEST(AlphabetPanel, GameOverIgnoresEveryPress) {
  for (int button : kAllButtons) {
    for (int shift = 0; shift <= 7; ++shift) {
      SCOPED_TRACE(::testing::Message() << "button " << button << ", shift " << shift);
      CaseGame played;
      FoZurpa& game = MarkedBoard(played);
      game.GameOver = true;
      const FoZurpa before = game;

      game.ImAlfa_MouseDown(LetterNumber(u'Е'), button, shift);
      game.ImAlfa_MouseDown(LetterNumber(u'А'), button, shift);

      ExpectSameBoard(before, game);
    }
  }
}

}  // namespace
}  // namespace zurpa::testing
