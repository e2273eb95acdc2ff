// first_paint TITLE COMMAND [ARGUMENT...]
// Starts COMMAND and watches the X server until a top-level window titled
// exactly TITLE is mapped and then painted. Prints the milliseconds from the
// start to the map and to the first paint, and the program's peak resident
// memory in KiB just after it painted; then ends the program. Exits 1 when no
// such window painted within 10 s.
//
// A painted window is one whose pixels are no longer all of one colour: the
// X server should run with a black root (Xvfb -br), so that a mapped window
// shows one colour, its background or the root's, until the program draws.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr double kGiveUpMs = 10000;
constexpr useconds_t kPollPauseUs = 500;
constexpr useconds_t kSettleUs = 200000;

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// VmHWM of /proc/PID/status, or -1 when it cannot be read.
long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

bool HasTitle(Display* display, Window window, const char* title) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* name = nullptr;
  bool same = false;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                         &name) == Success &&
      name) {
    same = std::strcmp(reinterpret_cast<char*>(name), title) == 0;
    XFree(name);
  }
  return same;
}

// Whether the screen's pixels under the window hold more than one colour.
bool ShowsDrawing(Display* display, const XWindowAttributes& place) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), place.x, place.y, static_cast<unsigned>(place.width),
                            static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool drawn = false;
  for (int y = 0; y < place.height && !drawn; ++y)
    for (int x = 0; x < place.width && !drawn; ++x) drawn = XGetPixel(image, x, y) != first;
  XDestroyImage(image);
  return drawn;
}

// Waits for the next MapNotify of a window titled TITLE; 0 when none came in time.
Window AwaitMap(Display* display, const char* title, std::chrono::steady_clock::time_point start) {
  while (MsSince(start) < kGiveUpMs) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && HasTitle(display, event.xmap.window, title)) return event.xmap.window;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 5);
  }
  return 0;
}

bool AwaitDrawing(Display* display, Window window, std::chrono::steady_clock::time_point start) {
  XWindowAttributes place;
  if (!XGetWindowAttributes(display, window, &place)) return false;
  while (MsSince(start) < kGiveUpMs) {
    if (ShowsDrawing(display, place)) return true;
    usleep(kPollPauseUs);
  }
  return false;
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_paint TITLE COMMAND [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_paint: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  const Window window = AwaitMap(display, argv[1], start);
  const double mappedMs = MsSince(start);
  if (!window || !AwaitDrawing(display, window, start)) {
    End(pid);
    XCloseDisplay(display);
    std::fprintf(stderr, "first_paint: no window titled '%s' painted\n", argv[1]);
    return 1;
  }
  const double paintedMs = MsSince(start);
  usleep(kSettleUs);  // the first paint's last work, before the peak is read
  std::printf("%.2f %.2f %ld\n", mappedMs, paintedMs, PeakResidentKib(pid));
  End(pid);
  XCloseDisplay(display);
  return 0;
}
