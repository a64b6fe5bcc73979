#pragma once
// A status text that remembers every text shown, for the tests of long computations.
#include "viewer3d/grid/IStatusLogger.h"

#include <string>
#include <vector>

namespace oxel::testing {

class RecordingStatus : public IStatusLogger {
public:
  std::string getStatusText() const override { return current; }
  void setStatusText(const std::string &text) override {
    current = text;
    shown.push_back(text);
  }
  std::string current;
  std::vector<std::string> shown;
};

} // namespace oxel::testing
