// The per-medium presenter: hands the window the rows and the physical parameters, shows it
// and takes back what the analyst confirmed there.
#include "risklib/ui/ecological/EcoBenchmarkPresenter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

class BenchmarkPresenter : public ::testing::Test {
protected:
  void SetUp() override {
    bool opened = false;
    db = modDatabaseRoutines::OpenPrivateCopyWithMessage(ecotest::WriteEcoFile("eco-presenter"), opened);
    ASSERT_TRUE(opened);
    bool selected = true;
    rows = modDatabaseRoutines::SelectRowsByKeyList({"Copper"}, *db, "Ecological SW Benchmarks", "Analyte",
                                                    selected);
    ASSERT_TRUE(selected);
  }
  std::shared_ptr<dao::Database> db;
  std::shared_ptr<dao::Recordset> rows;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(BenchmarkPresenter, AnUnsetHardnessIsShownAsGivenAndComesBackAsTheDefault) {
  EcoBenchmarkPresenter presenter(1);
  presenter.setDatabase(*db);
  presenter.setBenchmarkRecordset(rows);
  presenter.setpH(7.8);
  QString shownHardness;
  bool reportEnabled = true;
  script.On("frmEcoBenchmarkShowSW", [&](QWidget &w) {
    auto &window = static_cast<frmEcoBenchmarkShow &>(w);
    shownHardness = window.txtHardness->text();
    reportEnabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    window.close();
  });
  std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(1);
  presenter.Show(modBenchmarkRoutines::GridKind::Values, window, "", "");
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(shownHardness, "0");
  EXPECT_FALSE(reportEnabled);
  EXPECT_EQ(presenter.Hardness(), 100);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Valid Range for Hardness is 1 to 400, Hardness is reset to default value of 100"});
}

TEST_F(BenchmarkPresenter, ParametersConfirmedInTheWindowComeBackAndAReportEnablesItsButton) {
  EcoBenchmarkPresenter presenter(1);
  presenter.setDatabase(*db);
  presenter.setBenchmarkRecordset(rows);
  presenter.setHardness(100);
  presenter.setpH(7.8);
  presenter.setWaterType(0);
  bool reportEnabled = false;
  script.On("frmEcoBenchmarkShowSW", [&](QWidget &w) {
    auto &window = static_cast<frmEcoBenchmarkShow &>(w);
    reportEnabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    window.txtHardness->setText("250");
    window.cmdRecalculate->click();
    window.close();
  });
  std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(1);
  presenter.Show(modBenchmarkRoutines::GridKind::Ratios, window, "folder", "folder/report.html");
  EXPECT_TRUE(reportEnabled);
  EXPECT_EQ(presenter.Hardness(), 250);
  EXPECT_EQ(presenter.pH(), 7.8);
}

TEST_F(BenchmarkPresenter, RangeChecksKeepTheBoundsAndReplaceWhatLiesOutside) {
  const struct {
    double hardness, pH, carbon;
    long waterType;
    double hardnessKept, pHKept, carbonKept;
    long waterTypeKept;
  } cases[] = {{1, 0.01, 0.0001, 0, 1, 0.01, 0.0001, 0},
               {400, 14, 0.3, 1, 400, 14, 0.3, 1},
               {0.99, 0, 0, 2, 100, 7.8, 0.01, 0},
               {400.01, 14.01, 0.31, -1, 100, 7.8, 0.01, 0}};
  for (const auto &k : cases) {
    EcoBenchmarkPresenter water(1), sediment(4);
    water.setHardness(k.hardness);
    water.setpH(k.pH);
    water.setWaterType(k.waterType);
    sediment.setOrganicCarbonSediment(k.carbon);
    EXPECT_EQ(water.Hardness(), k.hardnessKept) << k.hardness;
    EXPECT_EQ(water.pH(), k.pHKept) << k.pH;
    EXPECT_EQ(water.WaterType(), k.waterTypeKept) << k.waterType;
    EXPECT_EQ(sediment.OrganicCarbonSediment(), k.carbonKept) << k.carbon;
  }
}

} // namespace
