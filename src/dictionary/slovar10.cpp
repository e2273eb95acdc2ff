/*
 * Supplies the tail of the vocabulary, which StoreRun copies into the table.
 */
#include <iterator>

#include "dictionary/dictionary.h"

namespace zurpa {
namespace {

// Dictionary entries 2251 to 2276, in index order.
constexpr std::u16string_view kRun[] = {
    u"ФУРМА", u"ПРИЧТ", u"ВЕЖДА", u"САЛКИ", u"ХИАЗМ", u"НИВОЗ", u"СИНЕЦ", u"ШХЕРЫ",
    u"УПРЕК", u"ЦЫПКИ", u"ТУЛЬЯ", u"ФАЛЬЦ", u"ПОРЫВ", u"ГОЛЬЕ", u"МИСКА", u"ЖИТЬЕ",
    u"ВЫНОС", u"АЛЕУТ", u"КУТЕЖ", u"ТРОЛЬ", u"ЭПЮРА", u"МУДАК", u"БЛЯДЬ", u"ПИЗДА",
    u"ХУЙНЯ", u"ХЕРНЯ",
};
// 2251 + 26 - 1 = 2276, the table's last index, so one more word would overrun it.
static_assert(std::size(kRun) == 26);

}  // namespace

// Order matters: the run's last five words, 2272 to 2276, lie past kHintRangeLast.
void Slovar10(Dictionary& dictionary) { StoreRun(dictionary, 2251, kRun); }

}  // namespace zurpa
