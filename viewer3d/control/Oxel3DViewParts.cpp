#include "viewer3d/control/Oxel3DViewParts.h"

namespace oxel {

ViewPointRange::ViewPointRange(std::shared_ptr<CPointRange> range) : mRange(std::move(range)) {
  mRange->valueChanged = [this](CPointRange &) {
    if (Changed)
      Changed();
  };
}

ViewPointRange::~ViewPointRange() {
  mRange->valueChanged = nullptr;
}

bool ViewPointRange::setPointRangeAtLeast_ReturnsTrueIfChanged(double level) {
  return mRange->setPointRangeAtLeast_ReturnsTrueIfChanged(level);
}

} // namespace oxel
