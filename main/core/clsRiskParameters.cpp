/*
 * Guards the list of component pathways, which only the setter of their number can resize; writing
 * an entry does not grow it.
 */
#include "main/core/clsRiskParameters.h"

#include "platform/vbrt/RtError.h"

long clsRiskParameters::ComponentPathways(long index) const {
  if (index < 0 || static_cast<size_t>(index) >= mvarComponentPathways.size())
    return 0;
  return mvarComponentPathways[static_cast<size_t>(index)];
}

void clsRiskParameters::setComponentPathways(long index, long value) {
  if (index < 0 || static_cast<size_t>(index) >= mvarComponentPathways.size())
    return;
  mvarComponentPathways[static_cast<size_t>(index)] = value;
}

void clsRiskParameters::setNumberOfComponentPathways(long value) {
  mvarNumberOfComponentPathways = value;
  // Tested before the cast, which would turn -1 into a huge size; the old list stays.
  if (value < 0)
    vbrt::Raise(9);
  mvarComponentPathways.assign(static_cast<size_t>(value) + 1, 0);
}
