#pragma once
// How a library call that computes for the main program says that it failed: an error
// number and its text, which the program copies into its own error record.
#include <string>

namespace plova {

struct LibraryStatus {
  long errorID = 0;
  std::string description;

  void setErrorID(long id) { errorID = id; }
  void setErrorDescription(const std::string &text) { description = text; }
  bool Failed() const { return errorID != 0; }
};

} // namespace plova
