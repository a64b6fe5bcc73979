#pragma once
// The checks that keep settings the libraries cannot use from reaching them: a run with
// no sample, a search that can take no sample, three-dimensional data without a vertical
// search, a variogram model without a usable structure or with a range of 0, sample
// numbers the libraries cannot use. A refusal sets ErrorID -1 and a description the analyst
// can act on.
#include "main/model/estimation/EstimationContext.h"

#include <vector>

class clsCorrelationStructure;
class clsErrorReport;
class clsGeospatialParameters;
class clsVariographyCutoff;

namespace estimation {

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
// False when the search of the settings can select no sample.
[[nodiscard]] bool CheckSearch(const clsGeospatialParameters &settings, bool threeDimensional,
                               clsErrorReport &errors);
// False when the cutoff's model cannot be kriged with.
[[nodiscard]] bool CheckVariogramModel(const clsVariographyCutoff &cutoff, bool threeDimensional,
                                       clsErrorReport &errors);

} // namespace estimation
