/*
 * Checks how a game picks its secret word and how the log of used words limits that choice.
 * Form_Load and NewGame draw dictionary indexes from the host until one gives a word that is not
 * in the log, and ZapisSlov appends the current secret to it. A prize that is due takes further
 * draws after the secret, so the order of values in host_.script matters. Loading already draws
 * the first secret: a log or script meant for that draw must be in place before LoadedGame is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

namespace fs = std::filesystem;

std::u16string Text(const Word& word) { return {word.begin(), word.end()}; }

// Counts the alphabet tiles that carry the red code of their own letter; each comparison adds 0 or
// 1. A tile with the red code of another letter is not counted.
int RedAlphabetTiles(const FoZurpa& game) {
  int red = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) red += game.ImAlfa[letter].code == kRedTileBase + letter;
  return red;
}

class SecretWord : public GameFixture {
 protected:
  // The folder has to be created first, because opening a file for writing does not create its
  // parent folders.
  void WriteLog(const std::string& bytes) {
    fs::create_directories(LogPath().parent_path());
    WriteFile(LogPath(), bytes);
  }
};

TEST_F(SecretWord, DrawSkipsLoggedWordsAndKeepsTheFirstFreeOne) {
  WriteLog(LogBytes({u"ТУФЛЯ", u"ЗУРПА"}));
  // The first three draws hit logged words and are refused, even the repeated ЗУРПА; the fourth,
  // РОЛИК, is kept, which makes four draws.
  host_.script = {SecretIndexOf(u"ЗУРПА"), SecretIndexOf(u"ТУФЛЯ"), SecretIndexOf(u"ЗУРПА"), SecretIndexOf(u"РОЛИК")};
  const FoZurpa& game = LoadedGame();
  EXPECT_EQ(Text(game.SecretWord), u"РОЛИК");
  EXPECT_EQ(host_.draws, 4);
  EXPECT_EQ(game.DrawAccepted, -1);
  // Logged words are stored from element 1 on, in the order of the file.
  EXPECT_EQ(Text(game.UsedWords[1]), u"ТУФЛЯ");
  EXPECT_EQ(Text(game.UsedWords[2]), u"ЗУРПА");
}

TEST_F(SecretWord, DrawStoresTheLettersAndTheirNumbers) {
  host_.script = {SecretIndexOf(u"ТУФЛЯ")};
  const FoZurpa& game = LoadedGame();
  const std::array<char16_t, 5> letters = {u'Т', u'У', u'Ф', u'Л', u'Я'};
  // Places in the 32-letter alphabet without Ё, counted from А as 0, so Л is 11 and Я is 31.
  const std::array<int, 5> numbers = {18, 19, 20, 11, 31};
  for (int k = 0; k < 5; ++k) {
    // The letters are stored from element 1, their numbers from element 0.
    EXPECT_EQ(game.SecretLetters[k + 1], letters[k]);
    EXPECT_EQ(game.SecretLetterNumbers[k], numbers[k]);
  }
}

TEST_F(SecretWord, EveryDrawComesFromTheSecretRange) {
  FoZurpa& game = LoadedGame();
  for (int round = 0; round < 300; ++round) {
    game.NewGame();
    const auto first = game.Dictionary.begin() + kFirstReadIndex;
    const auto drawn = std::find(first, game.Dictionary.end(), game.SecretWord);
    // A word that is not found gives the end position, which lies beyond the range too and so
    // fails as well.
    EXPECT_LE(drawn - game.Dictionary.begin(), kSecretRangeLast) << Utf8(game.SecretWord);
    EXPECT_NE(Text(game.SecretWord), u"ЭПЮРА");
  }
}

TEST_F(SecretWord, DrawAvoidsAll999WordsOfAFullLog) {
  std::string log;
  // 999 records of 5 bytes make 4995 bytes, one record short of the size at which the reset
  // deletes the log, so the whole log still limits the draw.
  for (int index = 1; index <= 999; ++index) log += LogRecord(FullDictionary()[index]);
  WriteLog(log);
  FoZurpa& game = LoadedGame();
  for (int round = 0; round < 20; ++round) {
    game.NewGame();
    const auto drawn = std::find(game.Dictionary.begin() + 1, game.Dictionary.end(), game.SecretWord);
    EXPECT_GT(drawn - game.Dictionary.begin(), 999) << Utf8(game.SecretWord);
  }
  // Drawing a secret writes nothing; the log grows only when ZapisSlov is called.
  EXPECT_EQ(fs::file_size(LogPath()), 4995u);
}

TEST_F(SecretWord, SevenByteLogHoldsOneWordAndAPartialRecord) {
  // The two stray bytes form no whole record, so only ТУФЛЯ is refused. The append then starts at
  // offset 5 and overwrites them, leaving 10 bytes.
  WriteLog(LogBytes({u"ТУФЛЯ"}) + "\xD0\xD3");
  host_.script = {SecretIndexOf(u"ТУФЛЯ"), SecretIndexOf(u"РУКАВ")};
  FoZurpa& game = LoadedGame();
  EXPECT_EQ(Text(game.SecretWord), u"РУКАВ");
  game.ZapisSlov();
  EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"ТУФЛЯ", u"РУКАВ"}));
}

// The reset deletes a log of 1,000 whole records or more before the draw reads it.
TEST_F(SecretWord, ResetAppliesTheDeletionRuleByWholeRecords) {
  const struct {
    std::size_t bytes;
    std::uintmax_t afterLoad;
  } cases[] = {{4995, 4995}, {4999, 4999}, {5000, 0}, {5004, 0}};
  // 4999 bytes hold 999 whole records and stay, while 5000 and 5004 both hold 1,000 and go. The
  // file must exist again afterwards, but empty.
  for (const auto& testCase : cases) {
    TempFolder folder;
    TestHost host(folder.path() / "System.lst");
    // The filler byte 1 decodes to no capital letter, so these records match no dictionary word
    // and block no draw.
    WriteFile(host.UsedWordLogPath(), std::string(testCase.bytes, '\x01'));
    FoZurpa game(host);
    game.Form_Load();
    ASSERT_TRUE(fs::is_regular_file(host.UsedWordLogPath())) << testCase.bytes;
    EXPECT_EQ(fs::file_size(host.UsedWordLogPath()), testCase.afterLoad) << testCase.bytes;
  }
}

TEST_F(SecretWord, AppendWritesAfterTheLastWholeRecord) {
  const struct {
    std::size_t bytes;
    std::size_t after;
  } cases[] = {{0, 5}, {3, 5}, {7, 10}, {4995, 5000}, {4999, 5000}};
  // The new record goes to the size rounded down to a multiple of 5: 7 bytes become 10, and 4999
  // become 5000. Each size stays below 1,000 whole records, so loading does not delete the log
  // first.
  for (const auto& testCase : cases) {
    TempFolder folder;
    TestHost host(folder.path() / "System.lst");
    const std::string before(testCase.bytes, '\x01');
    WriteFile(host.UsedWordLogPath(), before);
    FoZurpa game(host);
    game.Form_Load();
    game.ZapisSlov();
    const std::string after = ReadFile(host.UsedWordLogPath());
    ASSERT_EQ(after.size(), testCase.after) << testCase.bytes;
    EXPECT_EQ(after.substr(0, after.size() - 5), before.substr(0, after.size() - 5)) << testCase.bytes;
    const std::u16string secret = Text(game.SecretWord);
    EXPECT_EQ(after.substr(after.size() - 5), LogBytes({secret})) << testCase.bytes;
  }
}

TEST_F(SecretWord, AWonWordIsNotDrawnAgainUntilTheLogIsDeleted) {
  FoZurpa& game = LoadedGame();
  const Word won = game.SecretWord;
  game.ZapisSlov();
  host_.script = {SecretIndexOf(Text(won)), SecretIndexOf(u"ТУФЛЯ")};
  // If the won word is ТУФЛЯ itself, the second draw would be refused too, so another free word
  // takes its place.
  if (Text(won) == u"ТУФЛЯ") host_.script.back() = SecretIndexOf(u"РУКАВ");
  game.NewGame();
  EXPECT_NE(game.SecretWord, won);
  // An empty script proves that the won word was drawn and refused before the second one was
  // taken.
  EXPECT_TRUE(host_.script.empty());
}

TEST_F(SecretWord, LetterPrizeShowsADrawnSecretLetterInRedOnTheMiddleWordTile) {
  FoZurpa& game = LoadedGame();
  // Set once for all five rounds, because a new game hands out the prize without clearing the
  // flag.
  game.LetterPrizeDue = true;
  for (int position = 0; position < 5; ++position) {
    // The first value picks the secret, the second the position of the letter to show: position 0
    // is Т, number 18, so the middle tile gets the red code of letter 18.
    host_.script = {SecretIndexOf(u"ТУФЛЯ"), position};
    game.NewGame();
    const int letter = game.SecretLetterNumbers[position];
    EXPECT_EQ(game.ImOtvet[2].code, kRedTileBase + letter) << position;
    EXPECT_EQ(game.ImOtvet[2].picture, RedPicture(letter)) << position;
    for (int tile : {0, 1, 3, 4}) EXPECT_EQ(game.ImOtvet[tile].code, kEmptyTileCode) << position;
    EXPECT_FALSE(game.ImOtvet[2].border);
    EXPECT_EQ(RedAlphabetTiles(game), 0);
    EXPECT_TRUE(game.LetterPrizeDue);
  }
}

// The nine accepted draws are 0, 0 and 1 to 7, which turn only eight letters red, because a repeat
// uses up a draw.
TEST_F(SecretWord, AbsentLettersPrizeCountsNineAcceptedDrawsRepeatsIncluded) {
  FoZurpa& game = LoadedGame();
  game.AbsentLettersPrizeDue = -1;
  // Т (18) and Я (31) are in the secret and are drawn again; 0 comes twice.
  host_.script = {SecretIndexOf(u"ТУФЛЯ"), 18, 0, 0, 31, 1, 2, 3, 4, 5, 6, 7, 8};
  game.NewGame();
  // The value 8 is left over, so drawing stopped right after the ninth accepted letter.
  EXPECT_EQ(host_.script, std::deque<int>{8});
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const bool red = letter <= 7;
    EXPECT_EQ(game.ImAlfa[letter].code, (red ? kRedTileBase : kBlueTileBase) + letter) << letter;
    EXPECT_EQ(game.ImAlfa[letter].picture, red ? RedPicture(letter) : BluePicture(letter)) << letter;
  }
  for (const Tile& tile : game.ImOtvet) EXPECT_EQ(tile.code, kEmptyTileCode);
  EXPECT_EQ(game.AbsentLettersPrizeDue, -1);
}

TEST_F(SecretWord, AbsentLettersPrizeNeverMarksASecretLetter) {
  FoZurpa& game = LoadedGame();
  game.AbsentLettersPrizeDue = -1;
  for (int round = 0; round < 200; ++round) {
    game.NewGame();
    const int red = RedAlphabetTiles(game);
    // Repeats count, so nine draws may in the extreme all hit one letter, or mark nine different
    // ones.
    EXPECT_GE(red, 1);
    EXPECT_LE(red, 9);
    for (int k = 0; k < 5; ++k) {
      const int letter = game.SecretLetterNumbers[k];
      EXPECT_EQ(game.ImAlfa[letter].code, kBlueTileBase + letter) << Utf8(game.SecretWord);
    }
  }
}

// Loading also starts a game, but with neither prize due, so no letter may be given away.
TEST_F(SecretWord, TheFirstGameOfARunHasNoPrize) {
  const FoZurpa& game = LoadedGame();
  EXPECT_EQ(RedAlphabetTiles(game), 0);
  for (const Tile& tile : game.ImOtvet) EXPECT_EQ(tile.code, kEmptyTileCode);
}

}  // namespace
}  // namespace zurpa::testing
