/*
 * Compares sample data with cutoffs and reports to the analyst by message. Both checks reduce the
 * 1-based data to the values taking part, stop with result false when none remain, and pass the
 * rest to the same empirical CDF calculation. One then tests the fractions for a strict rise and
 * always ends with a message; the other hands the distribution back and speaks only when there are
 * no data.
 */
#include "main/model/estimation/CutoffChecks.h"

#include "main/analysis/modStatisticalFunctions.h"
#include "main/core/clsVariographySet.h"
#include "main/model/AnalystMessages.h"
#include "main/model/modGeneralModeling.h"

#include <string>

namespace modGeneralModeling {

namespace {

void Say(const std::string &text) {
  model::TellAnalyst(text);
}

// Entry 0 is not a sample, so a vector of 4 holds 3; an empty vector is split off because it would
// otherwise count as -1.
long SampleCount(const std::vector<double> &values) {
  return values.empty() ? 0 : long(values.size()) - 1;
}

bool IsSelected(const std::vector<bool> &selected, std::size_t i) {
  return i >= selected.size() || selected[i]; // a flag that cannot be read counts as selected
}

} // namespace

void CheckIndicatorCutoffCDF(const std::vector<double> &eastings, const std::vector<double> &northings,
                             const std::vector<double> &depths, const std::vector<double> &values,
                             const std::vector<bool> &selected, bool useOnlySelected,
                             const clsVariographySet &variography, bool &result) {
  if (SampleCount(values) == 0) {
    Say("There are no data points to check the CDF.");
    result = false;
    return;
  }
  std::vector<double> v, x, y, z;
  long count = 0;
  ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(values, eastings, northings, depths, selected, v, x, y,
                                                      z, useOnlySelected, count);
  if (count == 0) {
    Say("You currently have the option Use only selected data checked on the geo tab and there are no "
        "selected "
        "data points to check the CDF.");
    result = false;
    return;
  }
  std::vector<double> distribution;
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(
      variography.Count(), variography.ReturnArrayOfCutoffValues(), v, distribution, true);
  // When the test fails, these hold the numbers of the two cutoffs between which the distribution
  // stops rising; the message quotes them.
  long first = 0, second = 0;
  result = modStatisticalFunctions::CheckValuesStrictlyIncreasing(variography.Count(), distribution, first,
                                                                  second);
  if (result)
    Say("The CDF for the current cutoffs and datapoints is good.");
  else
    Say("The set of indicator cutoffs you have chosen do not produce a strictly increasing CDF for the "
        "current "
        "data set. This will cause problems for indicator kriging. In order to produce a strictly increasing "
        "CDF, "
        "the number of data points falling below each indicator value must increase as indicator values "
        "increase. Between cutoff " +
        std::to_string(first) + " and " + std::to_string(second) +
        " the number of data points remain the same.");
}

void CheckCutoffsAgainstData(const std::vector<double> &values, const std::vector<bool> &selected,
                             bool useOnlySelected, const std::vector<double> &thresholds,
                             std::vector<double> &distribution, bool divide, bool &result) {
  // Only a lack of data turns this to false; the shape of the distribution is not judged here.
  result = true;
  if (SampleCount(values) == 0) {
    Say("There are no data points to check the CDF.");
    result = false;
    return;
  }
  // The placeholder at entry 0 keeps the list 1-based, so a size of 1 after the loop means that no
  // value took part.
  std::vector<double> taking(1, 0.0);
  for (std::size_t i = 1; i < values.size(); ++i)
    if ((!useOnlySelected || IsSelected(selected, i)) && values[i] != -1e20)
      taking.push_back(values[i]);
  if (taking.size() == 1) {
    Say("You currently have the option Use only selected data checked and there are no selected data points "
        "to "
        "check the CDF.");
    result = false;
    return;
  }
  // The thresholds are 1-based too, so five entries are four thresholds. The early returns above
  // leave distribution untouched.
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(long(thresholds.size()) - 1, thresholds, taking,
                                                          distribution, divide);
}

} // namespace modGeneralModeling
