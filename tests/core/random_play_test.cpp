#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board_invariants.h"
#include "game_fixture.h"

namespace zurpa::testing {
namespace {

// The controls that random play presses or clicks, and its two actions
// on the window itself: the close request and a resize.
enum class Control {
  Alphabet,
  Attempt,
  WordTile,
  CountLabel,
  MenuLabel,
  MenuFrame,
  Close,
  HintListClick,
  HintListPress,
  RulesFrame,
  RulesText,
  Resize,
};

// How often blind play picks each kind of control, in the order above.
constexpr std::array<double, 12> kBlindWeights = {30, 30, 6, 4, 1.2, 0.15, 0.15, 1.5, 1.5, 1.5, 1.5, 0.3};

struct Event {
  Control control = Control::Close;
  int index = 0;  // the control's index; for a resize the new window height
  int button = kLeftButton;
  int shift = 0;
};

std::string Describe(const Event& event) {
  static constexpr std::array<const char*, 12> kNames = {
      "ImAlfa_MouseDown", "ImLiter_MouseDown", "ImOtvet_MouseDown", "LabKol_Click", "Label1_MouseDown", "Frame1_Click",
      "Form_QueryUnload", "List1_Click",       "List1_MouseDown",   "FrHelp_Click", "Text1_Click",      "Resize"};
  if (event.control == Control::Resize) return "WindowHeight = " + std::to_string(event.index);
  return std::string(kNames[static_cast<std::size_t>(event.control)]) + "(" + std::to_string(event.index) + ", " +
         std::to_string(event.button) + ", " + std::to_string(event.shift) + ")";
}

bool IsBoardPress(const Event& event) {
  return event.control == Control::Alphabet || event.control == Control::Attempt ||
         event.control == Control::WordTile || event.control == Control::CountLabel;
}

// A control's vertical extent in twips from the top of the window's client
// area. Every control and both covers lie across the same width, so only
// the vertical decides whether a control is covered.
struct Extent {
  int top = 0;
  int bottom = 0;
};

bool Overlaps(Extent a, Extent b) { return a.top < b.bottom && b.top < a.bottom; }

constexpr int kWindowFrameTwips = 480;  // title bar and borders
constexpr int kGridTop = 1500;
constexpr int kTileTwips = 360;

Extent AlphabetExtent(int letter) {
  const int top = 420 + 240 + kTileTwips * (letter / 16);
  return {top, top + kTileTwips};
}

int RowTop(int row) { return kGridTop + 240 + kTileTwips * (row % kRowsPerColumn); }

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtol(text, nullptr, 10) : fallback;
}

// Plays the game with a seeded generator: purposeful runs that enter planned
// words, the secret now and then, mixed with blind presses on whatever can
// take one. Every event is followed by the check of the board's invariants.
class RandomPlay {
 public:
  explicit RandomPlay(std::uint64_t seed) : random_(seed ^ 0x5EEDF00DULL), host_(LogPath(), seed) {}

  // The first invariant that failed, with the events that led to it; empty
  // when all held.
  std::string Run(long events) {
    std::string failure = StartProgram();
    BeginGame();
    for (long count = 0; count < events && failure.empty(); ++count) {
      failure = Step();
      if (!failure.empty()) return "event " + std::to_string(count) + ": " + failure + RecentEvents();
    }
    return failure;
  }

  const PlayTally& tally() const { return watch_.tally(); }

 private:
  std::filesystem::path LogPath() const { return folder_.path() / "zurpa" / "System.lst"; }
  const FoZurpa& game() const { return *game_; }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
  template <std::size_t N>
  int OneOf(const std::array<int, N>& values) {
    return values[static_cast<std::size_t>(Uniform(0, static_cast<int>(N) - 1))];
  }

  // A new program: the load event runs and a fresh game is checked.
  std::string StartProgram() {
    game_ = std::make_unique<FoZurpa>(host_);
    game_->Form_Load();
    return watch_.ProgramStarted(game());
  }

  std::string Step() {
    const Event event = NextEvent();
    recent_[recentNext_++ % recent_.size()] = event;
    const bool hintRequest = event.control == Control::WordTile && event.shift == kCtrlMask && !game().GameOver;
    const int gamesBefore = watch_.games();
    watch_.BeforeEvent(game(), IsBoardPress(event));
    const std::array<bool, 2> answers = {Chance(0.5), Chance(0.5)};
    host_.answers.assign(answers.begin(), answers.end());
    host_.questions.clear();
    bool ended = false;
    std::string failure;
    try {
      failure = Apply(event);
    } catch (const ProgramEnded&) {
      ended = true;
    }
    if (host_.questions.size() > answers.size()) return "more questions than one event can ask";
    std::vector<AnsweredQuestion> answered;
    for (std::size_t index = 0; index < host_.questions.size(); ++index)
      answered.push_back({host_.questions[index].prompt, host_.questions[index].title, answers[index]});
    if (failure.empty()) failure = watch_.AfterEvent(game(), answered, ended);
    if (failure.empty() && hintRequest) failure = watch_.HintListFits(game());
    if (failure.empty() && ended) failure = StartProgram();
    if (failure.empty() && watch_.games() != gamesBefore) BeginGame();
    return failure;
  }

  std::string Apply(const Event& event) {
    FoZurpa& board = *game_;
    switch (event.control) {
      case Control::Alphabet:
        board.ImAlfa_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::Attempt:
        board.ImLiter_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::WordTile:
        board.ImOtvet_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::CountLabel:
        board.LabKol_Click(event.index);
        break;
      case Control::MenuLabel:
        board.Label1_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::MenuFrame:
        board.Frame1_Click(event.index);
        break;
      case Control::Close: {
        bool cancel = false;
        board.Form_QueryUnload(cancel);
        if (!cancel) return "the window closed although the exit question was answered No";
        break;
      }
      case Control::HintListClick:
        board.List1_Click();
        break;
      case Control::HintListPress:
        board.List1_MouseDown(event.button, event.shift);
        break;
      case Control::RulesFrame:
        board.FrHelp_Click();
        break;
      case Control::RulesText:
        board.Text1_Click();
        break;
      case Control::Resize:
        board.WindowHeight = event.index;
        watch_.WindowResized();
        break;
    }
    return {};
  }

  // Each game gets its own mix of purposeful and blind input and its own row
  // to win on (14: none, so that the game is lost); now and then the log is
  // filled up to just short of its deletion.
  void BeginGame() {
    purposefulShare_ = std::array<double, 3>{0.5, 0.8, 0.95}[static_cast<std::size_t>(Uniform(0, 2))];
    targetRow_ = Uniform(0, kAttemptRows);
    plannedRow_ = -1;
    if (Chance(0.05)) FillLog(Uniform(kLogDeletionRecords - 10, kLogDeletionRecords - 1));
  }

  // The log as though the given number of games had been won: distinct words
  // of the secret range, the current secret not among them.
  void FillLog(int records) {
    std::vector<int> indices(kSecretRangeLast);
    std::iota(indices.begin(), indices.end(), kFirstReadIndex);
    std::shuffle(indices.begin(), indices.end(), random_);
    std::vector<Word> words;
    std::string bytes;
    for (int index : indices) {
      const Word& word = game().Dictionary[index];
      if (word == game().SecretWord || static_cast<int>(words.size()) == records) continue;
      words.push_back(word);
      bytes += LogRecord(word);
    }
    WriteFile(LogPath(), bytes);
    watch_.LogWritten(std::move(words));
  }

  Event NextEvent() {
    if (Chance(purposefulShare_)) return PurposefulEvent();
    return BlindEvent();
  }

  // The next step towards the planned word on the current row, then its
  // scoring; a new game once the game is over.
  Event PurposefulEvent() {
    if (game().GameOver) return Reachable({Control::MenuLabel, 0, RandomButton(), Uniform(0, 7)});
    const Word& word = PlannedWord();
    const int row = game().CurrentRow;
    for (int column = 0; column < kRowLength; ++column) {
      const int index = kRowLength * row + column;
      const Tile& tile = game().ImLiter[index];
      const int wanted = word[column] - u'А';
      if (LetterOf(tile.code) == wanted) continue;
      const bool heldRight = game().HeldFromAlphabet && LetterOf(game().ImAlfa[kHeldLetterTile].code) == wanted;
      // A press on a bordered tile only takes its border away.
      if (tile.border || heldRight) return Reachable({Control::Attempt, index, RandomButton(), PlainGridShift()});
      return Reachable({Control::Alphabet, wanted, OneOf(std::array{kLeftButton, kMiddleButton}), PlainPanelShift()});
    }
    return Reachable({Control::CountLabel, row, kLeftButton, 0});
  }

  // A word of the check range other than the secret on the rows before the
  // target row, the secret on it.
  const Word& PlannedWord() {
    if (game().CurrentRow == plannedRow_) return plannedWord_;
    plannedRow_ = game().CurrentRow;
    plannedWord_ = game().SecretWord;
    while (plannedRow_ != targetRow_ && plannedWord_ == game().SecretWord)
      plannedWord_ = game().Dictionary[Uniform(kFirstReadIndex, kCheckRangeLast)];
    return plannedWord_;
  }

  // Modifier states that the attempt grid and the alphabet panel take as plain presses.
  int PlainGridShift() { return OneOf(std::array{0, 1, 3, 5, 6, 7}); }
  int PlainPanelShift() { return OneOf(std::array{0, 3, 5, 6, 7}); }
  int RandomButton() { return OneOf(std::array{kLeftButton, kRightButton, kMiddleButton}); }

  Event BlindEvent() {
    for (;;) {
      const Event event = RandomEvent();
      if (CanReceive(event)) return event;
    }
  }

  Event RandomEvent() {
    const auto control = static_cast<Control>(blindKinds_(random_));
    const int lastRow = std::min<int>(game().CurrentRow, kAttemptRows - 1);
    Event event{control, 0, RandomButton(), Uniform(0, 7)};
    switch (control) {
      case Control::Alphabet:
        event.index = Uniform(0, kLetterCount - 1);
        break;
      case Control::Attempt:
        event.index = Uniform(0, kRowLength * lastRow + kRowLength - 1);
        break;
      case Control::WordTile:
        event.index = Uniform(0, kWordTiles - 1);
        break;
      case Control::CountLabel:
        event.index = Uniform(0, lastRow);
        break;
      case Control::MenuLabel:
        event.index = Uniform(0, 3);
        break;
      case Control::MenuFrame:
        event.index = Uniform(0, 2);
        break;
      case Control::Resize:
        // The front end writes the outer height of whole pixels.
        event.index = kWindowFrameTwips + 15 * Uniform(60, 330);
        break;
      default:
        break;
    }
    return event;
  }

  // The event itself where its control can take it, otherwise the step that
  // uncovers the control: a click on the hint list or the rules panel, or a
  // window tall enough for every open row.
  Event Reachable(const Event& wanted) {
    if (CanReceive(wanted)) return wanted;
    const Extent extent = ExtentOf(wanted);
    if (ListCovers(extent) && ListReceives())
      return {Chance(0.5) ? Control::HintListClick : Control::HintListPress, 0, RandomButton(), Uniform(0, 7)};
    if (PanelCovers(extent)) return {TextReceives() ? Control::RulesText : Control::RulesFrame};
    const int rowsGrown = std::min<int>(game().CurrentRow, kRowsPerColumn - 1);
    return {Control::Resize, kResetWindowHeight + kRowHeightTwips * rowsGrown};
  }

  // Where random play may press: wholly inside the client area (and the
  // attempt grid's frame) and wholly clear of the hint list and the rules
  // panel. The real window also takes presses on a control's uncovered
  // part; leaving those out keeps every event one the player could make.
  bool CanReceive(const Event& event) const {
    const Extent extent = ExtentOf(event);
    switch (event.control) {
      case Control::Attempt:
        return game().ImLiter[event.index].visible && InGrid(extent) && Free(extent);
      case Control::CountLabel:
        return game().LabKol[event.index].visible && InGrid(extent) && Free(extent);
      case Control::Close:
      case Control::Resize:
        return true;
      case Control::HintListClick:
      case Control::HintListPress:
        return ListReceives();
      case Control::RulesFrame:
        return game().FrHelp.visible && !ListCovers({game().FrHelp.top, game().FrHelp.top + 1});
      case Control::RulesText:
        return TextReceives();
      default:
        return Free(extent);
    }
  }

  Extent ExtentOf(const Event& event) const {
    switch (event.control) {
      case Control::Alphabet:
        return AlphabetExtent(event.index);
      case Control::Attempt:
        return {RowTop(event.index / kRowLength), RowTop(event.index / kRowLength) + kTileTwips};
      case Control::CountLabel:
        return {RowTop(event.index), RowTop(event.index) + 315};
      case Control::WordTile:
        return {60, 420};
      case Control::MenuLabel:
        return {120, 375};
      case Control::MenuFrame:
        return {0, 375};
      default:
        return {};
    }
  }

  int ClientBottom() const { return game().WindowHeight - kWindowFrameTwips; }
  bool InGrid(Extent extent) const { return extent.bottom <= kGridTop + game().FrVoprosHeight; }
  bool Free(Extent extent) const {
    return extent.bottom <= ClientBottom() && !ListCovers(extent) && !PanelCovers(extent);
  }

  bool ListCovers(Extent extent) const {
    const ListBox& list = game().List1;
    return list.visible && list.height > 0 && Overlaps(extent, {list.top, list.top + list.height});
  }
  bool PanelCovers(Extent extent) const {
    const PanelFrame& panel = game().FrHelp;
    return panel.visible && Overlaps(extent, {panel.top, panel.top + panel.height});
  }
  bool ListReceives() const {
    const ListBox& list = game().List1;
    return list.visible && list.height > 0 && list.top < ClientBottom();
  }
  bool TextReceives() const {
    const int top = game().FrHelp.top + 240;
    const Extent text{top, top + game().Text1.height};
    return game().FrHelp.visible && text.bottom > text.top && !ListCovers({text.top, text.top + 1});
  }

  std::string RecentEvents() const {
    std::string text = "; the last events, the failing one last:";
    const std::size_t shown = std::min(recentNext_, recent_.size());
    for (std::size_t back = shown; back > 0; --back)
      text += " " + Describe(recent_[(recentNext_ - back) % recent_.size()]);
    return text;
  }

  std::mt19937_64 random_;
  TempFolder folder_;
  TestHost host_;
  std::unique_ptr<FoZurpa> game_;
  BoardInvariants watch_{LogPath()};
  std::discrete_distribution<int> blindKinds_{kBlindWeights.begin(), kBlindWeights.end()};
  double purposefulShare_ = 0.8;
  int targetRow_ = 0;
  int plannedRow_ = -1;
  Word plannedWord_{};
  std::array<Event, 12> recent_{};
  std::size_t recentNext_ = 0;
};

// ZURPA_RANDOM_PLAY_EVENTS and ZURPA_RANDOM_PLAY_SEED change the run for debugging.
TEST(RandomPlay, KeepsTheBoardsInvariantsOverAMillionEvents) {
  constexpr long kEvents = 1'000'000;
  const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("ZURPA_RANDOM_PLAY_SEED", 20240607));
  const long events = EnvironmentNumber("ZURPA_RANDOM_PLAY_EVENTS", kEvents);
  RandomPlay play(seed);
  const std::string failure = play.Run(events);
  ASSERT_TRUE(failure.empty()) << "seed " << seed << ", " << failure;

  const PlayTally& tally = play.tally();
  std::cout << "random play, seed " << seed << ": " << tally.programStarts << " program starts, " << tally.newGames
            << " new games, wins " << tally.letterPrizeWins << " + " << tally.absentLettersPrizeWins << " + "
            << tally.plainWins << ", " << tally.losses << " losses, " << tally.giveUps << " give-ups, prizes "
            << tally.letterPrizes << " + " << tally.absentLettersPrizes << ", " << tally.logDeletions
            << " log deletions, " << tally.hintLists << " hint lists\n";
  if (events < kEvents) return;
  for (int count :
       {tally.programStarts, tally.letterPrizeWins, tally.absentLettersPrizeWins, tally.plainWins, tally.losses,
        tally.giveUps, tally.letterPrizes, tally.absentLettersPrizes, tally.logDeletions, tally.hintLists})
    EXPECT_GE(count, 20) << "an outcome that random play seldom reaches";
}

}  // namespace
}  // namespace zurpa::testing
