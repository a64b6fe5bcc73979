// The ecological set-up on the ecological parameters file KOVA ships, built from its SQL text
// with SQLite alone: the worked example sets up the QuickStart's contaminants with their soil
// benchmarks, the editors' lookup indexes and the terrestrial receptors the species editor
// shows, the template is said to hold no analyte, and a file made hostile by removing any
// table or field the readers use, or by a value they cannot read, is refused with a message
// naming the file, table, field and row while the project keeps every table as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/Index.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoBenchmarkScreeningLibrary.h"
#include "risklib/ecological/EcoOutsideLayout.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "risklib/ui/ecological/frmEcoSetTerrSpeciesExposureParameters.h"
#include "risklib/ui/ecological/frmEcoShowTerrDailyExposureDose.h"
#include "risklib/ui/ecological/modBenchmarkRoutines.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RiskSetupRuns.h"
#include "tests/support/ShippedDatabases.h"

namespace {

using kova::test::BuildShippedFile;
using Texts = std::vector<std::string>;

const std::string kExample = "eco_toxdata-Example.mdb";

class ShippedEcologicalDatabase : public ::testing::Test {
protected:
  // The QuickStart's contaminants with the CAS numbers its samples carry.
  EcoContaminantScan::Results Run(const std::string &source) {
    responder.clear();
    const EcoTableCopy::Inputs inputs = kova::test::EcologicalSetUpInputs(
        source, project.get(), {"Arsenic", "Lead"}, {"7440-38-2", "7439-92-1"});
    return EcoTableCopy::ProcessEcologicalSetup(inputs, progress.Sink(), ecotest::RegisterProposals());
  }
  std::string Said() const { return responder.promptTexts().join("\n").toStdString(); }

  std::shared_ptr<dao::Database> project = ecotest::ScratchProject("shipped-eco");
  ecotest::RecordedProgress progress;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ShippedEcologicalDatabase, TheWorkedExampleSetsUpTheSoilBenchmarksAndTheEditorsIndexes) {
  const auto results = Run(BuildShippedFile(kExample));
  ASSERT_TRUE(results.riskSetupComplete) << Said();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << Said();
  EXPECT_EQ(results.officiallyRegistered, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(ecotest::Rows(*project, "SELECT [Analyte], [Eco-SSL Plants], [Eco-SSL Inverts], [Eco-SSL Avian], "
                                    "[Eco-SSL Mammalian] FROM [Ecological SO Benchmarks] ORDER BY [Analyte]"),
            (Texts{"Arsenic|18|<null>|43|46", "Lead|120|1700|11|56"}));
  // The copies carry the indexes the editors seek on, although SQLite names each only once.
  EXPECT_NE(project->TableDefs("Ecological Physical Parameters").Indexes().Find("Parameter"), nullptr);
  for (const char *sexAge : {"Female", "Juvenile", "Male", "SSL"})
    EXPECT_NE(project->TableDefs(std::string("Ecological Terrestrial Exposure Parameters ") + sexAge)
                  .Indexes()
                  .Find("CommonName"),
              nullptr)
        << sexAge;
  EXPECT_EQ(ecotest::Rows(*project, "SELECT [Soil Choices] FROM [Ecological Benchmark Hierarchies]"),
            (Texts{"Eco-SSL Plants", "Eco-SSL Inverts", "Eco-SSL Avian", "Eco-SSL Mammalian"}));
  // The line under the benchmark tables names the file the project was set up from, the
  // example, with its version and date.
  EXPECT_EQ(modBenchmarkRoutines::SetupSourceOf(*project), kExample);
  EXPECT_EQ(
      modBenchmarkRoutines::GetBenchmarkVersionText(*project, modBenchmarkRoutines::SetupSourceOf(*project)),
      "Benchmark information is from eco_toxdata-Example.mdb version 4.1. Dated 2026-12-29.");
}

// The example's terrestrial receptors reach the species editor, as "Set Terrestrial Exposure
// Parameters" opens it: the Eco-SSL surrogate species, each with a diet that sums to 1, so
// that "Update" stores them as they stand.
TEST_F(ShippedEcologicalDatabase, TheWorkedExamplesReceptorsOpenTheSpeciesEditor) {
  ASSERT_TRUE(Run(BuildShippedFile(kExample)).riskSetupComplete) << Said();
  EXPECT_EQ(ecotest::Rows(*project, "SELECT [Terrestrial Receptors] FROM [Ecological Benchmark Hierarchies]"),
            (Texts{"Meadow vole", "Short-tailed shrew", "Mourning dove", "American woodcock"}));
  for (const char *sexAge : {"Female", "Juvenile", "Male", "SSL"})
    EXPECT_EQ(ecotest::Rows(*project, std::string("SELECT CommonName FROM [Ecological Terrestrial Exposure "
                                                  "Parameters ") +
                                          sexAge + "] ORDER BY CommonName"),
              (Texts{"American woodcock", "Meadow vole", "Mourning dove", "Short-tailed shrew"}))
        << sexAge;
  responder.clear();
  QStringList species;
  QString scientific, food, earthworm, soil;
  kova::test::ModalScript script;
  script.On("frmEcoSetTerrSpeciesExposureParameters", [&](QWidget &w) {
    auto &editor = static_cast<frmEcoSetTerrSpeciesExposureParameters &>(w);
    for (int k = 0; k < editor.cmbCommonName->ListCount(); ++k)
      species << editor.cmbCommonName->List(k);
    editor.cmbCommonName->SetText("Short-tailed shrew");
    scientific = editor.lblScientificName->text();
    food = editor.txtFoodIR->text();
    earthworm = editor.txtFracEarthworm->text();
    soil = editor.txtFracSoilIR->text();
    editor.cmdSaveChanges->click();
    editor.cmdExit->click();
  });
  EcoRiskLibrary().SetTerrestrialExposureParameters(*project, "", "");
  ASSERT_EQ(script.handled.size(), 1) << Said();
  EXPECT_EQ(species,
            (QStringList{"American woodcock", "Meadow vole", "Mourning dove", "Short-tailed shrew"}));
  EXPECT_EQ(scientific, "Blarina brevicauda");
  EXPECT_EQ(food.toDouble(), 0.209);
  EXPECT_EQ(earthworm.toDouble(), 1);
  EXPECT_EQ(soil.toDouble(), 0.03);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Species parameters updated successfully."});
}

// The daily dose window on the worked example, as the QuickStart shows it for Arsenic at its
// mean of 20.4700797165142 mg/kg: the meadow vole's soil ingestion dose by hand is
// AUF * C * FIR * Fsoil = 1 * 20.4700797165142 * 0.0875 * 0.032 = 0.0573162 (seven decimals);
// its food ingestion dose needs the uptake factors the example leaves empty (NA), and the
// total is the soil ingestion dose with a note. The mourning dove's soil ingestion dose is
// 1 * 20.4700797165142 * 0.190 * 0.139 = 0.5406148.
TEST_F(ShippedEcologicalDatabase, TheWorkedExampleShowsTheMeadowVolesDailyDose) {
  ASSERT_TRUE(Run(BuildShippedFile(kExample)).riskSetupComplete) << Said();
  responder.clear();
  std::vector<QStringList> rows;
  QStringList notes;
  kova::test::ModalScript script;
  script.On("frmEcoShowTerrDailyExposureDose", [&](QWidget &w) {
    auto &window = static_cast<frmEcoShowTerrDailyExposureDose &>(w);
    auto take = [&] {
      QStringList cells;
      for (int c = 0; c < window.MSFlexGrid1->Cols(); ++c)
        cells << window.MSFlexGrid1->TextMatrix(1, c);
      rows.push_back(cells);
      notes << (window.lblTotalsLeaveOut->isVisible() ? window.lblTotalsLeaveOut->text() : QString());
    };
    take();
    window.cmbSpeciesChoices->setCurrentText("Mourning dove");
    emit window.cmbSpeciesChoices->activated(window.cmbSpeciesChoices->currentIndex());
    take();
    window.close();
  });
  EcoRiskLibrary().ShowDailyExposureDose(2, {"", "Arsenic"}, {0.0, 20.4700797165142}, *project, "", "");
  ASSERT_EQ(rows.size(), 2u) << Said();
  EXPECT_EQ(rows[0].join("|").toStdString(), "Arsenic|20.4700797|NA|0.0573162|0.0573162");
  EXPECT_EQ(rows[1].join("|").toStdString(), "Arsenic|20.4700797|NA|0.5406148|0.5406148");
  EXPECT_EQ(notes.join("|").toStdString(),
            "The Total Dose of Arsenic leaves out Food Ingestion, which shows NA.|"
            "The Total Dose of Arsenic leaves out Food Ingestion, which shows NA.");
}

// The first benchmark chart of the worked example finds physical parameters it can use: it
// charts the soil sources of Arsenic without a word about resetting any of them.
TEST_F(ShippedEcologicalDatabase, TheWorkedExamplesFirstHistogramResetsNoPhysicalParameter) {
  ASSERT_TRUE(Run(BuildShippedFile(kExample)).riskSetupComplete) << Said();
  responder.clear();
  std::vector<std::string> names;
  kova::test::ModalScript script;
  script.On("frmEcoHistogramChart", [&](QWidget &w) {
    names = static_cast<frmEcoHistogramChart &>(w).BenchmarkNames;
    w.close();
  });
  EcoBenchmarkScreeningLibrary().ShowBenchmarkHistogram(*project, 2, {"", "Arsenic"}, "", "");
  EXPECT_EQ(names, (Texts{"", "Eco-SSL Plants", "Eco-SSL Avian", "Eco-SSL Mammalian"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << Said();
}

TEST_F(ShippedEcologicalDatabase, TheTemplateBuiltWithSQLiteAloneIsSaidToHoldNoAnalyte) {
  const std::string path = BuildShippedFile("eco_toxdata.mdb");
  EXPECT_FALSE(Run(path).riskSetupComplete);
  EXPECT_EQ(Said(), "The ecological parameters database " + path +
                        " cannot be used: its four benchmark tables hold no analyte. Fill in at least one of "
                        "them (the example file beside the template shows how). Nothing was copied into the "
                        "project.");
  EXPECT_TRUE(kova::test::DumpDatabase(*project).empty());
  EXPECT_NO_THROW(ecooutside::CheckEcologicalDatabase(kova::test::ShippedFilePath(kExample)));
}

// A text field beside the benchmarks that holds notes is no benchmark source: the set-up takes
// the file and copies the notes with the registered analytes' rows.
TEST_F(ShippedEcologicalDatabase, ANotesFieldBesideTheBenchmarksIsNoSourceAndIsCopied) {
  const auto results = Run(BuildShippedFile(
      kExample, "ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN Comment TEXT; "
                "UPDATE [Ecological SO Benchmarks] SET Comment = 'test TRV' WHERE Analyte = 'Arsenic'; "
                "ALTER TABLE [Ecological SW Benchmarks] ADD COLUMN Source TEXT; "
                "UPDATE [Ecological SW Benchmarks] SET Source = 'NRWQC, 2024' WHERE Analyte = 'Lead'"));
  ASSERT_TRUE(results.riskSetupComplete) << Said();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << Said();
  EXPECT_EQ(ecotest::Rows(*project,
                          "SELECT [Analyte], [Comment] FROM [Ecological SO Benchmarks] ORDER BY [Analyte]"),
            (Texts{"Arsenic|test TRV", "Lead|<null>"}));
  EXPECT_EQ(ecotest::Rows(*project,
                          "SELECT [Analyte], [Source] FROM [Ecological SW Benchmarks] ORDER BY [Analyte]"),
            (Texts{"Arsenic|<null>", "Lead|NRWQC, 2024"}));
}

// Every table and field the readers use removed in turn, and values they cannot read (about a
// hundred files, which is why this test takes a few seconds).
TEST_F(ShippedEcologicalDatabase, AHostileFileIsRefusedWithItsMessageAndTheProjectIsUnchanged) {
  ASSERT_TRUE(Run(BuildShippedFile(kExample)).riskSetupComplete) << Said();
  const auto before = kova::test::DumpDatabase(*project);
  struct Case {
    std::string change, says;
  };
  std::vector<Case> cases{
      {"UPDATE [Ecological SO Benchmarks] SET [Eco-SSL Avian] = 'n/a' WHERE Analyte = 'Lead'",
       "in its table \"Ecological SO Benchmarks\", row 2 (\"Lead\"), the field \"Eco-SSL Avian\" holds "
       "\"n/a\", "
       "which is not a number. Write a number there, or leave the cell empty (NULL)."},
      {"UPDATE [Ecological SD Benchmarks] SET Organics = 'perhaps' WHERE Analyte = 'Lead'",
       "in its table \"Ecological SD Benchmarks\", row 2 (\"Lead\"), the field \"Organics\" holds "
       "\"perhaps\", "
       "which is neither True nor False. Write True or False (or 1 or 0) there, or leave the cell empty "
       "(NULL)."},
      {"UPDATE [Ecological SO Benchmarks] SET Analyte = NULL WHERE Analyte = 'Lead'",
       "in its table \"Ecological SO Benchmarks\", row 2, the field \"Analyte\" is empty. Give every row its "
       "name "
       "there."},
      {"DELETE FROM [Ecological Physical Parameters] WHERE Parameter = 'Hardness'",
       "in its table \"Ecological Physical Parameters\", no row has the \"Parameter\" \"Hardness\". Add that "
       "row. The template eco_toxdata.mdb in " +
           kova::test::BinaryDir() +
           "/data shows the tables and fields KOVA reads, and the help (F1) describes them."},
      {"UPDATE [Ecological Benchmark Version] SET Version = 3.5",
       "it is of version 3.5, and this version of KOVA needs version 4 or later. Use a file of a later "
       "version. The template eco_toxdata.mdb in " +
           kova::test::BinaryDir() +
           "/data shows the tables and fields KOVA reads, and the help (F1) describes them."},
  };
  // Values that cannot be what the field holds, names that cannot name a row, infinite numbers.
  const std::string so = "in its table \"Ecological SO Benchmarks\", ";
  const std::string female = "in its table \"Ecological Terrestrial Exposure Parameters Female\", ";
  const std::string notNegative = "Write a number of 0 or more there, or leave the cell empty (NULL).";
  const std::string valueFix = "Write a number there, or leave the cell empty (NULL).";
  const std::vector<Case> values{
      // A text field of numbers alone is a benchmark source, held to the benchmarks' rule.
      {"ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [Tolvan R4] TEXT; "
       "UPDATE [Ecological SO Benchmarks] SET [Tolvan R4] = '-4' WHERE Analyte = 'Lead'",
       so +
           "row 2 (\"Lead\"), the field \"Tolvan R4\" holds \"-4\", where only a number of 0 or more can be "
           "a "
           "value. " +
           notNegative},
      {"ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [Tolvan R4] TEXT; "
       "UPDATE [Ecological SO Benchmarks] SET [Tolvan R4] = '' WHERE Analyte = 'Lead'",
       so + "row 2 (\"Lead\"), the field \"Tolvan R4\" holds an empty text, which is not a number. " +
           valueFix},
      {"UPDATE [Ecological SO Benchmarks] SET [Eco-SSL Plants] = -18 WHERE Analyte = 'Arsenic'",
       so +
           "row 1 (\"Arsenic\"), the field \"Eco-SSL Plants\" holds \"-18\", where only a number of 0 or "
           "more "
           "can be a value. " +
           notNegative},
      {"UPDATE [Ecological SD Benchmarks] SET [Consensus PEC] = -0.5 WHERE Analyte = 'Lead'",
       "in its table \"Ecological SD Benchmarks\", row 2 (\"Lead\"), the field \"Consensus PEC\" holds "
       "\"-0.5\", where only a number of 0 or more can be a value. " +
           notNegative},
      {"UPDATE [Ecological SO Benchmarks] SET Foliage_BAF = -0.1 WHERE Analyte = 'Lead'",
       so +
           "row 2 (\"Lead\"), the field \"Foliage_BAF\" holds \"-0.1\", where only a number of 0 or more can "
           "be a value. " +
           notNegative},
      {"UPDATE [Ecological Terrestrial Exposure Parameters Female] SET [Body Weight (kg)] = -0.02 "
       "WHERE CommonName = 'Short-tailed shrew'",
       female +
           "row 2 (\"Short-tailed shrew\"), the field \"Body Weight (kg)\" holds \"-0.02\", where only a "
           "number of 0 or more can be a "
           "value. " +
           notNegative},
      {"UPDATE [Ecological Terrestrial Exposure Parameters Female] SET [Seed Fraction] = 1.5 "
       "WHERE CommonName = 'Mourning dove'",
       female + "row 3 (\"Mourning dove\"), the field \"Seed Fraction\" holds \"1.5\", where only a number "
                "from 0 to 1 can be a value. "
                "Write a number from 0 to 1 there, or leave the cell empty (NULL)."},
      {"UPDATE [Ecological SO Benchmarks] SET [Eco-SSL Avian] = 9e999 WHERE Analyte = 'Lead'",
       so +
           "row 2 (\"Lead\"), the field \"Eco-SSL Avian\" holds an infinite number, which is no number KOVA "
           "can compute with. " +
           valueFix},
      {"UPDATE [Ecological Physical Parameters] SET Value = -9e999 WHERE Parameter = 'pH'",
       "in its table \"Ecological Physical Parameters\", row 3 (\"pH\"), the field \"Value\" holds a "
       "negative infinite number, which is no number KOVA can "
       "compute with. " +
           valueFix},
      {"UPDATE [Ecological SO Benchmarks] SET Analyte = 'Le' || char(9) || 'ad' WHERE Analyte = 'Lead'",
       so + "row 2, the field \"Analyte\" holds the name \"Le<code 9>ad\", which has a control character in "
            "it. Write the name without tabs, line ends or other control characters."},
      {"UPDATE [Ecological SO Benchmarks] SET Analyte = hex(zeroblob(524288)) WHERE Analyte = 'Lead'",
       so + "row 2, the field \"Analyte\" holds a name of 1048576 characters (\"" + std::string(60, '0') +
           " ...\"), more than the 255 a name may have. Shorten the name to at most 255 characters."},
      {"UPDATE [Ecological SO Benchmarks] SET Analyte = 'ARSENIC' WHERE Analyte = 'Lead'",
       so + "rows 1 and 2 both have the \"Analyte\" \"ARSENIC\". Keep one row per name."},
  };
  cases.insert(cases.end(), values.begin(), values.end());
  // Each table the set-up reads removed in turn, and every field the readers name.
  for (const std::string &table : ecotables::SetupTablesInDeletionOrder())
    cases.push_back({"DROP TABLE [" + table + "]", "it has no table \"" + table + "\""});
  for (const outsidetables::Table &table : ecooutside::Tables())
    for (const outsidetables::Field &field : table.fields)
      cases.push_back({"DROP INDEX IF EXISTS [" + table.name + " by " + field.name + "]; ALTER TABLE [" +
                           table.name + "] DROP COLUMN [" + field.name + "]",
                       "its table \"" + table.name + "\" has no field \"" + field.name + "\""});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    const std::string path = BuildShippedFile(kExample, c.change);
    EXPECT_FALSE(Run(path).riskSetupComplete);
    ASSERT_EQ(responder.promptTexts().size(), 1) << Said();
    const std::string start = "The ecological parameters database " + path + " cannot be used: " + c.says;
    EXPECT_EQ(Said().rfind(start, 0), 0u) << Said();
    EXPECT_EQ(kova::test::DumpDatabase(*project), before);
  }
}

} // namespace
