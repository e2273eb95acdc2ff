#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QHash>
#include <QWidget>

#include "game/fo_zurpa.h"
#include "ui/count_label_view.h"
#include "ui/handler_call.h"
#include "ui/hint_list_view.h"
#include "ui/input_dispatcher.h"
#include "ui/layout.h"
#include "ui/qt_game_host.h"
#include "ui/rules_panel_view.h"
#include "ui/tile_pictures.h"
#include "ui/tile_view.h"

namespace zurpa {

// The game window: builds its controls from the window layout, loads the
// game, forwards the mouse to the game's handlers and shows the game's state
// on the controls.
class FoZurpaWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FoZurpaWindow(QtGameHost& host);
  ~FoZurpaWindow() override;

  FoZurpa& game() { return game_; }

  // Copies the game's tiles, count labels, hint list, rules panel and
  // heights onto the controls.
  void ShowGameState();

  // Builds now the controls that otherwise wait until the game first shows
  // them: the hint list and the rules text.
  void BuildDeferredControls();

  // A request to close the window, from the window system or the session:
  // the game asks the exit question. True when the window may close.
  bool QueryUnload();

 protected:
  // Runs one handler of the game, then shows the game's new state.
  virtual void Handle(const HandlerCall& call);

  // The game's window height follows the player's resizing.
  void resizeEvent(QResizeEvent* event) override;
  // The game decides whether the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildDeferred(const ControlName& id);
  const ControlLayout& LayoutOf(const ControlName& id) const;
  void BuildAndWatch(const ControlLayout& control);
  void Watch(const ControlName& id, QWidget& control);
  void BindControls();
  void BindDeferredControls();
  void ShowPanels();
  void CentreOnScreen();
  int OuterHeightTwips() const;

  QtGameHost& host_;
  FoZurpa game_;
  const std::vector<ControlLayout> layout_ = WindowLayout();
  QHash<QString, QWidget*> controls_;  // by object name, as built
  TilePictures pictures_;
  InputDispatcher input_;
  std::array<TileView*, kImAlfaSlots> imAlfa_{};  // null where no tile exists
  std::array<TileView*, kAttemptTiles> imLiter_{};
  std::array<TileView*, kWordTiles> imOtvet_{};
  std::array<CountLabelView*, kAttemptRows> labKol_{};
  QWidget* frVopros_ = nullptr;
  HintListView* list1_ = nullptr;  // null until first shown
  std::unique_ptr<RulesPanelView> rulesPanel_;
};

}  // namespace zurpa
