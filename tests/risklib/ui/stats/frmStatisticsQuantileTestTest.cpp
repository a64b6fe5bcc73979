#include "risklib/ui/stats/frmStatisticsQuantileTest.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

std::string Shown(const QLabel *label) {
  return label->text().toStdString();
}

std::vector<double> Consecutive(double from, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i)
    values.push_back(from + i);
  return values;
}

// The r and k tables of the level 0.05 only, with r = 10 and k = 8 for 20 against 20.
class QuantileTestWindow : public ::testing::Test {
protected:
  void SetUp() override {
    database =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("quantile") + "/p.kvd");
    database->Execute("CREATE TABLE [Statistics Quantile 05 r] ([m] TEXT, [n20] TEXT)");
    database->Execute("INSERT INTO [Statistics Quantile 05 r] VALUES ('20', '10')");
    database->Execute("CREATE TABLE [Statistics Quantile 05 k] ([m] TEXT, [n20] TEXT)");
    database->Execute("INSERT INTO [Statistics Quantile 05 k] VALUES ('20', '8')");
    window.setDatabase(database.get());
    window.setContaminantOne("Survey");
    window.setContaminantTwo("Reference");
  }
  std::shared_ptr<dao::Database> database;
  frmStatisticsQuantileTest window;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(QuantileTestWindow, ActualLevelOfRAndKAndTheVerdict) {
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  window.FormLoad();
  EXPECT_EQ(window.cmbAlpha->List(0), "0.01");
  EXPECT_EQ(window.cmbAlpha->ListCount(), 4);
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmbAlpha), 1023);
  responder.clear();
  window.cmbAlpha->SetListIndex(2);
  EXPECT_EQ(window.Alpha(), 0.05);
  EXPECT_EQ(Shown(window.lblSurveySamples), "Number of survey samples = 20.");
  EXPECT_EQ(Shown(window.lblReferenceSamples), "Number of reference samples = 20.");
  // phyper(7, 20, 20, 10, lower.tail = FALSE) = 0.032416580803677535
  EXPECT_NEAR(window.Outcome().actualAlpha, 0.032416580803677535, 1e-15);
  EXPECT_EQ(Shown(window.lblAlpha).rfind("Actual Alpha = 0.03241658080367", 0), 0u) << Shown(window.lblAlpha);
  EXPECT_NE(Shown(window.lblAlpha).find("  r= 10  k= 8"), std::string::npos);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean),
            "At alpha = 0.05 , Ho is accepted and Ha is rejected.  There are no concentrations above the "
            "decision criterion in any part of the survey unit.");
  // The survey values above all reference values: all 10 largest are survey values.
  window.setDataValuesContaminantOne(Consecutive(101, 20));
  window.PopulateForm();
  EXPECT_EQ(
      Shown(window.lblTwoPopulationsHaveSameMean),
      "At alpha = 0.05 , Ho is rejected and Ha is accepted. There are concentrations above the decision "
      "criterion in a fraction of the survey unit.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(QuantileTestWindow, AFailedTableLookupStatesNoVerdict) {
  window.setDataValuesContaminantOne(Consecutive(101, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  // The tables of 0.01 are missing: the lookups say so and no verdict is shown.
  window.FormLoad();
  EXPECT_EQ(window.Alpha(), 0.01);
  EXPECT_FALSE(window.Outcome().ok);
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean), "");
  EXPECT_FALSE(responder.promptTexts().isEmpty());
  // Choosing the level in use again runs nothing.
  responder.clear();
  window.cmbAlpha->SetListIndex(0);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(QuantileTestWindow, OKHidesTheWindow) {
  window.setDataValuesContaminantOne(Consecutive(1, 20));
  window.setDataValuesContaminantTwo(Consecutive(21, 20));
  responder.queueMessage(1);
  QTimer::singleShot(0, &window, [&] { window.cmdOK->click(); });
  window.ShowTheForm();
  EXPECT_FALSE(window.isVisible());
}

} // namespace
