#pragma once
// The spatial statistics report through their abOK argument and raise nothing to their
// caller: arrays too short for the grid, a grid too large to hold or a coordinate beyond
// the whole-number range end the call with abOK false instead.
#include <exception>

namespace spatialguard {

// Runs the work; false when it ended with an error.
template <class Work> bool Completed(Work &&work) {
  try {
    work();
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

} // namespace spatialguard
