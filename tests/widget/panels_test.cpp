#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "widget_support.h"

namespace zurpa::widget_testing {

namespace {

constexpr int kHintRange = 2271;
constexpr int kRowPixels = 24;  // 360 twips
const QString kNoWords = QStringLiteral("Слов с такими буквами НЕТ!");

// The rightmost column of the image that holds a pixel other than the background.
int RightmostInk(const QImage& image, const QColor& background) {
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) != background) return x;
  return -1;
}

}  // namespace

class PanelsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture<>>();
    ShowWindow(window());
  }
  void cleanup() { fixture_.reset(); }

  void panelsAreBuiltWhenFirstShown();
  void hintListHoldsTheWholeHintRange();
  void hintListHides_data();
  void hintListHides();
  void hintListOpensAtItsFirstColumn();
  void noWordMessageReadsWhole();
  void hintListRefillsOnlyWhenItsItemsChange();
  void panelsGrowWithTheOpenRows_data();
  void panelsGrowWithTheOpenRows();
  void panelsEndOnTheWindowsBottomRow_data();
  void panelsEndOnTheWindowsBottomRow();
  void rulesTextShowsFromItsFirstLine();
  void rulesScrollBarKeepsThePanelOpen();
  void rulesTextKeepsItsPlaceWhileShown();
  void heightsOfZeroShowNothing();

 private:
  FoZurpaWindow& window() { return fixture_->window; }
  FoZurpa& game() { return fixture_->window.game(); }
  QListWidget& List1() { return static_cast<QListWidget&>(Control(window(), QStringLiteral("List1"))); }
  QTextEdit& Text1() { return static_cast<QTextEdit&>(Control(window(), QStringLiteral("Text1"))); }
  QWidget& FrHelp() { return Control(window(), QStringLiteral("FrHelp")); }
  void RequestHints() { Click(Control(window(), QStringLiteral("ImOtvet_0")), Qt::LeftButton, Qt::ControlModifier); }
  void OpenRules() { Click(Control(window(), QStringLiteral("Label1_2")), Qt::LeftButton); }

  std::unique_ptr<WindowFixture<>> fixture_;
};

// Neither the hint list nor the rules text exists before the game first
// shows it; each comes with its own panel.
void PanelsTest::panelsAreBuiltWhenFirstShown() {
  QCOMPARE(window().findChild<QWidget*>(QStringLiteral("List1")), nullptr);
  QCOMPARE(window().findChild<QWidget*>(QStringLiteral("Text1")), nullptr);
  RequestHints();
  QVERIFY(List1().isVisible());
  QCOMPARE(window().findChild<QWidget*>(QStringLiteral("Text1")), nullptr);
  OpenRules();
  QVERIFY(Text1().isVisible());
}

// At the start of a game every word fits: 2,271 items in order, at once,
// running down eight columns of one eighth of the list's inner width and on
// sideways past the eighth.
void PanelsTest::hintListHoldsTheWholeHintRange() {
  QElapsedTimer clock;
  clock.start();
  RequestHints();
  QCoreApplication::processEvents();
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

  QListWidget& list = List1();
  QVERIFY(list.isVisible());
  QCOMPARE(list.geometry(), QRect(4, 29, 393, 116));
  QCOMPARE(list.count(), kHintRange);
  for (int row = 1; row < list.count(); ++row) QVERIFY(list.item(row - 1)->text() < list.item(row)->text());

  const int columnWidth = (list.width() - 2 * list.frameWidth()) / 8;
  const QRect first = list.visualItemRect(list.item(0));
  int rowsPerColumn = 1;
  while (list.visualItemRect(list.item(rowsPerColumn)).x() == first.x()) ++rowsPerColumn;
  QVERIFY(rowsPerColumn > 1);
  QCOMPARE(list.visualItemRect(list.item(rowsPerColumn)).topLeft(), first.topLeft() + QPoint(columnWidth, 0));
  QCOMPARE(list.visualItemRect(list.item(8 * rowsPerColumn)).x(), first.x() + 8 * columnWidth);
  QVERIFY(list.horizontalScrollBar()->isVisible());
}

void PanelsTest::hintListHides_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
  QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
  QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
  QTest::newRow("right with Ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("left with Shift and Alt") << Qt::LeftButton << (Qt::ShiftModifier | Qt::AltModifier);
}

// Already on the press, whatever the button and the keys.
void PanelsTest::hintListHides() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  RequestHints();
  QVERIFY(List1().isVisible());
  Press(List1(), button, modifiers);
  const bool hidden = List1().isHidden();
  Release(window(), button, modifiers, QPoint(200, 100));
  QVERIFY(hidden);
}

void PanelsTest::hintListOpensAtItsFirstColumn() {
  RequestHints();
  QScrollBar& bar = *List1().horizontalScrollBar();
  bar.setValue(bar.maximum());
  Click(List1(), Qt::LeftButton);
  RequestHints();
  QCOMPARE(bar.value(), 0);
}

// With every letter red nothing fits, and the one item runs on over the
// empty columns beside it.
void PanelsTest::noWordMessageReadsWhole() {
  Click(Control(window(), QStringLiteral("ImAlfa_0")), Qt::LeftButton, Qt::AltModifier);
  RequestHints();
  QListWidget& list = List1();
  QCOMPARE(list.count(), 1);
  QCOMPARE(list.item(0)->text(), kNoWords);
  const QRect cell = list.visualItemRect(list.item(0));
  const QImage shown = list.viewport()->grab(cell.adjusted(0, 0, list.viewport()->width(), 0)).toImage();
  const int textWidth = QFontMetrics(list.font()).horizontalAdvance(kNoWords);
  QVERIFY2(RightmostInk(shown, QColor(0, 0, 255)) >= textWidth - 4, qPrintable(QString::number(textWidth)));
}

// A second request for the same words keeps the items shown; another word
// row brings new ones.
void PanelsTest::hintListRefillsOnlyWhenItsItemsChange() {
  RequestHints();
  const QListWidgetItem* first = List1().item(0);
  RequestHints();
  QCOMPARE(List1().item(0), first);

  const int letterK = LetterNumber(u'К');
  game().ImOtvet[0].code = kBlueTileBase + letterK;
  RequestHints();
  QVERIFY(List1().count() < kHintRange);
  for (int row = 0; row < List1().count(); ++row) QVERIFY(List1().item(row)->text().contains(QChar(u'К')));
}

void PanelsTest::panelsGrowWithTheOpenRows_data() {
  QTest::addColumn<int>("rows");
  QTest::newRow("row 0, as reset") << 0;
  QTest::newRow("row 3") << 3;
  QTest::newRow("row 6") << 6;
  QTest::newRow("row 9, the right column") << 9;
}

// Both panels end where the attempt grid ends; the hint list lies in front.
void PanelsTest::panelsGrowWithTheOpenRows() {
  QFETCH(int, rows);
  for (int row = 0; row < rows; ++row) game().NewStroka();
  window().ShowGameState();
  RequestHints();
  OpenRules();
  const int taller = kRowPixels * std::min(rows, 6);
  QCOMPARE(FrHelp().geometry(), QRect(4, 0, 393, 145 + taller));
  QCOMPARE(Text1().geometry(), QRect(8, 16, 377, 121 + taller));
  QCOMPARE(List1().geometry(), QRect(4, 29, 393, 116 + taller));
  const QWidget& grid = Control(window(), QStringLiteral("FrVopros"));
  QCOMPARE(FrHelp().geometry().bottom(), grid.geometry().bottom());
  QCOMPARE(window().childAt(200, 100), List1().viewport());
  QCOMPARE(window().childAt(200, 20), Text1().viewport());
}

void PanelsTest::panelsEndOnTheWindowsBottomRow_data() {
  QTest::addColumn<int>("clientHeight");
  QTest::newRow("a new game's") << 145;
  QTest::newRow("one more row's") << 169;
  QTest::newRow("resized by the player") << 200;
  QTest::newRow("resized, taller") << 331;
  QTest::newRow("resized, short") << 61;
}

// The hint list starts between two pixel rows (440 twips); both panels still
// end on the client area's last row, the list covering the rules panel's
// bottom edge, however tall the player made the window.
void PanelsTest::panelsEndOnTheWindowsBottomRow() {
  QFETCH(int, clientHeight);
  window().resize(window().width(), clientHeight);
  RequestHints();
  OpenRules();
  QCOMPARE(List1().geometry().bottom(), clientHeight - 1);
  QCOMPARE(FrHelp().geometry().bottom(), clientHeight - 1);
  QCOMPARE(window().childAt(200, clientHeight - 1), &List1());
}

// Every opening shows the nineteen paragraphs, each line centred, from the
// first line, however far the player scrolled before.
void PanelsTest::rulesTextShowsFromItsFirstLine() {
  OpenRules();
  QTextEdit& text = Text1();
  QCOMPARE(text.document()->blockCount(), 19 + 1);
  QVERIFY(text.document()->lastBlock().text().isEmpty());
  QCOMPARE(text.document()->findBlockByNumber(18).text(), QStringLiteral("Версия игры: 1.07"));
  QCOMPARE(text.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  QScrollBar& bar = *text.verticalScrollBar();
  QVERIFY(bar.maximum() > 0);
  bar.setValue(bar.maximum());
  Click(text, Qt::LeftButton);
  QVERIFY(FrHelp().isHidden());
  OpenRules();
  QCOMPARE(bar.value(), 0);
}

// The scroll bar scrolls; only a click on the text or the frame hides the panel.
void PanelsTest::rulesScrollBarKeepsThePanelOpen() {
  OpenRules();
  QScrollBar& bar = *Text1().verticalScrollBar();
  Click(bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 20));
  QVERIFY(bar.value() > 0);
  QVERIFY(FrHelp().isVisible());
  Click(FrHelp(), Qt::LeftButton, {}, QPoint(2, 2));
  QVERIFY(FrHelp().isHidden());
}

// Closing the hint list over the open rules panel leaves the text where the
// player scrolled it.
void PanelsTest::rulesTextKeepsItsPlaceWhileShown() {
  RequestHints();
  OpenRules();
  QScrollBar& bar = *Text1().verticalScrollBar();
  bar.setValue(bar.maximum() / 2);
  const int place = bar.value();
  Click(List1(), Qt::LeftButton);
  QVERIFY(List1().isHidden());
  QVERIFY(FrHelp().isVisible());
  QCOMPARE(bar.value(), place);
}

void PanelsTest::heightsOfZeroShowNothing() {
  game().List1 = {{u"АВТОР"}, 440, 0, true};
  game().FrHelp = {60, 0, -100, true};
  game().Text1.height = -460;
  window().ShowGameState();
  QCOMPARE(List1().height(), 0);
  QCOMPARE(FrHelp().height(), 0);
  QCOMPARE(Text1().height(), 0);
}

int RunPanelTests(int argc, char** argv) {
  PanelsTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace zurpa::widget_testing

#include "panels_test.moc"
