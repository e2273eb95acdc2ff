#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/fo_zurpa.h"
#include "temp_folder.h"
#include "test_host.h"

namespace zurpa::testing {

// A game whose log lives in a fresh folder and whose draws are seeded.
class GameFixture : public ::testing::Test {
 protected:
  std::filesystem::path LogPath() const { return folder_.path() / "zurpa" / "System.lst"; }

  // The game after its load event, as the window first shows it.
  FoZurpa& LoadedGame() {
    game_.Form_Load();
    return game_;
  }

  TempFolder folder_;
  TestHost host_{LogPath()};
  FoZurpa game_{host_};
};

// Log bytes of words, as Windows-1251 records.
std::string LogBytes(std::initializer_list<std::u16string_view> words);
std::string LogRecord(const Word& word);

// A word in UTF-8, for failure messages.
std::string Utf8(const Word& word);

// The table as the ten loaders fill it.
const Dictionary& FullDictionary();

// The index of a word of the secret range, for scripting draws.
int SecretIndexOf(std::u16string_view word);

// The blue and the red tile code of a capital letter.
int BlueCode(char16_t letter);
int RedCode(char16_t letter);

// The tile takes tile code `code` with its picture, as a drop leaves it; 32 is
// the empty tile.
void ShowCode(FoZurpa& game, Tile& tile, int code);

// Fails for every tile, count label, height, flag or value of the game state
// that differs between the two games.
void ExpectSameBoard(const FoZurpa& expected, const FoZurpa& actual);

// A loaded game whose first secret word the test chooses.
class PlayFixture : public GameFixture {
 protected:
  FoZurpa& GameWithSecret(std::u16string_view secret) {
    host_.script.push_back(SecretIndexOf(secret));
    return LoadedGame();
  }
};

// A game with a log folder and a host of its own, for one case of a table.
struct CaseGame {
  TempFolder folder;
  TestHost host{folder.path() / "System.lst"};
  FoZurpa game{host};

  FoZurpa& LoadWithSecret(std::u16string_view secret) {
    host.script.push_back(SecretIndexOf(secret));
    game.Form_Load();
    return game;
  }
};

// The letter number of a capital letter.
int LetterNumber(char16_t letter);

// Puts letters straight on a row's tiles, as drops leave them: a blank leaves
// its tile empty, and the columns that `red` names as digits get red tiles.
void ShowRow(FoZurpa& game, int row, std::u16string_view letters, std::u16string_view red = u"");

// Builds the word on the current row with real presses: a left press on each
// letter of the alphabet panel, then a left press on the row's next tile.
void EnterWord(FoZurpa& game, std::u16string_view word);

// Enters the word and clicks its count label to score it.
void PlayAttempt(FoZurpa& game, std::u16string_view word);

// The questions' titles and the exit question's prompt.
inline constexpr std::u16string_view kAttentionTitle = u" В Н И М А Н И Е !";
inline constexpr std::u16string_view kVictoryTitle = u" П О Б Е Д А !";
inline constexpr std::u16string_view kLossTitle = u" П Р О И Г Р Ы Ш !";
inline constexpr std::u16string_view kExitPrompt = u"Хотите выйти из игры?";

void ExpectQuestion(const Question& asked, std::u16string_view prompt, std::u16string_view title, MessageIcon icon);

}  // namespace zurpa::testing
