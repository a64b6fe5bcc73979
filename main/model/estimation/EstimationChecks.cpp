#include "main/model/estimation/EstimationChecks.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographyCutoff.h"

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

bool CheckSamplesPresent(long sampleCount, clsErrorReport &errors) {
  if (sampleCount > 0)
    return true;
  return Refuse(errors,
                "There are no sample values to estimate from. Check the data selection and try again.");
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
