#include "ui/tile_view.h"

#include <QPainter>

namespace zurpa {

namespace {

// The selection border: one white line along the tile's edge, over the
// image's dark frame, so that it stands out on the window's blue as well.
const QColor kBorderColour(255, 255, 255);

}  // namespace

TileView::TileView(const TilePictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {}

void TileView::ShowTile(const Tile& tile) {
  if (tile.picture != picture_ || tile.border != border_) {
    picture_ = tile.picture;
    border_ = tile.border;
    update();
  }
  setHidden(!tile.visible);
}

void TileView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pictures_.Of(picture_));
  if (border_) {
    painter.setPen(kBorderColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace zurpa
