#pragma once

#include <optional>
#include <string>

#include <QTextEdit>

#include "game/panels.h"

namespace zurpa {

// The rules panel: the frame FrHelp with the rules text Text1 inside it.
class RulesPanelView {
 public:
  RulesPanelView(QWidget& frame, QTextEdit& text);

  // Takes the frame's place, height and visibility and the text box's
  // height and text. The text is set only when it changed, and it shows
  // from its first line whenever it is set or the panel opens.
  void ShowRulesPanel(const PanelFrame& frame, const TextBox& text);

 private:
  bool ShowText(const std::u16string& text);

  QWidget& frame_;
  QTextEdit& text_;
  std::optional<std::u16string> shownText_;
};

}  // namespace zurpa
