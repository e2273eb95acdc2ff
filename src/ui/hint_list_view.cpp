#include "ui/hint_list_view.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "ui/layout.h"

namespace zurpa {

namespace {

constexpr int kColumns = 8;
constexpr int kTextIndent = 1;  // pixels

// Plain text on the list's blue, one pixel in from its column's left edge
// and cut at its right edge: the longest dictionary word just fits. An item
// of the last filled column runs on over the empty columns to its right,
// so that the message that no word fits reads whole.
class ItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QRect cell = option.rect;
    const auto* view = qobject_cast<const QListView*>(option.widget);
    if (view && !view->indexAt(cell.center() + QPoint(view->gridSize().width(), 0)).isValid())
      cell.setRight(view->viewport()->rect().right());
    painter->save();
    painter->setClipRect(cell);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(cell.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
  }
};

}  // namespace

HintListView::HintListView(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(true);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setItemDelegate(new ItemDelegate(this));
}

// A list that opens or takes new items shows from its first column.
void HintListView::ShowList(const ListBox& list) {
  const bool opening = list.visible && isHidden();
  const bool refilled = Fill(list.items);
  const PixelSpan down = SpanToPixels(list.top, list.height);
  const QRect place(x(), down.start, width(), down.length);
  if (geometry() != place) setGeometry(place);
  if (opening || refilled) horizontalScrollBar()->setValue(0);
  setHidden(!list.visible);
}

// In one go: unsorted while filling, then sorted once. False when the
// items are those already shown.
bool HintListView::Fill(const std::vector<std::u16string>& items) {
  if (items == items_) return false;
  items_ = items;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::u16string& item : items) texts << QString::fromStdU16String(item);
  setSortingEnabled(false);
  clear();
  addItems(texts);
  setSortingEnabled(true);
  return true;
}

void HintListView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  FitGridToColumns();
}

void HintListView::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitGridToColumns();
}

void HintListView::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  FitGridToColumns();
}

// Each column one eighth of the list's inner width, each row one line high.
// Measured only while the list shows: its font then loads when the first
// list opens, not at start-up.
void HintListView::FitGridToColumns() {
  if (!isVisible()) return;
  const QSize cell((width() - 2 * frameWidth()) / kColumns, fontMetrics().height());
  if (gridSize() != cell) setGridSize(cell);
}

}  // namespace zurpa
