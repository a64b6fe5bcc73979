/*
 * Checks which window calls the program state and the session reset make, and in what order. A
 * recorder installed as the program's windows appends the name of the called method to a list
 * owned by the fixture, and the tests compare that list after creating, releasing or resetting the
 * state. The state and the session are reached globally, so the application's windows are
 * installed again when a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/app/AppWindows.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/WindowState.h"

namespace {

// Keeps the order in which the state and the session reset ask the windows.
class RecordingWindows : public kova::ProgramWindows {
public:
  // Keeps a reference, so the list must outlive this object.
  explicit RecordingWindows(std::vector<std::string> &calls) : mCalls(calls) {}
  void LoadPlotWindow() override { mCalls.push_back("LoadPlotWindow"); }
  void CreatePolygonPointEditor() override { mCalls.push_back("CreatePolygonPointEditor"); }
  void CreateStepPanelObjects() override { mCalls.push_back("CreateStepPanelObjects"); }
  void SizeStepForms() override { mCalls.push_back("SizeStepForms"); }
  void ReleaseStepPanelObjects() override { mCalls.push_back("ReleaseStepPanelObjects"); }
  // The plain name shows that the media data were gone at the time of the call; the longer one
  // would mean the old state was still there or the new one already made.
  void ClearStepPanel() override {
    // The step panel is cleared between the release and the new state.
    mCalls.push_back(kova::CurrentSession().Records().mediaData ? "ClearStepPanel with state"
                                                                : "ClearStepPanel");
  }
  void ResetWindows() override { mCalls.push_back("ResetWindows"); }
  void ApplyCommandState() override { mCalls.push_back("ApplyCommandState"); }

private:
  std::vector<std::string> &mCalls;
};

class ProgramWindowsTest : public ::testing::Test {
protected:
  void SetUp() override { kova::InstallProgramWindows(std::make_unique<RecordingWindows>(calls)); }
  void TearDown() override { app::InstallAppWindows(kova::CurrentSession()); }
  std::vector<std::string> calls;
};

} // namespace

TEST_F(ProgramWindowsTest, TheStateAsksForItsWindowsInItsCreationOrder) {
  modGlobalVariables::CreateGlobalObjects();
  EXPECT_EQ(calls, (std::vector<std::string>{"LoadPlotWindow", "CreatePolygonPointEditor",
                                             "CreateStepPanelObjects", "SizeStepForms"}));
  calls.clear();
  modGlobalVariables::ReleaseGlobalObjects();
  EXPECT_EQ(calls, (std::vector<std::string>{"ReleaseStepPanelObjects"}));
}

TEST_F(ProgramWindowsTest, SessionResetClearsThePanelBetweenReleaseAndCreationAndAppliesTheCommandStateLast) {
  modGlobalVariables::CreateGlobalObjects();
  // Drops the creation calls, so the list below holds the reset's calls alone.
  calls.clear();
  modMiscellaneousCode::ResetSession();
  EXPECT_EQ(calls, (std::vector<std::string>{"ReleaseStepPanelObjects", "ClearStepPanel", "LoadPlotWindow",
                                             "CreatePolygonPointEditor", "CreateStepPanelObjects",
                                             "SizeStepForms", "ResetWindows", "ApplyCommandState"}));
}

TEST_F(ProgramWindowsTest, ResetWindowsClearsTheInterviewListOfTheStateItself) {
  modGlobalVariables::galInterviewIdOfComboIndex = {0, 3, 4};
  // The recorder merely notes the call, so the emptied list is the work of the state.
  modGlobalVariables::ResetWindows();
  EXPECT_TRUE(modGlobalVariables::galInterviewIdOfComboIndex.empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"ResetWindows"}));
}

TEST(ProgramWindows, WithoutInstalledWindowsTheStateIsCreatedWithoutWindows) {
  kova::InstallProgramWindows(nullptr);
  // Emptied first, so that a null after creation shows that creation without windows left both
  // unfilled.
  modGlobalVariables::gcolStepForms.reset();
  modGlobalVariables::gclsInterview.reset();
  modGlobalVariables::CreateGlobalObjects();
  EXPECT_EQ(modGlobalVariables::gcolStepForms, nullptr);
  EXPECT_EQ(modGlobalVariables::gclsInterview, nullptr);
  EXPECT_NE(kova::CurrentSession().Records().mediaData, nullptr);
  // This test has no fixture to install the application's windows again.
  app::InstallAppWindows(kova::CurrentSession());
}
