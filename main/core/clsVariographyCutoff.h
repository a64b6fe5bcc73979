#pragma once
// One cutoff of a contaminant's variography set: its threshold value, the two experimental
// variogram directions and the nugget and two nested structures of its fitted model.
// Position 0 of a set is the data themselves (cutoff value 0); positions 1 to 10 are
// indicator cutoffs. The indicator-variogram and log-normal flags belong to the position.
#include "main/core/clsCorrelationStructure.h"
#include "main/core/clsVariographyDirection.h"

class clsVariographyCutoff {
public:
  clsVariographyDirection Major, Minor;
  clsCorrelationStructure CorrelationFirst, CorrelationSecond;
  // The threshold; 0 at position 0, the missing value in a free position.
  double Cutoff = 0;
  // The direction chosen in the correlation modeling step: 0 major, 1 minor, 2 both, 3 none.
  long DirectionIndex = 0;
  double Nugget = 0;
  bool ThreeDimensional = false;
  // The data are taken as log-normal.
  bool LogNormal = false;

  bool IndicatorVariogram() const { return mIndicatorVariogram; }
  void setIndicatorVariogram(bool value) { mIndicatorVariogram = value; }
  double MissingValue() const { return mMissing; }

  // Whether the cutoff holds a usable model: the nugget and at least one structure with a
  // model number 1 to 3, and every such structure complete. Other model numbers mark a
  // structure that is not used.
  bool IsComplete() const;
  // Directions, structures, value and nugget unset; the indicator flag as given; the
  // direction index and the log-normal and 3D flags stay.
  void ReSetClass(double missingValue, bool indicatorVariogram);
  // Copies the directions, structures, value, nugget, direction index and 3D flag of the
  // source; this position's indicator and log-normal flags and missing value stay.
  void SetClass(const clsVariographyCutoff &source, bool indicatorVariogram = false);

private:
  bool mIndicatorVariogram = false;
  double mMissing = 0;
};
