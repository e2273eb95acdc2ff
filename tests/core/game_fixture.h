#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/fo_zurpa.h"
#include "temp_folder.h"
#include "test_host.h"

namespace zurpa::testing {

// A game whose log lives in a fresh folder and whose draws are seeded.
class GameFixture : public ::testing::Test {
 protected:
  std::filesystem::path LogPath() const { return folder_.path() / "zurpa" / "System.lst"; }

  // The game after its load event, as the window first shows it.
  FoZurpa& LoadedGame() {
    game_.Form_Load();
    return game_;
  }

  TempFolder folder_;
  TestHost host_{LogPath()};
  FoZurpa game_{host_};
};

// Log bytes of words, as Windows-1251 records.
std::string LogBytes(std::initializer_list<std::u16string_view> words);
std::string LogRecord(const Word& word);

// A word in UTF-8, for failure messages.
std::string Utf8(const Word& word);

// The table as the ten loaders fill it.
const Dictionary& FullDictionary();

// The index of a word of the secret range, for scripting draws.
int SecretIndexOf(std::u16string_view word);

}  // namespace zurpa::testing
