#pragma once
// The checks that keep settings the libraries cannot use from reaching them: a run with
// no sample, a search that can take no sample, three-dimensional data without a vertical
// search, a variogram model without a usable structure or with a range of 0, sample
// numbers the libraries cannot use, and any box the libraries read that was left empty and
// has no default (a refusal that names the box). A refusal sets ErrorID -1 and a
// description the analyst can act on.
#include "main/model/estimation/EstimationContext.h"

#include <string>
#include <vector>

class clsCorrelationStructure;
class clsErrorReport;
class clsGeospatialParameters;
class clsGridDefinition;
class clsVariographyCutoff;

namespace estimation {

// What the steps store for a box left empty.
inline constexpr double kEmptyBox = -999;
inline bool IsEmptyBox(double value) {
  return value == kEmptyBox;
}
// "The <box> box (<step>) is empty. Enter a value and try again."
std::string EmptyBoxRefusal(const std::string &box, const std::string &step);

// Where the first empty box of a correlation model stands: the nugget (structure 0), or the row
// of a structure's model (0 Major Range, 1 Minor Range, 2 Angle, 3 Contribution, 4 Z Angle, 5 Z
// Range) of the first (1) or the second (2) structure; structure -1 when no box is empty.
struct ModelBox {
  int structure = -1;
  int row = -1;
};
// The first box of the cutoff's correlation model that kriging reads and that is empty, as
// EmptyModelBox names it.
ModelBox FirstEmptyModelBox(const clsVariographyCutoff &cutoff, bool threeDimensional);
// The first box of the cutoff's correlation model that kriging reads and that is empty,
// as "Nugget box" or "Z Range box of the second structure"; empty when none is. Only the structures
// in use are read, and their Z Angle and Z Range only for three-dimensional data; an empty
// Rotation is 0.
std::string EmptyModelBox(const clsVariographyCutoff &cutoff, bool threeDimensional);
// The refusal of an estimation grid with an empty box (its block counts and sizes); empty when
// none is. Its origin is the site's minimum easting and northing, a coordinate, which may be
// any number (-999 too): the site's boxes are checked where they are read.
std::string EmptyGridRefusal(const clsGridDefinition &grid);

// Only the structure types 1 to 3 are a model; a reset or unset structure is not.
bool StructureIsPresent(const clsCorrelationStructure &structure);
// The present structures of a cutoff, first then second.
std::vector<const clsCorrelationStructure *> PresentStructures(const clsVariographyCutoff &cutoff);

// False (with the refusal in the report) when there is no sample, or when a sample's value
// or coordinate is not a finite number.
[[nodiscard]] bool CheckSamplesPresent(const SampleArrays &samples, clsErrorReport &errors);
// False when a value the kriging libraries read (the value, or for log-normal kriging its
// logarithm) lies outside their limits of -1e20 to 1e20: they would leave that sample out
// without a word.
[[nodiscard]] bool CheckKrigingValues(const SampleArrays &samples, bool logarithms, clsErrorReport &errors);
// False when a box of the search is empty (V Radius for three-dimensional data only; an
// empty Z Angle or Rotation is 0) or the search can select no sample.
[[nodiscard]] bool CheckSearch(const clsGeospatialParameters &settings, bool threeDimensional,
                               clsErrorReport &errors);
// False when the Power box of inverse distance is empty.
[[nodiscard]] bool CheckInverseDistancePower(const clsGeospatialParameters &settings, clsErrorReport &errors);
// False under the percentile option (3) when the percentile is empty or not strictly
// between 0 and 1.
[[nodiscard]] bool CheckPercentile(long option, double percentile, clsErrorReport &errors);
// False when a box of the cutoff's model is empty or the model cannot be kriged with. `whose`
// says which model a refusal speaks of (" of indicator cutoff 2"; none for ordinary kriging).
[[nodiscard]] bool CheckVariogramModel(const clsVariographyCutoff &cutoff, bool threeDimensional,
                                       clsErrorReport &errors, const std::string &whose = "");

} // namespace estimation
