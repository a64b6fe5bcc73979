// The univariate statistics of the samples shown count the detects and non-detects by the
// flags the samples hold, however the samples were last retrieved: as the project opened, by a
// new data query (a non-detect option chosen) or after a Submit of the data editor.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"
#include "risklib/stats/modStats.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/risklib/stats/StatisticsFake.h"

using namespace modGlobalVariables;

namespace {

// Lead in the soil: four detects (10, 12, 14, 16) and two non-detects with detection limits
// 15 and 20; Arsenic, detected once, is the first data name shown.
const char *const kSamples = "Arsenic,7440-38-2,0,0,0,3,1,SO,1/15/2023\n"
                             "Lead,7439-92-1,100,200,0,10,1,SO,1/15/2023\n"
                             "Lead,7439-92-1,110,200,0,15,0,SO,1/15/2023\n"
                             "Lead,7439-92-1,120,200,0,12,1,SO,1/15/2023\n"
                             "Lead,7439-92-1,130,200,0,14,1,SO,1/15/2023\n"
                             "Lead,7439-92-1,140,200,0,20,0,SO,1/15/2023\n"
                             "Lead,7439-92-1,150,200,0,16,1,SO,1/15/2023\n";

// What the univariate statistics show of Lead, in the window's columns.
struct Shown {
  std::string detects, count, minimumDetect, maximumDetect, minimumNondetect, maximumNondetect;
  bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &s) {
  return out << "detects " << s.detects << " of " << s.count << ", detects " << s.minimumDetect << ".."
             << s.maximumDetect << ", non-detects " << s.minimumNondetect << ".." << s.maximumNondetect;
}

class DetectFlagsStatisticsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/detects.kvd", kSamples);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    auto &frame = frmTheMainForm::DefaultInstance();
    const int lead = frame.AnalyteComboBox->findText("Lead");
    ASSERT_GE(lead, 0);
    frame.AnalyteComboBox->SetListIndex(lead);
    // The statistics window is the test's, the project's statistical tables made.
    kept = plova::ObjectFactory<Statistics>::Install(
        [this] { return std::make_unique<StatisticsFake>(log, sampleSizeCalls); });
    installed = true;
  }
  void TearDown() override {
    if (installed)
      plova::ObjectFactory<Statistics>::Install(std::move(kept));
    ProjectTest::TearDown();
  }
  // Statistics > Univariate, as its window shows the statistics it is given.
  Shown Univariate() {
    StatisticsFake::univariateCalls().clear();
    responder.clear();
    frmTheMainForm::DefaultInstance().RunCommand("mnuUnivariateStatistics");
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    if (StatisticsFake::univariateCalls().size() != 1) {
      ADD_FAILURE() << "the univariate statistics were not shown";
      return {};
    }
    const StatisticsFake::UnivariateCall &call = StatisticsFake::univariateCalls()[0];
    // The window takes the lists from their element 1 on, as the statistics library hands
    // them over.
    const auto fromOne = [](const auto &list) {
      return std::vector<typename std::decay_t<decltype(list)>::value_type>(list.begin() + 1, list.end());
    };
    const std::vector<std::string> headers(29, "");
    const auto table = modStats::UnivariateStatisticsTable(
        headers, fromOne(call.names), fromOne(call.firstPositions), fromOne(call.eastings),
        fromOne(call.northings), fromOne(call.depths), fromOne(call.values), fromOne(call.detectFlags),
        [](const std::string &, double) {});
    if (table.size() != 2 || table[1][0] != "Lead") {
      ADD_FAILURE() << "not one row of Lead";
      return {};
    }
    const auto &row = table[1];
    return {row[1], row[2], row[17], row[18], row[19], row[20]};
  }
  static void ChooseTheNonDetectOption(int option) {
    auto *button = gcolStepForms->Item(1)->ctlAs<forms::FormsOptionButton>("NonDetectOption", option);
    ASSERT_TRUE(button);
    button->SetValue(false);
    button->click();
    ASSERT_TRUE(button->Value());
  }

  std::vector<std::string> log;
  std::vector<StatisticsFake::SampleSizeCall> sampleSizeCalls;
  plova::ObjectFactory<Statistics>::Maker kept;
  bool installed = false;
};

// Four detects of six whatever the non-detect option: the option only sets the value each
// non-detect stands for (0, half or the whole of its detection limit).
TEST_F(DetectFlagsStatisticsTest, TheStatisticsCountTheNonDetectsUnderEveryNonDetectOption) {
  const Shown opened = Univariate();
  EXPECT_EQ(opened.detects, "4") << opened;
  EXPECT_EQ(opened.count, "6") << opened;
  const struct {
    int option;
    Shown shown;
  } cases[] = {
      {0, {"4", "6", "10", "16", "0", "0"}},
      {1, {"4", "6", "10", "16", "7.5", "10"}},
      {2, {"4", "6", "10", "16", "15", "20"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.option);
    ChooseTheNonDetectOption(c.option);
    EXPECT_EQ(Univariate(), c.shown);
  }
}

// A Submit of the data editor retrieves the samples again: a value changed, the detects and
// non-detects stay told apart.
TEST_F(DetectFlagsStatisticsTest, TheStatisticsCountTheNonDetectsAfterASubmit) {
  ChooseTheNonDetectOption(2);
  siteboundarytest::SubmitInTheDataEditor(
      "UPDATE [Temporary Selected Data] SET [Value] = '18' WHERE [Easting] = 150");
  EXPECT_EQ(Univariate(), (Shown{"4", "6", "10", "18", "15", "20"}));
}

} // namespace
