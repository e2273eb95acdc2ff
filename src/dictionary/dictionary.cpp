/*
 * Turns a loader's texts into fixed five-letter words at consecutive dictionary indices.
 */
#include "dictionary/dictionary.h"

namespace zurpa {

void StoreRun(Dictionary& dictionary, int first, std::span<const std::u16string_view> run) {
  int index = first;
  // The checked at() throws if a run passes index 2276.
  for (std::u16string_view text : run) dictionary.at(static_cast<std::size_t>(index++)) = MakeWord(text);
}

}  // namespace zurpa
