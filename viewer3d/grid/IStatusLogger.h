#pragma once
// The control's status text as the grid's long computations see it: they read the text,
// show their progress and put the former text back when they end.
#include <string>

namespace oxel {

class IStatusLogger {
public:
  virtual ~IStatusLogger() = default;
  virtual std::string getStatusText() const = 0;
  virtual void setStatusText(const std::string &text) = 0;
};

} // namespace oxel
