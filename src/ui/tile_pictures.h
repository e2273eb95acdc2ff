#pragma once

#include <array>

#include <QPixmap>

#include "game/tile.h"

namespace zurpa {

// A PNG image of the program's resources. Read as PNG outright: asked to
// find the format, Qt would load every image plugin to ask it.
QPixmap ResourcePng(const QString& path);

// The 65 tile images from the program's resources, at double size when a
// screen has a device pixel ratio above 1. Each is read when it is first
// drawn, so that start-up reads only those of the first board.
class TilePictures {
 public:
  TilePictures();

  const QPixmap& Of(const TilePicture& picture) const;

 private:
  qreal scale_;
  // The blank tile, then the 32 blue letters, then the 32 red ones.
  mutable std::array<QPixmap, 1 + 2 * kLetterCount> images_;
};

}  // namespace zurpa
