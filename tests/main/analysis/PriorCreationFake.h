#pragma once
// A prior creation for tests: counts the creations asked for and runs an optional probe
// at each one.
#include <functional>

#include "main/analysis/PriorCreation.h"

class PriorCreationFake : public analysis::PriorCreation {
public:
  void CreateANewPrior() override {
    ++creations;
    if (onCreate)
      onCreate();
  }

  long creations = 0;
  std::function<void()> onCreate;
};
