#pragma once
// The checks the control makes on what the host hands it: the grid definition of a
// set-up, and each block array of an answer (the host's arrays run from index 1, element 0
// unused; an empty array was never dimensioned). Each raises the control's numbered error
// with the source "Oxel3D"; nothing is changed before a check has passed.
#include <cstddef>
#include <string>
#include <vector>

namespace oxel::Oxel3DGridChecks {

// The detail text of the first rule a grid breaks (" Number of x values must be positive"
// ...), empty for a grid the control takes. `zvalues` holds the levels from index 1.
std::string GridSetupProblem(long numberXValues, long numberYValues, const std::vector<double> &zvalues,
                             double xDelta, double yDelta);
void checkGridSetup(long numberXValues, long numberYValues, const std::vector<double> &zvalues, double xDelta,
                    double yDelta);

// Upper bound and number of dimensions of a host array as its runtime sees it.
template <class T> long UpperBound(const std::vector<T> &array) {
  return static_cast<long>(array.size()) - 1;
}
template <class T> int Dimensions(const std::vector<T> &array) {
  return array.empty() ? 0 : 1;
}

// `name` is "Value" or "Remediation" in the texts.
void checkValueArray(int dimensions, long upperBound, const std::string &name, long blockCount);
void checkIncludeArray(int dimensions, long upperBound, long blockCount);

template <class T>
void checkValueArray(const std::vector<T> &array, const std::string &name, long blockCount) {
  checkValueArray(Dimensions(array), UpperBound(array), name, blockCount);
}
template <class T> void checkIncludeArray(const std::vector<T> &array, long blockCount) {
  checkIncludeArray(Dimensions(array), UpperBound(array), blockCount);
}

} // namespace oxel::Oxel3DGridChecks
