/*
 * Brings a frame and its text box in line with the game's panel state, leaving geometry and text
 * alone where they already match.
 */
#include "ui/rules_panel_view.h"

#include <QScrollBar>

#include "ui/layout.h"

namespace zurpa {

RulesPanelView::RulesPanelView(QWidget& frame) : frame_(frame) {}

void RulesPanelView::ShowRulesPanel(const PanelFrame& frame, const TextBox& text) {
  // Read before setHidden below, which would make an opening panel look already open.
  const bool opening = frame.visible && frame_.isHidden();
  const PixelSpan down = SpanToPixels(frame.top, frame.height);
  const QRect place(TwipsToPixels(frame.left), down.start, frame_.width(), down.length);
  if (frame_.geometry() != place) frame_.setGeometry(place);
  if (text_) ShowTextBox(text, opening);
  frame_.setHidden(!frame.visible);
}

void RulesPanelView::ShowTextBox(const TextBox& text, bool opening) {
  const int height = SpanToPixels(textTop_, text.height).length;
  if (text_->height() != height) text_->resize(text_->width(), height);
  // ShowText stands first because the || would skip it, and the new text with it, when the panel
  // is opening.
  if (ShowText(text.text) || opening) text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->minimum());
}

// True when the text changed.
bool RulesPanelView::ShowText(const std::u16string& text) {
  if (shownText_ == text) return false;
  shownText_ = text;
  text_->setPlainText(QString::fromStdU16String(text));
  return true;
}

}  // namespace zurpa
