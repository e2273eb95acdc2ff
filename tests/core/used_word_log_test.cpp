#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "game/used_word_log.h"
#include "game_fixture.h"

namespace zurpa::testing {
namespace {

namespace fs = std::filesystem;

TEST(UsedWordLogBytes, CapitalsAreWindows1251) {
  EXPECT_EQ(LogBytes({u"ТУФЛЯ"}), "\xD2\xD3\xD4\xCB\xDF");
  EXPECT_EQ(LogBytes({u"АБЮЭЯ"}), "\xC0\xC1\xDE\xDD\xDF");
  EXPECT_EQ(DecodeLogByte(0xC0), u'А');
  EXPECT_EQ(DecodeLogByte(0xDF), u'Я');
}

// Bytes that spell no capital word: small letters, Ё, controls and the rest.
TEST(UsedWordLogBytes, NoOtherByteReadsAsACapitalLetter) {
  const std::u16string_view capitals = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  for (int byte = 0; byte < 256; ++byte) {
    const bool capital = byte >= 0xC0 && byte <= 0xDF;
    EXPECT_EQ(capitals.find(DecodeLogByte(static_cast<unsigned char>(byte))) != std::u16string_view::npos, capital)
        << byte;
  }
}

// Two programs winning at the same moment: each of two processes appends its
// own word 1,000 times, both starting together on a log that ends in a
// partial record. Every append must land whole, after the last whole record.
TEST(UsedWordLogAppend, TwoProcessesAtOnceEachAddWholeRecords) {
  constexpr int kAppendsEach = 1000;
  TempFolder folder;
  const fs::path logPath = folder.path() / "zurpa" / "System.lst";
  fs::create_directories(logPath.parent_path());
  WriteFile(logPath, "\xC0\xC1\xC2");
  const UsedWordLog log(logPath);
  const Word parentWord = MakeWord(u"ТУФЛЯ");
  const Word childWord = MakeWord(u"РУКАВ");

  int start[2];
  ASSERT_EQ(pipe(start), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char go = 0;
    if (read(start[0], &go, 1) != 1) _exit(1);
    for (int i = 0; i < kAppendsEach; ++i) log.Append(childWord);
    _exit(0);
  }
  ASSERT_EQ(write(start[1], "g", 1), 1);
  for (int i = 0; i < kAppendsEach; ++i) log.Append(parentWord);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(start[0]);
  close(start[1]);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const std::string bytes = ReadFile(logPath);
  ASSERT_EQ(bytes.size(), 2u * kAppendsEach * UsedWordLog::kRecordBytes);
  int parentRecords = 0;
  int childRecords = 0;
  for (std::size_t offset = 0; offset < bytes.size(); offset += UsedWordLog::kRecordBytes) {
    const std::string record = bytes.substr(offset, UsedWordLog::kRecordBytes);
    parentRecords += record == LogRecord(parentWord);
    childRecords += record == LogRecord(childWord);
  }
  EXPECT_EQ(parentRecords, kAppendsEach);
  EXPECT_EQ(childRecords, kAppendsEach);
}

// Every fault below must leave the game playing, the log's contents intact
// and every other file untouched.
class BrokenLog : public GameFixture {
 protected:
  fs::path LogFolder() const { return LogPath().parent_path(); }

  void ExpectPlayable(FoZurpa& game) {
    for (int round = 0; round < 3; ++round) {
      game.ZapisSlov();
      game.NewGame();
      EXPECT_FALSE(game.GameOver);
      EXPECT_NE(std::find(game.Dictionary.begin() + 1, game.Dictionary.begin() + kSecretRangeLast + 1, game.SecretWord),
                game.Dictionary.begin() + kSecretRangeLast + 1);
    }
  }

  static std::string FirstSecretWords(int count) {
    std::string bytes;
    for (int index = 1; index <= count; ++index) bytes += LogRecord(FullDictionary()[index]);
    return bytes;
  }
};

TEST_F(BrokenLog, DirectoryWhereTheLogShouldBe) {
  fs::create_directories(LogPath() / "inside");
  ExpectPlayable(LoadedGame());
  EXPECT_TRUE(fs::is_directory(LogPath() / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(LogFolder()), fs::directory_iterator()), 1);
}

TEST_F(BrokenLog, FileWhereTheLogFolderShouldBe) {
  WriteFile(LogFolder(), "not a folder");
  ExpectPlayable(LoadedGame());
  EXPECT_EQ(ReadFile(LogFolder()), "not a folder");
}

TEST_F(BrokenLog, ReadOnlyFolderWithoutALog) {
  fs::create_directories(LogFolder());
  UnprivilegedUser user(folder_.path());
  fs::permissions(LogFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  ExpectPlayable(LoadedGame());
  EXPECT_TRUE(fs::is_empty(LogFolder()));
}

// A read-only log in a read-only folder. The undeletable log still bounds the draw: it reads at most as many records
// as it has room for and gives up on the log when it holds every drawable word.
TEST_F(BrokenLog, UndeletableFullLogs) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"1,000 words", FirstSecretWords(1000)},
      {"every drawable word and more", FirstSecretWords(kSecretRangeLast) + FirstSecretWords(200)},
  };
  for (const auto& testCase : cases) {
    TempFolder folder;
    const fs::path logPath = folder.path() / "zurpa" / "System.lst";
    fs::create_directories(logPath.parent_path());
    WriteFile(logPath, testCase.bytes);
    UnprivilegedUser user(folder.path());
    fs::permissions(logPath, fs::perms::owner_read);
    fs::permissions(logPath.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    TestHost host(logPath);
    FoZurpa game(host);
    game.Form_Load();
    ExpectPlayable(game);
    EXPECT_TRUE(ReadFile(logPath) == testCase.bytes) << testCase.what << ": the log changed";
    if (testCase.bytes.size() == 5000) {
      const auto drawn = std::find(game.Dictionary.begin(), game.Dictionary.end(), game.SecretWord);
      EXPECT_GT(drawn - game.Dictionary.begin(), 1000) << testCase.what;
    }
  }
}

TEST_F(BrokenLog, LogWithoutReadRights) {
  fs::create_directories(LogFolder());
  const std::string words = LogBytes({u"ТУФЛЯ", u"РУКАВ"});
  WriteFile(LogPath(), words);
  UnprivilegedUser user(folder_.path());
  fs::permissions(LogPath(), fs::perms::owner_write);
  FoZurpa& game = LoadedGame();
  ExpectPlayable(game);
  fs::permissions(LogPath(), fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(ReadFile(LogPath()).substr(0, words.size()), words);
}

TEST_F(BrokenLog, BytesThatAreNoWords) {
  fs::create_directories(LogFolder());
  // "туфля" in small letters, then bytes of no letter at all.
  WriteFile(LogPath(), std::string("\xF2\xF3\xF4\xEB\xFF") + std::string("\x00\x01\xA8\x80\x7F", 5));
  host_.script = {SecretIndexOf(u"ТУФЛЯ")};
  FoZurpa& game = LoadedGame();
  EXPECT_EQ(host_.draws, 1);
  EXPECT_EQ(game.SecretWord, MakeWord(u"ТУФЛЯ"));
  ExpectPlayable(game);
}

}  // namespace
}  // namespace zurpa::testing
