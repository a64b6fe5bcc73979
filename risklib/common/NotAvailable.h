#pragma once
// What every part of the library that is not built yet does when the program calls it: it
// tells the analyst that the feature is not available yet, and does no work.
#include <string>

namespace plova {

// Shows "<feature> is not available yet." in a message box.
void SayNotAvailable(const std::string &feature);

} // namespace plova
