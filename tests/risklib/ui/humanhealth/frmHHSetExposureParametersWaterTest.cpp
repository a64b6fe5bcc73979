/*
 * Drives the water exposure parameter editor against a scratch project database and compares its
 * boxes, report grid, prompts and stored rows with numbers worked out beforehand. MakeProject
 * writes tables whose values encode medium, scenario and row, so a value taken from or put into
 * the wrong place shows up as a wrong number. Edit registers a modal script, opens the window on
 * that database and lets a callback change boxes and press buttons; afterwards Stored reads the
 * tables back. Prompts land in one responder that lives as long as the test, so messages from
 * loading and from saving gather in the same list.
 */
#include "risklib/ui/humanhealth/frmHHSetExposureParametersWater.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <iterator>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HHEditorTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::ModalScript;
using Window = frmHHSetExposureParametersWater;

// The order matters: a position here is the second index of exposureBoxes and also feeds the
// values. Recreational is 2, so its surface water rows start at (2 + 1) * 100 = 300.
const char *const kScenarios[] = {"Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
// A position here is the first index of exposureBoxes, so exposureBoxes[8][4] is the Fish
// Ingestion Rate of Agricultural. Adult body weight and lifetime are left out because one box
// serves all scenarios; MakeProject adds their rows itself.
const char *const kExposureKeys[] = {
    "Exposure Frequency", "Exposure Duration",       "Adult Total Body Surface Area",
    "Inhalation Rate",    "Water Ingestion Rate",    "Fraction Ingested",
    "Exposure Time",      "Exposure Frequency Fish", "Fish Ingestion Rate"};
// A position here is the first index of farmingBoxes; the second is 0 for Residential and 1 for
// Agricultural. farmingBoxes[9][1] is therefore the dairy cattle water of the Agricultural Farming
// table.
const char *const kFarmingKeys[] = {"Above Ground Exposure Time",
                                    "Area Density for Root Zone",
                                    "Interception Fraction",
                                    "Irrigation Period",
                                    "Irrigation Rate",
                                    "Long Term Deposition and Buildup",
                                    "Plant Mass Loading Factor - Vegetables",
                                    "Plant Yield Wet",
                                    "Quantity of Water Ingested - Beef Cattle",
                                    "Quantity of Water Ingested - Dairy Cattle",
                                    "Soil Leaching Rate",
                                    "Translocation Factor",
                                    "Weathering Half Life"};

// The defaults give a complete table. A test switches off one part, or names in withoutKey the
// parameter whose row is left out, to see how the editor copes.
struct TableOptions {
  bool withValue = true, withIndex = true;
  std::string withoutKey;
};

// A scenario table as the human-health set-up copies it: every field text, one row per
// parameter, a plain index "Description".
void MakeWaterTable(dao::Database &db, const std::string &name, const std::vector<std::string> &keys,
                    int base, const TableOptions &options = {}) {
  auto table = db.CreateTableDef(name);
  std::vector<std::string> fields{"TableIndexer", "Description", "Unit", "Symbol"};
  if (options.withValue)
    fields.push_back("Value");
  for (const std::string &field : fields) {
    auto f = table->CreateField(field, dao::dbText);
    // A DAO text field refuses a zero-length string unless this is set, and the editor has to be
    // able to store a cleared box.
    f->SetAllowZeroLength(true);
    table->Fields().Append(f);
  }
  if (options.withIndex) {
    auto index = table->CreateIndex("Description");
    index->Fields().Append(index->CreateField("Description"));
    table->Indexes().Append(index);
  }
  // In DAO this append is what creates the table, so the fields must already be in the definition
  // and the recordset can be opened only afterwards.
  db.TableDefs().Append(table);
  auto rows = db.OpenRecordset(name, dao::dbOpenTable);
  for (size_t k = 0; k < keys.size(); ++k) {
    // Numbers and values come from k, not from a count of rows written, so a skipped key leaves a
    // gap and the other rows keep theirs: with base 500 and the key at 4 left out, 503 is followed
    // by 505.
    if (keys[k] == options.withoutKey)
      continue;
    rows->AddNew();
    rows->Fields("TableIndexer").SetValue(dao::Value(std::to_string(k + 1)));
    rows->Fields("Description").SetValue(dao::Value(keys[k]));
    if (options.withValue)
      rows->Fields("Value").SetValue(dao::Value(std::to_string(base + static_cast<int>(k))));
    rows->Update();
  }
  rows->Close();
}

// Holds an empty project for each test. Tables are not made during set-up, so that a test can
// choose its own defects through MakeProject or leave the project without any scenario table.
class WaterExposureEditorTest : public ::testing::Test {
protected:
  // Surface water values: exposure (scenario + 1) * 100 + row, body weight and lifetime
  // 70 + scenario and 75 + scenario, farming 500 + row and 600 + row; groundwater the same
  // plus 1000.
  void MakeProject(const std::map<std::string, TableOptions> &options = {}) {
    for (const char *medium : {"Surfacewater", "Groundwater"}) {
      const int offset = std::string(medium) == "Groundwater" ? 1000 : 0;
      for (int s = 0; s < 5; ++s) {
        std::vector<std::string> keys(std::begin(kExposureKeys), std::end(kExposureKeys));
        const std::string name = std::string(kScenarios[s]) + " " + medium;
        // Options are matched by the full table name, such as "Industrial Surfacewater". A name
        // that matches no table changes nothing, so a misspelt one would leave the project
        // complete.
        const auto found = options.find(name);
        MakeWaterTable(*project, name, keys, offset + (s + 1) * 100,
                       found == options.end() ? TableOptions{} : found->second);
        // These two rows do not follow the base + row pattern, so they are added once the table
        // exists. They get no TableIndexer, and withoutKey has no effect on them. Excavation
        // groundwater gets 1000 + 70 + 3 = 1073 as its body weight.
        auto rows = project->OpenRecordset(name, dao::dbOpenTable);
        for (const auto &[key, value] :
             {std::pair{"Adult Body Weight", 70 + s}, std::pair{"Life Time", 75 + s}}) {
          rows->AddNew();
          rows->Fields("Description").SetValue(dao::Value(key));
          if (found == options.end() || found->second.withValue)
            rows->Fields("Value").SetValue(dao::Value(std::to_string(offset + value)));
          rows->Update();
        }
        rows->Close();
      }
      // Only Residential and Agricultural have farming tables, which makes seven tables per medium
      // together with the five scenario tables.
      for (int f = 0; f < 2; ++f) {
        const std::string name = std::string(f == 0 ? "Residential" : "Agricultural") + " Farming " + medium;
        std::vector<std::string> keys(std::begin(kFarmingKeys), std::end(kFarmingKeys));
        const auto found = options.find(name);
        MakeWaterTable(*project, name, keys, offset + 500 + 100 * f,
                       found == options.end() ? TableOptions{} : found->second);
      }
    }
  }
  // Asks the project and not the boxes, so a check through it tells what was saved rather than
  // what is displayed.
  std::string Stored(const std::string &table, const std::string &key) {
    return hhedit::StoredScenarioValue(*project, table, key);
  }
  // Shows the editor of the medium; `act` works in it while it is open, then Exit.
  void Edit(long medium, const std::function<void(Window &)> &act, const std::string &report = "") {
    // The script must be registered before ShowTheForm, because act runs while that call is still
    // in progress.
    hhedit::ExitAfter<Window>(script, "frmHHSetExposureParametersWater", act);
    Window window;
    window.setDatabase(*project);
    window.ShowTheForm(medium, folder, report);
  }
  // Declaration order is construction order here: project needs folder, and scope needs responder.
  // In reverse, scope is destroyed before the responder it refers to.
  std::string folder = kova::test::MakeScratchFolder("hh-water") + "/";
  std::shared_ptr<dao::Database> project =
      dao::DBEngine().Workspaces(0).CreateDatabase(folder + "project.kvd");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
};

TEST_F(WaterExposureEditorTest, TheBoxesShowTheMediumsTablesAndTheReportGridHoldsThemAll) {
  MakeProject();
  Edit(1, [](Window &e) {
    EXPECT_EQ(e.exposureBoxes[0][0]->text(), "100");
    // Row 8 of Agricultural: (4 + 1) * 100 + 8 = 508.
    EXPECT_EQ(e.exposureBoxes[8][4]->text(), "508");
    EXPECT_EQ(e.txtAdultBW->text(), "70") << "from the Residential table";
    EXPECT_EQ(e.txtAdultLifetime->text(), "75");
    EXPECT_EQ(e.farmingBoxes[12][1]->text(), "612");
    const forms::FlexGrid &g = *e.MSFlexGrid1;
    // The 28 rows are a title, a heading, nine exposure parameters from row 2, body weight and
    // lifetime at 11 and 12, a blank row 13, and a farming block whose 13 parameters fill rows 15
    // to 27. The seven columns are the name, five scenarios and the units.
    ASSERT_EQ(g.Rows(), 28);
    ASSERT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.TextMatrix(0, 0), QString("Exposure Parameters - Surface Water"));
    EXPECT_EQ(g.TextMatrix(1, 6), QString("Units"));
    EXPECT_EQ(g.TextMatrix(2, 0), QString("Exposure frequency"));
    EXPECT_EQ(g.TextMatrix(2, 3), QString("300"));
    EXPECT_EQ(g.TextMatrix(2, 6), QString("days/yr"));
    // Column 5 is Agricultural, whose own table holds 74. The grid repeats the single body weight
    // box, which was filled from Residential, hence 70.
    EXPECT_EQ(g.TextMatrix(11, 5), QString("70"));
    for (int c = 0; c < 7; ++c)
      EXPECT_TRUE(g.TextMatrix(13, c).isEmpty()) << c;
    // The farming block needs four columns, the name, two scenarios and the units in column 3, so
    // the other three stay empty.
    for (int r = 14; r < 28; ++r)
      for (int c = 4; c < 7; ++c)
        EXPECT_TRUE(g.TextMatrix(r, c).isEmpty()) << r << "," << c;
    // Parameter 8 of the farming list, at row 15 + 8 = 23.
    EXPECT_EQ(g.TextMatrix(23, 0), QString("Quantity water ingested- Beef cattle (Beef)"));
    EXPECT_EQ(g.TextMatrix(24, 0), QString("Quantity water ingested- Dairy cattle (Dairy)"));
    EXPECT_EQ(g.TextMatrix(27, 3), QString("days"));
    EXPECT_FALSE(e.Toolbar1->Button("AddToReport")->isEnabled()) << "no report";
  });
  // Medium 3 selects the groundwater tables, whose values lie 1000 higher, so a mix-up with
  // surface water would be visible in the boxes.
  Edit(3, [](Window &e) {
    EXPECT_EQ(e.MSFlexGrid1->TextMatrix(0, 0), QString("Exposure Parameters - Groundwater"));
    EXPECT_EQ(e.exposureBoxes[0][0]->text(), "1100");
    EXPECT_EQ(e.farmingBoxes[0][0]->text(), "1500");
  });
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

TEST_F(WaterExposureEditorTest, UpdateStoresCanonicalNumbersEmptiesAndTheBodyWeightInAllFiveTables) {
  MakeProject();
  Edit(1, [](Window &e) {
    // The entries cover the accepted forms: a trailing zero, a blank, a plain zero and an
    // exponent. A blank counts as an unknown value and is stored as such, not refused.
    e.exposureBoxes[5][0]->setText("1.50");
    e.exposureBoxes[6][2]->setText("");
    e.exposureBoxes[0][1]->setText("0");
    e.txtAdultBW->setText("80");
    e.farmingBoxes[9][1]->setText("2e1");
    e.cmdOK->click();
    EXPECT_EQ(e.exposureBoxes[5][0]->text(), "1.5");
    EXPECT_EQ(e.exposureBoxes[6][2]->text(), "");
  });
  EXPECT_EQ(responder.promptTexts(), QStringList{"Scenario parameters updated successfully."});
  EXPECT_EQ(Stored("Residential Surfacewater", "Fraction Ingested"), "1.5");
  EXPECT_EQ(Stored("Recreational Surfacewater", "Exposure Time"), "");
  EXPECT_EQ(Stored("Industrial Surfacewater", "Exposure Frequency"), "0");
  EXPECT_EQ(Stored("Agricultural Farming Surfacewater", "Quantity of Water Ingested - Dairy Cattle"), "20");
  // Body weight has one box but a row in all five tables, so one entry has to reach each of them.
  for (const char *scenario : kScenarios)
    EXPECT_EQ(Stored(std::string(scenario) + " Surfacewater", "Adult Body Weight"), "80") << scenario;
  EXPECT_EQ(Stored("Industrial Groundwater", "Adult Body Weight"), "1071") << "the other medium is untouched";
}

TEST_F(WaterExposureEditorTest, RefusedEntriesAreNamedNotStoredAndShowTheStoredValueAgain) {
  MakeProject();
  Edit(1, [](Window &e) {
    e.exposureBoxes[8][0]->setText("-2");
    // 1e400 is beyond the range of a double, which ends near 1.8e308, so it is refused in the same
    // way as a negative number.
    e.exposureBoxes[1][3]->setText("1e400");
    e.txtAdultBW->setText("-70");
    e.exposureBoxes[0][0]->setText("250");
    e.cmdOK->click();
    EXPECT_EQ(e.exposureBoxes[8][0]->text(), "108");
    EXPECT_EQ(e.txtAdultBW->text(), "70");
  });
  const std::string tail =
      " value is non-numeric or less than zero.  It has been reset to a blank value or its "
      "previous value.  Either enter a positive value or, if the value is unknown, leave it "
      "blank.  However, leaving a value blank may cause pathways that rely on this parameter "
      "to not return a risk or hazard result if it is a required part of the pathway "
      "calculation.";
  // The prompts follow the row order of the boxes, with body weight after them, and not the order
  // in which the texts were set above.
  EXPECT_EQ(responder.promptTexts(), (QStringList{QString::fromStdString("Exposure Duration" + tail),
                                                  QString::fromStdString("Fish Ingestion Rate" + tail),
                                                  QString::fromStdString("Adult Body Weight" + tail),
                                                  "Scenario parameters not updated successfully."}));
  EXPECT_EQ(Stored("Residential Surfacewater", "Fish Ingestion Rate"), "108");
  EXPECT_EQ(Stored("Excavation Surfacewater", "Exposure Duration"), "401");
  // The stored body weights differ, 70 to 74. The refused box goes back to 70 from Residential,
  // and that 70 must not spread to the other four tables.
  for (int s = 0; s < 5; ++s)
    EXPECT_EQ(Stored(std::string(kScenarios[s]) + " Surfacewater", "Adult Body Weight"),
              std::to_string(70 + s));
  EXPECT_EQ(Stored("Residential Surfacewater", "Exposure Frequency"), "250")
      << "valid boxes are still stored";
}

TEST_F(WaterExposureEditorTest, ATableWithoutValueOrARowOrItsIndexIsReportedAsNotUpdated) {
  TableOptions noValue, noRow, noIndex;
  noValue.withValue = false;
  noRow.withoutKey = "Irrigation Rate";
  noIndex.withIndex = false;
  MakeProject({{"Industrial Surfacewater", noValue},
               {"Residential Farming Surfacewater", noRow},
               {"Agricultural Farming Surfacewater", noIndex}});
  bool updated = true;
  Edit(1, [&](Window &e) {
    // Row 4 is Irrigation Rate, the parameter without a row, so there is nothing to show.
    EXPECT_TRUE(e.farmingBoxes[4][0]->text().isEmpty());
    // This changes the table without an index, to show that its value is still stored although the
    // update as a whole reports failure.
    e.farmingBoxes[0][1]->setText("42");
    // Starts as true, so a false afterwards can come only from SaveFormData.
    bool ok = true;
    e.SaveFormData(ok);
    updated = ok;
  });
  EXPECT_FALSE(updated);
  EXPECT_EQ(Stored("Agricultural Farming Surfacewater", "Above Ground Exposure Time"), "42")
      << "the missing index is made";
  const QStringList prompts = responder.promptTexts();
  // The responder has collected the prompts of loading and saving together, and the missing row
  // may be named just once among them.
  EXPECT_EQ(prompts.filter("has no row for Irrigation Rate").size(), 1) << prompts.join("\n").toStdString();
  EXPECT_GE(prompts.filter("Could not find field called Value in table of Industrial Surfacewater").size(),
            1);
}

TEST_F(WaterExposureEditorTest, TheReportGetsTheWholeGridUnderItsTitle) {
  MakeProject();
  const std::string report = folder + "report.htm";
  // Opening for writing creates an empty report file, so it exists before the editor is given its
  // path. The temporary QFile closes it again at the end of the statement.
  QFile(QString::fromStdString(report)).open(QIODevice::WriteOnly);
  Edit(
      1,
      [](Window &e) {
        EXPECT_TRUE(e.Toolbar1->Button("AddToReport")->isEnabled());
        e.Toolbar1->Button("AddToReport")->trigger();
      },
      report);
  const std::string html = hhedit::FileText(report);
  EXPECT_NE(html.find("<b>Human Health Exposure Parameters</b>"), std::string::npos) << html;
  EXPECT_NE(html.find("<table width=700 border=1>"), std::string::npos) << html;
  EXPECT_EQ(hhedit::Occurrences(html, "<tr"), 28u);
  // Blank cells are written too: 28 rows of 7 cells make 196.
  EXPECT_EQ(hhedit::Occurrences(html, "<td"), 28u * 7u);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Autodocumentation file updated."});
}

TEST_F(WaterExposureEditorTest, EachFailedWriteOfAnUpdateLeavesEveryTable) {
  MakeProject();
  // The window is kept in the test instead of going through Edit, because SaveFormData is called
  // on it again and again after Exit has ended the modal call.
  Window window;
  window.setDatabase(*project);
  window.MediaId = 1;
  script.On("frmHHSetExposureParametersWater",
            [](QWidget &w) { dynamic_cast<Window &>(w).cmdExit->click(); });
  window.ShowTheForm(1, folder, "");
  // 81 differs from the body weight in each of the five tables, and 9.5 from the stored 303, so
  // both entries cause writes.
  window.txtAdultBW->setText("81");
  window.exposureBoxes[3][2]->setText("9.5");
  const long failures =
      hhedit::ProbeEachWriteOfSave(*project, responder, 200, [&](bool &ok) { window.SaveFormData(ok); });
  EXPECT_GE(failures, 2) << "each changed value is a write; the values left as stored are not written";
  // Reading 81 here shows that a save did go through in the end, after the failed ones.
  EXPECT_EQ(Stored("Excavation Surfacewater", "Adult Body Weight"), "81");
}

// The scenario tables of the suite's own human-health project, as the set-up copies them:
// an update of both water media stores a value of every scenario, Excavation included.
TEST_F(WaterExposureEditorTest, UpdateOnTheSuitesScenarioTablesStoresEveryScenario) {
  kova::test::MakeHumanHealthScenarioTables(*project);
  for (const long medium : {1L, 3L}) {
    SCOPED_TRACE(medium);
    const std::string media = medium == 1 ? " Surfacewater" : " Groundwater";
    // Clears the prompts of the previous medium, so that the success message can be compared as
    // the whole list.
    responder.clear();
    Edit(medium, [](Window &e) {
      EXPECT_EQ(e.exposureBoxes[1][3]->text(), "1") << "the excavation worker's year";
      for (int s = 0; s < 5; ++s)
        e.exposureBoxes[0][static_cast<size_t>(s)]->setText(QString::number(200 + s));
      e.txtAdultBW->setText("81");
      e.farmingBoxes[4][1]->setText("3.5");
      e.cmdOK->click();
    });
    EXPECT_EQ(responder.promptTexts(), QStringList{"Scenario parameters updated successfully."});
    for (int s = 0; s < 5; ++s) {
      const std::string table = kScenarios[s] + media;
      EXPECT_EQ(Stored(table, "Exposure Frequency"), std::to_string(200 + s)) << table;
      EXPECT_EQ(Stored(table, "Adult Body Weight"), "81") << table;
    }
    EXPECT_EQ(Stored("Excavation" + media, "Exposure Duration"), "1");
    EXPECT_EQ(Stored("Agricultural Farming" + media, "Irrigation Rate"), "3.5");
  }
}

TEST_F(WaterExposureEditorTest, TheLibraryOpensTheEditorForTheWaterMedia) {
  MakeProject();
  script.On("frmHHSetExposureParametersWater", [](QWidget &w) {
    auto &e = dynamic_cast<Window &>(w);
    EXPECT_EQ(e.MediaId, 3);
    EXPECT_EQ(e.RiskHelpContextID, 4516);
    e.cmdExit->click();
  });
  plova::Create<HumanHealth>()->SetHumanHealthExposureParameters(*project, 3, folder, "");
  // The expectations inside the handler count only if it ran, and this proves that the library did
  // open the editor.
  EXPECT_EQ(script.handled, QStringList{"frmHHSetExposureParametersWater"});
}

// A project without the human-health set-up: one message per missing table, empty boxes,
// and an Update that stores nothing and says so.
TEST_F(WaterExposureEditorTest, AProjectWithoutTheScenarioTablesSaysSoOncePerTable) {
  Edit(1, [](Window &e) {
    EXPECT_TRUE(e.exposureBoxes[0][0]->text().isEmpty());
    EXPECT_TRUE(e.farmingBoxes[0][1]->text().isEmpty());
  });
  // Five scenario tables and two farming tables give seven messages. Body weight and lifetime come
  // from the Residential table, so they add none.
  EXPECT_EQ(responder.promptTexts().size(), 7) << responder.promptTexts().join("\n").toStdString();
  responder.clear();
  Edit(1, [](Window &e) { e.cmdOK->click(); });
  // Opening the editor again repeats the messages about missing tables, so this looks for the
  // final prompt among them instead of comparing the whole list.
  EXPECT_TRUE(responder.promptTexts().contains("Scenario parameters not updated successfully."));
  // Refreshes the collection first, so that a table created by the update would be found.
  project->TableDefs().Refresh();
  EXPECT_EQ(project->TableDefs().Find("Residential Surfacewater"), nullptr);
}

} // namespace
