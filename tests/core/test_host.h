#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game_host.h"
#include "game/uniform_random.h"

namespace zurpa::testing {

// What EndProgram throws, so that a test sees the program end and no step
// after it runs.
struct ProgramEnded {};

// A question as the game asked it.
struct Question {
  std::u16string prompt;
  std::u16string title;
  MessageIcon icon = MessageIcon::Stop;
};

// Draws from a seeded generator, or from a script of values while one is
// left; answers questions from a script and records them.
class TestHost : public GameHost {
 public:
  explicit TestHost(std::filesystem::path logPath, std::uint64_t seed = 1)
      : logPath_(std::move(logPath)), random_(seed) {}

  int DrawUniform(int low, int high) override {
    ++draws;
    if (script.empty()) return random_.Draw(low, high);
    const int value = script.front();
    script.pop_front();
    EXPECT_TRUE(value >= low && value <= high) << value << " drawn from " << low << ".." << high;
    return value;
  }

  std::filesystem::path UsedWordLogPath() const override { return logPath_; }

  // A question with no scripted answer fails the test and is answered No.
  bool AskYesNo(std::u16string_view prompt, std::u16string_view title, MessageIcon icon) override {
    questions.push_back({std::u16string(prompt), std::u16string(title), icon});
    if (onQuestion) onQuestion(questions.back());
    if (answers.empty()) {
      ADD_FAILURE() << "a question nobody scripted an answer for";
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  [[noreturn]] void EndProgram() override {
    ++programEnds;
    throw ProgramEnded{};
  }

  std::deque<int> script;
  int draws = 0;
  std::deque<bool> answers;  // true for Yes
  std::vector<Question> questions;
  // Runs while a question is open, before its answer: a test looks at the game then.
  std::function<void(const Question&)> onQuestion;
  int programEnds = 0;

 private:
  std::filesystem::path logPath_;
  UniformRandom random_;
};

}  // namespace zurpa::testing
