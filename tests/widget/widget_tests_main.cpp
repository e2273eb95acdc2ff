#include <QApplication>

namespace zurpa::widget_testing {

int RunWindowTests(int argc, char** argv);
int RunInputTests(int argc, char** argv);
int RunQuestionTests(int argc, char** argv);
int RunPanelTests(int argc, char** argv);

}  // namespace zurpa::widget_testing

// Runs every suite of widget tests; the exit status counts their failures.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  using namespace zurpa::widget_testing;
  int failures = 0;
  for (auto* suite : {&RunWindowTests, &RunInputTests, &RunQuestionTests, &RunPanelTests})
    failures += suite(argc, argv);
  return failures;
}
