#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/fo_zurpa_window.h"
#include "ui/layout.h"

namespace zurpa {
namespace {

// The desktop host with seeded draws and a log in a folder of its own.
class BenchHost : public QtGameHost {
 public:
  int DrawUniform(int low, int high) override { return random_.Draw(low, high); }
  std::filesystem::path UsedWordLogPath() const override {
    return folder_.filePath(QStringLiteral("System.lst")).toStdU16String();
  }

 private:
  QTemporaryDir folder_;
  UniformRandom random_{20240607};
};

// A shown game window, ready for the mouse.
struct ShownWindow {
  ShownWindow() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::abort();
  }

  QWidget& Control(const char* name) { return *window.findChild<QWidget*>(QString::fromLatin1(name)); }

  BenchHost host;
  FoZurpaWindow window{host};
};

// A press and release where the player makes them, then the repaint of
// everything it changed.
void PressAndRepaint(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
  QWidget& window = *control.window();
  QTest::mouseClick(window.windowHandle(), button, modifiers, control.mapTo(&window, control.rect().center()));
  QApplication::processEvents();
}

// A right press on an alphabet tile turns its letter red or back to blue.
void PressOneTile(benchmark::State& state) {
  ShownWindow shown;
  QWidget& tile = shown.Control("ImAlfa_0");
  for (auto _ : state) PressAndRepaint(tile, Qt::RightButton);
}
BENCHMARK(PressOneTile)->Unit(benchmark::kMicrosecond);

// Alt and Ctrl presses in turn: all 32 letters of the panel change colour.
void PressWholePanel(benchmark::State& state) {
  ShownWindow shown;
  QWidget& tile = shown.Control("ImAlfa_0");
  bool red = false;
  for (auto _ : state) {
    red = !red;
    PressAndRepaint(tile, Qt::LeftButton, red ? Qt::AltModifier : Qt::ControlModifier);
  }
}
BENCHMARK(PressWholePanel)->Unit(benchmark::kMicrosecond);

// A Ctrl press on the empty word row: the hint list is filled with all 2,271
// words of the hint range and shown. The list is emptied between the runs.
void PressHintList(benchmark::State& state) {
  ShownWindow shown;
  QWidget& wordTile = shown.Control("ImOtvet_0");
  for (auto _ : state) {
    state.PauseTiming();
    shown.window.game().List1 = {};
    shown.window.ShowGameState();
    QApplication::processEvents();
    state.ResumeTiming();
    PressAndRepaint(wordTile, Qt::LeftButton, Qt::ControlModifier);
  }
  state.counters["items"] = static_cast<double>(shown.window.game().List1.items.size());
}
BENCHMARK(PressHintList)->Unit(benchmark::kMicrosecond);

// The floor for the hint list: a bare sorted list widget of the same size
// filled with the same words, in dictionary order, and shown.
void BareSortedList(benchmark::State& state) {
  ShownWindow shown;
  shown.window.BuildDeferredControls();
  const QListWidget& hintList = *shown.window.findChild<QListWidget*>(QStringLiteral("List1"));
  QStringList words;
  const Dictionary& dictionary = shown.window.game().Dictionary;
  for (int index = kFirstReadIndex; index <= kHintRangeLast; ++index)
    words << QString::fromStdU16String({dictionary[index].begin(), dictionary[index].end()});
  QListWidget list;
  list.setSortingEnabled(true);
  list.resize(hintList.width(), TwipsToPixels(kResetWindowHeight - 920));
  for (auto _ : state) {
    state.PauseTiming();
    list.hide();
    list.clear();
    QApplication::processEvents();
    state.ResumeTiming();
    list.addItems(words);
    list.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BareSortedList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zurpa

// Qt's offscreen platform unless another is asked for.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
