#pragma once

#include <optional>
#include <string>

#include <QLabel>

#include "game/count_label.h"

namespace zurpa {

// A count label: its caption in its text colour, shown or hidden. Like a
// tile, it changes the label only where the game's label differs from what
// it shows.
class CountLabelView : public QLabel {
  Q_OBJECT

 public:
  explicit CountLabelView(QWidget* parent);

  void ShowCountLabel(const CountLabel& label);

 private:
  std::optional<std::u16string> caption_;
  std::optional<Rgb> colour_;
};

}  // namespace zurpa
