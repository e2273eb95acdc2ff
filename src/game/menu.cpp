#include <string_view>

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

constexpr std::u16string_view kAttentionTitle = u" В Н И М А Н И Е !";
constexpr std::u16string_view kNewGamePrompt = u"Начать новую игру?";
constexpr std::u16string_view kGiveUpPrompt = u"Сдаетесь? Хотите посмотреть загаданное слово?";
constexpr std::u16string_view kExitPrompt = u"Хотите выйти из игры?";

enum MenuLabel { kNewGameLabel = 0, kExitLabel = 1, kRulesLabel = 2, kGiveUpLabel = 3 };

}  // namespace

// A press on a menu label acts by its index alone, in every game state.
void FoZurpa::Label1_MouseDown(int index, int /*button*/, int /*shift*/) {
  switch (index) {
    case kNewGameLabel:
      if (host_.AskYesNo(kNewGamePrompt, kAttentionTitle, MessageIcon::Exclamation)) NewGame();
      break;
    case kExitLabel:
      FinishGame();
      break;
    case kRulesLabel:
      PravilGame();
      break;
    case kGiveUpLabel:
      if (host_.AskYesNo(kGiveUpPrompt, kAttentionTitle, MessageIcon::Exclamation)) OtvetSlovo();
      break;
    default:
      break;
  }
}

// A click on any menu frame, outside its label, asks the exit question.
void FoZurpa::Frame1_Click(int /*index*/) { FinishGame(); }

// The exit question: Yes ends the program at once, and nothing needs saving
// since won words are logged as they are won. Returns only on No.
void FoZurpa::FinishGame() {
  if (host_.AskYesNo(kExitPrompt, kAttentionTitle, MessageIcon::Stop)) host_.EndProgram();
}

// The window's close request asks the same question; No keeps the window open.
void FoZurpa::Form_QueryUnload(bool& cancel) {
  FinishGame();
  cancel = true;
}

}  // namespace zurpa
