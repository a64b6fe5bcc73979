#pragma once
// The program-wide state of the sampling step's tests: made before each test and released
// after it, with no project loading, scripted message boxes and the windows around the step
// recorded.
#include <gtest/gtest.h>

#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"

class SampleDesignStepFixture : public ::testing::Test {
protected:
  void SetUp() override {
    modGlobalVariables::CreateGlobalObjects();
    modGlobalizedRoutines::gbProjectIsLoading = false;
  }
  void TearDown() override {
    modGlobalizedRoutines::gbProjectIsLoading = false;
    modGlobalVariables::ReleaseGlobalObjects();
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  SampleDesignWindowsFake windows;
};
