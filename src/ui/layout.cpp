#include "ui/layout.h"

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

constexpr int kTileTwips = 360;
constexpr int kTilesPerAlphabetRow = 16;
constexpr int kMenuItems = 3;

constexpr FontLayout kMenuFont{9.75, true};
constexpr FontLayout kCountFont{14.25, true};
constexpr FontLayout kHintFont{8.25, true};
constexpr FontLayout kRulesFont{8.25, false};

constexpr ControlName kWindow{};
constexpr std::string_view kAlphabetCaption = " Алфавит ";

// The alphabet panel and the two hidden tile-set frames share one place.
constexpr TwipRect kAlphabetFrame{60, 420, 5895, 1035};

// Slot s of a tile set: the letters run in two rows of 16; the set's blank
// and spare tiles follow on a third row, below the frame's edge.
TwipRect TileSetSlotRect(int slot) {
  return {60 + kTileTwips * (slot % kTilesPerAlphabetRow), 240 + kTileTwips * (slot / kTilesPerAlphabetRow),
          kTileTwips, kTileTwips};
}

// Rows 0..6 run down the left column of the attempt grid, rows 7..13 down the right.
bool InRightColumn(int row) { return row >= kRowsPerColumn; }
int RowTop(int row) { return 240 + kTileTwips * (row % kRowsPerColumn); }

TwipRect AttemptTileRect(int index) {
  const int row = index / kRowLength;
  const int column = index % kRowLength;
  const int columnLeft = InRightColumn(row) ? 3300 : 60;
  return {columnLeft + kTileTwips * column, RowTop(row), kTileTwips, kTileTwips};
}

TwipRect CountLabelRect(int row) { return {InRightColumn(row) ? 5220 : 1920, RowTop(row), 555, 315}; }

TwipRect WordTileRect(int index) { return {4080 + kTileTwips * index, 60, kTileTwips, kTileTwips}; }

ControlLayout TileAt(ControlName id, ControlName container, TwipRect rect, std::string_view tooltip, bool visible) {
  return {ControlKind::Tile, id, container, rect, {}, {}, TextShade::White, tooltip, visible};
}

ControlLayout FrameAt(ControlName id, TwipRect rect, std::string_view caption, std::string_view tooltip,
                      bool visible) {
  return {ControlKind::EtchedFrame, id, kWindow, rect, caption, {}, TextShade::White, tooltip, visible};
}

ControlLayout Label1At(int index, ControlName container, TwipRect rect, std::string_view caption,
                       std::string_view tooltip) {
  return {ControlKind::Label, {"Label1", index}, container, rect, caption, kMenuFont, TextShade::White, tooltip,
          true};
}

void AddWordRow(std::vector<ControlLayout>& layout) {
  for (int index = 0; index < kWordTiles; ++index)
    layout.push_back(TileAt({"ImOtvet", index}, kWindow, WordTileRect(index), " Известная буква / Подсказка ", true));
}

// The blank, held-letter and spare tiles lie behind the 32 letters.
void AddAlphabetPanel(std::vector<ControlLayout>& layout) {
  constexpr ControlName kPanel{"FrAlfav", 0};
  layout.push_back(FrameAt(kPanel, kAlphabetFrame, kAlphabetCaption, " Алфавит ", true));
  for (int index = kBlankLetter; index <= kSpareTile; ++index)
    layout.push_back(TileAt({"ImAlfa", index}, kPanel, TileSetSlotRect(index), {}, false));
  for (int letter = 0; letter < kLetterCount; ++letter)
    layout.push_back(TileAt({"ImAlfa", letter}, kPanel, TileSetSlotRect(letter), " Буква Алфавита ", true));
}

// The count labels lie in front of the attempt tiles.
void AddAttemptGrid(std::vector<ControlLayout>& layout) {
  constexpr ControlName kGrid{"FrVopros"};
  layout.push_back(FrameAt(kGrid, {60, 1500, 5895, 3675}, " Попытки ", " Ваши попытки ", true));
  for (int index = 0; index < kAttemptTiles; ++index)
    layout.push_back(TileAt({"ImLiter", index}, kGrid, AttemptTileRect(index), " Буква попытки ", index < kRowLength));
  for (int row = 0; row < kAttemptRows; ++row)
    layout.push_back({ControlKind::CountLabel, {"LabKol", row}, kGrid, CountLabelRect(row), "?", kCountFont,
                      TextShade::White, " Количество совпадающих букв ", false});
}

// A hidden frame holding a tile set: its 32 letters and two blank tiles.
void AddTileSet(std::vector<ControlLayout>& layout, int frameIndex, int firstTile) {
  const ControlName frame{"FrAlfav", frameIndex};
  layout.push_back(FrameAt(frame, kAlphabetFrame, kAlphabetCaption, {}, false));
  for (int slot = 0; slot < kLetterCount + 2; ++slot)
    layout.push_back(TileAt({"ImAlfa", firstTile + slot}, frame, TileSetSlotRect(slot), {}, true));
}

// The menu strip: three captionless frames, each holding its menu label.
void AddMenu(std::vector<ControlLayout>& layout) {
  constexpr std::string_view kCaptions[kMenuItems] = {"новая", "выход", "правила"};
  constexpr std::string_view kTooltips[kMenuItems] = {" Начать новую Игру ", " Выход из Игры ",
                                                      " Краткие правила Игры"};
  constexpr TwipRect kLabels[kMenuItems] = {{180, 120, 675, 255}, {180, 120, 675, 255}, {60, 120, 915, 255}};
  for (int index = 0; index < kMenuItems; ++index) {
    const ControlName frame{"Frame1", index};
    layout.push_back(FrameAt(frame, {60 + 1080 * index, 0, 1035, 375}, {}, {}, true));
    layout.push_back(Label1At(index, frame, kLabels[index], kCaptions[index], kTooltips[index]));
  }
}

void AddRulesPanel(std::vector<ControlLayout>& layout) {
  constexpr ControlName kPanel{"FrHelp"};
  layout.push_back({ControlKind::FlatFrame, kPanel, kWindow, {0, 7680, 5895, 2175}, " Правила Игры ", {},
                    TextShade::White, {}, false});
  layout.push_back({ControlKind::TextBox, {"Text1"}, kPanel, {120, 240, 5655, 1815}, {}, kRulesFont,
                    TextShade::White, " Убрать Правила - кликнуть  мышкой ", true, true});
}

void AddHintList(std::vector<ControlLayout>& layout) {
  layout.push_back({ControlKind::ListBox, {"List1"}, kWindow, {60, 5700, 5895, 1740}, {}, kHintFont,
                    TextShade::SystemWindowBackground, " Убрать Подсказку - кликнуть  мышкой ", false, true});
}

}  // namespace

QRect ToPixels(const TwipRect& rect) {
  const PixelSpan across = SpanToPixels(rect.left, rect.width);
  const PixelSpan down = SpanToPixels(rect.top, rect.height);
  return {across.start, down.start, across.length, down.length};
}

QString ObjectName(const ControlName& control) {
  QString objectName = QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
  if (control.index >= 0) objectName += QLatin1Char('_') + QString::number(control.index);
  return objectName;
}

std::vector<ControlLayout> WindowLayout() {
  std::vector<ControlLayout> layout;
  layout.push_back(Label1At(3, kWindow, {3360, 120, 735, 255}, "слово:", " Показать загаданное слово "));
  AddWordRow(layout);
  AddAlphabetPanel(layout);
  AddAttemptGrid(layout);
  AddTileSet(layout, 2, kBlueTileBase);
  AddTileSet(layout, 3, kRedTileBase);
  AddMenu(layout);
  AddRulesPanel(layout);
  AddHintList(layout);
  return layout;
}

}  // namespace zurpa
