#pragma once
// The program-wide choices of the automatic variogram model fit, which the "Correlation
// Autofit" dialog sets and the fit reads: whether to fit both correlation structures, and
// one flag per correlation model code (1 Spherical, 2 Exponential, 3 Gaussian). All false
// at start.
#include <array>

namespace model {

struct AutofitSettings {
  bool UseBothStructures = false;
  std::array<bool, 4> ModelFlags{}; // 1..3 used
};

// The settings of the program, kept from one fit to the next.
AutofitSettings &CurrentAutofitSettings();

} // namespace model
