/*
 * Keeps the per-contaminant and per-analysis lists behind small index-checked helpers and copies
 * the whole record. Reads outside a list give the missing value, and writes grow the list unless
 * the index is negative. Clone goes through the accessors field by field, so a field added to the
 * class reaches the copy only when a line for it is added there.
 */
#include "main/core/clsRemedialDesign.h"

namespace {
template <typename T> T ReadEntry(const std::vector<T> &list, long index, T missing) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    return missing;
  return list[static_cast<size_t>(index)];
}

// Entries skipped by growing hold zero, not the missing value: writing index 3 of an empty list
// makes 0, 1 and 2 read 0, while index 4 still reads as missing.
template <typename T> void WriteEntry(std::vector<T> &list, long index, T value) {
  if (index < 0)
    return;
  if (static_cast<size_t>(index) >= list.size())
    list.resize(static_cast<size_t>(index) + 1, T{});
  list[static_cast<size_t>(index)] = value;
}

// Opening index 1 of {0, 5, 7} gives {0, -999, 5, 7}. An index equal to the size already reads as
// missing, so nothing is inserted.
void OpenEntry(std::vector<double> &list, long index, double missing) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    return;
  list.insert(list.begin() + index, missing);
}

// Upper index of a growable list; -1 when it has no entries.
long UpperIndex(size_t size) {
  return static_cast<long>(size) - 1;
}
} // namespace

double clsRemedialDesign::ConcentrationBasedGoal(long index) const {
  return ReadEntry(mvarConcentrationBasedGoal, index, kMissing);
}
void clsRemedialDesign::setConcentrationBasedGoal(long index, double value) {
  WriteEntry(mvarConcentrationBasedGoal, index, value);
}
double clsRemedialDesign::PostRemediationConcentration(long index) const {
  return ReadEntry(mvarPostRemediationConcentration, index, kMissing);
}
void clsRemedialDesign::setPostRemediationConcentration(long index, double value) {
  WriteEntry(mvarPostRemediationConcentration, index, value);
}
void clsRemedialDesign::OpenContaminantEntry(long index) {
  OpenEntry(mvarConcentrationBasedGoal, index, kMissing);
  OpenEntry(mvarPostRemediationConcentration, index, kMissing);
}
long clsRemedialDesign::SelectedCustomCriteria(long analysis) const {
  // The cast gives the template a single type to deduce, as this list holds long values.
  return ReadEntry(mvarSelectedCustomCriteria, analysis, static_cast<long>(kMissing));
}
void clsRemedialDesign::setSelectedCustomCriteria(long analysis, long value) {
  WriteEntry(mvarSelectedCustomCriteria, analysis, value);
}

// With goals up to entry 3 and post-remediation values up to 2, the copy stores -999 at
// post-remediation entry 3, which reads the same as in the source.
std::shared_ptr<clsRemedialDesign> clsRemedialDesign::Clone() const {
  auto copy = std::make_shared<clsRemedialDesign>();
  copy->setBenchmarkChoice(mvarBenchmarkChoice);
  copy->setBenchmarkValue(mvarBenchmarkValue);
  // Post-remediation values are copied only as far as the goal list reaches.
  for (long i = 1; i <= UpperIndex(mvarConcentrationBasedGoal.size()); ++i) {
    copy->setConcentrationBasedGoal(i, ConcentrationBasedGoal(i));
    copy->setPostRemediationConcentration(i, PostRemediationConcentration(i));
  }
  for (long i = 1; i <= UpperIndex(mvarSelectedCustomCriteria.size()); ++i)
    copy->setSelectedCustomCriteria(i, SelectedCustomCriteria(i));
  copy->setDecisionFrameworkScale(mvarDecisionFrameworkScale);
  copy->setDecisionGoalDescription(mvarDecisionGoalDescription);
  copy->setDensity(mvarDensity);
  copy->setVolumeToClean(mvarVolumeToClean);
  copy->setNumberOfBlocksToClean(mvarNumberOfBlocksToClean);
  copy->setGoalIsOutOfReach(mvarGoalIsOutOfReach);
  copy->setCalculateOverBurden(mvarCalculateOverBurden);
  copy->setProbabilisticThreshold(mvarProbabilisticThreshold);
  copy->setSelectedCriteriaFieldName(mvarSelectedCriteriaFieldName);
  copy->setSelectedCriteriaValue(mvarSelectedCriteriaValue);
  copy->setTheDecisionGoal(mvarTheDecisionGoal);
  return copy;
}
