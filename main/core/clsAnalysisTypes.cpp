/*
 * Holds the settings of each analysis type in parallel lists that share one index, the analysis
 * number. The constructor sizes the lists and fills in the five built-in types. Every getter and
 * setter with an analysis number goes through Index, which checks it against mvarNumber, so
 * setNumber must have made room before a custom analysis is stored.
 */
#include "main/core/clsAnalysisTypes.h"

#include "platform/vbrt/RtError.h"

clsAnalysisTypes::clsAnalysisTypes() {
  // The lists have to be sized before the loop below writes to them.
  setNumber(5);
  static const char *const names[] = {"",           "General",           "Human Health",
                                      "Ecological", "Zarn DCGL Screens", "MARSSIM Data Analysis"};
  for (long i = 1; i <= 5; ++i) {
    mvarName[i] = names[i];
    mvarExposureStatistic[i] = 20;
    mvarScreeningStatistic[i] = 16;
    // Only analysis 1 starts out as set up.
    mvarSetup[i] = (i == 1);
  }
}

// The bound is mvarNumber itself, as the lists hold one entry more than that. Entry 0 passes the
// check.
size_t clsAnalysisTypes::Index(long analysis) const {
  if (analysis < 0 || analysis > mvarNumber)
    vbrt::Raise(9);
  return static_cast<size_t>(analysis);
}

// Every list must be resized here, since Index checks the number and not each list's size. Going
// from 5 to 7 adds blank entries 6 and 7, whose statistics are 0 and not the 20 and 16 of the
// built-in types. Entries cut off by a smaller number are lost, even if the number is raised
// again. The selected analysis is left as it is.
void clsAnalysisTypes::setNumber(long value) {
  if (value < 0)
    vbrt::Raise(9);
  mvarNumber = value;
  const size_t size = static_cast<size_t>(value) + 1;
  mvarExposureStatistic.resize(size, 0);
  mvarScreeningStatistic.resize(size, 0);
  mvarSelectedCriteria.resize(size, 0);
  mvarCasNumberFieldIndex.resize(size, 0);
  mvarNamesFieldIndex.resize(size, 0);
  mvarSetup.resize(size, false);
  mvarName.resize(size);
}

long clsAnalysisTypes::ExposureStatistic(long a) const {
  return mvarExposureStatistic[Index(a)];
}
void clsAnalysisTypes::setExposureStatistic(long a, long v) {
  mvarExposureStatistic[Index(a)] = v;
}
long clsAnalysisTypes::ScreeningStatistic(long a) const {
  return mvarScreeningStatistic[Index(a)];
}
void clsAnalysisTypes::setScreeningStatistic(long a, long v) {
  mvarScreeningStatistic[Index(a)] = v;
}
long clsAnalysisTypes::SelectedCriteria(long a) const {
  return mvarSelectedCriteria[Index(a)];
}
void clsAnalysisTypes::setSelectedCriteria(long a, long v) {
  mvarSelectedCriteria[Index(a)] = v;
}
long clsAnalysisTypes::CasNumberFieldIndex(long a) const {
  return mvarCasNumberFieldIndex[Index(a)];
}
void clsAnalysisTypes::setCasNumberFieldIndex(long a, long v) {
  mvarCasNumberFieldIndex[Index(a)] = v;
}
long clsAnalysisTypes::NamesFieldIndex(long a) const {
  return mvarNamesFieldIndex[Index(a)];
}
void clsAnalysisTypes::setNamesFieldIndex(long a, long v) {
  mvarNamesFieldIndex[Index(a)] = v;
}
bool clsAnalysisTypes::Setup(long a) const {
  return mvarSetup[Index(a)];
}
void clsAnalysisTypes::setSetup(long a, bool v) {
  mvarSetup[Index(a)] = v;
}
std::string clsAnalysisTypes::Name(long a) const {
  return mvarName[Index(a)];
}
void clsAnalysisTypes::setName(long a, const std::string &v) {
  mvarName[Index(a)] = v;
}
