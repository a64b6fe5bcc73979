// The MARSSIM data analysis set up in a project created from soil samples: the analysis
// becomes the selected one and its first data name is chosen, which switches to its samples.
#include <QComboBox>
#include <gtest/gtest.h>

#include "main/analysis/RiskLibrary.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "tests/main/analysis/RiskLibraryFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

// Runs the real set-up command of the main form against a fake risk library, whose callback does
// the storing that the form then reads back from the session. The session, the form and the
// installed library and dispatcher outlive a test, so SetUp and TearDown have to pair up.
class MARSSIMDataAnalysisProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousLibrary = analysis::SetRiskLibrary(&riskLibrary);
    plot::SetPictureDispatcher(&dispatcher);
    // Zinc has two soil samples, 5 and 4, with Lead between them, so the final check also shows
    // that samples are picked by contaminant. Copper is the groundwater row.
    CreateProjectWithData(dir + "/marssim.kvd", "Zinc,cas1,0,0,0,5,1,SO,1/5/2020\n"
                                                "Lead,cas2,10,0,0,3,1,SO,1/5/2020\n"
                                                "Zinc,cas1,10,10,0,4,1,SO,1/6/2020\n"
                                                "Arsenic,cas3,0,10,0,1,1,SO,1/5/2020\n"
                                                "Copper,cas4,5,5,0,1,1,GW,1/5/2020\n");
    // The library's set-up stores the analysis with its index table: only Zinc is registered.
    riskLibrary.onMarssimSetup = [] {
      kova::CurrentSession().Records().analysisTypes->setSetup(5, true);
      // The table must not exist yet, so the callback suits one set-up per project.
      kova::CurrentSession().ProjectDatabase()->Execute(
          "CREATE TABLE [MARSSIM Data Analysis Indexes] (TableIndexer INTEGER PRIMARY KEY, "
          "[Officially Assigned] INTEGER, [Assigned Contaminant Names] TEXT, "
          "[Assigned CasNumbers] TEXT, [Index] INTEGER)");
      // The rows follow the order in which the contaminants first appear in the imported data. A
      // nonzero second value marks a contaminant as registered, here -1 for Zinc.
      const char *rows[] = {"(1, -1, 'Zinc', 'cas1', 1)", "(2, 0, 'Lead', 'cas2', 0)",
                            "(3, 0, 'Arsenic', 'cas3', 0)", "(4, 0, 'Copper', 'cas4', 0)"};
      for (const char *row : rows)
        kova::CurrentSession().ProjectDatabase()->Execute(
            std::string("INSERT INTO [MARSSIM Data Analysis Indexes] VALUES ") + row);
    };
    // The locked design the analyst made on the project's layer design before importing.
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setMARSSIMDesignWasLocked(true);
    design->setLayerDesign(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign());
    // Starts as true so that the test can see the set-up command turn it off.
    design->setRemindUserMARSSIMDesignWasLocked(true);
    kova::CurrentSession().Records().marssimSampleDesigns->Add("1", design);
    kova::CurrentSession().Records().marssimSampleDesign = design;
    // Drops whatever creating the project prompted, because the test compares the complete list of
    // prompts.
    responder.clear();
  }
  // The library and dispatcher installed in SetUp are members of this fixture, so they are
  // replaced before it is destroyed and no pointer to them is left behind.
  void TearDown() override {
    kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
    analysis::SetRiskLibrary(previousLibrary);
    plot::SetPictureDispatcher(nullptr);
    ProjectTest::TearDown();
  }

  RiskLibraryFake riskLibrary;
  analysis::RiskLibrary *previousLibrary = nullptr;
  PictureDispatcherFake dispatcher;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
};

TEST_F(MARSSIMDataAnalysisProjectTest, SuccessfulSetUpSelectsTheAnalysisAndSwitchesToItsFirstDataName) {
  // Set before the command runs, so that the contaminant list it leaves behind is filtered by
  // registration.
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = true;
  frame.RunCommand("mnuMARSSIMDataAnalysis");
  // The whole vector is compared, so a repeated, extra or reordered library call fails too.
  EXPECT_EQ(riskLibrary.calls, (std::vector<std::string>{"MARSSIM set-up", "refresh"}));
  EXPECT_EQ(responder.promptTexts(), QStringList{"The MARSSIM data analysis was successfully set up."})
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 5);
  EXPECT_EQ(frame.cmbAnalysisType->currentText(), "MARSSIM Data Analysis");
  EXPECT_FALSE(kova::CurrentSession().Records().marssimSampleDesign->RemindUserMARSSIMDesignWasLocked());
  // Only the registered soil contaminant is listed, without pooled data, and it is current
  // with its two samples.
  ASSERT_EQ(frame.AnalyteComboBox->count(), 1);
  EXPECT_TRUE(frame.AnalyteComboBox->currentText().startsWith("Zinc"))
      << frame.AnalyteComboBox->currentText().toStdString();
  EXPECT_EQ(kova::CurrentSession()
                .Contaminants()
                .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())],
            "Zinc");
  // Element 0 is an unused place, as samples count from 1; 5 and 4 are Zinc's values in import
  // order.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 5, 4}));
}

} // namespace
