#include "ui/fo_zurpa_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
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
Control* FindControl(const QHash<QString, QWidget*>& controls, const ControlName& id) {
  return qobject_cast<Control*>(controls.value(ObjectName(id)));
}

// The window icon, with its double-size picture where the device pixel
// ratio is above 1, as QIcon itself would find it.
QIcon WindowIcon() {
  QIcon icon(ResourcePng(QStringLiteral(":/icon.png")));
  if (qGuiApp->devicePixelRatio() > 1.0) {
    QPixmap doubleSize = ResourcePng(QStringLiteral(":/icon@2x.png"));
    doubleSize.setDevicePixelRatio(2.0);
    icon.addPixmap(doubleSize);
  }
  return icon;
}

// The controls whose mouse events the game handles, by name and index range.
struct InputBinding {
  std::string_view control;
  int count = 0;  // 0 for a single control
  Handler handler;
};

constexpr int kMenuLabels = 4;
constexpr int kMenuFrames = 3;

constexpr InputBinding kInputBindings[] = {
    {"ImAlfa", kLetterCount, Handler::ImAlfa_MouseDown},
    {"ImLiter", kAttemptTiles, Handler::ImLiter_MouseDown},
    {"ImOtvet", kWordTiles, Handler::ImOtvet_MouseDown},
    {"Label1", kMenuLabels, Handler::Label1_MouseDown},
    {"LabKol", kAttemptRows, Handler::LabKol_Click},
    {"Frame1", kMenuFrames, Handler::Frame1_Click},
    {"FrHelp", 0, Handler::FrHelp_Click},
    {"Text1", 0, Handler::Text1_Click},
    {"List1", 0, Handler::List1_Click},
    {"List1", 0, Handler::List1_MouseDown},
};

}  // namespace

FoZurpaWindow::FoZurpaWindow(QtGameHost& host)
    : QWidget(nullptr), host_(host), game_(host), input_([this](const HandlerCall& call) { Handle(call); }) {
  setWindowTitle(QStringLiteral(" ЗУРПА"));
  setWindowIcon(WindowIcon());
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
  // A question never stands in front of a board that is not up to date.
  host_.SetBoard(this, [this] {
    ShowGameState();
    repaint();
  });
}

FoZurpaWindow::~FoZurpaWindow() { host_.SetBoard(nullptr, {}); }

void FoZurpaWindow::ShowGameState() {
  for (int index = 0; index < kImAlfaSlots; ++index)
    if (imAlfa_[index]) imAlfa_[index]->ShowTile(game_.ImAlfa[index]);
  for (int index = 0; index < kAttemptTiles; ++index) imLiter_[index]->ShowTile(game_.ImLiter[index]);
  for (int index = 0; index < kWordTiles; ++index) imOtvet_[index]->ShowTile(game_.ImOtvet[index]);
  for (int row = 0; row < kAttemptRows; ++row) labKol_[row]->ShowCountLabel(game_.LabKol[row]);
  ShowPanels();
  frVopros_->resize(frVopros_->width(), TwipsToPixels(game_.FrVoprosHeight));
  if (game_.WindowHeight != OuterHeightTwips())
    resize(width(), TwipsToPixels(game_.WindowHeight - kWindowFrameHeightTwips));
}

void FoZurpaWindow::Handle(const HandlerCall& call) {
  Apply(game_, call);
  ShowGameState();
}

void FoZurpaWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  game_.WindowHeight = OuterHeightTwips();
}

void FoZurpaWindow::closeEvent(QCloseEvent* event) { event->setAccepted(QueryUnload()); }

bool FoZurpaWindow::QueryUnload() {
  bool cancel = false;
  game_.Form_QueryUnload(cancel);
  ShowGameState();
  return !cancel;
}

// Each control goes into its container, which the layout lists before it;
// the deferred ones wait until they are first needed.
void FoZurpaWindow::BuildControls() {
  for (const ControlLayout& control : layout_)
    if (!control.deferred) BuildAndWatch(control);
}

void FoZurpaWindow::BuildDeferredControls() {
  for (const ControlLayout& control : layout_)
    if (control.deferred) BuildDeferred(control.id);
}

// Builds a deferred control once, the first time it is asked for.
void FoZurpaWindow::BuildDeferred(const ControlName& id) {
  if (controls_.contains(ObjectName(id))) return;
  BuildAndWatch(LayoutOf(id));
  BindDeferredControls();
}

const ControlLayout& FoZurpaWindow::LayoutOf(const ControlName& id) const {
  return *std::ranges::find_if(layout_, [&id](const ControlLayout& control) {
    return control.id.name == id.name && control.id.index == id.index;
  });
}

void FoZurpaWindow::BuildAndWatch(const ControlLayout& control) {
  QWidget* container = control.container.name.empty() ? this : FindControl<QWidget>(controls_, control.container);
  QWidget* built = BuildControl(control, container, pictures_);
  controls_.insert(ObjectName(control.id), built);
  Watch(control.id, *built);
}

// A single control takes its bindings by name, an element of a control
// array those whose index range holds it.
void FoZurpaWindow::Watch(const ControlName& id, QWidget& control) {
  for (const InputBinding& binding : kInputBindings)
    if (binding.control == id.name && id.index < binding.count) input_.Watch(control, binding.handler, id.index);
}

void FoZurpaWindow::BindControls() {
  for (int index = 0; index < kImAlfaSlots; ++index)
    imAlfa_[index] = FindControl<TileView>(controls_, {"ImAlfa", index});
  for (int index = 0; index < kAttemptTiles; ++index)
    imLiter_[index] = FindControl<TileView>(controls_, {"ImLiter", index});
  for (int index = 0; index < kWordTiles; ++index)
    imOtvet_[index] = FindControl<TileView>(controls_, {"ImOtvet", index});
  for (int row = 0; row < kAttemptRows; ++row) labKol_[row] = FindControl<CountLabelView>(controls_, {"LabKol", row});
  frVopros_ = FindControl<QWidget>(controls_, {"FrVopros"});
  rulesPanel_ = std::make_unique<RulesPanelView>(*FindControl<QWidget>(controls_, {"FrHelp"}));
}

void FoZurpaWindow::BindDeferredControls() {
  list1_ = FindControl<HintListView>(controls_, {"List1"});
  constexpr ControlName kText1{"Text1"};
  rulesPanel_->SetTextBox(FindControl<QTextEdit>(controls_, kText1), LayoutOf(kText1).rect.top);
}

// The hint list and the rules text are built when the game first shows them.
void FoZurpaWindow::ShowPanels() {
  if (game_.List1.visible) BuildDeferred({"List1"});
  if (game_.FrHelp.visible) BuildDeferred({"Text1"});
  if (list1_) list1_->ShowList(game_.List1);
  rulesPanel_->ShowRulesPanel(game_.FrHelp, game_.Text1);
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
