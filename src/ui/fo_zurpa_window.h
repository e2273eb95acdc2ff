#pragma once

#include <array>

#include <QLabel>
#include <QWidget>

#include "game/fo_zurpa.h"
#include "ui/tile_pictures.h"
#include "ui/tile_view.h"

namespace zurpa {

// The game window: builds its controls from the window layout, loads the
// game and shows the game's state on the controls.
class FoZurpaWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FoZurpaWindow(GameHost& host);

  FoZurpa& game() { return game_; }

  // Copies the game's tiles, count labels and heights onto the controls.
  void ShowGameState();

 protected:
  // The game's window height follows the player's resizing.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BindControls();
  void CentreOnScreen();
  int OuterHeightTwips() const;

  FoZurpa game_;
  TilePictures pictures_;
  std::array<TileView*, kImAlfaSlots> imAlfa_{};  // null where no tile exists
  std::array<TileView*, kAttemptTiles> imLiter_{};
  std::array<TileView*, kWordTiles> imOtvet_{};
  std::array<QLabel*, kAttemptRows> labKol_{};
  QWidget* frVopros_ = nullptr;
};

}  // namespace zurpa
