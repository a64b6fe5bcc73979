// The sample design the analyst chose in the sampling step, with its number of samples and
// random seed, through the program's own Save, a close and a reopening, and a second save of the
// reopened project that nobody touched: the list shows the design again, not its first entry.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;

namespace {

class SampleDesignStepsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    dispatcher = std::make_unique<InstalledPictureDispatcherFake>();
    CreateProjectWithData(path = dir + "/designs.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                                       "Arsenic,,10,0,0,3,1,SO,3/1/2020\n"
                                                       "Lead,7439-92-1,5,8,0,2,1,SO,12/31/2020\n");
  }
  void TearDown() override {
    dispatcher.reset();
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static frmStepSampleDesign &Step() { return *gcolStepForms->Get<frmStepSampleDesign>(16); }
  static forms::FormsComboBox &Designs() { return *Step().ctlAs<forms::FormsComboBox>("cmbSampleDesigns"); }
  static QString Typed(const char *box) { return Step().ctlAs<QLineEdit>(box)->text(); }
  void Save() {
    Frame().TheMainToolBar_ButtonClick("SaveTool");
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    responder.clear();
  }
  void CloseAndReopen() {
    modMiscellaneousCode::ResetSession();
    ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  }
  void ExpectTheChosenDesign(const char *when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Designs().Text(), "Simple Random");
    EXPECT_EQ(Step().mlSamplingChoice, 7);
    EXPECT_EQ(kova::CurrentSession().Settings().sampleDesignID, 7);
    EXPECT_EQ(Typed("txtNumberOfNewSamples"), "300");
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 300);
    EXPECT_EQ(Typed("txtRandomSeedForAllDesigns"), "7");
    EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 7);
  }

  // The analyst chooses Simple Random from the list and types its number of samples and seed.
  void ChooseSimpleRandom() {
    const int random = Designs().findText("Simple Random");
    ASSERT_GT(random, 0) << "not the list's first entry";
    Designs().SetListIndex(random);
    emit Designs().activated(random);
    Step().ctlAs<QLineEdit>("txtNumberOfNewSamples")->setText("300");
    Step().ctlAs<QLineEdit>("txtRandomSeedForAllDesigns")->setText("7");
  }
  void ShowTheContaminant(const char *name) {
    forms::FormsComboBox &names = *Frame().AnalyteComboBox;
    const int at = names.findText(name);
    ASSERT_GE(at, 0) << name;
    names.SetListIndex(at);
  }

  std::string path;
  std::unique_ptr<InstalledPictureDispatcherFake> dispatcher;
};

TEST_F(SampleDesignStepsTest, TheChosenDesignAndItsSettingsSurviveSaveReopenAndSave) {
  ASSERT_NO_FATAL_FAILURE(ChooseSimpleRandom());
  Save();
  ExpectTheChosenDesign("saved");

  CloseAndReopen();
  ExpectTheChosenDesign("reopened");

  Save();
  CloseAndReopen();
  ExpectTheChosenDesign("saved again untouched and reopened");
}

// Another contaminant's list starts from its first design, as a list filled anew does; the design
// the analyst chose stays the project's, and the project reopens with it.
TEST_F(SampleDesignStepsTest, TheChosenDesignSurvivesALookAtAnotherContaminantSaveAndReopen) {
  ASSERT_NO_FATAL_FAILURE(ChooseSimpleRandom());
  ASSERT_NO_FATAL_FAILURE(ShowTheContaminant("Lead"));
  ASSERT_NO_FATAL_FAILURE(ShowTheContaminant("Arsenic"));
  Save();
  CloseAndReopen();
  ExpectTheChosenDesign("reopened");
}

} // namespace
