/*
 * Checks the editor of exposure parameters for soil and sediment, whose values are spread over one
 * table for each scenario plus the farming tables. Edit shows the modal window for a medium and
 * runs a callback in it; Stored then looks up a value by its table and its description. Some boxes
 * belong to a single table, others, such as the body weights, are shared by all five scenarios,
 * and the total exposure duration is derived from two boxes. Much of the checking concerns these
 * links: what is written together, what is kept after a refusal, and what is undone when a write
 * fails.
 */
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HHEditorTestSupport.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"

namespace {

using Window = frmHHSetExposureParametersSoil;
using hhedit::kNonNegativeTail;

// The index is the column in scenarioBoxes, and the name followed by the medium is the table:
// column 1 for soil is "Industrial Soil".
const char *const kScenarios[] = {"Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
// Rows of the window.
enum { kEF = 0, kAdultED = 1, kChildED = 2, kAdultSIR = 4, kFI = 6, kIR = 7 };
// Rows of farmingBoxes, counted apart from the scenario rows. Grid row 18 is the first of them, so
// kQPastureBeef is at 18 + 8 = 26. Column 1 belongs to "Agricultural Farming Soil".
enum { kPlantMLF = 0, kQPastureBeef = 8, kQSoilBeef = 9 };

// The tables are made anew for each test, but the Edit calls of one test work on the same
// database. The responder comes before the scope that refers to it, and so is destroyed after it.
class SoilExposureEditorTest : public ::testing::Test {
protected:
  void SetUp() override { kova::test::MakeHumanHealthScenarioTables(*project); }
  // A scenario table keeps its parameters as rows, so a value is found by the text of its
  // description and not by a field name.
  std::string Stored(const std::string &table, const std::string &description) {
    return hhedit::StoredScenarioValue(*project, table, description);
  }
  // Shows the editor of the medium; `act` works in it while it is open, then Exit.
  void Edit(long medium, const std::function<void(Window &)> &act, const std::string &report = "") {
    hhedit::ExitAfter<Window>(script, "frmHHSetExposureParametersSoil", act);
    Window window;
    window.setDatabase(*project);
    window.ShowTheForm(medium, "", report);
  }
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("hh-soil");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(SoilExposureEditorTest, TheBoxesShowTheMediumsTablesAndTheGridRepeatsThem) {
  // Medium 2 is soil and, further down, medium 4 is sediment; the number selects both the titles
  // and the tables.
  Edit(2, [](Window &e) {
    EXPECT_EQ(e.windowTitle(), "Set Human Health Exposure Parameters");
    EXPECT_EQ(e.RiskHelpContextID, 4516);
    const char *frequencies[] = {"350", "250", "75", "250", "350"};
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(e.scenarioBoxes[kEF][s]->text(), frequencies[s]) << kScenarios[s];
    EXPECT_EQ(e.scenarioBoxes[kAdultSIR][3]->text(), "330");
    EXPECT_EQ(e.scenarioBoxes[kIR][1]->text(), "60");
    EXPECT_EQ(e.lblTotalED[0]->text(), "26") << "the stored total";
    EXPECT_EQ(e.lblTotalED[3]->text(), "1");
    EXPECT_EQ(e.txtAdultBW->text(), "80");
    EXPECT_EQ(e.txtChildBW->text(), "15");
    EXPECT_EQ(e.txtAdultLifetime->text(), "70");
    EXPECT_EQ(e.farmingBoxes[kPlantMLF][1]->text(), "0.25");
    EXPECT_EQ(e.farmingBoxes[kQPastureBeef][0]->text(), "11.77") << "read as \"by Beef cattle\"";
    EXPECT_EQ(e.farmingBoxes[kQSoilBeef][1]->text(), "0.5");
    // The grid has no row for the total duration, so the offset shifts: kChildED is at 2 + 2 = 4,
    // but kAdultSIR at 4 + 1 = 5. A blank row 16 separates the scenario part from the farming
    // part.
    const forms::FlexGrid &g = *e.MSFlexGrid1;
    ASSERT_EQ(g.Rows(), 28);
    ASSERT_EQ(g.Cols(), 7);
    struct Cell {
      int row, col;
      const char *text;
    } cells[] = {{0, 0, "Exposure Parameters - Soil"},
                 {1, 0, "Parameter"},
                 {1, 5, "Agricultural"},
                 {1, 6, "Units"},
                 {2, 0, "Exposure frequency"},
                 {2, 3, "75"},
                 {2, 6, "days/yr"},
                 {4, 0, "Child exposure duration"},
                 {5, 0, "Adult soil ingestion rate"},
                 {12, 0, "Gamma shielding factor"},
                 {13, 0, "Body weight (Adult)"},
                 {13, 5, "80"},
                 {14, 0, "Body weight (Child)"},
                 {14, 3, "15"},
                 {15, 0, "Lifetime"},
                 {15, 6, "years"},
                 {17, 0, "Parameter"},
                 {17, 3, "Units"},
                 {18, 0, "Plant MLF"},
                 {20, 0, "Fraction on-site (Dairy)"},
                 {24, 0, "Fraction on-site (Beef)"},
                 {26, 1, "11.77"},
                 {27, 0, "Quantity soil ingested (Beef)"},
                 {27, 3, "kg/day"}};
    for (const Cell &c : cells)
      EXPECT_EQ(g.TextMatrix(c.row, c.col), QString(c.text)) << c.row << "," << c.col;
    for (int c = 0; c < 7; ++c)
      EXPECT_TRUE(g.TextMatrix(16, c).isEmpty()) << c;
    // The farming part uses four columns only, with its units in column 3, whereas the scenario
    // part has them in column 6.
    for (int r = 17; r < 28; ++r)
      for (int c = 4; c < 7; ++c)
        EXPECT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c;
    EXPECT_FALSE(e.Toolbar1->Button("AddToReport")->isEnabled()) << "no report";
  });
  Edit(4, [](Window &e) {
    EXPECT_EQ(e.fraExposureParameters->title(), "Exposure Parameters - Sediment");
    EXPECT_EQ(e.MSFlexGrid1->TextMatrix(0, 0), QString("Exposure Parameters - Sediment"));
  });
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

// Typed entries as they are stored and shown again: canonical numbers, empties, the shared
// body weight in all five tables, the totals from the two durations, the beef rows.
TEST_F(SoilExposureEditorTest, UpdateStoresEveryBoxAndTheTotalsOfBothDurations) {
  Edit(2, [](Window &e) {
    e.scenarioBoxes[kAdultED][0]->setText("30");
    e.scenarioBoxes[kChildED][0]->setText("6");
    e.scenarioBoxes[kFI][2]->setText("1.50");
    e.scenarioBoxes[kIR][4]->setText("0.00001");
    e.scenarioBoxes[kEF][1]->setText("");
    // One box for five tables: the loop below expects 16 in each scenario, not just in the first.
    e.txtChildBW->setText("16");
    e.farmingBoxes[kQPastureBeef][1]->setText("12");
    e.cmdOK->click();
    // The label is refreshed by the update itself: 30 + 6 = 36 replaces the stored 26 while the
    // window is still open.
    EXPECT_EQ(e.lblTotalED[0]->text(), "36");
    EXPECT_EQ(e.scenarioBoxes[kFI][2]->text(), "1.5");
    EXPECT_EQ(e.MSFlexGrid1->TextMatrix(7, 3), QString("1.5")) << "the grid shows what is stored";
    EXPECT_EQ(e.scenarioBoxes[kIR][4]->text(), "1E-05");
  });
  EXPECT_EQ(responder.promptTexts(), QStringList{"Scenario parameters updated successfully."});
  // Hand-worked: 30 + 6 = 36 years.
  EXPECT_EQ(Stored("Residential Soil", "Exposure Duration"), "36");
  EXPECT_EQ(Stored("Residential Soil", "Adult Exposure Duration"), "30");
  EXPECT_EQ(Stored("Industrial Soil", "Exposure Duration"), "25") << "25 + 0 stored again";
  EXPECT_EQ(Stored("Recreational Soil", "Fraction Ingested"), "1.5");
  EXPECT_EQ(Stored("Agricultural Soil", "Total Inhalation Rate"), "1E-05");
  EXPECT_EQ(Stored("Industrial Soil", "Exposure Frequency"), "") << "an emptied box stores the empty text";
  for (const char *scenario : kScenarios)
    EXPECT_EQ(Stored(std::string(scenario) + " Soil", "Child Body Weight"), "16") << scenario;
  EXPECT_EQ(Stored("Agricultural Farming Soil", "Quantity of pasture ingested by Beef cattle"), "12")
      << "written as \"beef\", the row read as \"Beef\"";
  EXPECT_EQ(Stored("Residential Sediment", "Exposure Duration"), "26") << "the other medium is untouched";
}

// A refused shared entry is checked once: none of its five tables loses its value.
TEST_F(SoilExposureEditorTest, ARefusedBodyWeightLeavesAllFiveTablesAndTheOtherBoxesAreStored) {
  // The bad entries are typed with the body weight first, yet the messages come with the ingestion
  // rate first: they follow the editor's own order of checking.
  Edit(2, [](Window &e) {
    e.txtAdultBW->setText("-80");
    e.scenarioBoxes[kAdultSIR][1]->setText("abc");
    // A valid entry beside the refused ones, which must be stored although the update ends with
    // the failure message.
    e.scenarioBoxes[kEF][0]->setText("300");
    e.cmdOK->click();
    EXPECT_EQ(e.txtAdultBW->text(), "80") << "the stored value is shown again";
    EXPECT_EQ(e.scenarioBoxes[kAdultSIR][1]->text(), "100");
  });
  EXPECT_EQ(responder.promptTexts(), (QStringList{QString("Adult Soil Ingestion Rate") + kNonNegativeTail,
                                                  QString("Adult Body Weight") + kNonNegativeTail,
                                                  "Scenario parameters not updated successfully."}));
  for (const char *scenario : kScenarios)
    EXPECT_EQ(Stored(std::string(scenario) + " Soil", "Adult Body Weight"), "80") << scenario;
  EXPECT_EQ(Stored("Industrial Soil", "Adult Soil Ingestion Rate"), "100");
  EXPECT_EQ(Stored("Residential Soil", "Exposure Frequency"), "300");
}

// A total needs both durations: with one of them blank the stored total stays.
TEST_F(SoilExposureEditorTest, ABlankDurationKeepsTheStoredTotal) {
  // A blank or refused duration leaves 26 in place, and only the last case gives a new total, 22 +
  // 7 = 29. A blank is not counted as zero: "20" alone must not turn the total into 20.
  struct Case {
    const char *adult, *child, *total;
  } cases[] = {{"20", "", "26"}, {"", "6", "26"}, {"-1", "6", "26"}, {"22", "7", "29"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.adult) + " + " + c.child);
    Edit(2, [&](Window &e) {
      e.scenarioBoxes[kAdultED][0]->setText(c.adult);
      e.scenarioBoxes[kChildED][0]->setText(c.child);
      e.cmdOK->click();
      // The label and, after Exit, the stored row must agree, so a total that is shown but not
      // saved would be noticed.
      EXPECT_EQ(e.lblTotalED[0]->text(), c.total);
    });
    EXPECT_EQ(Stored("Residential Soil", "Exposure Duration"), c.total);
    // The next case starts from the stored durations of the fixture.
    auto rows = project->OpenRecordset("Residential Soil", dao::dbOpenTable);
    // Needed because a blank duration is itself stored: after the first case the child row would
    // be empty for the next one.
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
      const std::string d = rows->Fields("Description").Value().AsString();
      if (d == "Adult Exposure Duration" || d == "Child Exposure Duration" || d == "Exposure Duration") {
        // The row has to be put into edit mode before Set, and the new value reaches the table
        // only with Update.
        rows->Edit();
        // Restores 20, 6 and their total 26 together, so that the three rows agree again.
        rows->Set("Value", d == "Adult Exposure Duration"   ? "20"
                           : d == "Child Exposure Duration" ? "6"
                                                            : "26");
        rows->Update();
      }
    }
  }
}

// Nothing is written unless all seven tables open.
TEST_F(SoilExposureEditorTest, AMissingTableStopsTheWholeUpdate) {
  // Removed before the window opens, so the load meets the gap as well: the boxes of that table
  // stay empty and a message is raised.
  project->TableDefs().Delete("Agricultural Farming Soil");
  // Taken after the deletion; otherwise the missing table itself would count as a difference.
  const auto before = kova::test::DumpDatabase(*project);
  Edit(2, [this](Window &e) {
    EXPECT_TRUE(e.farmingBoxes[kPlantMLF][1]->text().isEmpty());
    // A valid change to a table that does exist. It must not be stored either, which shows that
    // opening all tables comes before the first write.
    e.scenarioBoxes[kEF][0]->setText("123");
    // Drops the message of the first load, so that the three prompts counted below all come from
    // the click on OK.
    responder.clear();
    e.cmdOK->click();
  });
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
  // The table's open message, the failure, and the open message of the reload.
  const QStringList prompts = responder.promptTexts();
  // An ASSERT and not an EXPECT, because the next line indexes the list and needs the entry to
  // exist.
  ASSERT_EQ(prompts.size(), 3) << prompts.join("\n").toStdString();
  EXPECT_EQ(prompts[1], "Scenario parameters not updated successfully.");
}

TEST_F(SoilExposureEditorTest, EachFailedWriteOfAnUpdateLeavesEveryTable) {
  Window window;
  window.setDatabase(*project);
  script.On("frmHHSetExposureParametersSoil", [](QWidget &w) { dynamic_cast<Window &>(w).cmdExit->click(); });
  window.ShowTheForm(2, "", "");
  // A shared box, a scenario box and a farming box are changed, so the failures fall in different
  // tables and what was already written to one must be undone when another fails.
  window.txtAdultLifetime->setText("75");
  window.scenarioBoxes[kAdultED][2]->setText("21");
  window.farmingBoxes[kQSoilBeef][0]->setText("0.6");
  const long failures = hhedit::ProbeEachWriteOfSave(
      *project, responder, 300, [&](bool &ok) { window.SaveFormData(ok); },
      [&](const std::string &what) {
        // value(0) gives an empty text when there is no prompt, so a silent failure makes this
        // check fail instead of reading past the end of the list.
        EXPECT_TRUE(responder.promptTexts().value(0).endsWith("No value was stored.")) << what;
      });
  // Each changed value is a write (the shared box in each of its 5 scenario rows, the scenario
  // box and the farming box); the values left as stored are not written.
  EXPECT_GE(failures, 7);
  // Once a save succeeds, the shared lifetime has reached a scenario whose own boxes were not
  // touched, and the recreational total has followed its new adult duration: 21 + 6 = 27.
  EXPECT_EQ(Stored("Excavation Soil", "Life Time"), "75");
  EXPECT_EQ(Stored("Recreational Soil", "Exposure Duration"), "27");
}

} // namespace
