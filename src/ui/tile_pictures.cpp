#include "ui/tile_pictures.h"

namespace zurpa {

namespace {

// Letter images are named by ink and letter number: ":/tiles/blue_07.png".
QPixmap LetterImage(const char* ink, int letter) {
  return QPixmap(QStringLiteral(":/tiles/%1_%2.png").arg(QLatin1String(ink)).arg(letter, 2, 10, QLatin1Char('0')));
}

}  // namespace

TilePictures::TilePictures() : blank_(QStringLiteral(":/tiles/blank.png")) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    blue_[letter] = LetterImage("blue", letter);
    red_[letter] = LetterImage("red", letter);
  }
}

const QPixmap& TilePictures::Of(const TilePicture& picture) const {
  switch (picture.ink) {
    case TileInk::Blue:
      return blue_.at(picture.letter);
    case TileInk::Red:
      return red_.at(picture.letter);
    case TileInk::Blank:
      break;
  }
  return blank_;
}

}  // namespace zurpa
