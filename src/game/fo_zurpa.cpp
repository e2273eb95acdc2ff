#include "game/fo_zurpa.h"

namespace zurpa {

FoZurpa::FoZurpa(GameHost& host) : host_(host) { CreateTileSets(); }

// The window as designed, before its load event: the alphabet panel and the
// blue set show blue letters, the red set red ones, the spare tiles are blank.
// Only the alphabet tiles and row 0 of the attempt grid are visible.
void FoZurpa::CreateTileSets() {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    ImAlfa[letter].picture = BluePicture(letter);
    ImAlfa[letter].visible = true;
    ImAlfa[kBlueTileBase + letter].picture = BluePicture(letter);
    ImAlfa[kRedTileBase + letter].picture = RedPicture(letter);
  }
  for (int column = 0; column < kRowLength; ++column) ImLiter[column].visible = true;
  for (Tile& tile : ImOtvet) tile.visible = true;
}

}  // namespace zurpa
