#include "ui/fo_zurpa_window.h"

#include <QIcon>
#include <QScreen>

#include "ui/control_builder.h"
#include "ui/layout.h"

namespace zurpa {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// White on blue throughout: the window's surface, frames, labels and text boxes.
QPalette WindowPalette(QPalette palette) {
  palette.setColor(QPalette::Window, kBlue);
  palette.setColor(QPalette::WindowText, kWhite);
  palette.setColor(QPalette::Base, kBlue);
  palette.setColor(QPalette::Text, kWhite);
  return palette;
}

template <class Control>
Control* FindControl(const QWidget& window, const ControlName& id) {
  return window.findChild<Control*>(ObjectName(id));
}

QColor ToQColor(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

void ShowCountLabel(QLabel& label, const CountLabel& state) {
  label.setText(QString::fromStdU16String(state.caption));
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, ToQColor(state.colour));
  label.setPalette(palette);
  label.setHidden(!state.visible);
}

}  // namespace

FoZurpaWindow::FoZurpaWindow(GameHost& host) : QWidget(nullptr), game_(host) {
  setWindowTitle(QStringLiteral(" ЗУРПА"));
  setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setPalette(WindowPalette(palette()));
  setAutoFillBackground(true);
  setCursor(Qt::ArrowCursor);
  // The width is set once, here; the game sets the height.
  resize(TwipsToPixels(kClientWidthTwips), height());
  BuildControls();
  BindControls();
  game_.Form_Load();
  ShowGameState();
  CentreOnScreen();
}

void FoZurpaWindow::ShowGameState() {
  for (int index = 0; index < kImAlfaSlots; ++index)
    if (imAlfa_[index]) imAlfa_[index]->ShowTile(game_.ImAlfa[index]);
  for (int index = 0; index < kAttemptTiles; ++index) imLiter_[index]->ShowTile(game_.ImLiter[index]);
  for (int index = 0; index < kWordTiles; ++index) imOtvet_[index]->ShowTile(game_.ImOtvet[index]);
  for (int row = 0; row < kAttemptRows; ++row) ShowCountLabel(*labKol_[row], game_.LabKol[row]);
  frVopros_->resize(frVopros_->width(), TwipsToPixels(game_.FrVoprosHeight));
  if (game_.WindowHeight != OuterHeightTwips())
    resize(width(), TwipsToPixels(game_.WindowHeight - kWindowFrameHeightTwips));
}

void FoZurpaWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  game_.WindowHeight = OuterHeightTwips();
}

// Each control goes into its container, which the layout lists before it.
void FoZurpaWindow::BuildControls() {
  for (const ControlLayout& control : WindowLayout()) {
    QWidget* container = control.container.name.empty() ? this : FindControl<QWidget>(*this, control.container);
    BuildControl(control, container, pictures_);
  }
}

void FoZurpaWindow::BindControls() {
  for (int index = 0; index < kImAlfaSlots; ++index)
    imAlfa_[index] = FindControl<TileView>(*this, {"ImAlfa", index});
  for (int index = 0; index < kAttemptTiles; ++index)
    imLiter_[index] = FindControl<TileView>(*this, {"ImLiter", index});
  for (int index = 0; index < kWordTiles; ++index)
    imOtvet_[index] = FindControl<TileView>(*this, {"ImOtvet", index});
  for (int row = 0; row < kAttemptRows; ++row) labKol_[row] = FindControl<QLabel>(*this, {"LabKol", row});
  frVopros_ = FindControl<QWidget>(*this, {"FrVopros"});
}

// Centres the window's outer rectangle: the client area with the title bar
// and borders that the game's heights assume.
void FoZurpaWindow::CentreOnScreen() {
  const QRect screenArea = screen()->availableGeometry();
  const int outerHeight = height() + TwipsToPixels(kWindowFrameHeightTwips);
  move(screenArea.left() + (screenArea.width() - width()) / 2,
       screenArea.top() + (screenArea.height() - outerHeight) / 2);
}

int FoZurpaWindow::OuterHeightTwips() const { return height() * kTwipsPerPixel + kWindowFrameHeightTwips; }

}  // namespace zurpa
