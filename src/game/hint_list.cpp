#include <algorithm>

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

// The hint list opens below the menu strip and ends this far above the
// window's outer bottom edge.
constexpr int kHintListTop = 440;
constexpr int kHintListHeightLess = 920;

constexpr std::u16string_view kNoWordsItem = u"Слов с такими буквами НЕТ!";

bool Contains(std::u16string_view letters, char16_t letter) {
  return letters.find(letter) != std::u16string_view::npos;
}

// The candidate holds every known letter, anywhere, and nothing but allowed ones.
bool Qualifies(const Word& candidate, std::u16string_view known, std::u16string_view allowed) {
  const std::u16string_view word(candidate.data(), candidate.size());
  const auto inWord = [&](char16_t letter) { return Contains(word, letter); };
  const auto isAllowed = [&](char16_t letter) { return Contains(allowed, letter); };
  return std::all_of(known.begin(), known.end(), inWord) && std::all_of(word.begin(), word.end(), isAllowed);
}

}  // namespace

// Lists the words of the hint range that fit the word row and the blue
// letters of the alphabet panel, and shows the list. Reads the board only.
void FoZurpa::Podskaz() {
  List1.items.clear();
  const std::u16string known = KnownLetters();
  const std::u16string allowed = PossibleLetters() + known;
  for (int index = kFirstReadIndex; index <= kHintRangeLast; ++index) {
    const Word& candidate = Dictionary[index];
    if (Qualifies(candidate, known, allowed)) List1.items.emplace_back(candidate.begin(), candidate.end());
  }
  // The list keeps its items in alphabet order, which for these capitals is
  // their code order.
  std::sort(List1.items.begin(), List1.items.end());
  if (List1.items.empty()) List1.items.emplace_back(kNoWordsItem);
  List1.top = kHintListTop;
  List1.height = std::max(0, WindowHeight - kHintListHeightLess);
  List1.visible = true;
}

// The letters on word tiles 0 to 4 in order, either colour, empty tiles skipped.
std::u16string FoZurpa::KnownLetters() const {
  std::u16string letters;
  for (const Tile& tile : ImOtvet) {
    const int letter = LetterOf(tile.code);
    if (letter < kLetterCount) letters += Alphabet[static_cast<std::size_t>(letter)];
  }
  return letters;
}

// The letters whose alphabet tile is blue, in alphabet order.
std::u16string FoZurpa::PossibleLetters() const {
  std::u16string letters;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (!IsRedCode(ImAlfa[letter].code)) letters += Alphabet[static_cast<std::size_t>(letter)];
  }
  return letters;
}

void FoZurpa::List1_Click() { List1.visible = false; }

// Any button and any modifier keys hide the list.
void FoZurpa::List1_MouseDown(int /*button*/, int /*shift*/) { List1.visible = false; }

}  // namespace zurpa
