#pragma once
// The database's text order for code that sorts or compares texts as the database does:
// letter case does not count, accented letters stand next to their base letter, and
// hyphens and apostrophes count only between texts that are otherwise equal.
#include <string_view>

namespace dao {

// Negative, 0 or positive as `a` sorts before, with or after `b`; 0 exactly for texts
// that differ in letter case alone.
int CompareTexts(std::string_view a, std::string_view b);
inline bool TextsEqual(std::string_view a, std::string_view b) {
  return CompareTexts(a, b) == 0;
}

} // namespace dao
