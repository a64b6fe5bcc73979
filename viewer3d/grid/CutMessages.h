#pragma once
// The notices a cut build has for the analyst (a face rectangle outside the block
// centres). A build runs inside the drawing of a picture, where a message box would start
// another event loop in the middle of the frame, so the texts are collected here, each
// distinct text once per build, and the control shows them after the frame.
#include <algorithm>
#include <string>
#include <vector>

namespace oxel {

class CutMessages {
public:
  void post(const std::string &text) {
    if (std::find(mTexts.begin(), mTexts.end(), text) == mTexts.end())
      mTexts.push_back(text);
  }
  bool empty() const { return mTexts.empty(); }
  const std::vector<std::string> &texts() const { return mTexts; }
  // The texts collected so far, the list left empty.
  std::vector<std::string> take() {
    std::vector<std::string> texts;
    texts.swap(mTexts);
    return texts;
  }

private:
  std::vector<std::string> mTexts;
};

} // namespace oxel
