#pragma once

#include "game/fo_zurpa.h"

namespace zurpa {

// The game's handlers of mouse events. A MouseDown handler takes a press,
// a Click handler a press and release of one button over its control.
enum class Handler {
  ImAlfa_MouseDown,
  ImLiter_MouseDown,
  ImOtvet_MouseDown,
  Label1_MouseDown,
  LabKol_Click,
  Frame1_Click,
  FrHelp_Click,
  Text1_Click,
  List1_Click,
  List1_MouseDown,
};

bool TakesPress(Handler handler);

// One call of a handler: the control's index (-1 for a single control) and,
// for a press, its button and modifier state as the game counts them.
struct HandlerCall {
  Handler handler = Handler::ImAlfa_MouseDown;
  int index = -1;
  int button = 0;
  int shift = 0;

  friend bool operator==(const HandlerCall&, const HandlerCall&) = default;
};

// Runs the call on the game.
void Apply(FoZurpa& game, const HandlerCall& call);

}  // namespace zurpa
