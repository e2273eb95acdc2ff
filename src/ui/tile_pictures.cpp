#include "ui/tile_pictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace zurpa {

namespace {

// Screens of a device pixel ratio above 1 get the tiles drawn at double
// size, which Qt then paints pixel for pixel at ratio 2.
constexpr qreal kDoubleSize = 2.0;

qreal PictureScale() { return qGuiApp->devicePixelRatio() > 1.0 ? kDoubleSize : 1.0; }

// ":/tiles/blank.png", or ":/tiles/blank@2x.png" at double size.
QPixmap TileImage(const QString& name, qreal scale) {
  const QString suffix = scale > 1.0 ? QStringLiteral("@2x") : QString();
  QPixmap image = ResourcePng(QStringLiteral(":/tiles/%1%2.png").arg(name, suffix));
  image.setDevicePixelRatio(scale);
  return image;
}

// Letter images are named by ink and letter number: "blue_07".
QPixmap LetterImage(const char* ink, int letter, qreal scale) {
  return TileImage(QStringLiteral("%1_%2").arg(QLatin1String(ink)).arg(letter, 2, 10, QLatin1Char('0')), scale);
}

}  // namespace

QPixmap ResourcePng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

TilePictures::TilePictures() : scale_(PictureScale()) {}

const QPixmap& TilePictures::Of(const TilePicture& picture) const {
  const bool red = picture.ink == TileInk::Red;
  const std::size_t slot = picture.ink == TileInk::Blank ? 0 : 1 + (red ? kLetterCount : 0) + picture.letter;
  QPixmap& image = images_.at(slot);
  if (image.isNull()) {
    image = slot == 0 ? TileImage(QStringLiteral("blank"), scale_)
                      : LetterImage(red ? "red" : "blue", picture.letter, scale_);
  }
  return image;
}

}  // namespace zurpa
