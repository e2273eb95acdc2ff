#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board_invariants.h"
#include "random_player.h"
#include "ui/fo_zurpa_window.h"
#include "ui/layout.h"
#include "ui/tile_view.h"
#include "widget_support.h"

namespace zurpa::widget_testing {
namespace {

using testing::AnsweredQuestion;
using testing::BoardInvariants;
using testing::Control;
using testing::Event;

// What the host throws for the end of the program, so that the test sees it
// and starts the next program.
struct ProgramEnded {};

// The desktop host with its real message boxes, seeded draws and the
// test's log.
class RandomPlayHost : public QtGameHost {
 public:
  RandomPlayHost(std::filesystem::path logPath, std::uint64_t seed) : logPath_(std::move(logPath)), random_(seed) {}

  int DrawUniform(int low, int high) override { return random_.Draw(low, high); }
  std::filesystem::path UsedWordLogPath() const override { return logPath_; }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

 private:
  std::filesystem::path logPath_;
  UniformRandom random_;
};

// The game window whose program end stops at the window: the handler that
// ended it runs no further, and the window stays for the test to replace.
class RandomPlayWindow : public FoZurpaWindow {
 public:
  using FoZurpaWindow::FoZurpaWindow;

  bool ended = false;

 protected:
  void Handle(const HandlerCall& call) override {
    try {
      FoZurpaWindow::Handle(call);
    } catch (const ProgramEnded&) {
      ended = true;
    }
  }

  void closeEvent(QCloseEvent* event) override {
    try {
      FoZurpaWindow::closeEvent(event);
    } catch (const ProgramEnded&) {
      ended = true;
      event->ignore();
    }
  }
};

// The window's controls by the kind random play gives them, in the order of Control.
using ControlTable = std::array<std::vector<QWidget*>, 12>;

ControlTable FindControls(QWidget& window) {
  struct Named {
    const char* name;
    int count;  // 0 for a single control
  };
  constexpr std::array<Named, 12> kNames = {{{"ImAlfa", kLetterCount},
                                             {"ImLiter", kAttemptTiles},
                                             {"ImOtvet", kWordTiles},
                                             {"LabKol", kAttemptRows},
                                             {"Label1", 4},
                                             {"Frame1", 3},
                                             {nullptr, 0},
                                             {"List1", 0},
                                             {"List1", 0},
                                             {"FrHelp", 0},
                                             {"Text1", 0},
                                             {nullptr, 0}}};
  ControlTable controls;
  for (std::size_t kind = 0; kind < kNames.size(); ++kind) {
    const Named& named = kNames[kind];
    if (!named.name) continue;
    if (named.count == 0) controls[kind].push_back(&widget_testing::Control(window, QString::fromLatin1(named.name)));
    for (int index = 0; index < named.count; ++index)
      controls[kind].push_back(&widget_testing::Control(window, Indexed(named.name, index)));
  }
  return controls;
}

QWidget* ControlOf(const ControlTable& controls, const Event& event) {
  const auto& ofKind = controls[static_cast<std::size_t>(event.control)];
  if (ofKind.empty()) return nullptr;
  return ofKind[ofKind.size() == 1 ? 0 : static_cast<std::size_t>(event.index)];
}

// Frames take their click near their top left corner, clear of the label or
// the text inside them; every other control at its centre.
QPoint PressPoint(const QWidget& control, const Event& event) {
  if (event.control == Control::MenuFrame || event.control == Control::RulesFrame) return {3, 3};
  return control.rect().center();
}

// Where a press can land in the real window: the control is shown and is
// the widget on top at the point pressed.
class WindowReach : public testing::Reach {
 public:
  WindowReach(QWidget& window, const ControlTable& controls) : window_(window), controls_(controls) {}

  bool CanReceive(const Event& event) const override {
    QWidget* control = ControlOf(controls_, event);
    if (!control) return true;
    if (!control->isVisible()) return false;
    const QWidget* onTop = window_.childAt(control->mapTo(&window_, PressPoint(*control, event)));
    return onTop && (onTop == control || control->isAncestorOf(onTop));
  }

  bool HintListCovers(const Event& event) const override { return Covers(Control::HintListClick, event); }
  bool RulesPanelCovers(const Event& event) const override { return Covers(Control::RulesFrame, event); }

 private:
  bool Covers(Control cover, const Event& event) const {
    const QWidget* coverControl = ControlOf(controls_, {cover});
    const QWidget* control = ControlOf(controls_, event);
    if (!control || !coverControl->isVisible()) return false;
    const QRect place(control->mapTo(&window_, QPoint(0, 0)), control->size());
    return coverControl->geometry().intersects(place);
  }

  QWidget& window_;
  const ControlTable& controls_;
};

Qt::MouseButton QtButton(int button) {
  if (button == kRightButton) return Qt::RightButton;
  return button == kMiddleButton ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::KeyboardModifiers QtModifiers(int shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & kShiftMask) modifiers |= Qt::ShiftModifier;
  if (shift & kCtrlMask) modifiers |= Qt::ControlModifier;
  if (shift & kAltMask) modifiers |= Qt::AltModifier;
  return modifiers;
}

bool IsYes(Answer answer) { return answer == Answer::Yes || answer == Answer::Enter; }

std::string Mismatch(const char* what, int index) {
  return std::string(what) + " " + std::to_string(index) + " does not show the game's state";
}

// Each tile view shows its tile's picture, border and visibility; each count
// label its caption and visibility; the list and the panel their visibility.
std::string CheckWidgets(const FoZurpaWindow& window, const FoZurpa& game, const ControlTable& controls) {
  const auto tileShown = [](const QWidget* view, const Tile& tile) {
    const auto* tileView = qobject_cast<const TileView*>(view);
    return tileView->picture() == tile.picture && tileView->hasBorder() == tile.border &&
           tileView->isHidden() != tile.visible;
  };
  for (int letter = 0; letter < kLetterCount; ++letter)
    if (!tileShown(controls[0][letter], game.ImAlfa[letter])) return Mismatch("alphabet tile", letter);
  for (int index = 0; index < kAttemptTiles; ++index)
    if (!tileShown(controls[1][index], game.ImLiter[index])) return Mismatch("attempt tile", index);
  for (int index = 0; index < kWordTiles; ++index)
    if (!tileShown(controls[2][index], game.ImOtvet[index])) return Mismatch("word tile", index);
  for (int row = 0; row < kAttemptRows; ++row) {
    const auto* label = qobject_cast<const QLabel*>(controls[3][row]);
    if (label->text() != QString::fromStdU16String(game.LabKol[row].caption) ||
        label->isHidden() == game.LabKol[row].visible)
      return Mismatch("count label", row);
  }
  const auto* list = qobject_cast<const QListWidget*>(controls[7][0]);
  if (list->isHidden() == game.List1.visible || list->count() != static_cast<int>(game.List1.items.size()))
    return "the hint list does not show the game's list";
  if (controls[9][0]->isHidden() == game.FrHelp.visible) return "the rules panel does not show the game's panel";
  if (game.WindowHeight != window.height() * kTwipsPerPixel + kWindowFrameHeightTwips)
    return "the game's window height differs from the window's";
  return {};
}

// Every box that the run will see gets one of these answers, in turn.
std::vector<Answer> RandomAnswers(testing::RandomPlayer& player) {
  constexpr std::array<Answer, 5> kAnswers = {Answer::Yes, Answer::No, Answer::Enter, Answer::Escape, Answer::Close};
  std::vector<Answer> answers(100'000);
  for (Answer& answer : answers) answer = kAnswers[static_cast<std::size_t>(player.Uniform(0, 4))];
  return answers;
}

// The offscreen platform warns at every resize of the window, which says
// nothing about the game; every other message goes on to the test log.
QtMessageHandler testLog = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains(QStringLiteral("propagateSizeHints"))) testLog(type, context, message);
}

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtol(text, nullptr, 10) : fallback;
}

// Random play through the real window: Qt mouse events on the control on
// top, random answers to the message boxes, and after every event the
// board's invariants on the core and the widgets' agreement with it.
class RandomWindowPlay {
 public:
  explicit RandomWindowPlay(std::uint64_t seed)
      : player_(seed ^ 0x5EEDF00DULL), host_(LogPath(), seed), answers_(RandomAnswers(player_)), answerer_(answers_) {}

  std::string Run(long events) {
    std::string failure = StartProgram();
    for (long count = 0; count < events && failure.empty(); ++count) {
      const Event event = player_.NextEvent(game(), WindowReach(*window_, controls_));
      failure = Step(event);
      if (!failure.empty()) return "event " + std::to_string(count) + ", " + testing::Describe(event) + ": " + failure;
    }
    return failure;
  }

  const testing::PlayTally& tally() const { return watch_.tally(); }

 private:
  std::filesystem::path LogPath() const { return folder_.filePath(QStringLiteral("System.lst")).toStdU16String(); }
  FoZurpa& game() { return window_->game(); }

  std::string StartProgram() {
    window_.reset();
    window_ = std::make_unique<RandomPlayWindow>(host_);
    ShowWindow(*window_);
    window_->BuildDeferredControls();
    controls_ = FindControls(*window_);
    const std::string failure = watch_.ProgramStarted(game());
    BeginGame();
    return failure;
  }

  void BeginGame() {
    player_.BeginGame();
    player_.MayFillLog(LogPath(), game(), watch_);
  }

  std::string Step(const Event& event) {
    const bool hintRequest = testing::IsHintRequest(event, game());
    const int gamesBefore = watch_.games();
    const std::size_t boxesBefore = answerer_.seen().size();
    watch_.BeforeEvent(game(), testing::IsBoardPress(event));
    Send(event);
    std::vector<AnsweredQuestion> answered;
    for (std::size_t box = boxesBefore; box < answerer_.seen().size(); ++box) {
      const SeenBox& seen = answerer_.seen()[box];
      answered.push_back({seen.text.toStdU16String(), seen.title.toStdU16String(), IsYes(answers_[box])});
    }
    std::string failure = watch_.AfterEvent(game(), answered, window_->ended);
    if (failure.empty() && hintRequest) failure = watch_.HintListFits(game());
    if (failure.empty() && !window_->ended) failure = CheckWidgets(*window_, game(), controls_);
    if (!failure.empty()) return failure;
    if (window_->ended) return StartProgram();
    if (watch_.games() != gamesBefore) BeginGame();
    return {};
  }

  // A press and its release where the player would make them.
  void Send(const Event& event) {
    if (event.control == Control::Close) {
      window_->close();
      return;
    }
    if (event.control == Control::Resize) {
      window_->resize(window_->width(), TwipsToPixels(event.index - kWindowFrameHeightTwips));
      watch_.WindowResized();
      return;
    }
    QWidget& control = *ControlOf(controls_, event);
    Click(control, QtButton(event.button), QtModifiers(event.shift), PressPoint(control, event));
  }

  testing::RandomPlayer player_;
  QTemporaryDir folder_;
  RandomPlayHost host_;
  std::vector<Answer> answers_;
  BoxAnswerer answerer_;
  std::unique_ptr<RandomPlayWindow> window_;
  ControlTable controls_;
  BoardInvariants watch_{LogPath()};
};

}  // namespace

class RandomWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // ZURPA_RANDOM_WINDOW_EVENTS and ZURPA_RANDOM_PLAY_SEED change the run for debugging.
  void keepsTheBoardsInvariants() {
    const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("ZURPA_RANDOM_PLAY_SEED", 20240607));
    RandomWindowPlay play(seed);
    testLog = qInstallMessageHandler(&DropSizeHintWarnings);
    const std::string failure = play.Run(EnvironmentNumber("ZURPA_RANDOM_WINDOW_EVENTS", 10'000));
    qInstallMessageHandler(testLog);
    QVERIFY2(failure.empty(), ("seed " + std::to_string(seed) + ", " + failure).c_str());
    const testing::PlayTally& tally = play.tally();
    qInfo("%d program starts, %d new games, %d wins, %d losses, %d hint lists", tally.programStarts, tally.newGames,
          tally.letterPrizeWins + tally.absentLettersPrizeWins + tally.plainWins, tally.losses, tally.hintLists);
  }
};

}  // namespace zurpa::widget_testing

QTEST_MAIN(zurpa::widget_testing::RandomWindowTest)
#include "random_window_test.moc"
