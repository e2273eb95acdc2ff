#pragma once

// A player that picks its input at random: purposeful runs that enter
// planned words on the attempt grid, the secret now and then, mixed with
// blind presses on every control that can take one. Shared by the random
// play of the core and of the real window, which each say where a press
// can land.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "board_invariants.h"
#include "game/fo_zurpa.h"

namespace zurpa::testing {

// The controls that random play presses or clicks, and its two actions on
// the window itself: the close request and a resize.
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

struct Event {
  Control control = Control::Close;
  int index = 0;  // the control's index; for a resize the window's new outer height in twips
  int button = kLeftButton;
  int shift = 0;
};

inline std::string Describe(const Event& event) {
  static constexpr std::array<const char*, 12> kNames = {
      "ImAlfa_MouseDown", "ImLiter_MouseDown", "ImOtvet_MouseDown", "LabKol_Click", "Label1_MouseDown", "Frame1_Click",
      "Form_QueryUnload", "List1_Click",       "List1_MouseDown",   "FrHelp_Click", "Text1_Click",      "Resize"};
  if (event.control == Control::Resize) return "WindowHeight = " + std::to_string(event.index);
  return std::string(kNames[static_cast<std::size_t>(event.control)]) + "(" + std::to_string(event.index) + ", " +
         std::to_string(event.button) + ", " + std::to_string(event.shift) + ")";
}

// A press on the board, which the end of a game makes the board ignore.
inline bool IsBoardPress(const Event& event) {
  return event.control == Control::Alphabet || event.control == Control::Attempt ||
         event.control == Control::WordTile || event.control == Control::CountLabel;
}

// A Ctrl-alone press on a word tile during play, which opens the hint list.
inline bool IsHintRequest(const Event& event, const FoZurpa& game) {
  return event.control == Control::WordTile && event.shift == kCtrlMask && !game.GameOver;
}

// Where a press can land, as the core's layout or the real window tells.
class Reach {
 public:
  virtual ~Reach() = default;

  // The event's control is shown and on top where the press lands.
  virtual bool CanReceive(const Event& event) const = 0;
  virtual bool HintListCovers(const Event& event) const = 0;
  virtual bool RulesPanelCovers(const Event& event) const = 0;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  // Each game gets its own mix of purposeful and blind input and its own
  // row to win on (14: none, so that the game is lost).
  void BeginGame() {
    purposefulShare_ = std::array<double, 3>{0.5, 0.8, 0.95}[static_cast<std::size_t>(Uniform(0, 2))];
    targetRow_ = Uniform(0, kAttemptRows);
    plannedRow_ = -1;
  }

  Event NextEvent(const FoZurpa& game, const Reach& reach) {
    if (Chance(purposefulShare_)) return Reachable(PurposefulEvent(game), game, reach);
    for (;;) {
      const Event event = RandomEvent(game);
      if (reach.CanReceive(event)) return event;
    }
  }

  // Now and then, at the start of a game, the log as though nearly 1,000
  // games had been won: distinct words of the secret range other than the
  // current secret.
  void MayFillLog(const std::filesystem::path& logPath, const FoZurpa& game, BoardInvariants& watch) {
    if (!Chance(0.05)) return;
    const int records = Uniform(kLogDeletionRecords - 10, kLogDeletionRecords - 1);
    std::vector<int> indices(kSecretRangeLast);
    std::iota(indices.begin(), indices.end(), kFirstReadIndex);
    std::shuffle(indices.begin(), indices.end(), random_);
    std::vector<Word> words;
    for (int index : indices) {
      const Word& word = game.Dictionary[index];
      if (word != game.SecretWord && static_cast<int>(words.size()) < records) words.push_back(word);
    }
    std::ofstream(logPath, std::ios::binary | std::ios::trunc) << RecordBytes(words);
    watch.LogWritten(std::move(words));
  }

 private:
  template <std::size_t N>
  int OneOf(const std::array<int, N>& values) {
    return values[static_cast<std::size_t>(Uniform(0, static_cast<int>(N) - 1))];
  }

  // Modifier states that the attempt grid and the alphabet panel take as plain presses.
  int PlainGridShift() { return OneOf(std::array{0, 1, 3, 5, 6, 7}); }
  int PlainPanelShift() { return OneOf(std::array{0, 3, 5, 6, 7}); }
  int RandomButton() { return OneOf(std::array{kLeftButton, kRightButton, kMiddleButton}); }

  // The next step towards the planned word on the current row, then its
  // scoring; a new game once the game is over.
  Event PurposefulEvent(const FoZurpa& game) {
    if (game.GameOver) return {Control::MenuLabel, 0, RandomButton(), Uniform(0, 7)};
    const Word& word = PlannedWord(game);
    const int row = game.CurrentRow;
    for (int column = 0; column < kRowLength; ++column) {
      const int index = kRowLength * row + column;
      const Tile& tile = game.ImLiter[index];
      const int wanted = word[column] - u'А';
      if (LetterOf(tile.code) == wanted) continue;
      const bool heldRight = game.HeldFromAlphabet && LetterOf(game.ImAlfa[kHeldLetterTile].code) == wanted;
      // A press on a bordered tile only takes its border away.
      if (tile.border || heldRight) return {Control::Attempt, index, RandomButton(), PlainGridShift()};
      return {Control::Alphabet, wanted, OneOf(std::array{kLeftButton, kMiddleButton}), PlainPanelShift()};
    }
    return {Control::CountLabel, row, kLeftButton, 0};
  }

  // A word of the check range other than the secret on the rows before the
  // target row, the secret on it.
  const Word& PlannedWord(const FoZurpa& game) {
    if (game.CurrentRow == plannedRow_) return plannedWord_;
    plannedRow_ = game.CurrentRow;
    plannedWord_ = game.SecretWord;
    while (plannedRow_ != targetRow_ && plannedWord_ == game.SecretWord)
      plannedWord_ = game.Dictionary[Uniform(kFirstReadIndex, kCheckRangeLast)];
    return plannedWord_;
  }

  // How often blind play picks each kind of control, in the order of Control.
  static constexpr std::array<double, 12> kBlindWeights = {30, 30, 6, 4, 1.2, 0.15, 0.15, 1.5, 1.5, 1.5, 1.5, 0.3};

  // Any control of any kind, any button, any modifier state; the caller
  // keeps only those that can take the press.
  Event RandomEvent(const FoZurpa& game) {
    const auto control = static_cast<Control>(blindKinds_(random_));
    const int lastRow = std::min<int>(game.CurrentRow, kAttemptRows - 1);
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
        event.index = 480 + 15 * Uniform(60, 330);
        break;
      default:
        break;
    }
    return event;
  }

  // The event itself where its control can take it, otherwise the step that
  // uncovers the control: a click on the hint list or the rules panel, or a
  // window tall enough for every open row.
  Event Reachable(const Event& wanted, const FoZurpa& game, const Reach& reach) {
    if (reach.CanReceive(wanted)) return wanted;
    const Event onList{Chance(0.5) ? Control::HintListClick : Control::HintListPress, 0, RandomButton(), Uniform(0, 7)};
    if (reach.HintListCovers(wanted) && reach.CanReceive(onList)) return onList;
    const Event onText{Control::RulesText};
    if (reach.RulesPanelCovers(wanted)) return reach.CanReceive(onText) ? onText : Event{Control::RulesFrame};
    const int rowsGrown = std::min<int>(game.CurrentRow, kRowsPerColumn - 1);
    return {Control::Resize, kResetWindowHeight + kRowHeightTwips * rowsGrown};
  }

  std::mt19937_64 random_;
  std::discrete_distribution<int> blindKinds_{kBlindWeights.begin(), kBlindWeights.end()};
  double purposefulShare_ = 0.8;
  int targetRow_ = 0;
  int plannedRow_ = -1;
  Word plannedWord_{};
};

}  // namespace zurpa::testing
