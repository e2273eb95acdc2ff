#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <QRect>
#include <QString>

namespace zurpa {

// Positions and sizes are in twips, 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// A control's extent along one axis, in pixels.
struct PixelSpan {
  int start = 0;
  int length = 0;
};

// Each edge is turned into pixels on its own, so that controls whose edges
// meet in twips meet on the screen too, even where the twips fall between
// two pixels. A length that the game leaves at zero or below shows as nothing.
constexpr PixelSpan SpanToPixels(int start, int length) {
  const int first = TwipsToPixels(start);
  return {first, length > 0 ? TwipsToPixels(start + length) - first : 0};
}

// The window's client area is this wide; its height follows the game.
constexpr int kClientWidthTwips = 6015;

// The title bar and borders that the game's window heights include.
constexpr int kWindowFrameHeightTwips = 480;

// A control's place inside its container, in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

QRect ToPixels(const TwipRect& rect);

enum class ControlKind {
  EtchedFrame,  // frame with the usual etched border, caption optional
  FlatFrame,    // frame with a single-line border
  Label,        // transparent label with centred text
  CountLabel,   // a label whose caption and colour the game changes
  Tile,         // picture tile showing one of the tile images
  ListBox,      // sorted list flowing down eight columns
  TextBox,      // read-only multi-line text, centred, vertical scroll bar
};

struct FontLayout {
  double points = 0;
  bool bold = false;
};

// Every control sits on the window's blue; this is the colour of its text.
enum class TextShade { White, SystemWindowBackground };

// A control's name; the elements of a control array share it and differ by index.
struct ControlName {
  std::string_view name;
  int index = -1;  // -1 for a single control
};

struct ControlLayout {
  ControlKind kind = ControlKind::Label;
  ControlName id;
  ControlName container;  // the frame it sits in; an empty name for the window
  TwipRect rect;
  std::string_view caption;        // UTF-8
  std::optional<FontLayout> font;  // none: the toolkit's default font
  TextShade text = TextShade::White;
  std::string_view tooltip;  // UTF-8, empty for none
  bool visible = true;
  // Built only when the game first shows it, so that start-up does without
  // its Qt code. Built last in its container, it must be the container's
  // last row to take its place in the stacking order.
  bool deferred = false;
};

// "name" for a single control, "name_index" for an element of a control array.
QString ObjectName(const ControlName& control);

// Every control of the game window, in creation order: from the back to the
// front, each frame directly followed by its contents, so that creating them
// in this order gives the window its stacking order.
std::vector<ControlLayout> WindowLayout();

}  // namespace zurpa
