#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/used_word_log.h"
#include "game_fixture.h"

// Random damage to the used-word log and its folder: random bytes of random
// length, wrong rights, and things standing where the log or its folder
// should be. Whatever the damage, the game starts, a win is logged where the
// log can take it, the next game starts, and no other file changes.
// ZURPA_DAMAGE_SEED=<seed> replays a failing case first.

namespace zurpa::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kCases = 300;
constexpr std::size_t kMostLogBytes = 6000;
constexpr std::pair<std::size_t, std::size_t> kNearDeletion = {4990, 5010};
constexpr int kRecordBytes = UsedWordLog::kRecordBytes;
constexpr std::size_t kReadableRecords = std::tuple_size_v<decltype(FoZurpa::UsedWords)> - 1;
constexpr int kDrawLimit = 1'000'000;

// What stands where the log's folder and the log should be.
enum class Place { NoFolder, Folder, FileForFolder, DirectoryForLog };

// One case of damage. The log's bytes and rights count only in a folder;
// no bytes means no log.
struct Damage {
  Place place = Place::Folder;
  std::optional<std::string> log;
  fs::perms logRights = fs::perms::none;
  fs::perms folderRights = fs::perms::none;
};

bool Has(fs::perms rights, fs::perms right) { return (rights & right) != fs::perms::none; }

std::string Describe(const Damage& damage) {
  static const char* const kPlaces[] = {"no folder", "folder", "a file for the folder", "a directory for the log"};
  std::string text = kPlaces[static_cast<int>(damage.place)];
  if (damage.place != Place::Folder) return text;
  text += Has(damage.folderRights, fs::perms::owner_read) ? " r" : " -";
  text += Has(damage.folderRights, fs::perms::owner_write) ? "w" : "-";
  text += Has(damage.folderRights, fs::perms::owner_exec) ? "x" : "-";
  if (!damage.log) return text + ", no log";
  text += ", log of " + std::to_string(damage.log->size()) + " bytes ";
  text += Has(damage.logRights, fs::perms::owner_read) ? "r" : "-";
  text += Has(damage.logRights, fs::perms::owner_write) ? "w" : "-";
  return text;
}

// Random bytes, each record either a word of the secret range or random. One
// length in four lies near the 1,000 records of the deletion rule.
std::string RandomLogBytes(std::mt19937_64& random) {
  const bool nearDeletion = random() % 4 == 0;
  const std::size_t length =
      nearDeletion ? std::uniform_int_distribution<std::size_t>(kNearDeletion.first, kNearDeletion.second)(random)
                   : std::uniform_int_distribution<std::size_t>(0, kMostLogBytes)(random);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> secretIndex(kFirstReadIndex, kSecretRangeLast);
  std::string bytes;
  while (bytes.size() < length) {
    if (random() % 2) {
      bytes += LogRecord(FullDictionary()[secretIndex(random)]);
    } else {
      for (int i = 0; i < kRecordBytes; ++i) bytes += static_cast<char>(byte(random));
    }
  }
  bytes.resize(length);
  return bytes;
}

// Each right is there three times in four.
fs::perms RandomRights(std::mt19937_64& random, std::initializer_list<fs::perms> choices) {
  fs::perms rights = fs::perms::none;
  for (fs::perms right : choices) {
    if (random() % 4) rights |= right;
  }
  return rights;
}

Damage RandomDamage(std::mt19937_64& random) {
  // Five cases in eight have the folder; the others share the other places.
  static const Place kOtherPlaces[] = {Place::NoFolder, Place::FileForFolder, Place::DirectoryForLog};
  Damage damage;
  damage.place = random() % 8 < 5 ? Place::Folder : kOtherPlaces[random() % std::size(kOtherPlaces)];
  if (random() % 8) damage.log = RandomLogBytes(random);
  damage.logRights = RandomRights(random, {fs::perms::owner_read, fs::perms::owner_write});
  damage.folderRights = RandomRights(random, {fs::perms::owner_read, fs::perms::owner_write, fs::perms::owner_exec});
  return damage;
}

// The log as its rules say it must be, step by step, under the damage.
class ExpectedLog {
 public:
  explicit ExpectedLog(const Damage& damage) : damage_(damage) {
    if (damage.place == Place::Folder) bytes_ = damage.log;
  }

  // The deletion rule of every reset.
  void Reset() {
    CreateIfMissing();
    if (bytes_ && FolderWritable() && Records() >= kLogDeletionRecords) bytes_.reset();
  }

  void Draw() { CreateIfMissing(); }

  void Append(const Word& word) {
    CreateIfMissing();
    if (!bytes_ || !Reachable() || !Has(damage_.logRights, fs::perms::owner_write)) return;
    bytes_->resize(static_cast<std::size_t>(Records()) * kRecordBytes);
    *bytes_ += LogRecord(word);
  }

  // The words a draw must avoid: the records it can read.
  std::vector<Word> Readable() const {
    std::vector<Word> words;
    if (!bytes_ || !Reachable() || !Has(damage_.logRights, fs::perms::owner_read)) return words;
    const auto records = std::min<std::size_t>(static_cast<std::size_t>(Records()), kReadableRecords);
    for (std::size_t record = 0; record < records; ++record) {
      Word word{};
      for (int i = 0; i < kRecordBytes; ++i) {
        word[i] = DecodeLogByte(static_cast<unsigned char>((*bytes_)[record * kRecordBytes + i]));
      }
      words.push_back(word);
    }
    return words;
  }

  const std::optional<std::string>& bytes() const { return bytes_; }

 private:
  // A folder that the game makes itself has every right.
  bool FolderHas(fs::perms right) const { return damage_.place == Place::NoFolder || Has(damage_.folderRights, right); }
  bool Reachable() const { return FolderHas(fs::perms::owner_exec); }
  bool FolderWritable() const { return Reachable() && FolderHas(fs::perms::owner_write); }
  int Records() const { return static_cast<int>(bytes_->size() / kRecordBytes); }

  // A log that the game makes is its own, with every right.
  void CreateIfMissing() {
    const bool room = damage_.place == Place::NoFolder || damage_.place == Place::Folder;
    if (bytes_ || !room || !FolderWritable()) return;
    bytes_ = "";
    damage_.logRights = fs::perms::owner_read | fs::perms::owner_write;
  }

  Damage damage_;
  std::optional<std::string> bytes_;
};

struct EndlessDraw {};

// Fails the case rather than hanging when a draw does not end.
class BoundedHost : public TestHost {
 public:
  using TestHost::TestHost;

  int DrawUniform(int low, int high) override {
    if (draws >= kDrawLimit) throw EndlessDraw{};
    return TestHost::DrawUniform(low, high);
  }
};

void ExpectStarted(const FoZurpa& game, const std::vector<Word>& logged) {
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(game.CurrentRow, 0);
  const auto first = FullDictionary().begin() + kFirstReadIndex;
  const auto last = FullDictionary().begin() + kSecretRangeLast + 1;
  EXPECT_NE(std::find(first, last, game.SecretWord), last) << Utf8(game.SecretWord) << " is no secret word";
  EXPECT_EQ(std::find(logged.begin(), logged.end(), game.SecretWord), logged.end())
      << Utf8(game.SecretWord) << " is in the log";
}

// One case: the damage laid out in a fresh folder, with a neighbour file
// beside the log's folder and one beside the log, which the game must leave
// alone; then a start, a win and the next game.
class DamagedLogCase {
 public:
  DamagedLogCase(const Damage& damage, std::uint64_t seed) : damage_(damage), host_(LogPath(), seed) {}

  void Lay(std::mt19937_64& random) {
    WriteFile(root_.path() / "neighbour", RandomLogBytes(random));
    switch (damage_.place) {
      case Place::NoFolder:
        return;
      case Place::FileForFolder:
        WriteFile(Folder(), RandomLogBytes(random));
        return;
      case Place::DirectoryForLog:
        fs::create_directories(LogPath());
        WriteFile(LogPath() / "inside", RandomLogBytes(random));
        return;
      case Place::Folder:
        fs::create_directories(Folder());
        WriteFile(Folder() / "System.bak", RandomLogBytes(random));
        if (damage_.log) WriteFile(LogPath(), *damage_.log);
        return;
    }
  }

  void Play() {
    SetRights();
    const auto before = Snapshot();
    ExpectedLog expected(damage_);
    {
      // Played as an ordinary user, since root ignores rights.
      UnprivilegedUser user(root_.path());
      FoZurpa game(host_);
      ASSERT_NO_THROW(game.Form_Load()) << "the draw did not end";
      expected.Reset();
      expected.Draw();
      ExpectStarted(game, expected.Readable());

      const Word won = game.SecretWord;
      host_.answers = {true};
      ASSERT_NO_THROW(PlayAttempt(game, std::u16string_view(won.data(), won.size()))) << "the draw did not end";
      ASSERT_EQ(host_.questions.size(), 1u);
      EXPECT_TRUE(host_.questions[0].title == kVictoryTitle);
      expected.Append(won);
      expected.Reset();
      const std::vector<Word> logged = expected.Readable();
      expected.Draw();
      ExpectStarted(game, logged);
    }
    EXPECT_TRUE(Snapshot() == before) << "another file changed";
    ExpectLog(expected);
  }

 private:
  fs::path Folder() const { return root_.path() / "zurpa"; }
  fs::path LogPath() const { return Folder() / "System.lst"; }

  void SetRights() const {
    if (damage_.place != Place::Folder) return;
    if (damage_.log) fs::permissions(LogPath(), damage_.logRights);
    fs::permissions(Folder(), damage_.folderRights);
  }

  // Every entry under the folder but the log, and the log's folder where the
  // game is to make it: its kind, rights and bytes.
  std::map<fs::path, std::string> Snapshot() const {
    std::map<fs::path, std::string> entries;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root_.path(), error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->path() == LogPath() || (damage_.place == Place::NoFolder && entry->path() == Folder())) continue;
      const fs::file_status status = entry->symlink_status(error);
      const bool file = status.type() == fs::file_type::regular;
      entries[entry->path()] = std::to_string(static_cast<int>(status.type())) + " " +
                               std::to_string(static_cast<int>(status.permissions())) + " " +
                               (file ? ReadFile(entry->path()) : "");
    }
    return entries;
  }

  void ExpectLog(const ExpectedLog& expected) const {
    // Root reads whatever the rights; anyone else needs them back first.
    std::error_code error;
    fs::permissions(Folder(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::permissions(LogPath(), fs::perms::owner_read, fs::perm_options::add, error);
    EXPECT_EQ(fs::is_directory(LogPath()), damage_.place == Place::DirectoryForLog);
    const auto& bytes = expected.bytes();
    EXPECT_EQ(fs::is_regular_file(LogPath()), bytes.has_value());
    if (!bytes) return;
    const std::string actual = ReadFile(LogPath());
    EXPECT_EQ(actual.size(), bytes->size());
    EXPECT_TRUE(actual == *bytes) << "the log's bytes differ";
  }

  Damage damage_;
  TempFolder root_;
  BoundedHost host_;
};

// A fresh seed each run, unless ZURPA_DAMAGE_SEED gives the first one.
std::uint64_t FirstSeed() {
  if (const char* seed = std::getenv("ZURPA_DAMAGE_SEED")) return std::strtoull(seed, nullptr, 10);
  return std::random_device()();
}

TEST(DamagedLog, GameStartsLogsTheWinAndStartsAgain) {
  const std::uint64_t firstSeed = FirstSeed();
  for (std::uint64_t seed = firstSeed; seed < firstSeed + kCases && !::testing::Test::HasFailure(); ++seed) {
    std::mt19937_64 random(seed);
    const Damage damage = RandomDamage(random);
    SCOPED_TRACE("ZURPA_DAMAGE_SEED=" + std::to_string(seed) + ": " + Describe(damage));
    DamagedLogCase damaged(damage, seed);
    damaged.Lay(random);
    damaged.Play();
  }
}

}  // namespace
}  // namespace zurpa::testing
