/*
 * Compares two texts by the order that JetCompare defines.
 */
#include "platform/dao/TextOrder.h"

#include "platform/dao/detail/Collation.h"

namespace dao {

int CompareTexts(std::string_view a, std::string_view b) {
  return detail::JetCompare(a, b);
}

} // namespace dao
