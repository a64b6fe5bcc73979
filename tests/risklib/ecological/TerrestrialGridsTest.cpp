// The daily dose table and its window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/Responder.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "risklib/ecological/TerrestrialGrids.h"
#include "risklib/ecological/frmEcoShowTerrDailyExposureDose.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using terrestrialgrids::Boxes;
using Grid = terrestrialgrids::TextGrid;

class DailyDoseTable : public ::testing::Test {
protected:
  void SetUp() override { db = terrestrial::MakeProject("terrestrial-grid"); }
  Grid Table(const Boxes &boxes, const std::string &species = "Fixture species") {
    notes.clear();
    return terrestrialgrids::DailyDoseGrid(*db, "SSL", species, boxes, {"", "X", "Lead"}, {0.0, 10.0, 0.0},
                                           notes);
  }
  std::shared_ptr<dao::Database> db;
  std::vector<std::string> notes;
};

TEST_F(DailyDoseTable, DefaultBoxesGiveFoodSoilAndTotal) {
  const Grid grid = Table({true, true, false, false, true});
  EXPECT_EQ(grid[0], (std::vector<std::string>{"Analyte", "Concentration", "Food Ingestion", "Soil Ingestion",
                                               "Total Dose"}));
  // Seven decimals: 4.660867564 + 0.1.
  EXPECT_EQ(grid[1], (std::vector<std::string>{"X", "10", "4.6608676", "0.1", "4.7608676"}));
  EXPECT_EQ(grid[2], (std::vector<std::string>{"Lead", "0", "0", "0", "0"}));
}

TEST_F(DailyDoseTable, NoBoxLeavesNameAndConcentrationAndTotalAloneIsZeroForEveryone) {
  EXPECT_EQ(Table({})[0], (std::vector<std::string>{"Analyte", "Concentration"}));
  const Grid total = Table({false, false, false, false, true});
  EXPECT_EQ(total[1], (std::vector<std::string>{"X", "10", "0"}));
}

TEST_F(DailyDoseTable, AFailedPathwayShowsNAAndTheTotalKeepsTheOthers) {
  terrestrial::SetSpecies(*db, "Fixture species", "Foliage Fraction", "-1");
  const Grid grid = Table({true, true, false, false, true});
  EXPECT_EQ(grid[1], (std::vector<std::string>{"X", "10", "NA", "0.1", "0.1"}));
  EXPECT_EQ(notes.size(), 1u); // the refused fraction, once for both analytes
}

class DailyDoseWindow : public DailyDoseTable {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(DailyDoseWindow, OtherMediaOpenNothing) {
  EcoRiskLibrary().ShowDailyExposureDose(4, {"", "X"}, {0.0, 10.0}, *db, "", "");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Invalid media for showing daily exposure dose."});
  EXPECT_TRUE(script.handled.isEmpty());
}

TEST_F(DailyDoseWindow, SpeciesAndPathwaysRebuildTheTableAndTheFileHoldsIt) {
  const std::string path = kova::test::MakeScratchFolder("daily-dose-csv") + "/dailydose.csv";
  std::vector<QStringList> seen;
  script.On("frmEcoShowTerrDailyExposureDose", [&](QWidget &w) {
    auto &window = static_cast<frmEcoShowTerrDailyExposureDose &>(w);
    auto row = [&](int r) {
      QStringList cells;
      for (int c = 0; c < window.MSFlexGrid1->Cols(); ++c)
        cells << window.MSFlexGrid1->TextMatrix(r, c);
      return cells;
    };
    EXPECT_EQ(window.cmbSpeciesChoices->count(), 3);
    EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
    seen.push_back(row(1));
    responder.queueOpenFile(QString::fromStdString(path));
    emit window.Toolbar1->ButtonClick("CopyToFloppyTool");
    window.chkExpPathway[2]->click(); // dermal contact
    seen.push_back(row(0));
    window.cmbSpeciesChoices->setCurrentIndex(1);
    emit window.cmbSpeciesChoices->activated(1);
    seen.push_back(row(1));
    window.close();
  });
  EcoRiskLibrary().ShowDailyExposureDose(2, {"", "X"}, {0.0, 10.0}, *db, "", "");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (QStringList{"X", "10", "4.6608676", "0.1", "4.7608676"}));
  EXPECT_EQ(seen[1], (QStringList{"Analyte", "Concentration", "Food Ingestion", "Soil Ingestion",
                                  "Dermal Contact", "Total Dose"}));
  EXPECT_EQ(seen[2][0], "X");
  EXPECT_NE(seen[2][2], "4.6608676"); // the shrew's dose
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), "\"Analyte\",Concentration,Food Ingestion,Soil Ingestion,Total "
                                          "Dose\r\n\"X\",10,4.6608676,0.1,4.7608676\r\n");
}

} // namespace
