#pragma once

// What must hold on the board after every event of a game, whatever the
// player did: checked by the random-play tests of the core and of the window.
// Free of any test framework; a check returns what failed, or nothing.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/fo_zurpa.h"

namespace zurpa::testing {

// A question the game asked and the answer it was given.
struct AnsweredQuestion {
  std::u16string prompt;
  std::u16string title;
  bool yes = false;
};

// How often the outcomes that matter came up during a run.
struct PlayTally {
  int programStarts = 0;
  int newGames = 0;
  int letterPrizeWins = 0;         // rows 0 to 9
  int absentLettersPrizeWins = 0;  // rows 10 and 11
  int plainWins = 0;               // rows 12 and 13
  int losses = 0;
  int giveUps = 0;
  int letterPrizes = 0;
  int absentLettersPrizes = 0;
  int logDeletions = 0;
  int hintLists = 0;
};

// Failure messages name words in UTF-8.
inline std::string WordText(std::u16string_view word) {
  std::string text;
  for (char16_t letter : word) {
    if (letter < 0x80) {
      text += static_cast<char>(letter);
      continue;
    }
    text += static_cast<char>(0xC0 | (letter >> 6));
    text += static_cast<char>(0x80 | (letter & 0x3F));
  }
  return text;
}

inline std::string WordText(const Word& word) { return WordText(std::u16string_view(word.data(), word.size())); }

// The used-word log's bytes for these words: Windows-1251 holds А to Я at 0xC0 to 0xDF.
inline std::string RecordBytes(const std::vector<Word>& words) {
  std::string bytes;
  for (const Word& word : words)
    for (char16_t letter : word) bytes += static_cast<char>(0xC0 + (letter - u'А'));
  return bytes;
}

class BoardInvariants {
 public:
  static constexpr std::u16string_view kVictoryTitle = u" П О Б Е Д А !";
  static constexpr std::u16string_view kLossTitle = u" П Р О И Г Р Ы Ш !";
  static constexpr std::u16string_view kNewGamePrompt = u"Начать новую игру?";
  static constexpr std::u16string_view kGiveUpPrompt = u"Сдаетесь? Хотите посмотреть загаданное слово?";
  static constexpr std::u16string_view kNoWordsItem = u"Слов с такими буквами НЕТ!";

  explicit BoardInvariants(std::filesystem::path logPath) : logPath_(std::move(logPath)) {}

  // The program has just run its load event: a fresh game with no prize.
  std::string ProgramStarted(const FoZurpa& game) {
    if (checkWords_.empty()) LearnDictionary(game.Dictionary);
    ++tally_.programStarts;
    prize_ = Prize::None;
    StartGame();
    return FirstFailure({CheckBoard(game), CheckFreshGame(game), CheckLog(true)});
  }

  // The test wrote these records into the log itself.
  void LogWritten(std::vector<Word> records) { logged_ = std::move(records); }

  // The player resized the window: its height follows the table again only
  // from the next reset on.
  void WindowResized() { resized_ = true; }

  // A board press (alphabet, attempt, word tile or count label) while the
  // game is over must change nothing.
  void BeforeEvent(const FoZurpa& game, bool boardPress) {
    secretBefore_ = game.SecretWord;
    rowBefore_ = game.CurrentRow;
    frozen_ = game.GameOver && boardPress;
    if (frozen_) frozenBoard_ = Snapshot::Of(game);
  }

  // The event asked these questions, in order; a program that ended is
  // only checked for its log.
  std::string AfterEvent(const FoZurpa& game, std::span<const AnsweredQuestion> answered, bool programEnded) {
    bool reset = false;
    bool won = false;
    for (const AnsweredQuestion& question : answered) {
      won = won || question.title == kVictoryTitle;
      reset = reset || (question.yes && StartsNewGame(question));
      NoteOutcome(question);
    }
    if (programEnded) return CheckLog(won);
    if (reset) {
      ++tally_.newGames;
      StartGame();
    }
    if (frozen_ && !(Snapshot::Of(game) == frozenBoard_)) return "a press on the board changed it after the game's end";
    return FirstFailure({CheckBoard(game), reset ? CheckFreshGame(game) : std::string(), CheckLog(won || reset)});
  }

  // The hint list just opened: placed below the menu strip, sorted, and
  // every item a word of the hint range that fits the word row and the blue letters.
  std::string HintListFits(const FoZurpa& game) {
    ++tally_.hintLists;
    const ListBox& list = game.List1;
    if (!list.visible || list.top != 440 || list.height != std::max(0, game.WindowHeight - 920))
      return "the hint list is not shown in its place";
    if (list.items.size() == 1 && list.items.front() == kNoWordsItem) return {};
    const std::u16string known = KnownLetters(game);
    std::u16string allowed = known;
    for (int letter = 0; letter < kLetterCount; ++letter)
      if (!IsRedCode(game.ImAlfa[letter].code)) allowed += LetterChar(letter);
    for (std::size_t index = 0; index < list.items.size(); ++index) {
      const std::u16string& item = list.items[index];
      if (index > 0 && !(list.items[index - 1] < item)) return "the hint list is not sorted: " + WordText(item);
      if (!Fits(item, known, allowed)) return "the hint list holds a word that does not fit: " + WordText(item);
    }
    return {};
  }

  const PlayTally& tally() const { return tally_; }
  int games() const { return tally_.programStarts + tally_.newGames; }

 private:
  enum class Prize { None, Letter, AbsentLetters };

  // Everything a press on the board could change.
  struct Snapshot {
    std::array<Tile, kImAlfaSlots> imAlfa;
    std::array<Tile, kAttemptTiles> imLiter;
    std::array<Tile, kWordTiles> imOtvet;
    std::array<CountLabel, kAttemptRows> labKol;
    std::array<bool, 3> held{};
    int lastAttemptTile = 0;
    bool hintListShown = false;

    static Snapshot Of(const FoZurpa& game) {
      return {game.ImAlfa,
              game.ImLiter,
              game.ImOtvet,
              game.LabKol,
              {game.HeldFromAlphabet, game.HeldFromGrid, game.HeldFromWordRow},
              game.LastAttemptTile,
              game.List1.visible};
    }

    friend bool operator==(const Snapshot& a, const Snapshot& b) {
      const auto sameTile = [](const Tile& x, const Tile& y) {
        return x.code == y.code && x.picture == y.picture && x.border == y.border && x.visible == y.visible;
      };
      const auto sameLabel = [](const CountLabel& x, const CountLabel& y) {
        return x.caption == y.caption && x.colour == y.colour && x.visible == y.visible;
      };
      return std::equal(a.imAlfa.begin(), a.imAlfa.end(), b.imAlfa.begin(), sameTile) &&
             std::equal(a.imLiter.begin(), a.imLiter.end(), b.imLiter.begin(), sameTile) &&
             std::equal(a.imOtvet.begin(), a.imOtvet.end(), b.imOtvet.begin(), sameTile) &&
             std::equal(a.labKol.begin(), a.labKol.end(), b.labKol.begin(), sameLabel) && a.held == b.held &&
             a.lastAttemptTile == b.lastAttemptTile && a.hintListShown == b.hintListShown;
    }
  };

  static constexpr char16_t kFirstLetter = u'А';
  static constexpr Rgb kGreen{0, 255, 0};
  static constexpr Rgb kRed{255, 0, 0};

  static char16_t LetterChar(int letter) { return static_cast<char16_t>(kFirstLetter + letter); }

  static std::string FirstFailure(std::initializer_list<std::string> failures) {
    for (const std::string& failure : failures)
      if (!failure.empty()) return failure;
    return {};
  }

  // The picture that a tile code names; false for a code no board tile may carry.
  static bool PictureOfCode(int code, TilePicture& picture) {
    if (code == kEmptyTileCode) {
      picture = BlankPicture();
    } else if (code >= kBlueTileBase && code < kBlueTileBase + kLetterCount) {
      picture = BluePicture(code - kBlueTileBase);
    } else if (code >= kRedTileBase && code < kRedTileBase + kLetterCount) {
      picture = RedPicture(code - kRedTileBase);
    } else {
      return false;
    }
    return true;
  }

  static bool ShowsItsCode(const Tile& tile) {
    TilePicture picture;
    return PictureOfCode(tile.code, picture) && tile.picture == picture;
  }

  // The letters on a row's tiles, empty ones skipped.
  static std::u16string RowLetters(const FoZurpa& game, int row) {
    std::u16string letters;
    for (int column = 0; column < kRowLength; ++column) {
      const int letter = LetterOf(game.ImLiter[kRowLength * row + column].code);
      if (letter < kLetterCount) letters += LetterChar(letter);
    }
    return letters;
  }

  static std::u16string KnownLetters(const FoZurpa& game) {
    std::u16string letters;
    for (const Tile& tile : game.ImOtvet)
      if (LetterOf(tile.code) < kLetterCount) letters += LetterChar(LetterOf(tile.code));
    return letters;
  }

  static int CommonLetters(std::u16string_view attempt, const Word& secret) {
    return static_cast<int>(std::count_if(attempt.begin(), attempt.end(), [&](char16_t letter) {
      return std::find(secret.begin(), secret.end(), letter) != secret.end();
    }));
  }

  static Rgb CountColour(const FoZurpa& game, int row, int count) {
    int notRed = kRowLength;
    for (int column = 0; column < kRowLength; ++column)
      if (IsRedCode(game.ImLiter[kRowLength * row + column].code)) --notRed;
    if (notRed == count) return kGreen;
    return notRed < count ? kRed : kWhite;
  }

  static bool StartsNewGame(const AnsweredQuestion& question) {
    return question.title == kVictoryTitle || question.title == kLossTitle || question.prompt == kNewGamePrompt;
  }

  static bool IsIn(const std::vector<Word>& sorted, std::u16string_view text) {
    if (text.size() != kRowLength) return false;
    Word word{};
    std::copy(text.begin(), text.end(), word.begin());
    return std::binary_search(sorted.begin(), sorted.end(), word);
  }

  static std::vector<Word> SortedRange(const Dictionary& dictionary, int last) {
    std::vector<Word> words(dictionary.begin() + kFirstReadIndex, dictionary.begin() + last + 1);
    std::sort(words.begin(), words.end());
    return words;
  }

  void LearnDictionary(const Dictionary& dictionary) {
    checkWords_ = SortedRange(dictionary, kCheckRangeLast);
    hintWords_ = SortedRange(dictionary, kHintRangeLast);
    secretWords_ = SortedRange(dictionary, kSecretRangeLast);
  }

  bool Fits(std::u16string_view item, std::u16string_view known, std::u16string_view allowed) const {
    const auto inItem = [&](char16_t letter) { return item.find(letter) != std::u16string_view::npos; };
    const auto isAllowed = [&](char16_t letter) { return allowed.find(letter) != std::u16string_view::npos; };
    return IsIn(hintWords_, item) && std::all_of(known.begin(), known.end(), inItem) &&
           std::all_of(item.begin(), item.end(), isAllowed);
  }

  // A win chooses the prize of the following games by its row; the word is logged.
  void NoteOutcome(const AnsweredQuestion& question) {
    if (question.title == kVictoryTitle) {
      logged_.push_back(secretBefore_);
      if (rowBefore_ < 10) {
        prize_ = Prize::Letter;
        ++tally_.letterPrizeWins;
      } else if (rowBefore_ < 12) {
        prize_ = Prize::AbsentLetters;
        ++tally_.absentLettersPrizeWins;
      } else {
        prize_ = Prize::None;
        ++tally_.plainWins;
      }
    } else if (question.title == kLossTitle) {
      lost_ = true;
      ++tally_.losses;
    } else if (question.prompt == kGiveUpPrompt && question.yes) {
      ++tally_.giveUps;
    }
  }

  // Every reset deletes a log of 1,000 records or more before its draw.
  void StartGame() {
    lost_ = false;
    resized_ = false;
    if (logged_.size() >= kLogDeletionRecords) {
      logged_.clear();
      ++tally_.logDeletions;
    }
  }

  std::string CheckBoard(const FoZurpa& game) const {
    return FirstFailure({CheckCurrentRow(game), CheckAlphabet(game), CheckAttemptTiles(game), CheckRows(game),
                         CheckWordRow(game), CheckHeights(game), CheckSecret(game)});
  }

  std::string CheckCurrentRow(const FoZurpa& game) const {
    const int row = game.CurrentRow;
    if (row < 0 || row > kAttemptRows) return "CurrentRow out of range: " + std::to_string(row);
    if (!game.GameOver && row == kAttemptRows) return "CurrentRow 14 while the game is playing";
    if (row == kAttemptRows && !lost_) return "CurrentRow 14 without a loss";
    return {};
  }

  // Each alphabet tile shows its own letter, blue or red, picture and code agreeing.
  static std::string CheckAlphabet(const FoZurpa& game) {
    int borders = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const Tile& tile = game.ImAlfa[letter];
      const bool blue = tile.code == kBlueTileBase + letter && tile.picture == BluePicture(letter);
      const bool red = tile.code == kRedTileBase + letter && tile.picture == RedPicture(letter);
      if (!tile.visible || !(blue || red)) return "alphabet tile " + std::to_string(letter) + " shows a wrong letter";
      borders += tile.border;
    }
    const Tile& held = game.ImAlfa[kHeldLetterTile];
    if (held.code != kNoTileCode && !ShowsItsCode(held)) return "the held letter's picture and code disagree";
    if (borders > 1) return "more than one alphabet tile is selected";
    return {};
  }

  // The visible attempt tiles are rows 0 to CurrentRow; later rows are empty.
  static std::string CheckAttemptTiles(const FoZurpa& game) {
    for (int index = 0; index < kAttemptTiles; ++index) {
      const Tile& tile = game.ImLiter[index];
      const int row = index / kRowLength;
      if (tile.visible != (row <= game.CurrentRow))
        return "attempt tile " + std::to_string(index) + " wrongly shown or hidden";
      if (!ShowsItsCode(tile))
        return "attempt tile " + std::to_string(index) + " carries code " + std::to_string(tile.code) +
               " or a wrong picture";
      if (row > game.CurrentRow && tile.code != kEmptyTileCode)
        return "hidden attempt tile " + std::to_string(index) + " holds a letter";
    }
    return {};
  }

  // Scored rows hold a dictionary word with its count; the current row's
  // label shows exactly when it holds a word; later labels are untouched.
  std::string CheckRows(const FoZurpa& game) const {
    for (int row = 0; row < kAttemptRows; ++row) {
      const std::string failure = CheckRow(game, row);
      if (!failure.empty()) return "row " + std::to_string(row) + ": " + failure;
    }
    return {};
  }

  std::string CheckRow(const FoZurpa& game, int row) const {
    const CountLabel& label = game.LabKol[row];
    if (row > game.CurrentRow) {
      if (label.visible || label.caption != u"?" || label.colour != kWhite) return "a closed row's label was touched";
      return {};
    }
    const std::u16string letters = RowLetters(game, row);
    const bool isWord = IsIn(checkWords_, letters);
    const bool scored = row < game.CurrentRow || label.caption != u"?";
    if (!scored) return label.visible == isWord ? std::string() : "the label's visibility does not follow the word";
    if (!isWord || !label.visible) return "scored without a dictionary word: " + WordText(letters);
    const int count = CommonLetters(letters, game.SecretWord);
    if (label.caption != std::u16string(1, static_cast<char16_t>(u'0' + count)))
      return "a wrong count for " + WordText(letters);
    if (label.colour != CountColour(game, row, count)) return "a wrong label colour";
    const bool isSecret = letters == std::u16string_view(game.SecretWord.data(), kRowLength);
    const bool winningRow = row == game.CurrentRow;
    if (isSecret != winningRow || (winningRow && !game.GameOver)) return "the secret stands on a row that did not win";
    return {};
  }

  // Word tiles carry board codes; at a game's end they show the secret in red.
  static std::string CheckWordRow(const FoZurpa& game) {
    int borders = 0;
    for (int index = 0; index < kWordTiles; ++index) {
      const Tile& tile = game.ImOtvet[index];
      TilePicture picture;
      if (!PictureOfCode(tile.code, picture)) return "word tile " + std::to_string(index) + " carries a wrong code";
      if (game.GameOver) picture = RedPicture(game.SecretLetterNumbers[index]);
      if (tile.picture != picture) return "word tile " + std::to_string(index) + " shows a wrong picture";
      borders += tile.border;
    }
    return borders > 1 ? "more than one word tile is selected" : std::string();
  }

  std::string CheckHeights(const FoZurpa& game) const {
    const int grown = kRowHeightTwips * std::min<int>(game.CurrentRow, kRowsPerColumn - 1);
    if (game.FrVoprosHeight != kResetGridHeight + grown)
      return "the grid's frame is " + std::to_string(game.FrVoprosHeight) + " high";
    if (!resized_ && game.WindowHeight != kResetWindowHeight + grown)
      return "the window is " + std::to_string(game.WindowHeight) + " high";
    return {};
  }

  static std::string CheckSecret(const FoZurpa& game) {
    for (int k = 0; k < kRowLength; ++k) {
      if (game.SecretLetters[k + 1] != game.SecretWord[k] ||
          LetterChar(game.SecretLetterNumbers[k]) != game.SecretWord[k])
        return "the secret's letters do not spell it";
    }
    return {};
  }

  // After a reset and its draw: row 0 open and empty, a secret the log does
  // not hold, and the prize that the last win earned.
  std::string CheckFreshGame(const FoZurpa& game) {
    if (game.CurrentRow != 0 || game.GameOver || !RowLetters(game, 0).empty())
      return "a new game does not start on an empty row 0";
    for (int code = kBlueTileBase; code < kRedTileBase + kLetterCount; ++code)
      if (game.ImAlfa[code].code != code) return "tile set tile " + std::to_string(code) + " lost its code";
    const std::u16string_view secret(game.SecretWord.data(), kRowLength);
    if (!IsIn(secretWords_, secret)) return "the secret is no word of the secret range: " + WordText(secret);
    if (std::find(logged_.begin(), logged_.end(), game.SecretWord) != logged_.end())
      return "drew a logged word: " + WordText(secret);
    return CheckPrize(game);
  }

  std::string CheckPrize(const FoZurpa& game) {
    const Word& secret = game.SecretWord;
    const auto inSecret = [&](int letter) {
      return std::find(secret.begin(), secret.end(), LetterChar(letter)) != secret.end();
    };
    int red = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (!IsRedCode(game.ImAlfa[letter].code)) continue;
      if (inSecret(letter)) return "the absent-letters prize marks a letter of the secret";
      ++red;
    }
    const int wordTile2 = game.ImOtvet[2].code;
    const int lettersShown = static_cast<int>(KnownLetters(game).size());
    const bool letterShown = lettersShown == 1 && IsRedCode(wordTile2) && inSecret(LetterOf(wordTile2));
    const bool absentShown = red >= 1 && red <= 9;
    const bool expected[3] = {lettersShown == 0 && red == 0, letterShown && red == 0, lettersShown == 0 && absentShown};
    if (!expected[static_cast<int>(prize_)]) return "the new game does not show the prize due";
    tally_.letterPrizes += prize_ == Prize::Letter;
    tally_.absentLettersPrizes += prize_ == Prize::AbsentLetters;
    return {};
  }

  // The log holds exactly the records of the model; its content is read only
  // where a win or a reset may have changed it.
  std::string CheckLog(bool mayHaveChanged) const {
    std::error_code error;
    const auto length = std::filesystem::file_size(logPath_, error);
    if (error) return "the used-word log is missing";
    if (length != logged_.size() * kRowLength)
      return "the used-word log is " + std::to_string(length) + " bytes long, not " +
             std::to_string(logged_.size() * kRowLength);
    if (!mayHaveChanged) return {};
    std::ifstream file(logPath_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return bytes == RecordBytes(logged_) ? std::string() : "the used-word log holds other words than the wins";
  }

  std::filesystem::path logPath_;
  std::vector<Word> checkWords_;
  std::vector<Word> hintWords_;
  std::vector<Word> secretWords_;
  std::vector<Word> logged_;  // the records the log must hold, the oldest first
  Prize prize_ = Prize::None;
  bool lost_ = false;
  bool resized_ = false;
  Word secretBefore_{};
  int rowBefore_ = 0;
  bool frozen_ = false;
  Snapshot frozenBoard_{};
  PlayTally tally_;
};

}  // namespace zurpa::testing
