/*
 * Pins the contents and layout of the word table that ten loaders fill. The shared helper runs the
 * loaders over a zeroed table, and the tests check named entries, spelling, the one repeated word,
 * the secret range and the run of indices each loader owns. Position matters as much as spelling,
 * since range limits decide which words can be drawn or offered as hints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dictionary/dictionary.h"

namespace zurpa {
namespace {

const std::u16string_view kAlphabet = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

Dictionary FilledDictionary() {
  // Zeroed first, so an index that no loader fills holds no alphabet letter and fails the letter
  // test below.
  Dictionary dictionary{};
  for (auto loader : {Slovar01, Slovar02, Slovar03, Slovar04, Slovar05, Slovar06, Slovar07, Slovar08,
                      Slovar09, Slovar10}) {
    loader(dictionary);
  }
  return dictionary;
}

std::u16string Text(const Word& word) { return {word.begin(), word.end()}; }

TEST(Dictionary, HoldsTheNamedWordsAtTheirIndices) {
  const Dictionary dictionary = FilledDictionary();
  const std::map<int, std::u16string_view> expected = {
      {0, u"ЭПЮРА"},    {1, u"ТУФЛЯ"},    {158, u"ЗУРПА"},  {1055, u"ШНАПС"},
      {1056, u"ЧУВАШ"}, {2270, u"ТРОЛЬ"}, {2271, u"ЭПЮРА"}, {2276, u"ХЕРНЯ"},
  };
  for (const auto& [index, word] : expected) EXPECT_EQ(Text(dictionary[index]), word) << "index " << index;
}

TEST(Dictionary, EveryEntryIsFiveDifferentAlphabetLetters) {
  const Dictionary dictionary = FilledDictionary();
  for (int index = 0; index < kDictionarySize; ++index) {
    const Word& word = dictionary[index];
    for (char16_t letter : word) {
      // A count of 1 for every letter of the word is what proves that its five letters differ.
      EXPECT_NE(kAlphabet.find(letter), std::u16string_view::npos) << "index " << index;
      EXPECT_EQ(std::count(word.begin(), word.end(), letter), 1) << "index " << index;
    }
  }
}

TEST(Dictionary, OnlyTheFirstEntryRecursAndOnlyAtTheEndOfTheHintRange) {
  const Dictionary dictionary = FilledDictionary();
  std::map<std::u16string, std::vector<int>> indices;
  for (int index = 0; index < kDictionarySize; ++index) indices[Text(dictionary[index])].push_back(index);
  // The table has 2277 entries, 0 to 2276, so 2276 distinct words leave room for exactly one
  // repeat: ЭПЮРА at 0 and 2271.
  EXPECT_EQ(indices.size(), 2276u);
  for (const auto& [word, at] : indices) {
    if (at.size() > 1) {
      EXPECT_EQ(at, (std::vector<int>{0, kHintRangeLast}));
    }
  }
}

// The draw relies on this: more distinct drawable words than a log may hold.
TEST(Dictionary, SecretRangeHolds1055DistinctWordsWithoutTheRepeatedOne) {
  const Dictionary dictionary = FilledDictionary();
  std::set<std::u16string> secretWords;
  // Starting past index 0 keeps ЭПЮРА out; indices 1 to 1055 then give 1055 words only if none
  // repeats.
  for (int index = kFirstReadIndex; index <= kSecretRangeLast; ++index) secretWords.insert(Text(dictionary[index]));
  EXPECT_EQ(secretWords.size(), 1055u);
  EXPECT_FALSE(secretWords.contains(u"ЭПЮРА"));
  EXPECT_EQ(Text(dictionary[kSecretRangeLast]), u"ШНАПС");
  EXPECT_EQ(Text(dictionary[kHintRangeLast]), u"ЭПЮРА");
  EXPECT_EQ(Text(dictionary[kCheckRangeLast]), u"ХЕРНЯ");
}

TEST(Dictionary, EachLoaderFillsExactlyItsRun) {
  struct Run {
    void (*loader)(Dictionary&);
    int first;
    int last;
  };
  const Run runs[] = {
      {Slovar01, 0, 225},     {Slovar02, 226, 500},   {Slovar03, 501, 750},   {Slovar04, 751, 1000},
      {Slovar05, 1001, 1225}, {Slovar06, 1226, 1500}, {Slovar07, 1501, 1725}, {Slovar08, 1726, 2000},
      {Slovar09, 2001, 2250}, {Slovar10, 2251, 2276},
  };
  const Dictionary full = FilledDictionary();
  // Dashes occur in no entry, so an index a loader wrote can't pass for one it left alone.
  // Slovar02, for example, must leave 225 and 501 as dashes and fill 226 to 500.
  const Word untouched = MakeWord(u"-----");
  for (const Run& run : runs) {
    Dictionary dictionary;
    dictionary.fill(untouched);
    run.loader(dictionary);
    for (int index = 0; index < kDictionarySize; ++index) {
      const bool inRun = index >= run.first && index <= run.last;
      EXPECT_EQ(dictionary[index], inRun ? full[index] : untouched) << "run from " << run.first << ", index " << index;
    }
  }
}

}  // namespace
}  // namespace zurpa
