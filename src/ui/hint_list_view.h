#pragma once

#include <string>
#include <vector>

#include <QListWidget>

#include "game/panels.h"

namespace zurpa {

// The hint list: sorted items running down eight columns of equal width and
// on into the next, scrolling sideways when they need more than eight.
class HintListView : public QListWidget {
  Q_OBJECT

 public:
  explicit HintListView(QWidget* parent);

  // Takes the list's items, top, height and visibility; the items are
  // refilled only when they changed.
  void ShowList(const ListBox& list);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool Fill(const std::vector<std::u16string>& items);
  void FitGridToColumns();

  std::vector<std::u16string> items_;
};

}  // namespace zurpa
