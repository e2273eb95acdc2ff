/*
 * Checks which words the hint search offers and how its list box opens, stays and closes. Podskaz
 * reads the board as it stands: letters on the word row must occur in a word, and its other
 * letters must still be blue on the alphabet panel. The tests therefore set tiles directly,
 * request the list and compare its items with words from the table. Indices 1 to 2271 can be
 * offered, while the five words after them can't.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

using Items = std::vector<std::u16string>;

constexpr int kEmpty = kEmptyTileCode;
const std::u16string kNoWords = u"Слов с такими буквами НЕТ!";

// Every alphabet tile turns red except those of the given letters.
void LeaveBlue(FoZurpa& game, std::u16string_view blue) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // The game's own alphabet decides which tile stays blue, and an empty argument turns the whole
    // panel red.
    const bool isBlue = blue.find(game.Alphabet[letter]) != std::u16string_view::npos;
    ShowCode(game, game.ImAlfa[letter], (isBlue ? kBlueTileBase : kRedTileBase) + letter);
  }
}

void ShowWordRow(FoZurpa& game, const std::array<int, kWordTiles>& codes) {
  for (int index = 0; index < kWordTiles; ++index) ShowCode(game, game.ImOtvet[index], codes[index]);
}

std::u16string Text(const Word& word) { return {word.begin(), word.end()}; }

bool Lists(const FoZurpa& game, const Word& word) {
  return std::find(game.List1.items.begin(), game.List1.items.end(), Text(word)) != game.List1.items.end();
}

using HintList = GameFixture;

TEST_F(HintList, AnEmptyRowWithNoRedLetterListsTheWholeHintRangeInAlphabetOrder) {
  FoZurpa& game = LoadedGame();
  game.Podskaz();

  Items expected;
  // Index 0 is left out because its word recurs at 2271, so ЭПЮРА is expected once.
  for (int index = 1; index <= 2271; ++index) expected.push_back(Text(FullDictionary()[index]));
  // Sorting by character code gives alphabet order, as these capitals have consecutive codes from
  // А to Я.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(game.List1.items, expected);
  EXPECT_EQ(game.List1.items.front(), u"АБОРТ");
  EXPECT_EQ(game.List1.items.back(), u"ЯХОНТ");
  // After sorting, equal words would be neighbours, so one pass over adjacent pairs finds any
  // repeat.
  EXPECT_EQ(std::adjacent_find(expected.begin(), expected.end()), expected.end()) << "a word listed twice";
  for (int index = 2272; index <= 2276; ++index) EXPECT_FALSE(Lists(game, FullDictionary()[index])) << index;
}

// One board and the list it must give: tile codes for the word row, the letters left blue on the
// panel, and the items in list order.
struct HintCase {
  const char* name;
  std::array<int, kWordTiles> wordRow;
  std::u16string_view blue;
  Items expected;
};

std::vector<HintCase> HintCases() {
  // The hint words that contain Ж and otherwise use only А, Б, Е, Л, О, Р, К and Т. Several cases
  // share this list because a second Ж or a red one on the word row asks for nothing more. Adding
  // К to the word row drops БАРЕЖ, ЖЕЛОБ and ЖЕРЛО and leaves seven, even though К is red on the
  // panel: a word-row letter is allowed whatever its panel colour.
  const Items withZhe = {u"БАРЕЖ", u"БОКАЖ", u"ЖАКЕТ", u"ЖАРОК", u"ЖЕЛОБ",
                         u"ЖЕРЛО", u"ЛЕЖАК", u"ЛЕЖКА", u"ЛЕКАЖ", u"ЛОЖКА"};
  const int zhe = BlueCode(u'Ж');
  return {
      {"all 32 letters red and an empty row", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, u"", {kNoWords}},
      {"one word-row letter and eight blue ones", {kEmpty, zhe, kEmpty, kEmpty, kEmpty}, u"АБЕЛОРКТ", withZhe},
      {"the same letter on two tiles", {zhe, kEmpty, kEmpty, zhe, kEmpty}, u"АБЕЛОРКТ", withZhe},
      {"a red word-row letter, as the letter prize leaves it",
       {kEmpty, kEmpty, RedCode(u'Ж'), kEmpty, kEmpty}, u"АБЕЛОРКТ", withZhe},
      {"a word-row letter that is red on the alphabet panel",
       {zhe, kEmpty, kEmpty, kEmpty, BlueCode(u'К')}, u"АБЕЛОРТ",
       {u"БОКАЖ", u"ЖАКЕТ", u"ЖАРОК", u"ЛЕЖАК", u"ЛЕЖКА", u"ЛЕКАЖ", u"ЛОЖКА"}},
      {"five different letters give the words made of them in any order",
       {BlueCode(u'Т'), RedCode(u'О'), BlueCode(u'Р'), BlueCode(u'Б'), BlueCode(u'А')}, u"",
       {u"АБОРТ", u"БОРАТ", u"ОБРАТ", u"ТАБОР", u"ТОРБА"}},
      {"letters whose every word has a letter marked red", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
       u"АБВГДЕ", {kNoWords}},
  };
}

TEST_F(HintList, ListsTheWordsWithEveryWordRowLetterAndOnlyAllowedOnes) {
  for (const HintCase& hint : HintCases()) {
    SCOPED_TRACE(hint.name);
    FoZurpa& game = LoadedGame();
    // Sets all five word tiles, and the next line all 32 letters, so no case depends on the board
    // of the one before.
    ShowWordRow(game, hint.wordRow);
    LeaveBlue(game, hint.blue);
    game.Podskaz();
    EXPECT_EQ(game.List1.items, hint.expected);
  }
}

// The five words past the hint range are accepted as attempts but never offered.
TEST_F(HintList, TheWordsPastTheHintRangeNeverShow) {
  for (int index = 2272; index <= 2276; ++index) {
    FoZurpa& game = LoadedGame();
    const Word& word = FullDictionary()[index];
    // The word's own five letters would match it exactly, so nothing but its index keeps it off
    // the list.
    for (int tile = 0; tile < kWordTiles; ++tile) ShowCode(game, game.ImOtvet[tile], BlueCode(word[tile]));
    game.Podskaz();
    EXPECT_FALSE(Lists(game, word)) << index;
  }
}

TEST_F(HintList, ASecondRequestReplacesTheItemsFromTheBoardAsItIsThen) {
  FoZurpa& game = LoadedGame();
  LeaveBlue(game, u"");
  game.Podskaz();
  // Starts from the message shown when nothing matches, so the second request must clear that item
  // as well as add words.
  ASSERT_EQ(game.List1.items, Items{kNoWords});

  LeaveBlue(game, u"АБЕЛОРТ");
  ShowWordRow(game, {kEmpty, kEmpty, kEmpty, kEmpty, BlueCode(u'Ж')});
  game.Podskaz();
  EXPECT_EQ(game.List1.items, (Items{u"БАРЕЖ", u"ЖЕЛОБ", u"ЖЕРЛО"}));
}

// The list ends 920 twips above the window's outer bottom edge, and never
// takes a negative height in a window too low for it.
TEST_F(HintList, OpensAtTop440AndEnds920AboveTheWindowsBottom) {
  const struct {
    int windowHeight;
    int listHeight;
  } heights[] = {{2655, 1735}, {4815, 3895}, {921, 1}, {920, 0}, {600, 0}};
  // The height is the window height less 920: 2655 gives 1735 and 921 gives 1. A height of 600
  // would give -320 and is held at 0.
  for (const auto& height : heights) {
    SCOPED_TRACE(height.windowHeight);
    FoZurpa& game = LoadedGame();
    game.WindowHeight = height.windowHeight;
    game.Podskaz();
    EXPECT_EQ(game.List1.top, 440);
    EXPECT_EQ(game.List1.height, height.listHeight);
    EXPECT_TRUE(game.List1.visible);
  }
}

TEST_F(HintList, TheSearchChangesNothingOnTheBoard) {
  FoZurpa& game = LoadedGame();
  // Sets borders, held-letter flags and a later row to unusual values, so a search that reset or
  // borrowed any of them would differ from the copy.
  game.CurrentRow = 3;
  ShowWordRow(game, {BlueCode(u'К'), kEmpty, RedCode(u'О'), kEmpty, kEmpty});
  LeaveBlue(game, u"АЕИЛНРСТ");
  game.ImOtvet[2].border = true;
  game.ImAlfa[4].border = true;
  game.ImLiter[6].border = true;
  ShowCode(game, game.ImAlfa[kHeldLetterTile], RedCode(u'О'));
  game.HeldFromWordRow = true;
  game.HeldWordTile = 2;
  game.HeldFromGrid = true;
  const FoZurpa before = game;

  game.Podskaz();

  ExpectSameBoard(before, game);
  EXPECT_FALSE(game.FrHelp.visible);
}

TEST_F(HintList, AClickOrAPressOfAnyButtonHidesIt) {
  FoZurpa& game = LoadedGame();
  game.Podskaz();
  game.List1_Click();
  EXPECT_FALSE(game.List1.visible) << "click";
  for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
    for (int shift : {0, kShiftMask, kCtrlMask, kAltMask}) {
      // The previous press hid the list, so it is opened again for each of the twelve pairs of
      // button and modifier.
      game.Podskaz();
      game.List1_MouseDown(button, shift);
      EXPECT_FALSE(game.List1.visible) << "button " << button << ", modifier state " << shift;
    }
  }
}

// Only their own clicks hide the list and the rules panel.
TEST_F(HintList, TheListAndTheRulesPanelStayOpenThroughANewGameALossAndTheExitQuestion) {
  FoZurpa& game = LoadedGame();
  ShowWordRow(game, {BlueCode(u'Ж'), kEmpty, kEmpty, kEmpty, kEmpty});
  // Opens the list through a press on the word row instead of calling the search directly.
  game.ImOtvet_MouseDown(2, kRightButton, kCtrlMask);
  // Copied while open, to show later that the list keeps its items and height and isn't merely
  // visible.
  const ListBox shown = game.List1;
  game.Label1_MouseDown(2, kLeftButton, 0);
  // Used up in the order of the three calls below, so moving a call means moving its answer too.
  host_.answers = {true, false, false};  // a new game, no further game after the loss, stay

  game.Label1_MouseDown(0, kLeftButton, 0);
  // Runs the loss ending directly, without playing fourteen rows.
  game.Proigrysh();
  bool cancel = false;
  game.Form_QueryUnload(cancel);

  EXPECT_TRUE(game.List1.visible);
  EXPECT_EQ(game.List1.items, shown.items);
  EXPECT_EQ(game.List1.height, shown.height);
  EXPECT_TRUE(game.FrHelp.visible);
}

}  // namespace
}  // namespace zurpa::testing
