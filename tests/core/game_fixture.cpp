#include "game_fixture.h"

#include "game/used_word_log.h"

namespace zurpa::testing {

std::string LogRecord(const Word& word) {
  std::string bytes;
  for (char16_t letter : word) bytes += EncodeLogByte(letter);
  return bytes;
}

std::string LogBytes(std::initializer_list<std::u16string_view> words) {
  std::string bytes;
  for (std::u16string_view word : words) bytes += LogRecord(MakeWord(word));
  return bytes;
}

std::string Utf8(const Word& word) {
  std::string text;
  for (char16_t letter : word) {
    if (letter < 0x80) {
      text += static_cast<char>(letter);
    } else {
      text += static_cast<char>(0xC0 | (letter >> 6));
      text += static_cast<char>(0x80 | (letter & 0x3F));
    }
  }
  return text;
}

const Dictionary& FullDictionary() {
  static const Dictionary dictionary = [] {
    Dictionary filled{};
    for (auto loader : {Slovar01, Slovar02, Slovar03, Slovar04, Slovar05, Slovar06, Slovar07, Slovar08,
                        Slovar09, Slovar10}) {
      loader(filled);
    }
    return filled;
  }();
  return dictionary;
}

int SecretIndexOf(std::u16string_view word) {
  for (int index = kFirstReadIndex; index <= kSecretRangeLast; ++index) {
    if (FullDictionary()[index] == MakeWord(word)) return index;
  }
  ADD_FAILURE() << "not a word of the secret range";
  return kFirstReadIndex;
}

}  // namespace zurpa::testing
