/*
 * Checks the game window from the outside: widgets are found by object name and compared with
 * tables of expected places, texts, fonts, colours and visibility, then the game is changed or
 * clicked and the widgets are read again. QtTest runs init and cleanup around every data row, so a
 * test starts with a newly built window and nothing carries over. State flows both ways:
 * ShowGameState copies the game into the widgets, while clicks and resizes of the window reach the
 * game. Heights in the game are in twips, 15 to a pixel, and its window height includes 480 twips
 * for title bar and borders.
 */
#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QtTest>

#include "ui/fo_zurpa_window.h"
#include "ui/tile_view.h"
#include "widget_support.h"

namespace {

using zurpa::TilePicture;
using zurpa::TileView;
using zurpa::widget_testing::Click;
using zurpa::widget_testing::Indexed;
using zurpa::widget_testing::ShowWindow;
using WindowFixture = zurpa::widget_testing::WindowFixture<>;

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// Frames keep their caption as a title and labels as text. Other widgets give a null string, which
// QString treats as equal to the empty captions in the tables.
QString Caption(const QWidget& control) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

// 'b' for a blue and 'r' for a red letter, alphabet tile by tile.
QString AlphabetColours(const QString& blueOrRed, int redTile = -1) {
  // One character per letter, so a failed comparison shows which tile is wrong:
  // AlphabetColours("b", 3) is "bbbr" followed by 28 more 'b'. The default of -1 changes no
  // letter; a tile given must be 0 to 31.
  QString colours = blueOrRed.repeated(32);
  if (redTile >= 0) colours[redTile] = QLatin1Char('r');
  return colours;
}

// Lists direct child widgets only, in the order of children(), which Qt keeps as the stacking
// order from back to front. Children that are not widgets are skipped.
QStringList ChildNames(const QWidget& parent) {
  QStringList names;
  for (const QObject* child : parent.children())
    if (child->isWidgetType()) names << child->objectName();
  return names;
}

}  // namespace

// Each private slot is a test, except init, cleanup and the slots ending in _data, which fill the
// table for the test of the same name. The class is declared in a source file, so its moc output
// has to be included after it, at the end.
class FoZurpaWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after the _data slot of a test, so fixture_ is still null while a table is being filled
  // and the tables cannot use window().
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  // Destroys the window before the next init. Assigning a new fixture over an old one would build
  // the second window while the first still exists.
  void cleanup() { fixture_.reset(); }

  void controlGeometry_data();
  void controlGeometry();
  void controlTexts_data();
  void controlTexts();
  void controlFonts_data();
  void controlFonts();
  void frameCaptionsUseTheDefaultFont();
  void controlColours_data();
  void controlColours();
  void framesOpaqueLabelsTransparent();
  void visibilityAtStart_data();
  void visibilityAtStart();
  void missingControls_data();
  void missingControls();
  void stackingOrder();
  void hintListSortsIntoEightColumns();
  void rulesTextIsReadOnlyAndCentred();
  void windowProperties();
  void windowIsCentredOnScreen();
  void startStateMatchesGame();
  void tilesPaintTheirImages_data();
  void tilesPaintTheirImages();
  void showGameStateCopiesGame();
  void heightsFollowPlayerAndGame();
  void aScoredRowGrowsThePlayersHeight();
  void pressesMarkTheAlphabet_data();
  void pressesMarkTheAlphabet();

 private:
  zurpa::FoZurpaWindow& window() { return fixture_->window; }
  QWidget& Control(const QString& name);
  TileView& Tile(const QString& name);

  // A pointer because QtTest keeps one test object for the whole run, while the window has to be
  // replaced for each data row.
  std::unique_ptr<WindowFixture> fixture_;
};

// Any control, those that wait until the game first shows them built first.
QWidget& FoZurpaWindowTest::Control(const QString& name) {
  // Tests come through here several times for one window, so building the deferred controls must
  // stay harmless when repeated.
  window().BuildDeferredControls();
  return zurpa::widget_testing::Control(window(), name);
}

// Unlike Control, this does not build the deferred controls first, so the tile has to exist
// already. A widget of another type under that name counts as not found, and qFatal ends the run
// before the null pointer is used.
TileView& FoZurpaWindowTest::Tile(const QString& name) {
  auto* tile = window().findChild<TileView*>(name);
  if (!tile) qFatal("no tile %s", qPrintable(name));
  return *tile;
}

// Pixel places inside the container; an empty container is the window.
void FoZurpaWindowTest::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("container");
  QTest::addColumn<QRect>("pixels");
  // The control's name serves twice, as the label of the data row in the test log and as the name
  // to look up.
  const auto row = [](const char* name, const char* container, QRect pixels) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container) << pixels;
  };
  // The list and the rules panel begin at y = 380 and 512, below the starting client height of
  // 145, so they come into view only in a taller window.
  row("List1", "", {4, 380, 393, 116});
  row("FrHelp", "", {0, 512, 393, 145});
  row("Text1", "FrHelp", {8, 16, 377, 121});
  row("Frame1_0", "", {4, 0, 69, 25});
  row("Frame1_1", "", {76, 0, 69, 25});
  row("Frame1_2", "", {148, 0, 69, 25});
  row("Label1_0", "Frame1_0", {12, 8, 45, 17});
  row("Label1_1", "Frame1_1", {12, 8, 45, 17});
  row("Label1_2", "Frame1_2", {4, 8, 61, 17});
  row("Label1_3", "", {224, 8, 49, 17});
  // The three alphabets share one rectangle, which works because only one of them is shown at the
  // start.
  row("FrAlfav_0", "", {4, 28, 393, 69});
  row("FrAlfav_2", "", {4, 28, 393, 69});
  row("FrAlfav_3", "", {4, 28, 393, 69});
  row("FrVopros", "", {4, 100, 393, 45});  // 675 twips high after the reset
  // Sixteen tiles to a row, 24 pixels apart: tile n of a set lies at x = 4 + 24 * (n % 16), y = 16
  // + 24 * (n / 16). Tile 34 has column 2 and row 2, which gives 52 and 64.
  row("ImAlfa_0", "FrAlfav_0", {4, 16, 24, 24});
  row("ImAlfa_15", "FrAlfav_0", {364, 16, 24, 24});
  row("ImAlfa_16", "FrAlfav_0", {4, 40, 24, 24});
  row("ImAlfa_31", "FrAlfav_0", {364, 40, 24, 24});
  row("ImAlfa_32", "FrAlfav_0", {4, 64, 24, 24});
  row("ImAlfa_34", "FrAlfav_0", {52, 64, 24, 24});
  // The second set counts from 68 and the third from 102, with the same layout: 99 - 68 = 31 is
  // column 15 of row 1, hence 364 and 40.
  row("ImAlfa_68", "FrAlfav_2", {4, 16, 24, 24});
  row("ImAlfa_84", "FrAlfav_2", {4, 40, 24, 24});
  row("ImAlfa_99", "FrAlfav_2", {364, 40, 24, 24});
  row("ImAlfa_101", "FrAlfav_2", {28, 64, 24, 24});
  row("ImAlfa_102", "FrAlfav_3", {4, 16, 24, 24});
  row("ImAlfa_133", "FrAlfav_3", {364, 40, 24, 24});
  row("ImAlfa_135", "FrAlfav_3", {28, 64, 24, 24});
  // Five tiles to a row and seven rows to a block; rows 7 to 13 stand in a second block that
  // starts at x = 220. Tile 69 is column 4 of row 13, so x = 220 + 96 = 316 and y = 16 + 6 * 24 =
  // 160. Tiles below the frame's first 45 pixels are clipped until the frame grows.
  row("ImLiter_0", "FrVopros", {4, 16, 24, 24});
  row("ImLiter_4", "FrVopros", {100, 16, 24, 24});
  row("ImLiter_5", "FrVopros", {4, 40, 24, 24});
  row("ImLiter_34", "FrVopros", {100, 160, 24, 24});
  row("ImLiter_35", "FrVopros", {220, 16, 24, 24});
  row("ImLiter_69", "FrVopros", {316, 160, 24, 24});
  // One count label per attempt row, to the right of its five tiles, so label 7 moves to the
  // second block together with tile 35.
  row("LabKol_0", "FrVopros", {128, 16, 37, 21});
  row("LabKol_6", "FrVopros", {128, 160, 37, 21});
  row("LabKol_7", "FrVopros", {348, 16, 37, 21});
  row("LabKol_13", "FrVopros", {348, 160, 37, 21});
  row("ImOtvet_0", "", {272, 4, 24, 24});
  row("ImOtvet_4", "", {368, 4, 24, 24});
}

void FoZurpaWindowTest::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QString, container);
  QFETCH(QRect, pixels);
  const QWidget& control = Control(name);
  const QWidget* parent = container.isEmpty() ? &window() : &Control(container);
  // The parent is checked first because geometry() is relative to it; the same numbers inside
  // another container would be a different place.
  QCOMPARE(control.parentWidget(), parent);
  QCOMPARE(control.geometry(), pixels);
}

void FoZurpaWindowTest::controlTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tooltip");
  // Captions and tooltips hold Cyrillic and need fromUtf8; fromLatin1 would turn each byte into a
  // character of its own. The names are plain ASCII.
  const auto row = [](const char* name, const char* caption, const char* tooltip) {
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << QString::fromUtf8(tooltip);
  };
  // The comparison is exact, so the blanks at the ends and the double blank in the middle are part
  // of the expected text.
  row("List1", "", " Убрать Подсказку - кликнуть  мышкой ");
  row("FrHelp", " Правила Игры ", "");
  row("Text1", "", " Убрать Правила - кликнуть  мышкой ");
  row("Frame1_0", "", "");
  row("Frame1_2", "", "");
  row("Label1_0", "новая", " Начать новую Игру ");
  row("Label1_1", "выход", " Выход из Игры ");
  row("Label1_2", "правила", " Краткие правила Игры");
  row("Label1_3", "слово:", " Показать загаданное слово ");
  row("FrAlfav_0", " Алфавит ", " Алфавит ");
  row("FrAlfav_2", " Алфавит ", "");
  row("FrAlfav_3", " Алфавит ", "");
  row("FrVopros", " Попытки ", " Ваши попытки ");
  row("LabKol_0", "?", " Количество совпадающих букв ");
  row("LabKol_13", "?", " Количество совпадающих букв ");
  row("ImLiter_0", "", " Буква попытки ");
  row("ImLiter_69", "", " Буква попытки ");
  row("ImAlfa_0", "", " Буква Алфавита ");
  row("ImAlfa_31", "", " Буква Алфавита ");
  // Tiles 32 to 34 are no letters and stay hidden at the start, so they carry no tooltip.
  row("ImAlfa_32", "", "");
  row("ImAlfa_33", "", "");
  row("ImAlfa_34", "", "");
  row("ImOtvet_0", "", " Известная буква / Подсказка ");
  row("ImOtvet_4", "", " Известная буква / Подсказка ");
}

void FoZurpaWindowTest::controlTexts() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, tooltip);
  const QWidget& control = Control(name);
  QCOMPARE(Caption(control), caption);
  QCOMPARE(control.toolTip(), tooltip);
}

void FoZurpaWindowTest::controlFonts_data() {
  QTest::addColumn<QString>("name");
  // The sizes are fractions of a point, so the test reads pointSizeF(); the whole-number
  // pointSize() could not tell 8.25 from 8.
  QTest::addColumn<qreal>("points");
  QTest::addColumn<bool>("bold");
  QTest::newRow("List1") << "List1" << 8.25 << true;
  QTest::newRow("Text1") << "Text1" << 8.25 << false;
  QTest::newRow("Label1_0") << "Label1_0" << 9.75 << true;
  QTest::newRow("Label1_2") << "Label1_2" << 9.75 << true;
  QTest::newRow("Label1_3") << "Label1_3" << 9.75 << true;
  QTest::newRow("LabKol_0") << "LabKol_0" << 14.25 << true;
  QTest::newRow("LabKol_13") << "LabKol_13" << 14.25 << true;
}

void FoZurpaWindowTest::controlFonts() {
  QFETCH(QString, name);
  QFETCH(qreal, points);
  QFETCH(bool, bold);
  const QFont font = Control(name).font();
  // This is the family asked for. The check after it looks at the family the system really
  // supplied, which may differ.
  QCOMPARE(font.family(), QStringLiteral("Arial"));
  // Without Arial itself, fontconfig resolves it to its metric twin.
  QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(font).family()),
           qPrintable(QFontInfo(font).family()));
  QCOMPARE(font.pointSizeF(), points);
  QCOMPARE(font.bold(), bold);
}

void FoZurpaWindowTest::frameCaptionsUseTheDefaultFont() {
  // Compares whole fonts, so a changed size or weight fails as well as a changed family. The
  // labels inside these frames have fonts of their own.
  for (const char* name : {"FrHelp", "Frame1_0", "FrAlfav_0", "FrAlfav_2", "FrVopros"})
    QCOMPARE(Control(QString::fromLatin1(name)).font(), QApplication::font());
}

void FoZurpaWindowTest::controlColours_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPalette::ColorRole>("role");
  QTest::addColumn<QColor>("colour");
  // Read when the table is filled, so the expectation follows the desktop's theme. The hint list
  // writes in what is normally a background colour, on blue.
  const QColor systemWindowBackground = QGuiApplication::palette().color(QPalette::Base);
  QTest::newRow("List1 text") << "List1" << QPalette::Text << systemWindowBackground;
  QTest::newRow("List1 background") << "List1" << QPalette::Base << kBlue;
  QTest::newRow("FrHelp caption") << "FrHelp" << QPalette::WindowText << kWhite;
  QTest::newRow("FrHelp background") << "FrHelp" << QPalette::Window << kBlue;
  QTest::newRow("Text1 text") << "Text1" << QPalette::Text << kWhite;
  QTest::newRow("Text1 background") << "Text1" << QPalette::Base << kBlue;
  QTest::newRow("Frame1_1 background") << "Frame1_1" << QPalette::Window << kBlue;
  QTest::newRow("Label1_1 text") << "Label1_1" << QPalette::WindowText << kWhite;
  QTest::newRow("Label1_3 text") << "Label1_3" << QPalette::WindowText << kWhite;
  QTest::newRow("FrAlfav_0 caption") << "FrAlfav_0" << QPalette::WindowText << kWhite;
  QTest::newRow("FrAlfav_0 background") << "FrAlfav_0" << QPalette::Window << kBlue;
  QTest::newRow("FrVopros caption") << "FrVopros" << QPalette::WindowText << kWhite;
  QTest::newRow("FrVopros background") << "FrVopros" << QPalette::Window << kBlue;
  QTest::newRow("LabKol_5 text") << "LabKol_5" << QPalette::WindowText << kWhite;
}

void FoZurpaWindowTest::controlColours() {
  QFETCH(QString, name);
  QFETCH(QPalette::ColorRole, role);
  QFETCH(QColor, colour);
  QCOMPARE(Control(name).palette().color(role), colour);
}

// Labels show what lies behind them; frames hide it, the rules panel above all.
void FoZurpaWindowTest::framesOpaqueLabelsTransparent() {
  // The search goes through all levels, so it also finds labels inside frames. The count, 4 Label1
  // and 14 LabKol, keeps the loop below from passing on an empty list and notices a label too
  // many.
  const QList<QLabel*> labels = window().findChildren<QLabel*>();
  QCOMPARE(labels.size(), 4 + 14);
  for (const QLabel* label : labels) {
    QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
    QVERIFY2(label->alignment() & Qt::AlignHCenter, qPrintable(label->objectName()));
  }
  const QList<QGroupBox*> frames = window().findChildren<QGroupBox*>();
  // Three Frame1, three FrAlfav, then FrHelp and FrVopros.
  QCOMPARE(frames.size(), 3 + 3 + 1 + 1);
  for (const QGroupBox* frame : frames) QVERIFY2(frame->autoFillBackground(), qPrintable(frame->objectName()));
  // The cast is unchecked: the name must belong to a QGroupBox.
  QVERIFY(static_cast<QGroupBox&>(Control(QStringLiteral("FrHelp"))).isFlat());
  QVERIFY(!static_cast<QGroupBox&>(Control(QStringLiteral("FrVopros"))).isFlat());
}

void FoZurpaWindowTest::visibilityAtStart_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("shown");
  for (const char* name : {"List1", "FrHelp", "FrAlfav_2", "FrAlfav_3", "ImAlfa_32", "ImAlfa_33", "ImAlfa_34"})
    QTest::newRow(name) << QString::fromLatin1(name) << false;
  for (const char* name : {"Text1", "Frame1_0", "Frame1_1", "Frame1_2", "Label1_0", "Label1_1", "Label1_2",
                           "Label1_3", "FrAlfav_0", "FrVopros"})
    QTest::newRow(name) << QString::fromLatin1(name) << true;
}

// Own visibility: Text1 counts as shown while its frame is hidden.
void FoZurpaWindowTest::visibilityAtStart() {
  QFETCH(QString, name);
  QFETCH(bool, shown);
  // isVisible() would be false for every child of a window that is not shown. isHidden() looks at
  // the widget's own setting, whatever its parents do.
  QCOMPARE(!Control(name).isHidden(), shown);
}

void FoZurpaWindowTest::missingControls_data() {
  QTest::addColumn<QString>("name");
  // The numbering has gaps: no FrAlfav_1, and no alphabet tiles from 35 to 67, of which both ends
  // are tested. The other names are the first number past the end of their group.
  for (const char* name : {"FrAlfav_1", "ImAlfa_35", "ImAlfa_67", "ImAlfa_136", "ImLiter_70", "LabKol_14",
                           "ImOtvet_5", "Label1_4", "Frame1_3"})
    QTest::newRow(name) << QString::fromLatin1(name);
}

void FoZurpaWindowTest::missingControls() {
  QFETCH(QString, name);
  // Asks the window directly, because here finding nothing is the expected result.
  QCOMPARE(window().findChild<QWidget*>(name), nullptr);
}

// Qt stacks children in creation order: the first is at the back.
void FoZurpaWindowTest::stackingOrder() {
  // ChildNames does not go through Control, so the deferred controls have to be built here or they
  // would be absent from the list.
  window().BuildDeferredControls();
  const QStringList backToFront = {"Label1_3",  "ImOtvet_0", "ImOtvet_1", "ImOtvet_2", "ImOtvet_3",
                                   "ImOtvet_4", "FrAlfav_0", "FrVopros",  "FrAlfav_2", "FrAlfav_3",
                                   "Frame1_0",  "Frame1_1",  "Frame1_2",  "FrHelp",    "List1"};
  // The whole list is compared, so an extra child widget of the window fails the test just like a
  // wrong order.
  QCOMPARE(ChildNames(window()), backToFront);

  const QStringList grid = ChildNames(Control(QStringLiteral("FrVopros")));
  QCOMPARE(grid.size(), 70 + 14);
  QCOMPARE(grid.indexOf(QStringLiteral("LabKol_0")), 70);  // every count label in front of every tile

  const QStringList alphabet = ChildNames(Control(QStringLiteral("FrAlfav_0")));
  // The three tiles that are no letters are created before letter 0 and so lie behind the letters.
  QCOMPARE(alphabet.mid(0, 4), QStringList({"ImAlfa_32", "ImAlfa_33", "ImAlfa_34", "ImAlfa_0"}));
  // 32 letters and three further tiles. The other two sets have two further tiles each: 68 to 101
  // and 102 to 135 are 34 numbers.
  QCOMPARE(alphabet.size(), 35);
  QCOMPARE(ChildNames(Control(QStringLiteral("FrAlfav_2"))).size(), 34);
  QCOMPARE(ChildNames(Control(QStringLiteral("FrAlfav_3"))).size(), 34);
}

void FoZurpaWindowTest::hintListSortsIntoEightColumns() {
  auto& list = static_cast<QListWidget&>(Control(QStringLiteral("List1")));
  // Added out of order on purpose; the list itself has to sort them.
  list.addItems({QStringLiteral("ЯКОРЬ"), QStringLiteral("АВТОР"), QStringLiteral("ПОЛКА")});
  QCOMPARE(list.item(0)->text(), QStringLiteral("АВТОР"));
  QCOMPARE(list.item(2)->text(), QStringLiteral("ЯКОРЬ"));
  QCOMPARE(list.flow(), QListView::TopToBottom);
  QVERIFY(list.isWrapping());
  // The columns take their width when the list shows.
  ShowWindow(window());
  // The list starts hidden, so showing the window alone would not give its columns their width.
  list.show();
  // The frame takes its width on both sides of the list's 393 pixels.
  const int viewportWidth = list.width() - 2 * list.frameWidth();
  // Whole-number division lets a remainder narrower than a column pass. A viewport of 389, for
  // instance, gives 8 for column widths from 44 to 48, and 9 for 43.
  QCOMPARE(viewportWidth / list.gridSize().width(), 8);
}

void FoZurpaWindowTest::rulesTextIsReadOnlyAndCentred() {
  auto& text = static_cast<QTextEdit&>(Control(QStringLiteral("Text1")));
  QVERIFY(text.isReadOnly());
  QCOMPARE(text.frameShape(), QFrame::NoFrame);
  QCOMPARE(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(text.lineWrapMode(), QTextEdit::WidgetWidth);
  // Text is set before the check because centring has to survive new contents. The document's
  // default option applies to every paragraph, whereas an alignment set on single paragraphs would
  // be lost with the old text.
  text.setPlainText(QStringLiteral("первая строка\nвторая"));
  QCOMPARE(text.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

void FoZurpaWindowTest::windowProperties() {
  QCOMPARE(window().windowTitle(), QStringLiteral(" ЗУРПА"));
  // An icon can hold several sizes, so the test asks only that 32 by 32 is among them.
  QVERIFY(window().windowIcon().availableSizes().contains(QSize(32, 32)));
  const Qt::WindowFlags flags = window().windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(window().isWindow());
  QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);
  QVERIFY(window().autoFillBackground());
  QCOMPARE(window().palette().color(QPalette::Window), kBlue);
  QCOMPARE(window().palette().color(QPalette::WindowText), kWhite);
  // The height ends at the bottom of the attempts frame, 100 + 45, and the width is the 393-pixel
  // frames with 4 pixels on either side.
  QCOMPARE(window().size(), QSize(401, 145));
  QVERIFY(window().maximumHeight() > 145);  // the player may resize it
}

// The outer rectangle, the client area with 32 pixels of title bar and
// borders, lies in the middle of the screen.
void FoZurpaWindowTest::windowIsCentredOnScreen() {
  const QRect screen = window().screen()->availableGeometry();
  // 145 + 32 = 177 is the outer height. On an available area of 1920 by 1080 this gives an offset
  // of 759 and 451, rounded down. Adding topLeft() keeps it right where panels or another screen
  // shift the area's origin.
  QCOMPARE(window().pos(), screen.topLeft() + QPoint((screen.width() - 401) / 2, (screen.height() - 177) / 2));
}

void FoZurpaWindowTest::startStateMatchesGame() {
  for (int letter = 0; letter < 32; ++letter) {
    const TileView& tile = Tile(Indexed("ImAlfa", letter));
    QCOMPARE(tile.picture(), zurpa::BluePicture(letter));
    QVERIFY(!tile.hasBorder());
    QVERIFY(!tile.isHidden());
    // Compares all three sets letter by letter: the visible blue one from 0, the second blue one
    // from 68 and the red one from 102.
    QCOMPARE(Tile(Indexed("ImAlfa", 68 + letter)).picture(), zurpa::BluePicture(letter));
    QCOMPARE(Tile(Indexed("ImAlfa", 102 + letter)).picture(), zurpa::RedPicture(letter));
  }
  QCOMPARE(Tile(QStringLiteral("ImAlfa_32")).picture(), zurpa::BlankPicture());
  for (int index = 0; index < 5; ++index) {
    const TileView& tile = Tile(Indexed("ImOtvet", index));
    QCOMPARE(tile.picture(), zurpa::BlankPicture());
    QVERIFY(!tile.hasBorder());
    QVERIFY(!tile.isHidden());
  }
  for (int index = 0; index < 70; ++index) {
    const TileView& tile = Tile(Indexed("ImLiter", index));
    QCOMPARE(tile.picture(), zurpa::BlankPicture());
    // isHidden() again reads the tile's own setting, as the window has not been shown in this
    // test.
    QCOMPARE(tile.isHidden(), index >= 5);  // row 0 only
  }
  for (int row = 0; row < 14; ++row) QVERIFY(Control(Indexed("LabKol", row)).isHidden());
}

void FoZurpaWindowTest::tilesPaintTheirImages_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("image");
  QTest::newRow("first letter") << "ImAlfa_0" << ":/tiles/blue_00.png";
  QTest::newRow("letter 9") << "ImAlfa_9" << ":/tiles/blue_09.png";
  QTest::newRow("last letter") << "ImAlfa_31" << ":/tiles/blue_31.png";
  QTest::newRow("blank tile") << "ImAlfa_32" << ":/tiles/blank.png";
  // 85 - 68 = 17, so the second set shows blue image 17; likewise 133 - 102 = 31 for the last red
  // one.
  QTest::newRow("blue set") << "ImAlfa_85" << ":/tiles/blue_17.png";
  QTest::newRow("first red") << "ImAlfa_102" << ":/tiles/red_00.png";
  QTest::newRow("last red") << "ImAlfa_133" << ":/tiles/red_31.png";
  QTest::newRow("word tile") << "ImOtvet_2" << ":/tiles/blank.png";
  QTest::newRow("attempt tile") << "ImLiter_0" << ":/tiles/blank.png";
}

// Unscaled, pixel for pixel, and from the resources linked into the program.
void FoZurpaWindowTest::tilesPaintTheirImages() {
  QFETCH(QString, name);
  QFETCH(QString, image);
  // Both sides are brought to one format, because images with equal pixels but different formats
  // do not compare as equal.
  const QImage expected = QImage(image).convertToFormat(QImage::Format_RGB32);
  // A resource that is missing loads as a null image of size 0 by 0, and this reports it before
  // the pixels are compared.
  QCOMPARE(expected.size(), QSize(24, 24));
  // grab() renders a widget even when it is hidden, which tiles 32, 85, 102 and 133 need here.
  QCOMPARE(Tile(name).grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void FoZurpaWindowTest::showGameStateCopiesGame() {
  // A reference to the window's own game. Changing its fields touches no widget until
  // ShowGameState runs, so all the changes can be made first.
  zurpa::FoZurpa& game = window().game();
  game.ImAlfa[3].picture = zurpa::RedPicture(3);
  game.ImAlfa[3].border = true;
  // This tile is visible at the start and tile 7 is not, so visibility is tested in both
  // directions.
  game.ImLiter[0].visible = false;
  game.ImLiter[7].picture = zurpa::BluePicture(10);
  game.ImLiter[7].border = true;
  game.ImLiter[7].visible = true;
  game.ImOtvet[4].picture = zurpa::RedPicture(31);
  game.LabKol[9] = {u"3", zurpa::Rgb{0, 128, 0}, true};
  // 1035 / 15 = 69 pixels, which is the starting 675 twips plus one row of 360.
  game.FrVoprosHeight = 1035;
  window().ShowGameState();

  QCOMPARE(Tile(QStringLiteral("ImAlfa_3")).picture(), zurpa::RedPicture(3));
  QVERIFY(Tile(QStringLiteral("ImAlfa_3")).hasBorder());
  QVERIFY(Tile(QStringLiteral("ImLiter_0")).isHidden());
  const TileView& attempt = Tile(QStringLiteral("ImLiter_7"));
  QCOMPARE(attempt.picture(), zurpa::BluePicture(10));
  QVERIFY(attempt.hasBorder());
  QVERIFY(!attempt.isHidden());
  QCOMPARE(Tile(QStringLiteral("ImOtvet_4")).picture(), zurpa::RedPicture(31));
  const auto& label = static_cast<QLabel&>(Control(QStringLiteral("LabKol_9")));
  QCOMPARE(label.text(), QStringLiteral("3"));
  QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 128, 0));
  QVERIFY(!label.isHidden());
  // The neighbouring row was not changed, so a label shown by a wrong index would be noticed.
  QVERIFY(Control(QStringLiteral("LabKol_8")).isHidden());
  QCOMPARE(Control(QStringLiteral("FrVopros")).geometry(), QRect(4, 100, 393, 69));

  // A selected tile paints its border over the image.
  QImage painted = Tile(QStringLiteral("ImAlfa_3")).grab().toImage();
  // The top left corner, and below it the middle of the right edge: a tile is 24 pixels wide, so
  // column 23 is its last.
  QCOMPARE(painted.pixelColor(0, 0), kWhite);
  QCOMPARE(painted.pixelColor(23, 12), kWhite);
}

void FoZurpaWindowTest::heightsFollowPlayerAndGame() {
  zurpa::FoZurpa& game = window().game();
  window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&window()));
  // 145 * 15 + 480 = 2655.
  QCOMPARE(game.WindowHeight, 2655);

  window().resize(401, 200);  // as the player drags the border
  // The resize event may arrive later, so this waits for the game to learn of it: 200 * 15 + 480 =
  // 3480.
  QTRY_COMPARE(game.WindowHeight, 200 * 15 + 480);
  QCOMPARE(window().height(), 200);

  game.NewGame();
  window().ShowGameState();
  QTRY_COMPARE(window().height(), 145);
  // The resize made by ShowGameState comes back to the game as an event too. The value must
  // survive that round trip unchanged.
  QCOMPARE(game.WindowHeight, 2655);

  // 360 twips are 24 pixels, one row of tiles: (2655 + 360 - 480) / 15 = 169.
  game.WindowHeight += 360;  // a new row opens
  game.FrVoprosHeight += 360;
  window().ShowGameState();
  QTRY_COMPARE(window().height(), 169);
  QCOMPARE(Control(QStringLiteral("FrVopros")).height(), 69);
}

// The player makes the window taller, then scores a miss with the mouse:
// the new row adds its 360 twips to the player's height.
void FoZurpaWindowTest::aScoredRowGrowsThePlayersHeight() {
  zurpa::FoZurpa& game = window().game();
  ShowWindow(window());
  window().resize(401, 200);
  // The game must know the new height before the row is scored, or the 360 twips would be added to
  // the old 2655.
  QTRY_COMPARE(game.WindowHeight, 200 * 15 + 480);
  // A hit would not do here, so the second choice steps in when the first happens to be the secret
  // word. The view passed on below points into miss, which therefore has to outlive the call.
  const zurpa::Word miss = game.Dictionary[1] == game.SecretWord ? game.Dictionary[2] : game.Dictionary[1];
  zurpa::widget_testing::EnterWord(window(), std::u16string_view(miss.data(), miss.size()));
  // A click on the row's count label scores the word entered in it.
  Click(Control(QStringLiteral("LabKol_0")), Qt::LeftButton);
  QCOMPARE(game.CurrentRow, 1);
  QTRY_COMPARE(window().height(), 200 + 24);
  QCOMPARE(Control(QStringLiteral("FrVopros")).height(), 45 + 24);
  // isVisible() is meaningful here because the window is shown; it also demands that the frame
  // around the tile is visible. Tile 5 is the first of row 1.
  QVERIFY(Control(QStringLiteral("ImLiter_5")).isVisible());
}

void FoZurpaWindowTest::pressesMarkTheAlphabet_data() {
  // Starting red makes the return to blue observable; from a blue start the "Ctrl alone" row would
  // pass even if the press did nothing.
  QTest::addColumn<bool>("startRed");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("colours");
  QTest::addColumn<bool>("picked");
  const Qt::KeyboardModifiers none;
  // Alt or Ctrl alone recolours the whole alphabet. Together with another key they count for
  // nothing, as the last two rows show: a right press then turns only letter 3 red and a middle
  // press picks it, leaving the colours as they are.
  QTest::newRow("Alt alone") << false << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << AlphabetColours("r") << false;
  QTest::newRow("Ctrl alone") << true << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << AlphabetColours("b")
                              << false;
  QTest::newRow("right toggles") << false << Qt::RightButton << none << AlphabetColours("b", 3) << false;
  QTest::newRow("Shift and Ctrl, a plain right press")
      << false << Qt::RightButton << (Qt::ShiftModifier | Qt::ControlModifier) << AlphabetColours("b", 3) << false;
  QTest::newRow("Ctrl and Alt, a plain middle press: a pick")
      << false << Qt::MiddleButton << (Qt::ControlModifier | Qt::AltModifier) << AlphabetColours("b") << true;
}

// A real press on letter 3, as the game answers it and the window shows it.
void FoZurpaWindowTest::pressesMarkTheAlphabet() {
  QFETCH(bool, startRed);
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, colours);
  QFETCH(bool, picked);
  ShowWindow(window());
  // Goes straight to the game's handler with Alt alone, which colours all letters red whichever
  // one is pressed.
  if (startRed) window().game().ImAlfa_MouseDown(0, zurpa::kLeftButton, zurpa::kAltMask);
  // The handler was called past the window, so the widgets must be brought up to date before the
  // click.
  window().ShowGameState();
  Click(Control(QStringLiteral("ImAlfa_3")), button, modifiers);
  // Collects what the widgets show rather than what the game holds, so a press that the window
  // fails to display is caught too.
  QString shown;
  for (int letter = 0; letter < 32; ++letter)
    shown += Tile(Indexed("ImAlfa", letter)).picture().ink == zurpa::TileInk::Red ? QLatin1Char('r') : QLatin1Char('b');
  QCOMPARE(shown, colours);
  QCOMPARE(Tile(QStringLiteral("ImAlfa_3")).hasBorder(), picked);
}

namespace zurpa::widget_testing {

// Called from outside this source, so it stands in a named namespace. The test object creates no
// window before init, and the result is 0 when all tests pass.
int RunWindowTests(int argc, char** argv) {
  FoZurpaWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace zurpa::widget_testing

#include "fo_zurpa_window_test.moc"
