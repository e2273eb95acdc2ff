#pragma once

#include <QGroupBox>

namespace zurpa {

// A frame filled with its background, whose border runs through the middle
// of its caption near the left end of the top edge. The border is etched, or
// a single line when the frame is flat.
class CaptionFrame : public QGroupBox {
  Q_OBJECT

 public:
  CaptionFrame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zurpa
