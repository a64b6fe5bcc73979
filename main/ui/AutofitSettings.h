#pragma once
// Stand-in for the program-wide autofit settings until the program-wide state holds
// them: whether to fit both correlation structures, and one flag per correlation model
// code (1 Spherical, 2 Exponential, 3 Gaussian). All false at start.
#include <array>

struct StandInAutofitSettings {
  bool UseBothStructures = false;
  std::array<bool, 4> ModelFlags{}; // 1..3 used
};

inline StandInAutofitSettings &StandInAutofit() {
  static StandInAutofitSettings settings;
  return settings;
}
