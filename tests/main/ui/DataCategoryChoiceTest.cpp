// Choosing a data category in a project of soil survey samples, a background data set and a
// prior, under the general analysis and under the MARSSIM data analysis (which offers no prior
// and no background data set of its own): the analyst is told once when the category holds
// nothing for the analysis, with no failure of a map prepared on the way, and every picture
// drawn is one of a data set of the category chosen.
#include <QPushButton>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/main/ui/MARSSIMDesignTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

const char *const kNoDataMessage =
    "No data are available for this data category and analysis type. Many of KOVA's functions will be "
    "disabled. To re-enable them, select a different data category or analysis type.";

std::string SampleRows() {
  std::string rows;
  for (int i = 0; i < 12; ++i)
    rows += "Cs137,10045-97-3," + std::to_string(1 + i % 4 * 2) + "," + std::to_string(1 + i / 4 * 3) +
            ",0," + std::to_string(4 + i % 5) + ",1,SO,1/5/2020\n";
  for (int i = 0; i < 5; ++i)
    rows += "Cs137 Reference,10045-97-3," + std::to_string(50 + i) + ",50,0," + std::to_string(1 + i) +
            ",1,Background,1/6/2020\n";
  return rows;
}

// The program's dispatcher with every picture it is asked for noted with the data category
// and the data set current at the time.
class RecordingDispatcher : public plot::PictureDispatcher {
public:
  struct Request {
    long content, medium, contaminant;
  };
  explicit RecordingDispatcher(plot::PictureDispatcher *&program) : program(program) {}
  void InitiateMajorMappingFunctions(long pictureContent) override {
    requests.push_back({pictureContent, kova::CurrentSession().Records().mediaData->MediaId(),
                        kova::CurrentSession().CurrentContaminant()});
    program->InitiateMajorMappingFunctions(pictureContent);
  }
  void MasterGraphControl() override { program->MasterGraphControl(); }
  void MasterGraphControlOnThePrinter(bool drawIn2D) override {
    program->MasterGraphControlOnThePrinter(drawIn2D);
  }
  plot::PictureDispatcher *&program;
  std::vector<Request> requests;
};

class DataCategoryChoice : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousSteps = analysis::SetPriorSteps(&priorWindows);
    CreateProjectWithData(dir + "/survey.kvd", SampleRows());
    {
      // The new prior's first picture is not what this test looks at.
      PictureDispatcherFake quiet;
      program = plot::SetPictureDispatcher(&quiet);
      priorWindows.answers = {{"Expert Opinion"}};
      frame.RunCommand("mnuCreateANewPrior");
      plot::SetPictureDispatcher(program);
    }
    ChooseCategory("Soil");
    plot::SetPictureDispatcher(&recorder);
  }
  void TearDown() override {
    plot::SetPictureDispatcher(program);
    analysis::SetPriorSteps(previousSteps);
    ProjectTest::TearDown();
  }
  void SetUpTheMARSSIMAnalysis() {
    marssimtest::AddTheLockedSurveyDesign();
    kova::test::ModalScript script;
    script.On("frmMARSSIMDataAnalysisMatchup",
              [](QWidget &window) { window.findChild<QPushButton *>("cmdOK")->click(); });
    frame.RunCommand("mnuMARSSIMDataAnalysis");
    ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 5);
  }
  void ChooseCategory(const QString &category) {
    const int index = frame.cmbMedia->findText(category);
    ASSERT_GE(index, 0) << category.toStdString();
    frame.cmbMedia->SetListIndex(index);
  }
  long Contaminant(const std::string &name) const {
    const auto &names = kova::CurrentSession().Contaminants().names;
    for (std::size_t i = 1; i < names.size(); ++i)
      if (names[i] == name)
        return static_cast<long>(i);
    return 0;
  }

  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  PriorWindowsFake priorWindows;
  analysis::PriorSteps *previousSteps = nullptr;
  plot::PictureDispatcher *program = nullptr;
  RecordingDispatcher recorder{program};
};

TEST_F(DataCategoryChoice, NothingToShowIsToldOnceAndEveryPictureIsOfTheCategoryChosen) {
  struct Case {
    bool marssim;
    std::vector<QString> categories;
  };
  const Case cases[] = {
      {false, {"Geobayesian Data", "Soil", "Background", "Geobayesian Data"}},
      {true, {"Geobayesian Data", "Soil", "Background", "Geobayesian Data", "Background", "Soil"}},
  };
  for (const Case &c : cases) {
    ChooseCategory("Soil");
    if (c.marssim)
      SetUpTheMARSSIMAnalysis();
    for (const QString &category : c.categories) {
      const std::string where = (c.marssim ? "MARSSIM, " : "general, ") + category.toStdString();
      responder.clear();
      recorder.requests.clear();
      ChooseCategory(category);
      // The category's only data set under each analysis; none for a prior or a background
      // data set under the MARSSIM data analysis.
      const std::string shown = category == "Soil"         ? "Cs137"
                                : category == "Background" ? (c.marssim ? "" : "Cs137 Reference")
                                : c.marssim                ? ""
                                                           : "Expert Opinion";
      const QStringList told = shown.empty() ? QStringList{kNoDataMessage} : QStringList{};
      EXPECT_EQ(responder.promptTexts().join("|").toStdString(), told.join("|").toStdString()) << where;
      EXPECT_EQ(frame.AnalyteComboBox->currentText().toStdString(), shown.empty() ? "None Available" : shown)
          << where;
      EXPECT_EQ(modGlobalVariables::gbNullPictureShown, shown.empty()) << where;
      const long medium = kova::CurrentSession().Records().mediaData->MediaId();
      for (const auto &r : recorder.requests) {
        EXPECT_EQ(r.medium, medium) << where << ", content " << r.content;
        EXPECT_EQ(r.contaminant, Contaminant(shown)) << where << ", content " << r.content;
      }
      if (!shown.empty())
        EXPECT_FALSE(recorder.requests.empty()) << where << ": its data set is drawn";
    }
  }
}

} // namespace
