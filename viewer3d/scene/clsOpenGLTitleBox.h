#pragma once
// One title drawn flat over the scene from the window's lower left corner.
#include <string>

namespace oxel {

class clsText3DOpenGL;

class clsOpenGLTitleBox {
public:
  std::string strText() const { return mText; }
  void setStrText(const std::string &text) { mText = text; }
  void SpitOutOpenGLCode(clsText3DOpenGL &text) const;

private:
  std::string mText = "A Title";
};

} // namespace oxel
