/*
 * Shared helpers that let the game tests script secrets, drive the board and compare its state.
 * Words turn into log bytes, draw indices or tile codes, and the play helpers send the same mouse
 * events as a player would. Tile codes are a colour base plus the letter's place in one alphabet
 * string, so blue, red and plain letter numbers stay in step.
 */
#include "game_fixture.h"

#include <span>

#include "game/used_word_log.h"

namespace zurpa::testing {

std::string LogRecord(const Word& word) {
  std::string bytes;
  for (char16_t letter : word) bytes += EncodeLogByte(letter);
  return bytes;
}

std::string LogBytes(std::initializer_list<std::u16string_view> words) {
  std::string bytes;
  // Records follow each other with no separator, so the expected bytes also fix the order of the
  // words.
  for (std::u16string_view word : words) bytes += LogRecord(MakeWord(word));
  return bytes;
}

std::string Utf8(const Word& word) {
  std::string text;
  for (char16_t letter : word) {
    if (letter < 0x80) {
      text += static_cast<char>(letter);
    } else {
      // Two bytes cover U+0080 to U+07FF, which includes the Cyrillic capitals. А, U+0410, becomes
      // 0xD0 0x90.
      text += static_cast<char>(0xC0 | (letter >> 6));
      text += static_cast<char>(0x80 | (letter & 0x3F));
    }
  }
  return text;
}

const Dictionary& FullDictionary() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later lookups don't run the loaders again.
  static const Dictionary dictionary = [] {
    Dictionary filled{};
    for (auto loader : {Slovar01, Slovar02, Slovar03, Slovar04, Slovar05, Slovar06, Slovar07, Slovar08,
                        Slovar09, Slovar10}) {
      loader(filled);
    }
    return filled;
  }();
  return dictionary;
}

int SecretIndexOf(std::u16string_view word) {
  for (int index = kFirstReadIndex; index <= kSecretRangeLast; ++index) {
    if (FullDictionary()[index] == MakeWord(word)) return index;
  }
  // A non-fatal failure, since a function that returns a value can't use a fatal assertion; the
  // index returned is still valid, so the test can run on.
  ADD_FAILURE() << "not a word of the secret range";
  return kFirstReadIndex;
}

namespace {

// A letter's position is its number: А is 0, Ж is 6, Я is 31. Callers must pass a capital from
// this string, as a failed search isn't checked.
constexpr std::u16string_view kLetters = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

void ExpectSameTiles(std::span<const Tile> expected, std::span<const Tile> actual, const char* what) {
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_EQ(actual[index].code, expected[index].code) << what << " " << index;
    EXPECT_EQ(actual[index].picture, expected[index].picture) << what << " " << index;
    EXPECT_EQ(actual[index].border, expected[index].border) << what << " " << index;
    EXPECT_EQ(actual[index].visible, expected[index].visible) << what << " " << index;
  }
}

}  // namespace

int BlueCode(char16_t letter) { return kBlueTileBase + static_cast<int>(kLetters.find(letter)); }

int RedCode(char16_t letter) { return kRedTileBase + static_cast<int>(kLetters.find(letter)); }

void ShowCode(FoZurpa& game, Tile& tile, int code) {
  tile.code = code;
  // The picture comes from the alphabet tile whose index is the code, as that tile looks at this
  // moment, so the code must be a valid index there.
  tile.picture = game.ImAlfa[static_cast<std::size_t>(code)].picture;
}

void ExpectSameBoard(const FoZurpa& expected, const FoZurpa& actual) {
  // The prize flags, the hint list and the rules panel aren't compared; tests that care about them
  // check them separately.
  ExpectSameTiles(expected.ImAlfa, actual.ImAlfa, "ImAlfa");
  ExpectSameTiles(expected.ImLiter, actual.ImLiter, "ImLiter");
  ExpectSameTiles(expected.ImOtvet, actual.ImOtvet, "ImOtvet");
  for (int row = 0; row < kAttemptRows; ++row) {
    EXPECT_EQ(actual.LabKol[row].caption, expected.LabKol[row].caption) << "count label " << row;
    EXPECT_EQ(actual.LabKol[row].colour, expected.LabKol[row].colour) << "count label " << row;
    EXPECT_EQ(actual.LabKol[row].visible, expected.LabKol[row].visible) << "count label " << row;
  }
  EXPECT_EQ(actual.WindowHeight, expected.WindowHeight);
  EXPECT_EQ(actual.FrVoprosHeight, expected.FrVoprosHeight);
  EXPECT_EQ(actual.SecretWord, expected.SecretWord);
  EXPECT_EQ(actual.CurrentRow, expected.CurrentRow);
  EXPECT_EQ(actual.GameOver, expected.GameOver);
  EXPECT_EQ(actual.HeldFromAlphabet, expected.HeldFromAlphabet);
  EXPECT_EQ(actual.HeldFromGrid, expected.HeldFromGrid);
  EXPECT_EQ(actual.HeldFromWordRow, expected.HeldFromWordRow);
  EXPECT_EQ(actual.HeldWordTile, expected.HeldWordTile);
  EXPECT_EQ(actual.LastAttemptTile, expected.LastAttemptTile);
  EXPECT_TRUE(actual.AttemptWord == expected.AttemptWord);
}

int LetterNumber(char16_t letter) { return BlueCode(letter) - kBlueTileBase; }

void ShowRow(FoZurpa& game, int row, std::u16string_view letters, std::u16string_view red) {
  for (int column = 0; column < kRowLength; ++column) {
    const char16_t letter = letters[column];
    // With red "03", columns 0 and 3 turn red. A blank stays empty even if its column is named,
    // because the blank is tested first.
    const bool isRed = red.find(static_cast<char16_t>(u'0' + column)) != std::u16string_view::npos;
    const int code = letter == u' ' ? kEmptyTileCode : isRed ? RedCode(letter) : BlueCode(letter);
    ShowCode(game, game.ImLiter[kRowLength * row + column], code);
  }
}

void EnterWord(FoZurpa& game, std::u16string_view word) {
  for (std::size_t column = 0; column < word.size(); ++column) {
    game.ImAlfa_MouseDown(LetterNumber(word[column]), kLeftButton, 0);
    // The first press picks the letter up and this one drops it. The word then waits unscored on
    // the row, so a test can change the board before clicking the count label.
    game.ImLiter_MouseDown(kRowLength * game.CurrentRow + static_cast<int>(column), kLeftButton, 0);
  }
}

void PlayAttempt(FoZurpa& game, std::u16string_view word) {
  EnterWord(game, word);
  EXPECT_TRUE(game.LabKol[game.CurrentRow].visible) << "row " << game.CurrentRow << " holds no dictionary word";
  // The row is read before the click, which may move it on or start a new game.
  game.LabKol_Click(game.CurrentRow);
}

void ExpectQuestion(const Question& asked, std::u16string_view prompt, std::u16string_view title, MessageIcon icon) {
  EXPECT_EQ(asked.prompt, std::u16string(prompt));
  EXPECT_EQ(asked.title, std::u16string(title));
  EXPECT_EQ(asked.icon, icon);
}

}  // namespace zurpa::testing
