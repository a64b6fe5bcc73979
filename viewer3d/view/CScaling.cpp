/*
 * Answers the largest of the three axis scales through a shared helper.
 */
#include "viewer3d/view/CScaling.h"

#include "viewer3d/util/modUtilities.h"

namespace oxel {

double CScaling::CurrentMaximumScaleDimension() const {
  return modUtilities::MaxOfThree(X().Value(), Y().Value(), Z().Value());
}

} // namespace oxel
