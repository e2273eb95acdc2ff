/*
 * Sends simulated mouse presses, releases and clicks to a game window and checks which handler
 * calls come out, in what order and with which arguments. RecordingWindow turns each call into
 * text through Describe and keeps it in a list, so the expected results are plain strings in the
 * data tables. A slot whose name ends in _data fills the table, and the slot of the same name runs
 * once per row against a window that init has just made. Where panels matter, Open has to run
 * before a control is looked up, because it builds them and brings the widgets in line with the
 * game state.
 */
#include <QtTest>

#include "widget_support.h"

namespace zurpa::widget_testing {

namespace {

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The switch has no default, so a compiler can warn when a new Handler value lacks its name. A
// value without a case gives an empty name, and the call then reads as bare parentheses with
// arguments.
QString HandlerName(Handler handler) {
  switch (handler) {
    case Handler::ImAlfa_MouseDown:
      return QStringLiteral("ImAlfa_MouseDown");
    case Handler::ImLiter_MouseDown:
      return QStringLiteral("ImLiter_MouseDown");
    case Handler::ImOtvet_MouseDown:
      return QStringLiteral("ImOtvet_MouseDown");
    case Handler::Label1_MouseDown:
      return QStringLiteral("Label1_MouseDown");
    case Handler::LabKol_Click:
      return QStringLiteral("LabKol_Click");
    case Handler::Frame1_Click:
      return QStringLiteral("Frame1_Click");
    case Handler::FrHelp_Click:
      return QStringLiteral("FrHelp_Click");
    case Handler::Text1_Click:
      return QStringLiteral("Text1_Click");
    case Handler::List1_Click:
      return QStringLiteral("List1_Click");
    case Handler::List1_MouseDown:
      return QStringLiteral("List1_MouseDown");
  }
  return {};
}

// A call as its handler's signature reads: "ImAlfa_MouseDown(5, 2, 3)".
QString Describe(const HandlerCall& call) {
  QStringList arguments;
  // A negative index marks a control that stands alone: FrHelp gives "FrHelp_Click()", while index
  // 0 is a real one and gives "LabKol_Click(0)".
  if (call.index >= 0) arguments << QString::number(call.index);
  // Button and keys are printed just for handlers that take a press. List1_MouseDown has no index
  // but does take one, so a plain left press reads "List1_MouseDown(1, 0)".
  if (TakesPress(call.handler)) arguments << QString::number(call.button) << QString::number(call.shift);
  return HandlerName(call.handler) + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// A window whose handler calls are recorded instead of played, so that the
// game never asks a question.
class RecordingWindow : public FoZurpaWindow {
 public:
  using FoZurpaWindow::FoZurpaWindow;

  // Calls pile up in order and are not cleared between press and release, so an expected list
  // after a release also contains what the press recorded.
  QStringList calls;

 protected:
  // The base handler is deliberately not called, so a press leaves the game state as it was. The
  // hint list, for one, stays up after List1_MouseDown and can still receive the List1_Click of
  // the same click.
  void Handle(const HandlerCall& call) override { calls << Describe(call); }
};

// What the player has opened over the board before the press.
enum class Cover { None, RulesPanel, HintList, Both };

// Both panels are built, so that a hidden one is there to be passed over.
void Open(FoZurpaWindow& window, Cover cover) {
  // Must come before any lookup of FrHelp, Text1 or List1, which otherwise do not exist until the
  // game first shows them.
  window.BuildDeferredControls();
  FoZurpa& game = window.game();
  game.FrHelp = {60, 0, 2175, cover == Cover::RulesPanel || cover == Cover::Both};
  // Positions and heights are in twips, 15 to the pixel. The list starts at 440 and is 1735 high,
  // so it ends at 440 + 1735 = 2175, level with the bottom of the rules panel.
  game.List1 = {{u"АВТОР"}, 440, 1735, cover == Cover::HintList || cover == Cover::Both};
  // The assignments above change just the game's state; this call carries them over to the
  // widgets.
  window.ShowGameState();
}

}  // namespace

}  // namespace zurpa::widget_testing

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// namespace is closed and reopened around it. It must also precede the first use of Cover as a
// test data column.
Q_DECLARE_METATYPE(zurpa::widget_testing::Cover)

namespace zurpa::widget_testing {

class InputTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every data row, so no recorded call or opened panel
  // carries over from one row to the next.
  void init() {
    fixture_ = std::make_unique<WindowFixture<RecordingWindow>>();
    ShowWindow(window());
  }
  void cleanup() { fixture_.reset(); }

  void pressesReachTheirHandler_data();
  void pressesReachTheirHandler();
  void clicksReachTheirHandler_data();
  void clicksReachTheirHandler();
  void hiddenAndCoveredControlsReceiveNothing_data();
  void hiddenAndCoveredControlsReceiveNothing();

 private:
  // Valid only between init and cleanup; outside them fixture_ is null.
  RecordingWindow& window() { return fixture_->window; }

  std::unique_ptr<WindowFixture<RecordingWindow>> fixture_;
};

// A press reaches its handler at once, with the button and the sum of the
// keys held; the release that follows adds nothing.
void InputTest::pressesReachTheirHandler_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("call");
  // Converts the two literals to QString, because the type of each value streamed into a row must
  // match its column exactly.
  const auto row = [](const char* name, const char* control, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers, const char* call) {
    QTest::newRow(name) << QString::fromLatin1(control) << button << modifiers << QString::fromLatin1(call);
  };
  row("left", "ImAlfa_5", Qt::LeftButton, {}, "ImAlfa_MouseDown(5, 1, 0)");
  row("right Shift", "ImAlfa_5", Qt::RightButton, kShift, "ImAlfa_MouseDown(5, 2, 1)");
  row("middle Ctrl", "ImAlfa_5", Qt::MiddleButton, kCtrl, "ImAlfa_MouseDown(5, 4, 2)");
  row("left Alt", "ImAlfa_5", Qt::LeftButton, kAlt, "ImAlfa_MouseDown(5, 1, 4)");
  // The last number adds up the keys: Shift 1, Ctrl 2 and Alt 4, so Shift with Ctrl gives 3. The
  // number before it is the button: left 1, right 2, middle 4.
  row("right Shift Ctrl", "ImAlfa_5", Qt::RightButton, kShift | kCtrl, "ImAlfa_MouseDown(5, 2, 3)");
  row("middle Shift Alt", "ImAlfa_5", Qt::MiddleButton, kShift | kAlt, "ImAlfa_MouseDown(5, 4, 5)");
  row("left Ctrl Alt", "ImAlfa_5", Qt::LeftButton, kCtrl | kAlt, "ImAlfa_MouseDown(5, 1, 6)");
  row("right all three", "ImAlfa_5", Qt::RightButton, kShift | kCtrl | kAlt, "ImAlfa_MouseDown(5, 2, 7)");
  row("last letter", "ImAlfa_31", Qt::LeftButton, {}, "ImAlfa_MouseDown(31, 1, 0)");
  row("attempt tile", "ImLiter_4", Qt::RightButton, kCtrl, "ImLiter_MouseDown(4, 2, 2)");
  row("word tile", "ImOtvet_4", Qt::MiddleButton, kCtrl, "ImOtvet_MouseDown(4, 4, 2)");
  row("new game label", "Label1_0", Qt::RightButton, kAlt, "Label1_MouseDown(0, 2, 4)");
  row("exit label", "Label1_1", Qt::LeftButton, {}, "Label1_MouseDown(1, 1, 0)");
  row("rules label", "Label1_2", Qt::MiddleButton, {}, "Label1_MouseDown(2, 4, 0)");
  row("give-up label", "Label1_3", Qt::LeftButton, kShift, "Label1_MouseDown(3, 1, 1)");
}

void InputTest::pressesReachTheirHandler() {
  QFETCH(QString, control);
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, call);
  QWidget& pressed = Control(window(), control);
  Press(pressed, button, modifiers);
  // Checked before the release, so a handler that fired only on release would fail here; the same
  // comparison afterwards catches a second call.
  QCOMPARE(window().calls, QStringList{call});
  Release(pressed, button, modifiers);
  QCOMPARE(window().calls, QStringList{call});
}

// Press at `at` (the control's centre when null), release at `releaseAt`:
// the calls after the press and after the release.
void InputTest::clicksReachTheirHandler_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<Cover>("cover");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QPoint>("releaseAt");
  QTest::addColumn<QStringList>("afterPress");
  QTest::addColumn<QStringList>("afterRelease");
  // A default QPoint is (0, 0), which counts as null and so selects the centre. A test of the top
  // left corner therefore needs another point, such as (2, 2).
  const QPoint centre;
  const QPoint corner(2, 2);
  // Negative coordinates lie above and to the left of the control, so the release misses it and no
  // click results.
  const QPoint outside(-30, -30);
  QTest::newRow("count label") << "LabKol_0" << Cover::None << Qt::LeftButton << centre << centre << QStringList()
                               << QStringList{"LabKol_Click(0)"};
  QTest::newRow("count label, right button")
      << "LabKol_0" << Cover::None << Qt::RightButton << centre << centre << QStringList() << QStringList();
  QTest::newRow("count label, released outside")
      << "LabKol_0" << Cover::None << Qt::LeftButton << centre << outside << QStringList() << QStringList();
  QTest::newRow("menu frame outside its label")
      << "Frame1_0" << Cover::None << Qt::LeftButton << corner << corner << QStringList()
      << QStringList{"Frame1_Click(0)"};
  QTest::newRow("rules menu frame") << "Frame1_2" << Cover::None << Qt::LeftButton << corner << corner
                                    << QStringList() << QStringList{"Frame1_Click(2)"};
  // The label consumes the press, and the frame behind it adds no Frame1_Click on release, so both
  // lists are equal.
  QTest::newRow("menu label, not its frame")
      << "Label1_0" << Cover::None << Qt::LeftButton << centre << centre << QStringList{"Label1_MouseDown(0, 1, 0)"}
      << QStringList{"Label1_MouseDown(0, 1, 0)"};
  QTest::newRow("rules frame") << "FrHelp" << Cover::RulesPanel << Qt::LeftButton << corner << corner
                               << QStringList() << QStringList{"FrHelp_Click()"};
  QTest::newRow("rules text") << "Text1" << Cover::RulesPanel << Qt::LeftButton << QPoint(100, 50)
                              << QPoint(100, 50) << QStringList() << QStringList{"Text1_Click()"};
  QTest::newRow("hint list") << "List1" << Cover::HintList << Qt::LeftButton << centre << centre
                             << QStringList{"List1_MouseDown(1, 0)"}
                             << QStringList{"List1_MouseDown(1, 0)", "List1_Click()"};
  // The press is reported for the middle button too, but the click that follows belongs to the
  // left button alone.
  QTest::newRow("hint list, middle button") << "List1" << Cover::HintList << Qt::MiddleButton << centre << centre
                                            << QStringList{"List1_MouseDown(4, 0)"}
                                            << QStringList{"List1_MouseDown(4, 0)"};
}

void InputTest::clicksReachTheirHandler() {
  QFETCH(QString, control);
  QFETCH(Cover, cover);
  QFETCH(Qt::MouseButton, button);
  QFETCH(QPoint, at);
  QFETCH(QPoint, releaseAt);
  QFETCH(QStringList, afterPress);
  QFETCH(QStringList, afterRelease);
  // The count label starts hidden. It has to be switched on before Open, whose ShowGameState call
  // applies the change.
  window().game().LabKol[0].visible = true;
  Open(window(), cover);
  QWidget& clicked = Control(window(), control);
  Press(clicked, button, {}, at);
  QCOMPARE(window().calls, afterPress);
  Release(clicked, button, {}, releaseAt);
  QCOMPARE(window().calls, afterRelease);
}

// A click where the control stands: hidden controls take nothing, and a
// covered control leaves the press to the control in front of it.
void InputTest::hiddenAndCoveredControlsReceiveNothing_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("openRows");
  QTest::addColumn<Cover>("cover");
  QTest::addColumn<QStringList>("calls");
  const QStringList none;
  const QStringList hintList = {"List1_MouseDown(1, 0)", "List1_Click()"};
  // With five tiles to a row, tile 35 is the first of row 7 (35 / 5). Six NewStroka calls open
  // rows 1 to 6 after the initial row 0, leaving row 7 the next one and still closed.
  QTest::newRow("closed row 7 beside open row 0") << "ImLiter_35" << 6 << Cover::None << none;
  QTest::newRow("hidden count label") << "LabKol_0" << 0 << Cover::None << none;
  // The centre of the hidden panel lies over alphabet tile 24, which gets the press as if the
  // panel were not there.
  QTest::newRow("hidden rules panel") << "FrHelp" << 0 << Cover::None << QStringList{"ImAlfa_MouseDown(24, 1, 0)"};
  QTest::newRow("hidden hint list") << "List1" << 0 << Cover::None << QStringList{"ImAlfa_MouseDown(24, 1, 0)"};
  QTest::newRow("alphabet under the rules text") << "ImAlfa_0" << 0 << Cover::RulesPanel << QStringList{"Text1_Click()"};
  QTest::newRow("menu under the rules text") << "Label1_0" << 0 << Cover::RulesPanel << QStringList{"Text1_Click()"};
  // This tile is covered by the frame but not by the text inside it, so the click belongs to
  // FrHelp and not to Text1.
  QTest::newRow("word row under the rules frame") << "ImOtvet_2" << 0 << Cover::RulesPanel << QStringList{"FrHelp_Click()"};
  QTest::newRow("attempt grid under the hint list") << "ImLiter_0" << 0 << Cover::HintList << hintList;
  // The same tile as above stays reachable here, since the hint list begins below the word row.
  QTest::newRow("word row beside the hint list")
      << "ImOtvet_2" << 0 << Cover::HintList << QStringList{"ImOtvet_MouseDown(2, 1, 0)"};
  QTest::newRow("rules text under the hint list") << "Text1" << 0 << Cover::Both << hintList;
}

void InputTest::hiddenAndCoveredControlsReceiveNothing() {
  QFETCH(QString, control);
  QFETCH(int, openRows);
  QFETCH(Cover, cover);
  QFETCH(QStringList, calls);
  // Rows are opened before Open so that its ShowGameState call lays them out before the target's
  // position is read.
  for (int row = 0; row < openRows; ++row) window().game().NewStroka();
  Open(window(), cover);
  QWidget& target = Control(window(), control);
  // The point is taken in window coordinates and the window is clicked there. Sending the click
  // straight to the target would bypass the control in front, which is what the test is about.
  const QPoint where = target.mapTo(&window(), target.rect().center());
  Click(window(), Qt::LeftButton, {}, where);
  QCOMPARE(window().calls, calls);
}

// Returns qExec's result, which is 0 when every test passes and otherwise tells of failures. One
// InputTest object serves the whole run, with its fixture replaced for each row.
int RunInputTests(int argc, char** argv) {
  InputTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace zurpa::widget_testing

#include "input_test.moc"
