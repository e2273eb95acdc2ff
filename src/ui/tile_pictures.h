#pragma once

#include <array>

#include <QPixmap>

#include "game/tile.h"

namespace zurpa {

// The 65 tile images, loaded once from the program's resources: at double
// size when a screen has a device pixel ratio above 1.
class TilePictures {
 public:
  TilePictures();

  const QPixmap& Of(const TilePicture& picture) const;

 private:
  QPixmap blank_;
  std::array<QPixmap, kLetterCount> blue_;
  std::array<QPixmap, kLetterCount> red_;
};

}  // namespace zurpa
