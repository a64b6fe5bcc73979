#pragma once
// What went wrong while a picture was drawn without ending it (a symbol, an overlay, the
// titles, a step of a map description): each failure's text for the analyst, in the order
// they happened. The draw dispatcher hands them to the main window, which tells them; code
// that draws without a dispatcher reads them itself.
#include <string>
#include <vector>

#include "platform/vbrt/RtError.h"

namespace plot {

class DrawingFailures {
public:
  void Add(const std::string &text) { mTexts.push_back(text); }
  // Runs a part of the drawing; a run-time error ends that part and is kept as the prefix
  // followed by the error's description. Gives whether the part completed.
  template <class Part> bool Collect(const std::string &prefix, Part &&part) {
    try {
      part();
      return true;
    } catch (const vbrt::RtError &error) {
      Add(prefix + error.Description());
      return false;
    }
  }
  // Takes over the texts of another collection after this one's.
  void Append(const DrawingFailures &other);
  const std::vector<std::string> &Texts() const { return mTexts; }
  bool Empty() const { return mTexts.empty(); }

private:
  std::vector<std::string> mTexts;
};

} // namespace plot
