#include "ui/control_builder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTextEdit>

#include "ui/caption_frame.h"
#include "ui/count_label_view.h"
#include "ui/hint_list_view.h"
#include "ui/tile_view.h"

namespace zurpa {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* NewFrame(const ControlLayout& layout, QWidget* container, bool flat) {
  auto* frame = new CaptionFrame(FromUtf8(layout.caption), container);
  frame->setFlat(flat);
  return frame;
}

QWidget* NewLabel(QLabel* label, const ControlLayout& layout) {
  label->setText(FromUtf8(layout.caption));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QFont ArialFont(const FontLayout& layout) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(layout.points);
  font.setBold(layout.bold);
  return font;
}

// No focus and no menu of its own: a click on the text is the game's.
QWidget* NewTextBox(QWidget* container) {
  auto* text = new QTextEdit(container);
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  text->setContextMenuPolicy(Qt::NoContextMenu);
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
      return NewLabel(new QLabel(container), layout);
    case ControlKind::CountLabel:
      return NewLabel(new CountLabelView(container), layout);
    case ControlKind::Tile:
      return new TileView(pictures, container);
    case ControlKind::ListBox:
      return new HintListView(container);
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
