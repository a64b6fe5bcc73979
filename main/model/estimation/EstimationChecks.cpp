/*
 * Refuses samples, search settings and variogram models that an estimation cannot use. Each check
 * returns true when the input passes; otherwise the first problem found goes into the error report
 * through one helper and the check returns false. An empty box is reported ahead of a range
 * problem, so the analyst reads which box to fill in. The searches for empty boxes walk small
 * tables in a fixed order, and the box they find is turned into the text of the refusal.
 */
#include "main/model/estimation/EstimationChecks.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsVariographyCutoff.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

namespace estimation {

namespace {

// An ID other than 0 is what callers such as the beta prior grid test for, so the text is never
// set without it. Returning false lets a check end in one statement.
bool Refuse(clsErrorReport &errors, const std::string &text) {
  errors.setErrorDescription(text);
  errors.setErrorID(-1);
  return false;
}

bool StructureIsUsable(const clsCorrelationStructure &s, bool threeDimensional) {
  // The > 0 tests are false for a NaN, so it is refused too; the finite test is needed because an
  // infinite contribution would pass >= 0. The vertical ratio matters only for three-dimensional
  // data.
  return s.MajorRange > 0 && s.Contribution >= 0 && s.Anisotropy() > 0 &&
         (!threeDimensional || s.ZAnisotropy() > 0) && std::isfinite(s.Contribution);
}

// The boxes of one structure that kriging reads, in the order of the model grid's rows (ModelBox).
struct StructureBox {
  const char *label;
  double clsCorrelationStructure::*member;
  bool onlyInThreeDimensions;
};
// The index in this table is the row number that ModelBox carries, so a reordered or inserted
// entry shifts the rows callers receive.
constexpr StructureBox kStructureBoxes[] = {
    {"Major Range", &clsCorrelationStructure::MajorRange, false},
    {"Minor Range", &clsCorrelationStructure::MinorRange, false},
    {"Angle", &clsCorrelationStructure::HorizontalAngle, false},
    {"Contribution", &clsCorrelationStructure::Contribution, false},
    {"Z Angle", &clsCorrelationStructure::VerticalAngle, true},
    {"Z Range", &clsCorrelationStructure::ZRange, true},
};

// The first empty box of the search that the libraries read and that has no default.
std::string EmptySearchBox(const clsGeospatialParameters &s, bool threeDimensional) {
  // In two dimensions a fixed 0 stands in for the vertical radius, so whatever that box holds is
  // not looked at. The counts are widened to double so that one test serves the whole list.
  const std::pair<const char *, double> boxes[] = {
      {"Maj Radius", s.SearchRadiusAlongMajorAxis()},
      {"Min Radius", s.SearchRadiusAlongMinorAxis()},
      {"V Radius", threeDimensional ? s.VerticalSearchRadius() : 0.0},
      {"XY Angle", s.MajorAxisHorizontalSearchAngle()},
      {"Min Data", double(s.MinimumData())},
      {"Max Data", double(s.MaximumData())},
      {"Octant", double(s.Octant())},
  };
  for (const auto &[label, value] : boxes)
    if (IsEmptyBox(value))
      return label;
  return {};
}

} // namespace

std::string EmptyBoxRefusal(const std::string &box, const std::string &step) {
  return "The " + box + " (" + step + ") is empty. Enter a value and try again.";
}

ModelBox FirstEmptyModelBox(const clsVariographyCutoff &cutoff, bool threeDimensional) {
  if (IsEmptyBox(cutoff.Nugget))
    return {0, -1};
  const clsCorrelationStructure *structures[] = {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond};
  for (int s = 0; s < 2; ++s) {
    // Boxes of an absent structure may stay empty, since the model does not use it.
    if (!StructureIsPresent(*structures[s]))
      continue;
    for (int row = 0; row < int(std::size(kStructureBoxes)); ++row) {
      const StructureBox &box = kStructureBoxes[row];
      // Structures are numbered from 1, as 0 means the nugget, and rows from 0: an empty Minor
      // Range in the second structure gives {2, 1}.
      if ((threeDimensional || !box.onlyInThreeDimensions) && IsEmptyBox(structures[s]->*box.member))
        return {s + 1, row};
    }
  }
  return {};
}

std::string EmptyModelBox(const clsVariographyCutoff &cutoff, bool threeDimensional) {
  const ModelBox box = FirstEmptyModelBox(cutoff, threeDimensional);
  if (box.structure == 0)
    return "Nugget box";
  // A negative structure number means that no empty box was found; it must be ruled out before the
  // row indexes the table.
  if (box.structure < 0)
    return {};
  return kStructureBoxes[box.row].label +
         std::string(box.structure == 1 ? " box of the first structure" : " box of the second structure");
}

std::string EmptyGridRefusal(const clsGridDefinition &grid) {
  const std::tuple<const char *, const char *, double> boxes[] = {
      {"Number Easting box", "Grid Specifications", double(grid.NumberOfX())},
      {"Number Northing box", "Grid Specifications", double(grid.NumberOfY())},
      {"Size Easting box", "Grid Specifications", grid.XSize()},
      {"Size Northing box", "Grid Specifications", grid.YSize()},
  };
  for (const auto &[box, step, value] : boxes)
    if (IsEmptyBox(value))
      return EmptyBoxRefusal(box, step);
  return {};
}

// Any other ID switches the structure off, and both the checks and the sill then ignore it.
bool StructureIsPresent(const clsCorrelationStructure &structure) {
  return structure.StructureID == 1 || structure.StructureID == 2 || structure.StructureID == 3;
}

// The pointers lead into cutoff itself, so the list must not outlive it.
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
  // Samples run from 1 to Count() inclusive, and the first bad one ends the check.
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
    // Both limits are exclusive, and a NaN fails both comparisons, so it counts as outside.
    if (read > -kLimit && read < kLimit)
      continue;
    // The post-increment makes this true only at the first hit, while later ones are still counted
    // for the message.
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
  if (const std::string box = EmptySearchBox(settings, threeDimensional); !box.empty())
    return Refuse(errors, EmptyBoxRefusal(box + " box", "Search Neighborhood"));
  if (!(settings.SearchRadiusAlongMajorAxis() > 0))
    return Refuse(errors, "The search radius along the major axis must be greater than 0. Check the search "
                          "parameters and try again.");
  // A minimum equal to the maximum passes, so 8 and 8 is accepted while 9 and 8 is refused.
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

bool CheckInverseDistancePower(const clsGeospatialParameters &settings, clsErrorReport &errors) {
  if (IsEmptyBox(settings.InverseDistancePower()))
    return Refuse(errors, EmptyBoxRefusal("Power box", "Search Neighborhood"));
  return true;
}

bool CheckPercentile(long option, double p, clsErrorReport &errors) {
  // The percentile matters to option 3 alone, so other options pass with anything in the box. 0
  // and 1 themselves are refused.
  if (option != 3 || (p > 0 && p < 1))
    return true;
  if (IsEmptyBox(p))
    return Refuse(errors, EmptyBoxRefusal("Percentile box", "Interpolators"));
  return Refuse(errors, "The percentile must lie strictly between 0 and 1. Check the estimation option and "
                        "try again.");
}

bool CheckVariogramModel(const clsVariographyCutoff &cutoff, bool threeDimensional, clsErrorReport &errors,
                         const std::string &whose) {
  // The text in whose is appended to the box name, so a caller can say which model is meant.
  if (const std::string box = EmptyModelBox(cutoff, threeDimensional); !box.empty())
    return Refuse(errors, EmptyBoxRefusal(box + whose, "Correlation Modeling"));
  const auto present = PresentStructures(cutoff);
  double sill = cutoff.Nugget;
  for (const clsCorrelationStructure *s : present) {
    if (!StructureIsUsable(*s, threeDimensional))
      return Refuse(errors, "A structure of the variogram model has a range, anisotropy or contribution that "
                            "cannot be used (ranges and anisotropies must be greater than 0). Check the "
                            "correlation model and try again.");
    sill += s->Contribution;
  }
  // A nugget of 0 is fine if a structure contributes, and a nugget alone is enough: 0 with a
  // contribution of 0.5 passes, as does 0.5 without structures. The negated tests also refuse a
  // NaN.
  if (!(cutoff.Nugget >= 0) || !(sill > 0))
    return Refuse(errors,
                  "The variogram model has no sill (nugget and contributions are 0 or not set). Check the "
                  "correlation model and try again.");
  return true;
}

} // namespace estimation
