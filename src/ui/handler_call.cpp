#include "ui/handler_call.h"

namespace zurpa {

bool TakesPress(Handler handler) {
  switch (handler) {
    case Handler::ImAlfa_MouseDown:
    case Handler::ImLiter_MouseDown:
    case Handler::ImOtvet_MouseDown:
    case Handler::Label1_MouseDown:
    case Handler::List1_MouseDown:
      return true;
    case Handler::LabKol_Click:
    case Handler::Frame1_Click:
    case Handler::FrHelp_Click:
    case Handler::Text1_Click:
    case Handler::List1_Click:
      break;
  }
  return false;
}

void Apply(FoZurpa& game, const HandlerCall& call) {
  switch (call.handler) {
    case Handler::ImAlfa_MouseDown:
      return game.ImAlfa_MouseDown(call.index, call.button, call.shift);
    case Handler::ImLiter_MouseDown:
      return game.ImLiter_MouseDown(call.index, call.button, call.shift);
    case Handler::ImOtvet_MouseDown:
      return game.ImOtvet_MouseDown(call.index, call.button, call.shift);
    case Handler::Label1_MouseDown:
      return game.Label1_MouseDown(call.index, call.button, call.shift);
    case Handler::LabKol_Click:
      return game.LabKol_Click(call.index);
    case Handler::Frame1_Click:
      return game.Frame1_Click(call.index);
    case Handler::FrHelp_Click:
      return game.FrHelp_Click();
    case Handler::Text1_Click:
      return game.Text1_Click();
    case Handler::List1_Click:
      return game.List1_Click();
    case Handler::List1_MouseDown:
      return game.List1_MouseDown(call.button, call.shift);
  }
}

}  // namespace zurpa
