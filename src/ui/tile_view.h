#pragma once

#include <QWidget>

#include "game/tile.h"
#include "ui/tile_pictures.h"

namespace zurpa {

// A picture tile: one tile image, unscaled, with an optional selection border.
class TileView : public QWidget {
  Q_OBJECT

 public:
  TileView(const TilePictures& pictures, QWidget* parent);

  // Takes the tile's picture, border and visibility.
  void ShowTile(const Tile& tile);

  TilePicture picture() const { return picture_; }
  bool hasBorder() const { return border_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TilePictures& pictures_;
  TilePicture picture_;
  bool border_ = false;
};

}  // namespace zurpa
