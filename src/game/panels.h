#pragma once

#include <string>
#include <vector>

namespace zurpa {

// The hint list: sorted items, its top and height in twips, shown or not.
// Its left edge and width never change.
struct ListBox {
  std::vector<std::u16string> items;
  int top = 5700;
  int height = 1740;
  bool visible = false;
};

// The rules panel's frame: its place and height in twips, shown or not.
struct PanelFrame {
  int left = 0;
  int top = 7680;
  int height = 2175;
  bool visible = false;
};

// The rules text inside the panel and the text box's height in twips.
struct TextBox {
  std::u16string text;
  int height = 1815;
};

}  // namespace zurpa
