#include "main/model/estimation/EstimationChecks.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace estimation {

namespace {

bool Refuse(clsErrorReport &errors, const std::string &text) {
  errors.setErrorDescription(text);
  errors.setErrorID(-1);
  return false;
}

bool StructureIsUsable(const clsCorrelationStructure &s, bool threeDimensional) {
  return s.MajorRange > 0 && s.Contribution >= 0 && s.Anisotropy() > 0 &&
         (!threeDimensional || s.ZAnisotropy() > 0) && std::isfinite(s.Contribution);
}

} // namespace

bool StructureIsPresent(const clsCorrelationStructure &structure) {
  return structure.StructureID == 1 || structure.StructureID == 2 || structure.StructureID == 3;
}

std::vector<const clsCorrelationStructure *> PresentStructures(const clsVariographyCutoff &cutoff) {
  std::vector<const clsCorrelationStructure *> present;
  for (const clsCorrelationStructure *s : {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond})
    if (StructureIsPresent(*s))
      present.push_back(s);
  return present;
}

namespace {

// The runtime's number form, which has none for an infinity or a NaN.
std::string Number(double v) {
  if (std::isnan(v))
    return "not a number";
  if (std::isinf(v))
    return v > 0 ? "infinity" : "minus infinity";
  return vbrt::GeneralNumber(v);
}

std::string SamplePlace(const SampleArrays &s, std::size_t i) {
  return "easting " + Number(s.eastings.at(i)) + ", northing " + Number(s.northings.at(i)) + ", depth " +
         Number(s.depths.at(i));
}

} // namespace

bool CheckSamplesPresent(const SampleArrays &samples, clsErrorReport &errors) {
  if (samples.Count() < 1)
    return Refuse(errors,
                  "There are no sample values to estimate from. Check the data selection and try again.");
  for (std::size_t i = 1; i <= std::size_t(samples.Count()); ++i)
    if (!std::isfinite(samples.values[i]) || !std::isfinite(samples.eastings.at(i)) ||
        !std::isfinite(samples.northings.at(i)) || !std::isfinite(samples.depths.at(i)))
      return Refuse(errors, "The sample at " + SamplePlace(samples, i) + " has the value " +
                                Number(samples.values[i]) +
                                ": a value or coordinate that is not a finite number cannot be estimated "
                                "from. Correct the sample and try again.");
  return true;
}

bool CheckKrigingValues(const SampleArrays &samples, bool logarithms, clsErrorReport &errors) {
  constexpr double kLimit = 1e20;
  long outside = 0;
  std::size_t first = 0;
  for (std::size_t i = 1; i <= std::size_t(std::max(0L, samples.Count())); ++i) {
    const double v = samples.values[i];
    // A value of 0 or less has no logarithm; writing the sample file refuses it.
    const double read = logarithms ? (v > 0 ? std::log(v) : 0.0) : v;
    if (read > -kLimit && read < kLimit)
      continue;
    if (outside++ == 0)
      first = i;
  }
  if (outside == 0)
    return true;
  return Refuse(errors, std::to_string(outside) +
                            " sample value(s) lie outside the range kriging can use (-1e20 to 1e20), the "
                            "first " +
                            Number(samples.values[first]) + " at " + SamplePlace(samples, first) +
                            ". Check the sample values and try again.");
}

bool CheckSearch(const clsGeospatialParameters &settings, bool threeDimensional, clsErrorReport &errors) {
  if (!(settings.SearchRadiusAlongMajorAxis() > 0))
    return Refuse(errors, "The search radius along the major axis must be greater than 0. Check the search "
                          "parameters and try again.");
  if (settings.MaximumData() < 1 || settings.MinimumData() > settings.MaximumData())
    return Refuse(errors,
                  "The maximum number of data must be at least 1 and not less than the minimum number of "
                  "data. Check the search parameters and try again.");
  if (threeDimensional && !(settings.VerticalSearchRadius() > 0))
    return Refuse(errors,
                  "Three-dimensional data need a vertical search radius greater than 0. Check the search "
                  "parameters and try again.");
  return true;
}

bool CheckVariogramModel(const clsVariographyCutoff &cutoff, bool threeDimensional, clsErrorReport &errors) {
  const auto present = PresentStructures(cutoff);
  double sill = cutoff.Nugget;
  for (const clsCorrelationStructure *s : present) {
    if (!StructureIsUsable(*s, threeDimensional))
      return Refuse(errors, "A structure of the variogram model has a range, anisotropy or contribution that "
                            "cannot be used (ranges and anisotropies must be greater than 0). Check the "
                            "correlation model and try again.");
    sill += s->Contribution;
  }
  if (!(cutoff.Nugget >= 0) || !(sill > 0))
    return Refuse(errors,
                  "The variogram model has no sill (nugget and contributions are 0 or not set). Check the "
                  "correlation model and try again.");
  return true;
}

} // namespace estimation
