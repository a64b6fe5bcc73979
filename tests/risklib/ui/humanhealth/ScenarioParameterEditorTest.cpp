/*
 * Runs the scenario parameter editor on small scenario tables in a project database and checks
 * what its window lists, shows and asks. Tests that expect a window go through the fixture's Show,
 * which queues a callback for the next modal window and then calls the editor; the callback works
 * on the live window and closes it. Message boxes are answered by a ScriptedResponder, which also
 * records their texts, so a test can check both the wording and that nothing was asked. The number
 * check is also called directly on a bare grid, without an editor or a table.
 */
#include "risklib/ui/humanhealth/ScenarioParameterEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QStringList>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/colHHScenarioParameters.h"
#include "risklib/ui/humanhealth/frmHHScenarioParameterEditor.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/ModalAnswer.h"

namespace {

QStringList ListOf(const QComboBox &combo) {
  QStringList entries;
  for (int k = 0; k < combo.count(); ++k)
    entries << combo.itemText(k);
  return entries;
}

// Row 0 of the grid holds the captions, so data begins at row 1 in the tests below.
QStringList HeaderOf(const forms::FlexGrid &grid) {
  QStringList header;
  for (int c = 0; c < grid.Cols(); ++c)
    header << grid.TextMatrix(0, c);
  return header;
}

class ScenarioEditorTest : public ::testing::Test {
protected:
  // The values fill the table's last column, one row each: {"1", "-0.5"} puts "-0.5" in grid row
  // 2, column 3. An entry may be std::nullopt to give a row without a value.
  std::shared_ptr<dao::Recordset> Table(const std::string &name,
                                        const std::vector<std::optional<std::string>> &values = {"1", "2"}) {
    hhtest::MakeScenarioTable(*db, name, values);
    return db->OpenRecordset(name, dao::dbOpenTable);
  }
  // Shows the editor; `whileShown` looks at the window and closes it.
  void Show(ScenarioParameterEditor &editor, const std::string &report,
            std::function<void(frmHHScenarioParameterEditor &)> whileShown) {
    // The answer has to be queued before the editor is called, since the call does not return
    // until the modal window is closed.
    kova::test::AnswerNextModal<frmHHScenarioParameterEditor>(
        [&, whileShown](frmHHScenarioParameterEditor &window) {
          whileShown(window);
          // Closing here ends the modal call. When a test's own callback has already tried to
          // close and was refused, this is the second attempt.
          window.close();
        });
    editor.ShowScenarioEditor("", report);
  }
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("scenarioeditor");
  // The responder is declared before the scope that refers to it, so it is built first and
  // destroyed last.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The tables are assigned in a mixed order on purpose: the expected list can then only come from
// the editor's own order, not from the order of assignment.
TEST_F(ScenarioEditorTest, TheTablesAreListedInTheEditorsOwnOrder) {
  ScenarioParameterEditor editor;
  editor.AgriculturalFarmingParameters = Table("Agricultural Farming Soil");
  editor.ResidentialFarmingParameters = Table("Residential Farming Soil");
  editor.AgriculturalParameters = Table("Agricultural Soil");
  editor.ExcavationParameters = Table("Excavation Soil");
  editor.RecreationalParameters = Table("Recreational Soil");
  editor.IndustrialParameters = Table("Industrial Soil");
  editor.ResidentialParameters = Table("Residential Soil");
  editor.FoodIngestionParameters = Table("Food Ingestion");
  QStringList listed;
  bool reportButton = true;
  Show(editor, "", [&](frmHHScenarioParameterEditor &window) {
    listed = ListOf(*window.Combo1);
    reportButton = window.Toolbar1->Button("AddToReport")->isVisible();
  });
  EXPECT_EQ(listed, (QStringList{"Food Ingestion", "Residential Soil", "Industrial Soil", "Agricultural Soil",
                                 "Recreational Soil", "Excavation Soil", "Residential Farming Soil",
                                 "Agricultural Farming Soil"}));
  EXPECT_FALSE(reportButton) << "no report: no Add To Report";
  EXPECT_EQ(editor.Window()->RiskHelpContextID(), 4516);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ScenarioEditorTest, DescriptionSymbolAndUnitComeFirstAndTheKeyIsNotShown) {
  // The columns are created out of order, with the key in the middle, so the expected header
  // proves that the editor moves Description, Symbol and Unit to the front. The other columns keep
  // their order in the table: Value, then Note.
  db->Execute("CREATE TABLE [Odd Order] ([Value] TEXT, [TableIndexer] TEXT, [Unit] TEXT, [Note] TEXT, "
              "[Symbol] TEXT, [Description] TEXT)");
  db->Execute("INSERT INTO [Odd Order] VALUES ('30', '1', 'yr', 'n', 'ED', 'Exposure Duration')");
  ScenarioParameterEditor editor;
  editor.ResidentialParameters = db->OpenRecordset("Odd Order", dao::dbOpenTable);
  editor.FoodIngestionParameters = Table("Food Ingestion");
  QStringList listed, header, firstRow;
  Show(editor, "/tmp/report.htm", [&](frmHHScenarioParameterEditor &window) {
    listed = ListOf(*window.Combo1);
    EXPECT_TRUE(window.Toolbar1->Button("AddToReport")->isVisible());
    // Food Ingestion is listed first although it was assigned second, so Odd Order is entry 1.
    window.Combo1->setCurrentIndex(1);
    header = HeaderOf(*window.MSFlexGrid1);
    for (int c = 0; c < window.MSFlexGrid1->Cols(); ++c)
      firstRow << window.MSFlexGrid1->TextMatrix(1, c);
    // After loading, the current cell is in the first data row and the first column behind the
    // three descriptive ones (0 to 2), here Value.
    EXPECT_EQ(window.MSFlexGrid1->Row(), 1);
    EXPECT_EQ(window.MSFlexGrid1->Col(), 3);
  });
  EXPECT_EQ(listed, (QStringList{"Food Ingestion", "Odd Order"}));
  EXPECT_EQ(header, (QStringList{"Description", "Symbol", "Unit", "Value", "Note"}));
  EXPECT_EQ(firstRow, (QStringList{"Exposure Duration", "ED", "yr", "30", "n"}));
}

TEST_F(ScenarioEditorTest, TheLastColumnMustHoldNumbersOfAtLeastZero) {
  const struct {
    const char *second;
    bool ok;
  } cases[] = {{"0", true}, {"12", true}, {"1E-05", true}, {"", false}, {"abc", false}, {"-0.5", false}};
  for (const auto &c : cases) {
    // Each case has its own responder, so the recorded texts belong to that case alone.
    forms::ScriptedResponder answers;
    forms::ScopedResponder answering(answers);
    frmHHScenarioParameterEditor window;
    forms::FlexGrid grid;
    grid.SetRows(4);
    grid.SetCols(4);
    for (int r = 1; r < 4; ++r)
      grid.SetTextMatrix(r, 3, "5");
    grid.SetTextMatrix(2, 3, c.second);
    grid.SetTextMatrix(3, 3, "-1"); // a later failing line is never reached
    grid.SetTextMatrix(3, 3, c.ok ? "7" : "-1");
    // The flag starts at the opposite of the expected result, so a check that never sets it fails
    // the test.
    bool ok = !c.ok;
    window.CheckScenarioParameters(grid, ok);
    EXPECT_EQ(ok, c.ok) << c.second;
    if (c.ok) {
      EXPECT_TRUE(answers.promptTexts().isEmpty()) << c.second;
      continue;
    }
    EXPECT_EQ(answers.promptTexts(),
              QStringList{"An invalid entry appears in line 2.  All scenario entries must "
                          "be numerical and greater than or equal to zero."})
        << c.second;
    // The failing row becomes the current one, which points the analyst to it.
    EXPECT_EQ(grid.Row(), 2);
  }
}

// A table with a value below zero cannot be left for another; the list and the grid stay on
// it, and the next choice is handled as usual once the table is good again.
TEST_F(ScenarioEditorTest, AFailedCheckKeepsTheTableShown) {
  ScenarioParameterEditor editor;
  editor.FoodIngestionParameters = Table("Food Ingestion", {"1", "-0.5"});
  editor.ResidentialParameters = Table("Residential Soil", {"3"});
  editor.IndustrialParameters = Table("Industrial Soil", {"4"});
  Show(editor, "", [&](frmHHScenarioParameterEditor &window) {
    // Entry 0 is shown with -0.5 in row 2, so the move to entry 1 is refused and the list goes
    // back to entry 0.
    window.Combo1->setCurrentIndex(1);
    EXPECT_EQ(window.Combo1->currentIndex(), 0);
    EXPECT_EQ(window.MSFlexGrid1->TextMatrix(2, 3), "-0.5") << "the grid still shows food ingestion";
    EXPECT_EQ(window.MSFlexGrid1->Row(), 2);
    // Only the grid cell is corrected, not the table: the check reads the grid.
    window.MSFlexGrid1->SetTextMatrix(2, 3, "0.5");
    window.Combo1->setCurrentIndex(2);
    EXPECT_EQ(window.Combo1->currentIndex(), 2);
    EXPECT_EQ(window.MSFlexGrid1->TextMatrix(1, 3), "4");
  });
  // One message in total: putting the list back to entry 0 does not run the check a second time,
  // and neither the later choice nor the close finds a bad value.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"An invalid entry appears in line 2.  All scenario entries must "
                        "be numerical and greater than or equal to zero."});
}

// The grid offers no editing, so a table that fails the check would keep the window open
// for good: the analyst is asked, and No keeps it open.
TEST_F(ScenarioEditorTest, AWindowFailingTheCheckClosesOnlyWhenTheAnalystSaysSo) {
  ScenarioParameterEditor editor;
  editor.FoodIngestionParameters = Table("Food Ingestion", {"1", std::nullopt});
  // The answers are used in the order of the boxes: OK for the invalid entry message, then No for
  // the question whether to close anyway. Nothing is queued for the second close, which gets the
  // default answers.
  responder.queueMessage(forms::vbOK);
  responder.queueMessage(forms::vbNo);
  bool stillOpen = false;
  Show(editor, "", [&](frmHHScenarioParameterEditor &window) {
    // This close is refused by the queued No; the one that follows in Show succeeds.
    window.close();
    stillOpen = window.isVisible();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{"An invalid entry appears in line 2.  All scenario entries must be numerical and "
                   "greater than or equal to zero.",
                   "Do you want to close the scenario parameters anyway?  Nothing is changed in them.",
                   "An invalid entry appears in line 2.  All scenario entries must be numerical and "
                   "greater than or equal to zero.",
                   "Do you want to close the scenario parameters anyway?  Nothing is changed in them."}))
      << "the second close (Yes by default) lets it go";
}

// The editor is called directly, without a queued answer, because no modal window is expected. The
// window object exists afterwards all the same; it just was not shown.
TEST_F(ScenarioEditorTest, NoTableGivenShowsNoWindow) {
  ScenarioParameterEditor editor;
  editor.ShowScenarioEditor("", "");
  ASSERT_NE(editor.Window(), nullptr);
  EXPECT_FALSE(editor.Window()->isVisible());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
