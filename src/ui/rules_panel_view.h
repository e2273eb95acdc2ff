#pragma once

#include <optional>
#include <string>

#include <QTextEdit>

#include "game/panels.h"

namespace zurpa {

// The rules panel: the frame FrHelp with the rules text Text1 inside it.
class RulesPanelView {
 public:
  explicit RulesPanelView(QWidget& frame);

  // The text box, once it is built, and its top inside the frame in twips;
  // until then the panel shows its frame alone.
  void SetTextBox(QTextEdit* text, int topTwips) {
    text_ = text;
    textTop_ = topTwips;
  }

  // Takes the frame's place, height and visibility and the text box's
  // height and text. The text is set only when it changed, and it shows
  // from its first line whenever it is set or the panel opens.
  void ShowRulesPanel(const PanelFrame& frame, const TextBox& text);

 private:
  void ShowTextBox(const TextBox& text, bool opening);
  bool ShowText(const std::u16string& text);

  QWidget& frame_;
  QTextEdit* text_ = nullptr;
  int textTop_ = 0;
  std::optional<std::u16string> shownText_;
};

}  // namespace zurpa
