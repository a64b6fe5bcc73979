#pragma once
// The variography of one contaminant: eleven cutoffs at positions 0 to 10. Position 0 is the
// data themselves (value 0); positions 1 to n hold the indicator cutoffs in use in
// ascending order of value, positions n+1 to 10 free cutoffs whose value is the missing
// value. A set is reset with -999 when it is made, so it is usable at once.
#include <array>
#include <vector>

#include "main/core/clsVariographyCutoff.h"

class clsVariographySet {
public:
  clsVariographySet() { ReSetClass(-999); }

  // The cutoff object at a position 0..10 itself; another position raises error 9.
  clsVariographyCutoff &Cutoff(long position);
  const clsVariographyCutoff &Cutoff(long position) const;
  // Puts a copy of the cutoff, flags included, at the position.
  void setCutoff(long position, const clsVariographyCutoff &cutoff);

  // Inserts a copy of the cutoff before the first indicator cutoff whose value is greater
  // or equal; false, and nothing changed, when ten are in use.
  bool AddCutoff(const clsVariographyCutoff &newCutoff);
  // Gives the indicator cutoff of the old value the new one and restores the order; false
  // when the new value is missing or in use, or no cutoff has the old one.
  bool ChangeCutoffValue(double oldCutoff, double newCutoff);
  // Removes the indicator cutoff of that value; false when there is none.
  bool DeleteCutoff(double cutoffValue);
  // Positions 1..10 whose value is set.
  long Count() const;
  // How many of positions 1..10 the set's own operations have filled.
  long NumberOfIndicatorCutoffs() const { return mNumberOfIndicatorCutoffs; }
  double MissingValue() const { return mMissing; }
  // Eleven fresh cutoffs: position 0 with value 0, the others indicator cutoffs unset, none
  // in use.
  void ReSetClass(double missingValue);
  // The values of cutoffs 1..Count from index 1 (entry 0 unused).
  std::vector<double> ReturnArrayOfCutoffValues() const;
  // A copy of the first indicator cutoff of that value; a reset cutoff when there is none.
  clsVariographyCutoff ReturnCutoffAssociatedWithCutoffValue(double cutoffValue) const;
  // Copies every position of the source (values only, the positions keep their flags).
  void SetClass(const clsVariographySet &source);
  // Hands the flag to both directions of every cutoff whose value is set (and position 0).
  void UseOnlySelectedData(bool value);

private:
  void SortIndicatorCutoffs();

  std::array<clsVariographyCutoff, 11> mCutoffs{};
  long mNumberOfIndicatorCutoffs = 0;
  double mMissing = -999;
};

#include "main/core/colVariographySets.h"
