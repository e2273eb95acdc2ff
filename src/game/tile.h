#pragma once

namespace zurpa {

// Letter numbers: 0..31 are the letters А..Я (no Ё), 32 is the blank.
constexpr int kLetterCount = 32;
constexpr int kBlankLetter = 32;

// Tile codes name the ImAlfa tile whose picture a tile shows.
constexpr int kEmptyTileCode = 32;   // an empty attempt or word tile
constexpr int kBlueTileBase = 68;    // 68 + L: letter L in blue
constexpr int kBlankTileCode = 100;  // the blank tile ImAlfa(32) itself
constexpr int kRedTileBase = 102;    // 102 + L: letter L in red
constexpr int kNoTileCode = 0;       // a tile that never got a code

// One of the 65 tile images.
enum class TileInk { Blank, Blue, Red };

struct TilePicture {
  TileInk ink = TileInk::Blank;
  int letter = kBlankLetter;  // 0..31 for a letter, kBlankLetter for the blank

  friend bool operator==(const TilePicture&, const TilePicture&) = default;
};

constexpr TilePicture BlankPicture() { return {}; }
constexpr TilePicture BluePicture(int letter) { return {TileInk::Blue, letter}; }
constexpr TilePicture RedPicture(int letter) { return {TileInk::Red, letter}; }

// A picture tile of the window as plain data.
struct Tile {
  int code = kNoTileCode;
  TilePicture picture;
  bool border = false;  // the thin selection border
  bool visible = false;
};

// The letter number a tile code stands for: 0..31 for a letter in either
// colour, 32 for an empty tile (and for the blank tile's own code 100).
constexpr int LetterOf(int code) {
  if (code >= kRedTileBase) code -= kRedTileBase;
  if (code >= kBlueTileBase) code -= kBlueTileBase;
  return code;
}

constexpr bool IsRedCode(int code) { return code >= kRedTileBase; }

// Colour changes add or take away this much from a letter's tile code.
constexpr int kColourShift = kRedTileBase - kBlueTileBase;

// Places a letter: the target takes the source's picture and tile code.
inline void PlaceFrom(Tile& target, const Tile& source) {
  target.picture = source.picture;
  target.code = source.code;
}

}  // namespace zurpa
