#include "ui/control_builder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

#include "ui/caption_frame.h"
#include "ui/tile_view.h"

namespace zurpa {

namespace {

constexpr int kHintListColumns = 8;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* NewFrame(const ControlLayout& layout, QWidget* container, bool flat) {
  auto* frame = new CaptionFrame(FromUtf8(layout.caption), container);
  frame->setFlat(flat);
  return frame;
}

QWidget* NewLabel(const ControlLayout& layout, QWidget* container) {
  auto* label = new QLabel(FromUtf8(layout.caption), container);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QFont ArialFont(const FontLayout& layout) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(layout.points);
  font.setBold(layout.bold);
  return font;
}

// Items sort themselves and run down each of eight columns, then on into
// the next; a horizontal scroll bar appears when they need more columns.
QWidget* NewListBox(const ControlLayout& layout, QWidget* container) {
  auto* list = new QListWidget(container);
  list->setSortingEnabled(true);
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setUniformItemSizes(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int viewportWidth = ToPixels(layout.rect).width() - 2 * list->frameWidth();
  const QFont font = layout.font ? ArialFont(*layout.font) : list->font();
  list->setGridSize(QSize(viewportWidth / kHintListColumns, QFontMetrics(font).height()));
  return list;
}

QWidget* NewTextBox(QWidget* container) {
  auto* text = new QTextEdit(container);
  text->setReadOnly(true);
  text->setAcceptRichText(false);
  text->setFrameShape(QFrame::NoFrame);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption option = text->document()->defaultTextOption();
  option.setAlignment(Qt::AlignHCenter);
  text->document()->setDefaultTextOption(option);
  return text;
}

QWidget* NewControl(const ControlLayout& layout, QWidget* container, const TilePictures& pictures) {
  switch (layout.kind) {
    case ControlKind::EtchedFrame:
      return NewFrame(layout, container, false);
    case ControlKind::FlatFrame:
      return NewFrame(layout, container, true);
    case ControlKind::Label:
      return NewLabel(layout, container);
    case ControlKind::Tile:
      return new TileView(pictures, container);
    case ControlKind::ListBox:
      return NewListBox(layout, container);
    case ControlKind::TextBox:
      return NewTextBox(container);
  }
  return nullptr;
}

// The hint list's text takes the system's window-background colour.
void ApplyTextShade(QWidget& control, TextShade shade) {
  if (shade != TextShade::SystemWindowBackground) return;
  QPalette palette = control.palette();
  palette.setColor(QPalette::Text, QGuiApplication::palette().color(QPalette::Base));
  control.setPalette(palette);
}

}  // namespace

QWidget* BuildControl(const ControlLayout& layout, QWidget* container, const TilePictures& pictures) {
  QWidget* control = NewControl(layout, container, pictures);
  control->setObjectName(ObjectName(layout.id));
  control->setGeometry(ToPixels(layout.rect));
  control->setToolTip(FromUtf8(layout.tooltip));
  if (layout.font) control->setFont(ArialFont(*layout.font));
  ApplyTextShade(*control, layout.text);
  control->setVisible(layout.visible);
  return control;
}

}  // namespace zurpa
