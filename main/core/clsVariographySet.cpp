/*
 * Keeps the indicator cutoffs packed and ascending; inserting, deleting and sorting move contents
 * through the cutoff's SetClass, so flags stay with their positions. There are two counts: the
 * stored one bounds AddCutoff and DeleteCutoff, while Count looks at the values and bounds
 * changing, sorting and listing. Writing a value through Cutoff or setCutoff can change the second
 * but not the first.
 */
#include "main/core/clsVariographySet.h"

#include "platform/vbrt/RtError.h"

#include <utility>

clsVariographyCutoff &clsVariographySet::Cutoff(long position) {
  if (position < 0 || position > 10)
    vbrt::Raise(9);
  return mCutoffs[static_cast<size_t>(position)];
}

const clsVariographyCutoff &clsVariographySet::Cutoff(long position) const {
  if (position < 0 || position > 10)
    vbrt::Raise(9);
  return mCutoffs[static_cast<size_t>(position)];
}

void clsVariographySet::setCutoff(long position, const clsVariographyCutoff &cutoff) {
  Cutoff(position) = cutoff;
}

bool clsVariographySet::AddCutoff(const clsVariographyCutoff &newCutoff) {
  const long n = mNumberOfIndicatorCutoffs;
  if (n >= 10)
    return false;
  // The new order is built in a scratch set: adding 2 to 1, 3 stops at i = 2, puts 2 there and 3
  // at position 3. This set's cutoffs are untouched until the copy back, so newCutoff may refer to
  // one of them.
  clsVariographySet work;
  work.ReSetClass(mMissing);
  long i = 1;
  while (i <= n && Cutoff(i).Cutoff < newCutoff.Cutoff) {
    work.Cutoff(i).SetClass(Cutoff(i));
    ++i;
  }
  work.Cutoff(i).SetClass(newCutoff);
  for (long j = i; j <= n; ++j)
    work.Cutoff(j + 1).SetClass(Cutoff(j));
  ++mNumberOfIndicatorCutoffs;
  for (long j = 1; j <= 10; ++j)
    Cutoff(j).SetClass(work.Cutoff(j));
  return true;
}

bool clsVariographySet::ChangeCutoffValue(double oldCutoff, double newCutoff) {
  if (newCutoff == mMissing)
    return false;
  long found = 0;
  for (long i = 1; i <= Count(); ++i) {
    // Giving a cutoff its present value returns false too, since that value is in use.
    if (Cutoff(i).Cutoff == newCutoff)
      return false;
    if (Cutoff(i).Cutoff == oldCutoff)
      found = i;
  }
  if (found == 0)
    return false;
  Cutoff(found).Cutoff = newCutoff;
  SortIndicatorCutoffs();
  return true;
}

void clsVariographySet::SortIndicatorCutoffs() {
  // Swaps go through a cutoff copy, so each position keeps its own flags.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (long i = 2; i <= Count(); ++i)
      if (Cutoff(i - 1).Cutoff > Cutoff(i).Cutoff) {
        clsVariographyCutoff temporary;
        temporary.ReSetClass(mMissing, true);
        temporary.SetClass(Cutoff(i - 1));
        Cutoff(i - 1).SetClass(Cutoff(i));
        Cutoff(i).SetClass(temporary);
        swapped = true;
      }
  }
}

bool clsVariographySet::DeleteCutoff(double cutoffValue) {
  const long n = mNumberOfIndicatorCutoffs;
  long i = 1;
  while (i <= n && Cutoff(i).Cutoff != cutoffValue)
    ++i;
  if (i > n)
    return false;
  for (long j = i; j < n; ++j)
    Cutoff(j).SetClass(Cutoff(j + 1));
  // After the shift the last position still holds a duplicate: deleting 2 from 1, 2, 3 gives 1, 3,
  // 3 until this unsets position 3.
  Cutoff(n).ReSetClass(mMissing, true);
  --mNumberOfIndicatorCutoffs;
  return true;
}

long clsVariographySet::Count() const {
  long count = 0;
  for (long i = 1; i <= 10; ++i)
    if (Cutoff(i).Cutoff != mMissing)
      ++count;
  return count;
}

void clsVariographySet::ReSetClass(double missingValue) {
  for (long i = 0; i <= 10; ++i) {
    // A fresh object comes first, because the cutoff's own reset leaves the direction index and
    // the log-normal and 3D flags alone.
    Cutoff(i) = clsVariographyCutoff();
    Cutoff(i).ReSetClass(missingValue, i > 0);
  }
  // Must follow the loop, which gave position 0 the missing value as well.
  Cutoff(0).Cutoff = 0;
  mNumberOfIndicatorCutoffs = 0;
  mMissing = missingValue;
}

std::vector<double> clsVariographySet::ReturnArrayOfCutoffValues() const {
  std::vector<double> values{0.0};
  for (long i = 1; i <= Count(); ++i)
    values.push_back(Cutoff(i).Cutoff);
  return values;
}

clsVariographyCutoff clsVariographySet::ReturnCutoffAssociatedWithCutoffValue(double cutoffValue) const {
  // Position 0 is not searched, and asking for the missing value returns the first free position.
  for (long i = 1; i <= 10; ++i)
    if (Cutoff(i).Cutoff == cutoffValue)
      return Cutoff(i);
  clsVariographyCutoff none;
  none.ReSetClass(mMissing, true);
  return none;
}

void clsVariographySet::SetClass(const clsVariographySet &source) {
  for (long i = 0; i <= 10; ++i)
    Cutoff(i).SetClass(source.Cutoff(i));
  // The stored count goes along because AddCutoff and DeleteCutoff search by it.
  mNumberOfIndicatorCutoffs = source.mNumberOfIndicatorCutoffs;
}

void clsVariographySet::UseOnlySelectedData(bool value) {
  // A cutoff added afterwards brings its own flag, so this call does not cover it.
  for (long i = 0; i <= 10; ++i)
    if (i == 0 || Cutoff(i).Cutoff != mMissing) {
      Cutoff(i).Major.UseOnlySelectedData = value;
      Cutoff(i).Minor.UseOnlySelectedData = value;
    }
}
