#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zurpa {

// A word of the game: five capital letters, one UTF-16 code unit each.
using Word = std::array<char16_t, 5>;

constexpr Word MakeWord(std::u16string_view text) {
  Word word{};
  for (std::size_t i = 0; i < word.size() && i < text.size(); ++i) word[i] = text[i];
  return word;
}

}  // namespace zurpa
