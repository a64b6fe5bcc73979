#include "main/core/clsVariographyCutoff.h"

bool clsVariographyCutoff::IsComplete() const {
  if (Nugget == mMissing)
    return false;
  const bool firstUsed = CorrelationFirst.StructureID != mMissing;
  const bool secondUsed = CorrelationSecond.StructureID != mMissing;
  if (!firstUsed && !secondUsed)
    return false;
  // A second structure in use asks for the first one to be complete as well.
  return CorrelationFirst.IsComplete();
}

void clsVariographyCutoff::ReSetClass(double missingValue, bool indicatorVariogram) {
  mMissing = missingValue;
  Major.ReSetClass(missingValue);
  Minor.ReSetClass(missingValue);
  CorrelationFirst.ReSetClass(missingValue);
  CorrelationSecond.ReSetClass(missingValue);
  Cutoff = Nugget = missingValue;
  mIndicatorVariogram = indicatorVariogram;
}

void clsVariographyCutoff::SetClass(const clsVariographyCutoff &source, bool) {
  Major.SetClass(source.Major);
  Minor.SetClass(source.Minor);
  CorrelationFirst.SetClass(source.CorrelationFirst);
  CorrelationSecond.SetClass(source.CorrelationSecond);
  Cutoff = source.Cutoff;
  Nugget = source.Nugget;
  DirectionIndex = source.DirectionIndex;
  ThreeDimensional = source.ThreeDimensional;
}
