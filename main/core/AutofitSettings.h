#pragma once
// The analyst's choices for the automatic variogram model fit, which the "Correlation
// Autofit" dialog sets and the fit reads: whether to fit both correlation structures, and
// one flag per correlation model code (1 Spherical, 2 Exponential, 3 Gaussian). All false
// at start; the session keeps them from one fit to the next.
#include <array>

namespace kova {

struct AutofitSettings {
  bool UseBothStructures = false;
  std::array<bool, 4> ModelFlags{}; // 1..3 used
};

} // namespace kova
