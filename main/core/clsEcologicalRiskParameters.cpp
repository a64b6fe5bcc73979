#include "main/core/clsEcologicalRiskParameters.h"

#include "platform/vbrt/RtError.h"

bool clsEcologicalRiskParameters::PathwaysSelected(long index) const {
  if (index < 0 || index > 4)
    vbrt::Raise(9);
  return mvarPathwaysSelected[static_cast<size_t>(index)];
}

void clsEcologicalRiskParameters::setPathwaysSelected(long index, bool value) {
  if (index < 0 || index > 4)
    vbrt::Raise(9);
  mvarPathwaysSelected[static_cast<size_t>(index)] = value;
}
