#include "main/core/clsVariographyCutoff.h"

namespace {
// Only the three model numbers make a structure part of the model; anything else (the
// missing value, or 0 after a reset or a one-structure fit) is an unused structure.
bool Used(const clsCorrelationStructure &s) {
  return s.StructureID == 1 || s.StructureID == 2 || s.StructureID == 3;
}
} // namespace

bool clsVariographyCutoff::IsComplete() const {
  if (Nugget == mMissing)
    return false;
  const bool firstUsed = Used(CorrelationFirst);
  const bool secondUsed = Used(CorrelationSecond);
  if (!firstUsed && !secondUsed)
    return false;
  // Each structure in use must carry its own ranges, angle and contribution.
  return (!firstUsed || CorrelationFirst.IsComplete()) && (!secondUsed || CorrelationSecond.IsComplete());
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
