// press_to_pixels X Y BUTTON MODIFIERS LEFT TOP WIDTH HEIGHT
// Presses and releases mouse button BUTTON at screen pixel (X, Y) through
// XTest, with MODIFIERS held ("none", or a comma list of shift, ctrl and alt),
// and prints the milliseconds from the press until the screen rectangle
// (LEFT, TOP, WIDTH, HEIGHT) first differs from how it looked just before.
// Then parks the pointer in the screen's bottom right corner, so that no
// tooltip opens over the next measurement. Exits 1 when nothing changed in 2 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr double kGiveUpMs = 2000;

struct ScreenArea {
  int left, top;
  unsigned width, height;
};

std::vector<KeyCode> ModifierKeys(Display* display, std::string_view names) {
  std::vector<KeyCode> keys;
  if (names.find("shift") != std::string_view::npos) keys.push_back(XKeysymToKeycode(display, XK_Shift_L));
  if (names.find("ctrl") != std::string_view::npos) keys.push_back(XKeysymToKeycode(display, XK_Control_L));
  if (names.find("alt") != std::string_view::npos) keys.push_back(XKeysymToKeycode(display, XK_Alt_L));
  return keys;
}

// The rectangle's pixels, row after row, without the image's row padding.
std::vector<char> Pixels(Display* display, const ScreenArea& area) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), area.left, area.top, area.width, area.height, AllPlanes, ZPixmap);
  std::vector<char> pixels;
  if (!image) return pixels;
  const auto rowBytes = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->bits_per_pixel) / 8;
  for (int y = 0; y < image->height; ++y) {
    const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
    pixels.insert(pixels.end(), row, row + rowBytes);
  }
  XDestroyImage(image);
  return pixels;
}

void PressKeys(Display* display, const std::vector<KeyCode>& keys, bool down) {
  for (const KeyCode key : keys) XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
}

// Milliseconds from the press to the first change of the area, or a negative
// figure when it did not change in time.
double PressToChange(Display* display, int x, int y, unsigned button, const std::vector<KeyCode>& modifiers,
                     const ScreenArea& area) {
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  PressKeys(display, modifiers, true);
  XSync(display, False);
  const std::vector<char> before = Pixels(display, area);
  const auto start = std::chrono::steady_clock::now();
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  PressKeys(display, modifiers, false);
  XFlush(display);
  for (;;) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (Pixels(display, area) != before) return ms;
    if (ms > kGiveUpMs) return -1;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 9) {
    std::fprintf(stderr, "usage: press_to_pixels X Y BUTTON MODIFIERS LEFT TOP WIDTH HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "press_to_pixels: no X display\n");
    return 2;
  }
  const ScreenArea area{std::atoi(argv[5]), std::atoi(argv[6]), static_cast<unsigned>(std::atoi(argv[7])),
                       static_cast<unsigned>(std::atoi(argv[8]))};
  const double ms = PressToChange(display, std::atoi(argv[1]), std::atoi(argv[2]),
                                  static_cast<unsigned>(std::atoi(argv[3])), ModifierKeys(display, argv[4]), area);
  const Screen* screen = DefaultScreenOfDisplay(display);
  XTestFakeMotionEvent(display, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1, CurrentTime);
  XCloseDisplay(display);
  if (ms < 0) {
    std::fprintf(stderr, "press_to_pixels: the area did not change within %.0f ms\n", kGiveUpMs);
    return 1;
  }
  std::printf("%.2f\n", ms);
  return 0;
}
