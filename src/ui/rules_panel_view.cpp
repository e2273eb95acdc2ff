#include "ui/rules_panel_view.h"

#include <QScrollBar>

#include "ui/layout.h"

namespace zurpa {

RulesPanelView::RulesPanelView(QWidget& frame) : frame_(frame) {}

void RulesPanelView::ShowRulesPanel(const PanelFrame& frame, const TextBox& text) {
  const bool opening = frame.visible && frame_.isHidden();
  const QRect place(TwipsToPixels(frame.left), TwipsToPixels(frame.top), frame_.width(), HeightToPixels(frame.height));
  if (frame_.geometry() != place) frame_.setGeometry(place);
  if (text_) ShowTextBox(text, opening);
  frame_.setHidden(!frame.visible);
}

void RulesPanelView::ShowTextBox(const TextBox& text, bool opening) {
  if (text_->height() != HeightToPixels(text.height)) text_->resize(text_->width(), HeightToPixels(text.height));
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
