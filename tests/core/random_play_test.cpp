/*
 * Drives the game core with a long run of random events and stops at the first broken invariant.
 * For each event the player chooses one that the computed layout lets through, the watcher notes
 * the state before it, the host gets two random answers, the event is applied and the watcher
 * judges the result. An exit replaces the game object, while the log, the host, the player and the
 * watcher carry on. At the end the tally must show that the rarer outcomes were reached often
 * enough.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "board_invariants.h"
#include "game_fixture.h"
#include "random_player.h"

namespace zurpa::testing {
namespace {

// A control's vertical extent in twips from the top of the window's client
// area. Every control and both covers lie across the same width, so only
// the vertical decides whether a control is covered.
struct Extent {
  int top = 0;
  int bottom = 0;
};

// The bottom is exclusive, so extents that merely touch do not overlap: {0, 375} and {375, 735}
// give false.
bool Overlaps(Extent a, Extent b) { return a.top < b.bottom && b.top < a.bottom; }

constexpr int kWindowFrameTwips = 480;  // title bar and borders
constexpr int kGridTop = 1500;
constexpr int kTileTwips = 360;

// The modulo puts the second column's rows beside the first's: row 0 and row kRowsPerColumn both
// start at 1740, row 1 at 2100.
int RowTop(int row) { return kGridTop + 240 + kTileTwips * (row % kRowsPerColumn); }

// Where a press can land, from the window's layout and the game's state.
// A control takes random play's press only when it lies wholly inside the
// client area (and the attempt grid's frame) and wholly clear of the hint
// list and the rules panel. The real window also takes presses on a
// control's uncovered part; leaving those out keeps every event one that
// the player could make.
class LayoutReach : public Reach {
 public:
  // Keeps a reference and copies nothing, so it must not outlive the game; Step builds a new one
  // for each event.
  explicit LayoutReach(const FoZurpa& game) : game_(game) {}

  bool CanReceive(const Event& event) const override {
    const Extent extent = ExtentOf(event);
    switch (event.control) {
      case Control::Attempt:
        return game().ImLiter[event.index].visible && InGrid(extent) && Free(extent);
      case Control::CountLabel:
        return game().LabKol[event.index].visible && InGrid(extent) && Free(extent);
      // These need no free space on screen. As blind play can always draw them, the retry loop in
      // NextEvent can end even when all the controls are covered.
      case Control::Close:
      case Control::Resize:
        return true;
      case Control::HintListClick:
      case Control::HintListPress:
        // Unlike a tile, the list needs only its top edge inside the client area, not its whole
        // height.
        return game().List1.visible && game().List1.height > 0 && game().List1.top < ClientBottom();
      case Control::RulesFrame:
        // One free twip at the panel's top edge is enough for a click on the frame.
        return game().FrHelp.visible && !ListCovers({game().FrHelp.top, game().FrHelp.top + 1});
      case Control::RulesText:
        return game().FrHelp.visible && game().Text1.height > 0 && !ListCovers({TextTop(), TextTop() + 1});
      default:
        return Free(extent);
    }
  }

  bool HintListCovers(const Event& event) const override { return ListCovers(ExtentOf(event)); }

  bool RulesPanelCovers(const Event& event) const override {
    const PanelFrame& panel = game().FrHelp;
    return panel.visible && Overlaps(ExtentOf(event), {panel.top, panel.top + panel.height});
  }

 private:
  const FoZurpa& game() const { return game_; }

  static Extent ExtentOf(const Event& event) {
    switch (event.control) {
      case Control::Alphabet: {
        // Sixteen letters to a line: index 15 lies at 660 to 1020, index 16 at 1020 to 1380.
        const int top = 420 + 240 + kTileTwips * (event.index / 16);
        return {top, top + kTileTwips};
      }
      case Control::Attempt:
        // The division turns a tile's index into its row: with five tiles to a row, index 7 is on
        // row 1, from 2100 to 2460.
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
        // The remaining controls have no fixed place here, and CanReceive decides on them without
        // this extent.
        return {};
    }
  }

  // WindowHeight is the outer height: 2655 leaves a client area of 2175.
  int ClientBottom() const { return game().WindowHeight - kWindowFrameTwips; }
  int TextTop() const { return game().FrHelp.top + 240; }
  // Row 0's tiles end at 2100, so they count as inside once the grid's frame is at least 600 high.
  bool InGrid(Extent extent) const { return extent.bottom <= kGridTop + game().FrVoprosHeight; }
  bool Free(Extent extent) const {
    return extent.bottom <= ClientBottom() && !ListCovers(extent) && !RulesPanelCovers(extent);
  }
  bool ListCovers(Extent extent) const {
    const ListBox& list = game().List1;
    // The height test is needed because Overlaps reports a hit for an empty extent lying inside
    // another, such as {50, 50} in {0, 100}.
    return list.visible && list.height > 0 && Overlaps(extent, {list.top, list.top + list.height});
  }
  bool RulesPanelCovers(Extent extent) const {
    const PanelFrame& panel = game().FrHelp;
    return panel.visible && Overlaps(extent, {panel.top, panel.top + panel.height});
  }

  const FoZurpa& game_;
};

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  // Only an unset variable gives the fallback; text without a leading number gives 0.
  return text ? std::strtol(text, nullptr, 10) : fallback;
}

// Plays program after program on one log: every event is followed by the
// check of the board's invariants; a Yes to the exit question ends the
// program, and a new one starts.
class RandomPlay {
 public:
  // The XOR gives the player's generator another seed than the host's, while one number still
  // reproduces the whole run.
  explicit RandomPlay(std::uint64_t seed) : player_(seed ^ 0x5EEDF00DULL), host_(LogPath(), seed) {}

  // The first invariant that failed, with the events that led to it; empty
  // when all held.
  std::string Run(long events) {
    // A failure at the first start skips the loop and is returned without an event number.
    std::string failure = StartProgram();
    for (long count = 0; count < events && failure.empty(); ++count) {
      failure = Step();
      if (!failure.empty()) return "event " + std::to_string(count) + ": " + failure + RecentEvents();
    }
    return failure;
  }

  const PlayTally& tally() const { return watch_.tally(); }

 private:
  std::filesystem::path LogPath() const { return folder_.path() / "zurpa" / "System.lst"; }

  std::string StartProgram() {
    game_ = std::make_unique<FoZurpa>(host_);
    game_->Form_Load();
    // Checked before BeginGame, which may overwrite the log that this check is about.
    const std::string failure = watch_.ProgramStarted(*game_);
    BeginGame();
    return failure;
  }

  void BeginGame() {
    player_.BeginGame();
    // Comes after the new secret is drawn, because the filled log must leave that word out.
    player_.MayFillLog(LogPath(), *game_, watch_);
  }

  std::string Step() {
    const Event event = player_.NextEvent(*game_, LayoutReach(*game_));
    // Stored before it is applied, so a failing event is already in the report.
    recent_[recentNext_++ % recent_.size()] = event;
    // Worked out before the event, which may itself change GameOver.
    const bool hintRequest = IsHintRequest(event, *game_);
    const int gamesBefore = watch_.games();
    watch_.BeforeEvent(*game_, IsBoardPress(event));
    // Both answers are drawn for every event, asked for or not, so the player's random sequence
    // does not depend on how many questions come up.
    const std::array<bool, 2> answers = {player_.Chance(0.5), player_.Chance(0.5)};
    host_.answers.assign(answers.begin(), answers.end());
    host_.questions.clear();
    bool ended = false;
    std::string failure;
    // Only the program's end is caught; another exception goes on to the test framework.
    try {
      failure = Apply(event);
    } catch (const ProgramEnded&) {
      ended = true;
    }
    // Also keeps the index into answers below within its two entries.
    if (host_.questions.size() > answers.size()) return "more questions than one event can ask";
    std::vector<AnsweredQuestion> answered;
    for (std::size_t index = 0; index < host_.questions.size(); ++index)
      answered.push_back({host_.questions[index].prompt, host_.questions[index].title, answers[index]});
    if (failure.empty()) failure = watch_.AfterEvent(*game_, answered, ended);
    if (failure.empty() && hintRequest) failure = watch_.HintListFits(*game_);
    if (!failure.empty()) return failure;
    // Restarting destroys the game object, so it has to wait until the watcher has examined the
    // ended game.
    if (ended) return StartProgram();
    // A changed count means that this event began a new game, which needs its own plan.
    if (watch_.games() != gamesBefore) BeginGame();
    return {};
  }

  std::string Apply(const Event& event) {
    FoZurpa& game = *game_;
    switch (event.control) {
      case Control::Alphabet:
        game.ImAlfa_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::Attempt:
        game.ImLiter_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::WordTile:
        game.ImOtvet_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::CountLabel:
        game.LabKol_Click(event.index);
        break;
      case Control::MenuLabel:
        game.Label1_MouseDown(event.index, event.button, event.shift);
        break;
      case Control::MenuFrame:
        game.Frame1_Click(event.index);
        break;
      case Control::Close: {
        bool cancel = false;
        game.Form_QueryUnload(cancel);
        // Reached only after a No, since a Yes throws out of the call above.
        if (!cancel) return "the window closed although the exit question was answered No";
        break;
      }
      case Control::HintListClick:
        game.List1_Click();
        break;
      case Control::HintListPress:
        game.List1_MouseDown(event.button, event.shift);
        break;
      case Control::RulesFrame:
        game.FrHelp_Click();
        break;
      case Control::RulesText:
        game.Text1_Click();
        break;
      case Control::Resize:
        // No handler is called: the height is written straight into the game, and the watcher is
        // told of it.
        game.WindowHeight = event.index;
        watch_.WindowResized();
        break;
    }
    return {};
  }

  std::string RecentEvents() const {
    std::string text = "; the last events, the failing one last:";
    // Walks the ring from the oldest entry to the newest. After 15 events the 12 slots are read
    // from slot 3 round to slot 2; after 3 events only slots 0 to 2 are read.
    const std::size_t shown = std::min(recentNext_, recent_.size());
    for (std::size_t back = shown; back > 0; --back)
      text += " " + Describe(recent_[(recentNext_ - back) % recent_.size()]);
    return text;
  }

  RandomPlayer player_;
  TempFolder folder_;
  // Members are initialised in this order: folder_ must precede host_ and watch_, which take the
  // log's path from it, and game_ follows the host it was built on, so it is destroyed first.
  TestHost host_;
  std::unique_ptr<FoZurpa> game_;
  BoardInvariants watch_{LogPath()};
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
  // The seed is printed so that the failing run can be repeated through the environment variable.
  ASSERT_TRUE(failure.empty()) << "seed " << seed << ", " << failure;

  const PlayTally& tally = play.tally();
  std::cout << "random play, seed " << seed << ": " << tally.programStarts << " program starts, " << tally.newGames
            << " new games, wins " << tally.letterPrizeWins << " + " << tally.absentLettersPrizeWins << " + "
            << tally.plainWins << ", " << tally.losses << " losses, " << tally.giveUps << " give-ups, prizes "
            << tally.letterPrizes << " + " << tally.absentLettersPrizes << ", " << tally.logDeletions
            << " log deletions, " << tally.hintLists << " hint lists\n";
  // A shortened run may well miss the rarer outcomes, so only the invariants count there.
  if (events < kEvents) return;
  for (int count :
       {tally.programStarts, tally.letterPrizeWins, tally.absentLettersPrizeWins, tally.plainWins, tally.losses,
        tally.giveUps, tally.letterPrizes, tally.absentLettersPrizes, tally.logDeletions, tally.hintLists})
    EXPECT_GE(count, 20) << "an outcome that random play seldom reaches";
}

}  // namespace
}  // namespace zurpa::testing
