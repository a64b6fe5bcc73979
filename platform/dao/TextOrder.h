#pragma once
// The database's order of texts, for lists the program sorts itself: exactly the order of
// "ORDER BY" on a text field (letter case ignored, accented letters beside their base letter,
// hyphens and apostrophes deciding only between otherwise equal texts).
#include <string_view>

namespace dao {

// Below 0 when `a` sorts before `b`, 0 when the database takes them as equal, above 0 after.
int CompareText(std::string_view a, std::string_view b);
// True when the database takes the texts as equal (they differ in letter case alone).
inline bool TextsEqual(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}

} // namespace dao
