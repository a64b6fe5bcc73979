#pragma once
// How the library's routines tell the analyst of a refused input: an information box
// titled "KOVA".
#include <string>

namespace plova {

void Inform(const std::string &text);

} // namespace plova
