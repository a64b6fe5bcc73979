// The contaminant parameter editor of the terrestrial dose model, opened as the menu opens
// it, on a project the ecological set-up made.
#include "risklib/ui/ecological/frmEcoSetTerrModelingContaminantParameters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <fstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using Editor = frmEcoSetTerrModelingContaminantParameters;
using Texts = std::vector<std::string>;

// Drives the contaminant editor through EcoRiskLibrary, the way the program opens it, and compares
// three views of each edit: the controls inside the window, the row in the benchmark table and the
// prompts shown. Edit registers a handler, opens the editor and leaves it again; Stored and
// Messages then read the outcome. A typed value reaches the table when cmdOK is clicked, so tests
// that leave without it can check what stays unstored. The tests share no data, as each one starts
// from its own set-up project.
class ContaminantEditor : public ::testing::Test {
protected:
  void SetUp() override {
    db = terrestrial::MakeSetUpProject("contaminant-editor");
    ASSERT_TRUE(db);
    // Drops anything the project set-up prompted, so that message counts and indexes in the tests
    // start with the editor.
    responder.clear();
  }
  // Opens the editor for the analyte; the handler works in the window, then leaves it.
  void Edit(const std::string &analyte, std::function<void(Editor &)> work) {
    // Registered before the editor is opened, because the call below returns after the window has
    // been left. The work is captured by value, as the handler is kept beyond this statement.
    script.On("frmEcoSetTerrModelingContaminantParameters", [work](QWidget &w) {
      auto &editor = static_cast<Editor &>(w);
      work(editor);
      // Runs even when an ASSERT in the work fails: that returns from the work's own lambda, and
      // the window is still closed.
      editor.cmdExit->click();
    });
    // Some tests call Edit several times and the list of handled windows grows, so the check is
    // for one more than before. It fails if the library declined to open the editor or opened it
    // twice.
    const auto opened = script.handled.size();
    risk.SetTerrestrialContaminantParameters(*db, analyte, "", "");
    ASSERT_EQ(script.handled.size(), opened + 1);
  }
  // The names are pasted into the SQL as they stand, so an analyte with an apostrophe needs its
  // own query with the quote doubled. A missing row gives "<no row>", which differs from the
  // "<null>" of an empty field.
  std::string Stored(const std::string &analyte, const std::string &field) {
    const Texts rows = ecotest::Rows(
        *db, "SELECT [" + field + "] FROM [Ecological SO Benchmarks] WHERE Analyte = '" + analyte + "'");
    return rows.empty() ? "<no row>" : rows[0];
  }
  QStringList Messages() const { return responder.promptTexts(); }
  std::shared_ptr<dao::Database> db;
  EcoRiskLibrary risk;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

Texts GridRow(const forms::FlexGrid &grid, int row) {
  Texts cells;
  for (int c = 0; c < grid.Cols(); ++c)
    cells.push_back(grid.TextMatrix(row, c).toStdString());
  return cells;
}

// "X": custom foliage BAF, Kow-based seeds, earthworm regression, diet-to-mammal regression,
// volatile. The Kow-based factors at log Kow 3 and foc 0.01 are the plant factor
// 10^(2.563 - 0.4965 log Kow) = 11.844043670 and the earthworm factor
// 10^(log Kow - 0.6) / (foc 10^(0.00028 + 0.983 log Kow)) = 28.230592945, shown rounded to
// seven decimals.
TEST_F(ContaminantEditor, TheChosenAnalyteShowsItsValuesModelsAndKowFactors) {
  Edit("X", [&](Editor &e) {
    EXPECT_EQ(e.cmbAnalyteName->Text(), "X");
    EXPECT_EQ(e.ContaminantSelected, "X");
    EXPECT_EQ(e.txtVF->text(), "10000");
    EXPECT_EQ(e.txtFoliage_BAF->text(), "0.4");
    EXPECT_EQ(e.txtDietMammal_Intercept->text(), "-0.5");
    EXPECT_TRUE(e.txtSeed_BAF->text().isEmpty());
    // The button index runs against the stored code: button 0 is volatile, code 1, and button 1 is
    // non-volatile, code 0. For the models below, index and code are the same number.
    EXPECT_TRUE(e.optVolatile[0]->isChecked());
    EXPECT_TRUE(e.optFoliageModel[0]->isChecked());
    EXPECT_TRUE(e.optSeedModel[1]->isChecked());
    EXPECT_TRUE(e.optEarthwormModel[2]->isChecked());
    EXPECT_TRUE(e.optMammalModel[3]->isChecked());
    // The factors are shown whatever model is chosen: foliage uses its custom BAF here, yet its
    // label is filled. Foliage and seeds share the plant factor, hence the same number twice.
    EXPECT_EQ(e.lblLogKowBAFFoliage->text(), "11.8440437");
    EXPECT_EQ(e.lblLogKowBAFSeed->text(), "11.8440437");
    EXPECT_EQ(e.lblLogKowBAFEarthworm->text(), "28.2305929");
    // Enabling follows the models: custom foliage BAF, no box for Kow seeds, the earthworm
    // regression and the diet-to-mammal regression.
    EXPECT_TRUE(e.txtVF->isEnabled());
    EXPECT_TRUE(e.txtFoliage_BAF->isEnabled());
    EXPECT_FALSE(e.txtFoliage_Slope->isEnabled());
    EXPECT_FALSE(e.txtSeed_BAF->isEnabled());
    EXPECT_FALSE(e.txtSeed_Slope->isEnabled());
    EXPECT_FALSE(e.txtEarthworm_BAF->isEnabled());
    EXPECT_TRUE(e.txtEarthworm_Slope->isEnabled());
    EXPECT_FALSE(e.txtSoilMammal_BAF->isEnabled());
    EXPECT_FALSE(e.txtDietMammal_BAF->isEnabled());
    EXPECT_TRUE(e.txtDietMammal_Slope->isEnabled());
    EXPECT_TRUE(e.txtDietMammal_Intercept->isEnabled());
    // click() is used because it emits the signal a user's click would; the enabling of the two
    // boxes follows at once, without an update.
    e.optVolatile[1]->click();
    EXPECT_FALSE(e.txtVF->isEnabled()) << "non-volatile: the PEF only";
    EXPECT_TRUE(e.txtPEF->isEnabled());
    const forms::FlexGrid &grid = *e.MSFlexGrid1;
    // One heading row and 27 parameter rows.
    ASSERT_EQ(grid.Rows(), 28);
    ASSERT_EQ(grid.Cols(), 3);
    EXPECT_FALSE(grid.isVisible());
    EXPECT_EQ(GridRow(grid, 0), (Texts{"X Parameters", "Value", "Units"}));
    // Still "Volatile" although the non-volatile button was clicked above: the grid holds the
    // values as loaded and does not follow the controls.
    EXPECT_EQ(GridRow(grid, 2), (Texts{"Volatile Type", "Volatile", ""}));
    EXPECT_EQ(GridRow(grid, 4), (Texts{"Particulate Emission Factor", "1360000000", "m3/kg"}));
    EXPECT_EQ(GridRow(grid, 6), (Texts{"Foliage Model Type", "Custom BAF", ""}));
    EXPECT_EQ(GridRow(grid, 8),
              (Texts{"Foliage Kow-based Bio Accumulation Factor", "11.8440437", "(mg/kg)/(mg/kg)"}));
    EXPECT_EQ(GridRow(grid, 11), (Texts{"Seed Model Type", "Kow-based model", ""}));
    // A parameter without a value keeps its row and its units, so the row numbers are the same for
    // every analyte.
    EXPECT_EQ(GridRow(grid, 12), (Texts{"Seed Custom Bio Accumulation Factor", "", "(mg/kg)/(mg/kg)"}));
    EXPECT_EQ(GridRow(grid, 21), (Texts{"Mammal Model Type", "Diet -> Mammal Regression", ""}));
    EXPECT_EQ(GridRow(grid, 27), (Texts{"Diet -> Mammal Intercept", "-0.5", ""}));
    EXPECT_FALSE(e.Toolbar1->Button("AddToReport")->isEnabled()) << "no report file";
  });
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

TEST_F(ContaminantEditor, AnAnalyteOutsideTheListShowsTheFirstAndTheListHoldsEverySoilAnalyte) {
  Edit("Not a soil analyte", [&](Editor &e) {
    ASSERT_EQ(e.cmbAnalyteName->ListCount(), 6);
    // Compared with the list's own first entry, so the test does not depend on which analyte sorts
    // first.
    EXPECT_EQ(e.cmbAnalyteName->Text(), e.cmbAnalyteName->List(0));
    EXPECT_EQ(e.ContaminantSelected, e.cmbAnalyteName->List(0).toStdString());
    // Another analyte loads at once; its codes choose its options.
    e.cmbAnalyteName->SetText("Cadmium");
    EXPECT_EQ(e.ContaminantSelected, "Cadmium");
    EXPECT_TRUE(e.optVolatile[1]->isChecked()) << "code 0 is non-volatile";
    EXPECT_TRUE(e.optMammalModel[1]->isChecked());
    EXPECT_EQ(e.txtSoilMammal_Slope->text(), "0.4723");
    EXPECT_TRUE(e.lblLogKowBAFFoliage->text().isEmpty()) << "no log Kow, no factor";
    EXPECT_EQ(e.MSFlexGrid1->TextMatrix(0, 0), "Cadmium Parameters");
  });
}

// Refused entries are told by field and not stored: the row keeps its values, which the
// boxes show again; the entries that pass are stored, and the update counts as unsuccessful.
TEST_F(ContaminantEditor, RefusedEntriesAreToldAndTheStoredValuesKept) {
  // Read before the edit and required to be non-null: if the fields were empty to begin with, a
  // refused entry that wiped them would look the same as one that was kept.
  const std::string foliage = Stored("X", "Foliage_BAF"), kow = Stored("X", "Log Kow");
  ASSERT_NE(foliage, "<null>");
  ASSERT_NE(kow, "<null>");
  Edit("X", [&](Editor &e) {
    e.txtFoliage_BAF->setText("-2");
    e.txtKow->setText("three");
    // Passes and is shown again as the stored number, "1000", so the box is refilled from the row
    // after the update.
    e.txtSeed_BAF->setText("1e3");
    // The same text that is refused for the BAF above passes here, because a regression slope may
    // be negative.
    e.txtFoliage_Slope->setText("-2");
    e.txtPEF->setText("");
    e.txtDermal_ABSF->setText("1.5");
    e.cmdOK->click();
    EXPECT_EQ(e.txtSeed_BAF->text(), "1000");
    EXPECT_EQ(e.txtFoliage_BAF->text().toStdString(), foliage);
    EXPECT_EQ(e.txtKow->text().toStdString(), kow);
  });
  const std::string kept = "  It was not stored: the value stored before is kept.";
  // The whole list is compared, order included. Log Kow is told before Foliage_BAF although it was
  // typed after it, so the prompts do not follow the order of typing.
  EXPECT_EQ(Messages(),
            (QStringList{QString::fromStdString("Log Kow value is non-numeric." + kept +
                                                "  Either enter a number or, if the value is unknown, leave "
                                                "it blank."),
                         QString::fromStdString("Foliage_BAF value is non-numeric or less than zero." + kept +
                                                "  Either enter a positive value or, if the value is "
                                                "unknown, leave it blank."),
                         "Contaminant parameters not updated successfully."}));
  EXPECT_EQ(Stored("X", "Foliage_BAF"), foliage);
  EXPECT_EQ(Stored("X", "Log Kow"), kow);
  EXPECT_EQ(Stored("X", "Seed_BAF"), "1000");
  EXPECT_EQ(Stored("X", "Foliage_Slope"), "-2");
  EXPECT_EQ(Stored("X", "PEF"), "<null>") << "an empty box is an unknown value";
  EXPECT_EQ(Stored("X", "Dermal_ABSF"), "1.5") << "only the not-negative check applies";
  // A box that was not touched is written back without a change.
  EXPECT_EQ(Stored("X", "VF"), "10000");
}

// Every field of the editor: a refused entry leaves the value stored in the project file
// and shows it again in its box.
TEST_F(ContaminantEditor, EveryFieldKeepsItsStoredValueOnARefusedEntry) {
  // The box is the control's object name and the field its column in the table. The stored text is
  // compared character by character with the box, so it must be written the way the editor shows
  // it. The refused text is a negative number or a word where negatives are barred, and plain
  // non-numbers where they are allowed; "1,5" shows that a decimal comma is no number.
  const struct {
    const char *box, *field, *stored, *refused;
  } cases[] = {
      {"txtVF", "VF", "2500", "-1"},
      {"txtDermal_ABSF", "Dermal_ABSF", "0.03", "-0.03"},
      {"txtPEF", "PEF", "1360000000", "pef"},
      {"txtKow", "Log Kow", "4.2", "three"},
      {"txtFoliage_BAF", "Foliage_BAF", "0.03", "-2"},
      {"txtFoliage_Slope", "Foliage_Slope", "-0.7", "x"},
      {"txtFoliage_Intercept", "Foliage_Intercept", "-0.7", "1,5"},
      {"txtSeed_BAF", "Seed_BAF", "0.03", "abc"},
      {"txtSeed_Slope", "Seed_Slope", "-0.7", "slope"},
      {"txtSeed_Intercept", "Seed_Intercept", "-0.7", "?"},
      {"txtEarthworm_BAF", "Earthworm_BAF", "0.03", "-1"},
      {"txtEarthworm_Slope", "Earthworm_Slope", "-0.7", "s"},
      {"txtEarthworm_Intercept", "Earthworm_Intercept", "-0.7", "i"},
      {"txtSoilMammal_BAF", "Soil_Mamm_BAF", "0.03", "-0.5"},
      {"txtSoilMammal_Slope", "Soil_Mamm_Slope", "-0.7", "s"},
      {"txtSoilMammal_Intercept", "Soil_Mamm_Intercept", "-0.7", "i"},
      {"txtDietMammal_BAF", "Diet_Mamm_BAF", "0.03", "-0.5"},
      {"txtDietMammal_Slope", "Diet_Mamm_Slope", "-0.7", "s"},
      {"txtDietMammal_Intercept", "Diet_Mamm_Intercept", "-0.7", "i"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.refused);
    // Written straight to the table before the editor opens, so that each case starts from a known
    // value whatever the cases before it left in the row.
    terrestrial::SetAnalyte(*db, "X", c.field, c.stored);
    responder.clear();
    QString shown;
    Edit("X", [&](Editor &e) {
      auto *box = e.findChild<QLineEdit *>(c.box);
      // Without this check a misspelt object name would crash the test. When it fails, the text in
      // shown stays empty and the comparisons after Edit fail as well.
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), c.stored);
      box->setText(c.refused);
      e.cmdOK->click();
      // Copied out here because the editor can be reached just within the handler.
      shown = box->text();
    });
    EXPECT_EQ(Stored("X", c.field), c.stored);
    EXPECT_EQ(shown, c.stored);
    // last() on an empty list is undefined, so the list is checked first.
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last(), "Contaminant parameters not updated successfully.");
  }
}

// The options store their codes: 1 volatile, 0 non-volatile, the model's index.
TEST_F(ContaminantEditor, OptionsAreStoredAsTheCodesTheModelReads) {
  Edit("Lead", [&](Editor &e) {
    e.optVolatile[0]->click();
    e.txtVF->setText("2500");
    e.optFoliageModel[0]->click();
    e.txtFoliage_BAF->setText("0.25");
    e.optMammalModel[3]->click();
    e.txtDietMammal_Slope->setText("0.3");
    e.txtDietMammal_Intercept->setText("-1");
    e.cmdOK->click();
    EXPECT_TRUE(e.optVolatile[0]->isChecked());
    EXPECT_TRUE(e.txtVF->isEnabled());
  });
  // A single prompt: an update in which every entry passes says nothing about the separate fields.
  EXPECT_EQ(Messages(), (QStringList{"Contaminant parameters updated successfully."}));
  // Button 0 was clicked for both: the volatile pair stores 1 for it, the foliage model stores 0.
  EXPECT_EQ(Stored("Lead", "Volatile?"), "1");
  EXPECT_EQ(Stored("Lead", "Foliage_Model"), "0");
  EXPECT_EQ(Stored("Lead", "Mammal_Model"), "3");
  EXPECT_EQ(Stored("Lead", "Foliage_BAF"), "0.25");
  EXPECT_EQ(Stored("Lead", "Seed_Model"), "0") << "unchanged";
  EXPECT_EQ(Stored("Lead", "Diet_Mamm_BAF"), "0.35") << "a model not chosen keeps its value";
}

TEST_F(ContaminantEditor, AnApostropheInTheNameIsAKeyLikeAnyOther) {
  // The new name is bound as a parameter and needs no quoting. The editor has to find the row by
  // this name twice, once to load it and once to store it.
  db->Execute("UPDATE [Ecological SO Benchmarks] SET Analyte = ? WHERE Analyte = 'Lead'",
              {dao::Value(std::string("Lead's salt"))});
  Edit("Lead's salt", [&](Editor &e) {
    EXPECT_EQ(e.txtSeed_BAF->text(), "0.03");
    e.txtSeed_BAF->setText("0.05");
    e.cmdOK->click();
  });
  EXPECT_EQ(
      ecotest::Rows(*db, "SELECT Seed_BAF FROM [Ecological SO Benchmarks] WHERE Analyte = 'Lead''s salt'"),
      (Texts{"0.05"}));
}

// Each write that fails leaves the whole row as it was, says so, and the boxes keep what was
// typed, so nothing typed is lost.
TEST_F(ContaminantEditor, EachFailedWriteLeavesTheStoredRowAndTheTypedValues) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    // Taken anew for each mode, since the first mode ends with its edit stored and the second has
    // to be compared with that row.
    const auto before = kova::test::DumpDatabase(*db);
    const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      bool kept = false;
      Edit("X", [&](Editor &e) {
        // The two modes type different values: after the first has stored 0.9, typing it again
        // would leave this field unchanged in the second.
        e.txtFoliage_BAF->setText(mode == kova::test::FaultMode::OneShot ? "0.9" : "0.7");
        e.txtKow->setText("4");
        e.optMammalModel[0]->click();
        // The probe is tied to the click alone, after the editor has loaded and the values are
        // typed. An exception must not leave the click: the editor has to turn the failure into
        // prompts.
        const bool raised = kova::test::RaisesWhileProbed(probe, [&] { e.cmdOK->click(); });
        EXPECT_FALSE(raised) << probe.What();
        kept = e.txtFoliage_BAF->text() != "0.4" && e.txtKow->text() == "4";
      });
      // Runs in which the fault was not met store the edit normally and are not held to these
      // checks.
      if (probe.reached) {
        // The dump covers the database, so a change left behind in another table would be noticed
        // as well.
        EXPECT_TRUE(kova::test::DumpDatabase(*db) == before) << probe.What();
        ASSERT_EQ(Messages().size(), 2) << probe.What();
        EXPECT_TRUE(Messages()[0].startsWith("The contaminant parameters of X could not be stored"))
            << Messages()[0].toStdString();
        EXPECT_EQ(Messages()[1], "Contaminant parameters not updated successfully.");
        EXPECT_TRUE(kept) << probe.What();
      }
    });
    // Guards against an empty pass: with no failure met, the checks above would never have run.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode) << ": the changed record is written";
  }
  // The edit of the second mode, stored by a run that met no fault.
  EXPECT_EQ(Stored("X", "Foliage_BAF"), "0.7");
  EXPECT_EQ(Stored("X", "Mammal_Model"), "0");
}

// A table that cannot be opened writes nothing and keeps what was typed.
TEST_F(ContaminantEditor, ATableThatCannotBeOpenedKeepsTheTypedValues) {
  Edit("X", [&](Editor &e) {
    // Deleted while the editor is open and filled, so the failure comes with the update and not
    // with the opening.
    db->TableDefs().Delete("Ecological SO Benchmarks");
    e.txtFoliage_BAF->setText("0.9");
    e.cmdOK->click();
    EXPECT_EQ(e.txtFoliage_BAF->text(), "0.9");
  });
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_EQ(Messages()[1], "Contaminant parameters not updated successfully.");
}

TEST_F(ContaminantEditor, WithoutTheSetUpNothingOpensAndTheAnalystIsTold) {
  db->TableDefs().Delete("Ecological SO Benchmarks");
  // Called directly and not through Edit, which requires that a window opens.
  risk.SetTerrestrialContaminantParameters(*db, "X", "", "");
  EXPECT_TRUE(script.handled.isEmpty());
  EXPECT_EQ(Messages().size(), 1);
}

TEST_F(ContaminantEditor, TheToolBarCopiesTheTableAsLoaded) {
  // Code 5 is stored directly, as the editor's options offer no such choice.
  terrestrial::SetAnalyte(*db, "Cs-137", "Foliage_Model", "5");
  const std::string path = kova::test::MakeScratchFolder("contaminant-csv") + "/parameters.csv";
  // Queued before the editor opens, so that the answer is waiting when the tool bar button asks
  // for a file.
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(path), 1});
  Edit("Cs-137", [&](Editor &e) {
    e.txtVF->setText("5");
    e.Toolbar1->Button("copy")->trigger();
    e.Toolbar1->Button("CopyToFloppyTool")->trigger();
  });
  // 28 rows, each ended by CR LF.
  const QStringList lines = QApplication::clipboard()->text().split("\r\n");
  // Splitting at the row ends leaves an empty string after the last one: 28 rows give 29 parts.
  ASSERT_EQ(lines.size(), 29);
  EXPECT_EQ(lines.back(), "");
  ASSERT_EQ(responder.dialogs().size(), 1);
  // The name the dialog proposes; the file itself is written to the path in the queued answer.
  EXPECT_EQ(responder.dialogs()[0].fileName, "contaminantparameters.csv");
  std::ifstream csv(path);
  std::string first;
  std::getline(csv, first);
  // getline removes the LF and leaves the CR. The first heading is quoted in the CSV file, while
  // the clipboard text below has tabs and no quotes.
  EXPECT_EQ(first, "\"Cs-137 Parameters\",Value,Units\r");
  EXPECT_EQ(lines[0], "Cs-137 Parameters\tValue\tUnits");
  EXPECT_EQ(lines[3], "Volatilization Factor\t\tm3/kg") << "typed but not updated";
  EXPECT_EQ(lines[6], "Foliage Model Type\t\t") << "a code of no model chooses none";
}

// An edit survives closing and opening the project, and the next daily dose uses it.
// Fixture species at 10 mg/kg: the food dose is FIR AUF (Ffol Tfol + Fseed Tseed + Fworm
// Tworm + Fmam Tmam) with Tfol = BAF C, Tseed = 11.844043670 C (Kow), Tworm = exp(0.8 ln C
// + 1) and Tmam = exp(0.5 ln Cdiet - 0.5) of the prey diet Cdiet = 0.5 Tfol + 0.3 Tseed +
// 0.1 Tworm + 0.1 C.
TEST_F(ContaminantEditor, AStoredEditSurvivesReopeningAndChangesTheDailyDose) {
  // Works the dose out apart from the library. For a foliage BAF of 0.4 the tissues are 4 for
  // foliage, 118.4404 for seeds and 17.1512 for earthworms. The prey diet is then 2 + 35.5321 +
  // 1.7151 + 1 = 40.2472 and the mammal tissue 3.8479. The weighted sum is 0.4 + 11.8440 + 10.2907
  // + 0.7696 = 23.3043, and times 0.2 that is 4.6609.
  auto foodDose = [](double foliageBaf) {
    const double c = 10, tFol = foliageBaf * c, tSeed = std::pow(10.0, 2.563 - 0.4965 * 3) * c;
    const double tWorm = std::exp(0.8 * std::log(c) + 1.0);
    const double diet = 0.5 * tFol + 0.3 * tSeed + 0.1 * tWorm + 0.1 * c;
    const double tMam = std::exp(0.5 * std::log(diet) - 0.5);
    return 0.2 * 1 * (0.1 * tFol + 0.1 * tSeed + 0.6 * tWorm + 0.2 * tMam);
  };
  auto dose = [&] {
    std::string species = "Fixture species", sexAge = "SSL", names;
    // The pathways count from index 1, which is food ingestion, so the other pathways add nothing
    // to the dose.
    EcoRiskLibrary::Flags food{false, true, false, false, false};
    std::vector<double> doses;
    bool cancelled = false;
    risk.KOVARetrieveDailyDose("X", {0.0, 10.0}, 2, *db, species, sexAge, names, food, doses, cancelled,
                               false);
    EXPECT_FALSE(cancelled);
    // The dose at index 1 belongs to the concentration 10 at the same index. at() throws if the
    // call gave no doses, where [] would read past the end.
    return doses.at(1);
  };
  // R: 0.2*(0.1*4 + 0.1*10^(2.563-0.4965*3)*10 + 0.6*exp(0.8*log(10)+1) +
  //    0.2*exp(0.5*log(0.5*4+0.3*10^(2.563-0.4965*3)*10+0.1*exp(0.8*log(10)+1)+1)-0.5)) = 4.660867564
  EXPECT_NEAR(dose(), 4.660867564, 1e-9);
  // The formula carries full precision and is held to a relative 1e-12; the literal above is
  // written to nine decimals and is held to 1e-9.
  EXPECT_NEAR(dose(), foodDose(0.4), 1e-12 * foodDose(0.4));
  Edit("X", [](Editor &e) {
    e.txtFoliage_BAF->setText("0.8");
    e.cmdOK->click();
  });
  // The path is taken while the database is still open. Closing and reopening it makes the next
  // reads come from the project file and not from anything the old connection held.
  const std::string path = db->Name();
  db->Close();
  db = dao::DBEngine().OpenDatabase(path);
  Edit("X", [](Editor &e) { EXPECT_EQ(e.txtFoliage_BAF->text(), "0.8"); });
  // R: the same with Tfol = 8: 4.74464543576
  EXPECT_NEAR(dose(), foodDose(0.8), 1e-12 * foodDose(0.8));
  // The dose rises by 0.0838: 0.2 * 0.1 * 4 = 0.08 from the foliage eaten directly and the rest
  // through the mammals, whose prey diet contains foliage too.
  EXPECT_NEAR(dose(), 4.74464543576, 1e-9);
}

} // namespace
