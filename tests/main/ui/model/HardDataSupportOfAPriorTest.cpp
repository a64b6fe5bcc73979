// The supporting contaminant of a prior as the analyst chooses it in the "Hard Data Support"
// window when a picture asks for it: the program's dispatcher, its plot window's seam and the
// step form's dialog store the choice where the pictures read it and where the project saves
// it, so that it reaches the producer now and after the project is saved and opened again.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "main/ui/model/frmChangeSoftModel.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/PictureProducersRecorder.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"

namespace {

constexpr long kLead = 1, kPrior = 4;

class HardDataSupportOfAPrior : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousSteps = analysis::SetPriorSteps(&priorWindows);
    previousProducers = model::SetPictureProducers(&producers);
  }
  void TearDown() override {
    model::SetPictureProducers(previousProducers);
    analysis::SetPriorSteps(nullptr);
    ProjectTest::TearDown();
  }
  // A project with Lead and Arsenic in soil and Zinc in groundwater, and the prior "Expert
  // Opinion" made without hard data, chosen in the main window.
  void CreatePriorWithoutSupport() {
    CreateProjectWithData(dir + "/data.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                             "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    priorWindows.answers = {{"Expert Opinion"}};
    priorWindows.hardData = 0;
    // The new prior's first picture is not what this test looks at.
    PictureDispatcherFake quiet;
    plot::PictureDispatcher *program = plot::SetPictureDispatcher(&quiet);
    frmTheMainForm::DefaultInstance().RunCommand("mnuCreateANewPrior");
    plot::SetPictureDispatcher(program);
    ChoosePrior();
  }
  // The prior chosen in the main window, with the correlation model the analyst fitted for it
  // on show in the correlation step.
  void ChoosePrior() {
    kova::CurrentSession().SetCurrentContaminant(kPrior);
    kova::CurrentSession().Settings().cutoffIndex = 0;
    kova::CurrentSession().Records().mediaData->setMediaId(8);
    MakeOneSphericalStructure(
        kova::CurrentSession().Records().variographySets->Item(std::to_string(kPrior))->Cutoff(0));
    model::CurrentGeostatisticsSteps().TheMainFormRequestsReloadOfCorrelationModelParameters();
    responder.clear();
  }
  // Asks the program's dispatcher for the posterior probability map of the prior.
  void RequestPosterior() {
    producers.supportingGiven.clear();
    plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(23);
  }

  PriorWindowsFake priorWindows;
  std::vector<std::string> events;
  PictureProducersRecorder producers{events};
  analysis::PriorSteps *previousSteps = nullptr;
  model::PictureProducers *previousProducers = nullptr;
};

TEST_F(HardDataSupportOfAPrior, TheChoiceReachesThePictureAndSurvivesSaveAndReopen) {
  CreatePriorWithoutSupport();
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, kPrior);
  ASSERT_TRUE(kova::CurrentSession().ProjectHasSampleData());
  ASSERT_EQ(kova::CurrentSession().Contaminants().softDataSupport.at(kPrior), 0);

  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<frmChangeSoftModel *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = true;
    dialog->cmbMediaType->setCurrentIndex(dialog->cmbMediaType->findText("Soil"));
    dialog->cmbChemicalName->setCurrentIndex(dialog->cmbChemicalName->findText("Lead"));
    dialog->txtThreshold->setText("4.5");
    dialog->cmdOk->click();
  });
  RequestPosterior();
  ASSERT_TRUE(shown) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(producers.supportingGiven["DevelopBayesianProbabilityMapForRemedialDesign"], kLead);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold(), 4.5);

  SaveCloseAndReopen(dir + "/data.kvd");
  ASSERT_EQ(kova::CurrentSession().Contaminants().names.at(kPrior), "Expert Opinion");
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport.at(kPrior), kLead);
  ChoosePrior();
  // The stored choice serves: no window opens again.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget *asked = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the Hard Data Support window opened again";
      asked->close();
    }
  });
  guard.start(0);
  RequestPosterior();
  guard.stop();
  EXPECT_EQ(producers.supportingGiven["DevelopBayesianProbabilityMapForRemedialDesign"], kLead);
}

} // namespace
