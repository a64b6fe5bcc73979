/*
 * Logs the calls that the panels make of their host, and the view's change codes, for tests to
 * compare.
 */
#include "tests/viewer3d/control/panels/PanelHostTestSupport.h"

#include <algorithm>
#include <stdexcept>

#include "viewer3d/view/CView3D.h"

namespace oxel {

FakePanelHost::FakePanelHost() : view(std::make_unique<CView3D>()) {
  view->CView3DChanged = [this](CView3D &, CView3D::Code code) { changes.push_back(static_cast<int>(code)); };
}

// Defined here, where CView3D is complete, as the unique_ptr needs to delete it.
FakePanelHost::~FakePanelHost() = default;

int FakePanelHost::count(const std::string &call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakePanelHost::paintDrawBox() {
  calls.push_back("paint");
  // Recorded before the throw, so a failing paint still shows in both lists.
  suspendedAtPaint.push_back(suspendPainting);
  if (throwOnPaint)
    throw std::runtime_error("the drawing failed");
}

void FakePanelHost::applyBackgroundColor(long colour, bool bRepaint) {
  calls.push_back("background:" + std::to_string(colour) + (bRepaint ? ":paint" : ":quiet"));
}

void FakePanelHost::setText3DScaleFactor(double factor) {
  calls.push_back("text3DScale:" + std::to_string(factor));
}

} // namespace oxel
