#include "ui/caption_frame.h"

#include <QPainter>
#include <qdrawutil.h>

namespace zurpa {

namespace {

constexpr int kCaptionIndent = 6;  // pixels from the frame's left edge to its caption

}  // namespace

// Opaque: an open rules panel hides the controls behind it.
CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAutoFillBackground(true);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int borderTop = title().isEmpty() ? 0 : metrics.height() / 2;
  const QRect border = rect().adjusted(0, borderTop, 0, 0);
  if (isFlat()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
  } else {
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);
  }
  if (title().isEmpty()) return;
  const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title());
}

}  // namespace zurpa
