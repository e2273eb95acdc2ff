#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/fo_zurpa.h"
#include "game/uniform_random.h"

namespace zurpa {
namespace {

// Seeded draws, a log in a folder of its own, and no questions: the
// benchmarks below never end a game.
class BenchHost : public GameHost {
 public:
  BenchHost() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurpa-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~BenchHost() override { std::filesystem::remove_all(folder_); }
  BenchHost(const BenchHost&) = delete;
  BenchHost& operator=(const BenchHost&) = delete;

  int DrawUniform(int low, int high) override { return random_.Draw(low, high); }
  std::filesystem::path UsedWordLogPath() const override { return folder_ / "System.lst"; }
  bool AskYesNo(std::u16string_view, std::u16string_view, MessageIcon) override { std::abort(); }
  [[noreturn]] void EndProgram() override { std::abort(); }

 private:
  std::filesystem::path folder_;
  UniformRandom random_{20240607};
};

// A game after its load event, as the window first shows it.
struct LoadedGame {
  LoadedGame() { game.Form_Load(); }

  BenchHost host;
  FoZurpa game{host};
};

// The load event: the dictionary filled, the board reset, the first word drawn.
void Form_Load(benchmark::State& state) {
  BenchHost host;
  for (auto _ : state) {
    FoZurpa game(host);
    game.Form_Load();
    benchmark::DoNotOptimize(game.SecretWord);
  }
}
BENCHMARK(Form_Load);

// The dictionary check of the check range's last word: the whole range is scanned.
void Proverka(benchmark::State& state) {
  LoadedGame loaded;
  FoZurpa& game = loaded.game;
  game.AttemptWord.assign(game.Dictionary[kCheckRangeLast].begin(), game.Dictionary[kCheckRangeLast].end());
  for (auto _ : state) {
    game.AttemptInDictionary = false;
    game.Proverka();
    benchmark::DoNotOptimize(game.AttemptInDictionary);
  }
}
BENCHMARK(Proverka);

// An empty word row and no red letter: every word of the hint range fits.
void Podskaz(benchmark::State& state) {
  LoadedGame loaded;
  FoZurpa& game = loaded.game;
  for (auto _ : state) {
    game.Podskaz();
    benchmark::DoNotOptimize(game.List1.items.data());
  }
  state.counters["items"] = static_cast<double>(game.List1.items.size());
}
BENCHMARK(Podskaz);

// Five letters picked on the alphabet panel and dropped on the current row,
// then the click on the row's count label that scores it and opens the next.
// The word is the check range's last, which the lookup finds last and which
// is never a secret.
void ScoredAttempt(benchmark::State& state) {
  LoadedGame loaded;
  FoZurpa& game = loaded.game;
  const Word& attempt = game.Dictionary[kCheckRangeLast];
  for (auto _ : state) {
    if (game.CurrentRow == kAttemptRows - 1) {
      state.PauseTiming();
      game.NewGame();
      state.ResumeTiming();
    }
    for (int column = 0; column < kRowLength; ++column) {
      game.ImAlfa_MouseDown(attempt[column] - u'А', kLeftButton, 0);
      game.ImLiter_MouseDown(kRowLength * game.CurrentRow + column, kLeftButton, 0);
    }
    game.LabKol_Click(game.CurrentRow);
  }
}
BENCHMARK(ScoredAttempt);

}  // namespace
}  // namespace zurpa

BENCHMARK_MAIN();
