#include "ui/count_label_view.h"

namespace zurpa {

CountLabelView::CountLabelView(QWidget* parent) : QLabel(parent) {}

void CountLabelView::ShowCountLabel(const CountLabel& label) {
  if (caption_ != label.caption) {
    caption_ = label.caption;
    setText(QString::fromStdU16String(label.caption));
  }
  if (colour_ != label.colour) {
    colour_ = label.colour;
    QPalette shade = palette();
    shade.setColor(QPalette::WindowText, QColor(label.colour.red, label.colour.green, label.colour.blue));
    setPalette(shade);
  }
  setHidden(!label.visible);
}

}  // namespace zurpa
