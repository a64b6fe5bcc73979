/*
 * Supplies small numeric services, classification tables for picture contents, and calls that do
 * little more than record that they were made. The numeric routines work on vectors whose entry 0
 * is filler, so data starts at index 1 and a count is the size minus one. The classification
 * functions depend on their arguments alone. The recording calls share two function-local static
 * records, which keep accumulating until a caller resets them through the returned reference.
 */
#include "main/core/StandInModellingServices.h"

#include <algorithm>
#include <cmath>

namespace modGeneralModeling {
bool ValueIsWholeNumber(double value) {
  // The finite test comes first because trunc leaves an infinity unchanged, which would otherwise
  // pass as whole; -3.0 gives true, 2.5 and NaN give false.
  return std::isfinite(value) && std::trunc(value) == value;
}

void SelectPooledContaminantsByRiskType(long, long, long mediumId,
                                        const std::vector<std::vector<long>> &contaminantsOfMedium,
                                        long &count, std::vector<long> &list) {
  // The filler entry is written before the range check, so an unknown medium yields count 0 and a
  // list of size 1. Members {0, 4, 7} yield the same list and count 2.
  list.assign(1, 0);
  if (mediumId >= 0 && mediumId < static_cast<long>(contaminantsOfMedium.size())) {
    const auto &members = contaminantsOfMedium[static_cast<size_t>(mediumId)];
    for (size_t i = 1; i < members.size(); ++i)
      list.push_back(members[i]);
  }
  count = static_cast<long>(list.size()) - 1;
}

void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const std::vector<bool> &included, std::vector<double> &valuesOut,
    std::vector<double> &eastingsOut, std::vector<double> &northingsOut, std::vector<double> &depthsOut,
    bool useOnlySelected, long &count) {
  // The outputs are cleared before the inputs are read, so an output must not be the same vector
  // as an input.
  valuesOut.assign(1, 0.0);
  eastingsOut.assign(1, 0.0);
  northingsOut.assign(1, 0.0);
  depthsOut.assign(1, 0.0);
  // The values array sets the number of points; a shorter coordinate array reads as 0 instead of
  // past its end.
  auto at = [](const std::vector<double> &v, size_t i) { return i < v.size() ? v[i] : 0.0; };
  for (size_t i = 1; i < values.size(); ++i) {
    // A point without a flag counts as not included.
    if (useOnlySelected && !(i < included.size() && included[i]))
      continue;
    valuesOut.push_back(values[i]);
    eastingsOut.push_back(at(eastings, i));
    northingsOut.push_back(at(northings, i));
    depthsOut.push_back(at(depths, i));
  }
  count = static_cast<long>(valuesOut.size()) - 1;
}
} // namespace modGeneralModeling

namespace modStatisticalFunctions {
void CalculateEmpiricalCDFAtCutoffs(long numberOfCutoffs, const std::vector<double> &cutoffs,
                                    const std::vector<double> &values, std::vector<double> &fractions,
                                    bool divide) {
  // Entry 0 and cutoffs beyond the end of the cutoffs array keep 0; a negative number of cutoffs
  // is treated as none.
  fractions.assign(static_cast<size_t>(std::max(numberOfCutoffs, 0L)) + 1, 0.0);
  const long n = static_cast<long>(values.size()) - 1;
  for (long c = 1; c <= numberOfCutoffs && c < static_cast<long>(cutoffs.size()); ++c) {
    long notAbove = 0;
    // The negated comparison also counts a NaN value as not above the cutoff.
    for (long i = 1; i <= n; ++i)
      if (!(values[static_cast<size_t>(i)] > cutoffs[static_cast<size_t>(c)]))
        ++notAbove;
    // Values 1, 2, 3 with cutoff 2 give 2, or 2/3 when dividing. The check on n avoids dividing by
    // zero when there are no values.
    fractions[static_cast<size_t>(c)] = divide && n > 0 ? static_cast<double>(notAbove) / n : notAbove;
  }
}

// The values vector must reach index numberOfValues, as access is unchecked. Equal values and NaN
// fail too. Comparing all pairs, not just neighbours, decides which positions are reported: 3, 5,
// 2 gives (1, 3), not (2, 3). On success both positions stay 0.
bool CheckValuesStrictlyIncreasing(long numberOfValues, const std::vector<double> &values, long &first,
                                   long &second) {
  first = 0;
  second = 0;
  for (long i = 1; i <= numberOfValues; ++i)
    for (long j = i + 1; j <= numberOfValues; ++j)
      if (!(values[static_cast<size_t>(i)] < values[static_cast<size_t>(j)])) {
        first = i;
        second = j;
        return false;
      }
  return true;
}
} // namespace modStatisticalFunctions

namespace modGraphicFunctionsLibrary {
bool PictureContentIsBasedOnAGridDefinition(long content, long kind, long mediaId) {
  // The five contents excluded here match none of the later tests either, so they give false for
  // medium 8 as well.
  if (mediaId == 8 && content != 2 && content != 5 && content != 12 && content != 34 && content != 40)
    return true;
  if (content == 13)
    return (kind >= 1 && kind <= 5) || (kind >= 13 && kind <= 17) || (kind >= 20 && kind <= 25) ||
           (kind >= 27 && kind <= 30);
  return (content >= 6 && content <= 10) || content == 14 || content == 17 || (content >= 23 && content <= 31) ||
         content == 33 || content == 37 || content == 39 || (content >= 45 && content <= 61);
}

bool PictureContentIsDataPlot(long content, long kind) {
  // For content 13, these kinds are exactly those from 1 to 30 that the grid test above leaves
  // out. Contents 45 to 61, by contrast, belong to both groups.
  if (content == 13)
    return (kind >= 6 && kind <= 12) || kind == 18 || kind == 19 || kind == 26;
  return content == 1 || content == 11 || (content >= 18 && content <= 20) || content == 32 || content == 36 ||
         content == 42 || (content >= 45 && content <= 61);
}

bool PictureContentColorsDataByValue(long content, long designId, long mediaId, bool projectFlag,
                                     bool softDataSupport) {
  switch (content) {
  case 1: case 7: case 8: case 9: case 10: case 14: case 17: case 18: case 19: case 20:
  case 23: case 24: case 25: case 26: case 32: case 33: case 36: case 37: case 42:
    return true;
  case 13:
    if (designId == 30)
      return softDataSupport;
    // These designs depend on a flag chosen by the medium: design 6 follows softDataSupport for
    // medium 8 and projectFlag otherwise. Design 30 was handled earlier because it ignores the
    // medium.
    if ((designId >= 6 && designId <= 8) || (designId >= 10 && designId <= 13) || designId == 18 ||
        designId == 19 || (designId >= 26 && designId <= 29))
      return mediaId == 8 ? softDataSupport : projectFlag;
    // Reached by designs 1 to 5, 9, 14 to 17 and 20 to 25, which give true, and by numbers outside
    // 1 to 30, which give false.
    return designId >= 1 && designId <= 30;
  default:
    return false;
  }
}

bool PictureContentHasNoColorLegend(long content) {
  return (content >= 2 && content <= 5) || content == 12 || content == 38 || content == 40 ||
         (content >= 43 && content <= 61);
}

bool PictureContentUsesTheInterpolant(long content, long, long kind) {
  if (content == 13)
    return kind == 1 || kind == 3 || kind == 14 || kind == 20;
  return content == 8 || content == 10 || content == 17 || content == 33 || (content >= 45 && content <= 61);
}

bool PictureContentContainsEstimatedValues(long content, long mediaId, long kind) {
  switch (content) {
  case 8:
  case 9:
  case 10:
  case 14:
  case 17:
  case 33:
  case 37:
  case 39:
    return true;
  case 13:
    if ((kind >= 1 && kind <= 4) || (kind >= 14 && kind <= 17) || (kind >= 20 && kind <= 25) || kind == 27 ||
        kind == 28)
      return true;
    // The remaining kinds count only for medium 8: kind 5 is false for medium 3 but true for
    // medium 8.
    return mediaId == 8;
  default:
    return (content >= 23 && content <= 31) || (content >= 45 && content <= 61);
  }
}
} // namespace modGraphicFunctionsLibrary

StandInModellingCalls &ModellingCallsStandIn() {
  static StandInModellingCalls calls;
  return calls;
}

namespace modGeneralModeling {
void ConfigureSpatialInclusions(long pictureContent, const colLayer *, const clsGridDefinition *, clsErrorReport &,
                                const clsMediaData &) {
  ++ModellingCallsStandIn().inclusionRuns;
  ModellingCallsStandIn().lastInclusionContent = pictureContent;
}
} // namespace modGeneralModeling

namespace modGraphicFunctionsLibrary {
bool PictureContentIsAHistogram(long content) {
  return content == 2 || content == 4 || content == 6;
}
bool PictureContentIsACDF(long content) {
  return content == 43 || content == 44;
}
void MasterGraphControl() {
  ++ModellingCallsStandIn().redraws;
}
} // namespace modGraphicFunctionsLibrary

namespace modFldsReg {
bool GetArcViewRegistryValue(const std::string &, const std::string &, std::string &folder) {
  // Clearing the folder keeps a caller's earlier text from passing as a result.
  folder.clear();
  return false;
}
} // namespace modFldsReg

StandInCorrelationModelWrites &CorrelationModelWritesStandIn() {
  static StandInCorrelationModelWrites writes;
  return writes;
}

namespace modDatabaseOperations {
void WriteCorrelationModels(dao::Database *, long contaminant, const clsVariographySet &set) {
  auto &writes = CorrelationModelWritesStandIn();
  // Recorded before the writer runs, so a call whose writer throws still appears in the list.
  writes.contaminants.push_back(contaminant);
  // An empty std::function throws when called, hence the test.
  if (writes.writer)
    writes.writer(contaminant, set);
}
} // namespace modDatabaseOperations
