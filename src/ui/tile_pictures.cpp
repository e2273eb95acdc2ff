#include "ui/tile_pictures.h"

#include <QGuiApplication>

namespace zurpa {

namespace {

// Screens of a device pixel ratio above 1 get the tiles drawn at double
// size, which Qt then paints pixel for pixel at ratio 2.
constexpr qreal kDoubleSize = 2.0;

qreal PictureScale() { return qGuiApp->devicePixelRatio() > 1.0 ? kDoubleSize : 1.0; }

// ":/tiles/blank.png", or ":/tiles/blank@2x.png" at double size.
QPixmap TileImage(const QString& name, qreal scale) {
  const QString suffix = scale > 1.0 ? QStringLiteral("@2x") : QString();
  QPixmap image(QStringLiteral(":/tiles/%1%2.png").arg(name, suffix));
  image.setDevicePixelRatio(scale);
  return image;
}

// Letter images are named by ink and letter number: "blue_07".
QPixmap LetterImage(const char* ink, int letter, qreal scale) {
  return TileImage(QStringLiteral("%1_%2").arg(QLatin1String(ink)).arg(letter, 2, 10, QLatin1Char('0')), scale);
}

}  // namespace

TilePictures::TilePictures() {
  const qreal scale = PictureScale();
  blank_ = TileImage(QStringLiteral("blank"), scale);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    blue_[letter] = LetterImage("blue", letter, scale);
    red_[letter] = LetterImage("red", letter, scale);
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
