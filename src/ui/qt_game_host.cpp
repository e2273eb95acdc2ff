#include "ui/qt_game_host.h"

#include <chrono>

#include <QStandardPaths>

namespace zurpa {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

QtGameHost::QtGameHost() : random_(ClockSeed()) {}

int QtGameHost::DrawUniform(int low, int high) { return random_.Draw(low, high); }

std::filesystem::path QtGameHost::UsedWordLogPath() const {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return std::filesystem::path(dataFolder.toStdU16String()) / "zurpa" / "System.lst";
}

}  // namespace zurpa
