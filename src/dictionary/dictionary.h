#pragma once

#include <array>
#include <span>
#include <string_view>

#include "dictionary/word.h"

namespace zurpa {

// The whole vocabulary, addressed by index. Index 0 is read by nobody;
// its word recurs at the last index of the hint range.
constexpr int kDictionarySize = 2277;
using Dictionary = std::array<Word, kDictionarySize>;

// Every range starts at index 1; each reader scans its own one.
constexpr int kFirstReadIndex = 1;
constexpr int kSecretRangeLast = 1055;  // words that can be drawn
constexpr int kCheckRangeLast = 2276;   // words accepted as attempts
constexpr int kHintRangeLast = 2271;    // words offered as hints

// Copies a loader's run into the table, starting at index `first`.
void StoreRun(Dictionary& dictionary, int first, std::span<const std::u16string_view> run);

// The ten loaders; each fills its own stretch of indices once, in order.
void Slovar01(Dictionary& dictionary);
void Slovar02(Dictionary& dictionary);
void Slovar03(Dictionary& dictionary);
void Slovar04(Dictionary& dictionary);
void Slovar05(Dictionary& dictionary);
void Slovar06(Dictionary& dictionary);
void Slovar07(Dictionary& dictionary);
void Slovar08(Dictionary& dictionary);
void Slovar09(Dictionary& dictionary);
void Slovar10(Dictionary& dictionary);

}  // namespace zurpa
