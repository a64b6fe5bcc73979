#pragma once
// A grid of result texts as the library's computations make it for a window to show or put
// out: row 0 first, every row as wide as the first.
#include <string>
#include <vector>

namespace plova {

using TextGrid = std::vector<std::vector<std::string>>;

} // namespace plova
