/*
 * Runs the ecological screening calls against scratch databases and checks the values returned,
 * the rows stored, the windows shown and the prompts raised. Modal windows are answered by
 * handlers registered with a ModalScript under the window's name, so a handler must be in place
 * before the call that opens its window. Prompts go to a ScriptedResponder, which gathers their
 * texts until it is cleared. One fixture works on a project set up from a parameters file, the
 * other on a private copy of such a file. Names, samples and results count from index 1, with
 * filler at index 0.
 */
#include "risklib/ecological/EcoBenchmarkScreeningLibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ui/ecological/EcoBrowseDialog.h"
#include "risklib/ui/ecological/frmEcoBenchmarkHierarchy.h"
#include "risklib/ui/ecological/frmEcoBenchmarkScreening.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "risklib/ui/ecological/frmEcoSetPhysicalParameters.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::ModalScript;
using Texts = std::vector<std::string>;

// The cast is to a reference, so a window of another class throws std::bad_cast at this point
// instead of handing a null pointer on to the handler.
template <class Window> Window &As(QWidget &w) {
  return dynamic_cast<Window &>(w);
}

// Presses the button once the script's handler has returned: a window the press opens runs
// its own modal loop, in which the script must answer again.
void PressLater(QPushButton *button, bool &pending) {
  // The script may call its handler again for the same window before the timer has fired. Without
  // this guard each of those calls would queue another click.
  if (pending)
    return;
  pending = true;
  // The button is the context object of the timer, so Qt drops the call if the button is destroyed
  // first. The flag is captured by reference and must outlive the timer, which is why the tests
  // declare it beside the script's handlers.
  QTimer::singleShot(0, button, [button, &pending] {
    // Cleared before the click, because click() may not return until the window it opens has
    // closed. If the flag stayed set meanwhile, handlers that test it would go on waiting.
    pending = false;
    button->click();
  });
}

// One sample of Copper at the concentration, as the screening commands hand it over.
EcoBenchmarkScreening::Samples CopperSample(double concentration) {
  // Index 0 of each array is filler, so the name, the concentration, the value and its detect flag
  // for Copper all stand at index 1. The entry 1 in firstPositions is the place of that value in
  // the values array.
  EcoBenchmarkScreening::Samples samples;
  samples.analyteNames = {"", "Copper"};
  samples.contaminantNames = samples.analyteNames;
  samples.concentrations = {0.0, concentration};
  samples.firstPositions = {0, 1};
  samples.values = {0.0, concentration};
  samples.detects = {false, true};
  return samples;
}

// A project whose ecological set-up copied the tables of the test's parameters file.
class ScreeningOfAProject : public ::testing::Test {
protected:
  void SetUp() override {
    EcoTableCopy::Inputs inputs;
    inputs.chemicalDatabaseName = ecotest::WriteEcoFile("eco-screening");
    // Only a raw pointer is passed. The fixture's shared pointer keeps the project open through
    // the set-up and for the test body after it.
    inputs.project = project.get();
    inputs.resetToxicologicalData = true;
    inputs.recordSetNames = {"", "Ecological SW Benchmarks", "Ecological SD Benchmarks",
                             "Ecological SO Benchmarks", "Ecological BIO Benchmarks"};
    inputs.fieldNames = {"", "casnum", "Analyte"};
    inputs.contaminantNames = {"", "Copper", "Pyrene", "Arsenic"};
    // Copper comes with a CAS number, while Pyrene and Arsenic are given by name alone, so the
    // set-up has to match contaminants in both ways.
    inputs.casNumbers = {"", "7440508", "", ""};
    ecotest::RecordedProgress progress;
    // The assertion is fatal, so when the set-up does not complete GoogleTest skips the test body
    // and no test runs on half-copied tables.
    ASSERT_TRUE(EcoTableCopy::ProcessEcologicalSetup(inputs, progress.Sink(), ecotest::RegisterProposals())
                    .riskSetupComplete);
    // Prompts raised during the set-up are dropped here, because the tests compare the complete
    // list of prompts with the ones they expect.
    responder.clear();
  }
  // Each row reads as "Parameter|Value". The order by TableIndexer is fixed, which lets tests pick
  // a row by position: 1 is the hardness and 4 the soil organic carbon.
  Texts Parameters() {
    return ecotest::Rows(*project, "SELECT Parameter, Value FROM [Ecological Physical Parameters] ORDER BY "
                                   "TableIndexer");
  }
  // The column name is joined into the statement because SQL parameters stand for values and not
  // for columns. The brackets are needed for names with a space, such as Surface Water.
  Texts Hierarchy(const std::string &field) {
    return ecotest::Rows(*project, "SELECT [" + field +
                                       "] FROM [Ecological Benchmark Hierarchies] ORDER BY "
                                       "TableIndexer");
  }
  std::shared_ptr<dao::Database> project = ecotest::ScratchProject("eco-screening-project");
  EcoBenchmarkScreeningLibrary screening;
  forms::ScriptedResponder responder;
  // Holds a reference to the responder, so it must be declared after it. Members are destroyed in
  // reverse order, which ends the scope while the responder still exists.
  forms::ScopedResponder scope{responder};
  ModalScript script;
};

const Texts kStoredDefaults{"Water Type|0", "Hardness|100", "pH|7.8", "Sediment Organic Carbon content|0.01",
                            "Soil Organic Carbon content|0.01"};

TEST_F(ScreeningOfAProject, PhysicalParametersOutOfRangeAreResetAndTheWindowStaysUntilAllAreValid) {
  // Counts the calls of the handler. The first call leaves the window open, so the script is asked
  // again within the same modal loop, and a total of 2 shows that the second OK closed it.
  int okPresses = 0;
  script.On("frmEcoSetPhysicalParameters", [&](QWidget &w) {
    auto &editor = As<frmEcoSetPhysicalParameters>(w);
    if (okPresses++ == 0) {
      // Both entries must be refused in one press of OK: 500 lies above the limit of 400, and
      // 1e400 is larger than a double can hold, so its conversion has to end in the range message
      // too and not in an error.
      editor.txtHardness->setText("500");
      editor.txtpH->setText("1e400");
      editor.cmdOK->click();
      EXPECT_TRUE(editor.isVisible()) << "a reset value keeps the window open";
      EXPECT_EQ(editor.txtHardness->text(), "100");
      EXPECT_EQ(editor.txtpH->text(), "7.8");
      return;
    }
    editor.txtHardness->setText("150");
    editor.txtpH->setText("6.5");
    editor.txtOrganicCarbonSediment->setText("0.02");
    // Index 1 is dissolved water and is stored as Water Type 1, while 0 stands for total water.
    // The soil organic carbon is not touched, so its stored 0.01 must come through the save
    // unchanged.
    editor.optTotalDissolved[1]->setChecked(true);
    editor.cmdOK->click();
  });
  screening.SetPhysicalParameters(*project, "", "");
  EXPECT_EQ(okPresses, 2);
  // Hardness is checked before pH and each gives one message. The second press adds none, since
  // 150 and 6.5 lie inside their ranges.
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Valid Range for Hardness is 1 to 400, Hardness is reset to default value of 100",
                         "Valid Range for pH is 0 to 14, ph is reset to default value of 7.8"}));
  // The values survive closing and opening the project again.
  const std::string path = project->Name();
  project->Close();
  project = dao::DBEngine().OpenDatabase(path);
  EXPECT_EQ(Parameters(),
            (Texts{"Water Type|1", "Hardness|150", "pH|6.5", "Sediment Organic Carbon content|0.02",
                   "Soil Organic Carbon content|0.01"}));
  // The library object keeps the accepted parameters as well, so its getters must agree with the
  // table after the window has gone.
  EXPECT_EQ(screening.Hardness(), 150);
  EXPECT_EQ(screening.WaterType(), 1);
}

TEST_F(ScreeningOfAProject, PhysicalParameterTableCopyAndResetValues) {
  script.On("frmEcoSetPhysicalParameters", [&](QWidget &w) {
    auto &editor = As<frmEcoSetPhysicalParameters>(w);
    const forms::FlexGrid &grid = *editor.MSFlexGrid1;
    const Texts expected[6] = {{"Parameter", "Value", "Units"},
                               {"Water Analysis Type", "Total", ""},
                               {"Hardness", "100", "mg/L CaCO3"},
                               {"pH", "7.8", ""},
                               {"Sediment Organic Carbon Fraction", "0.01", ""},
                               {"Soil Organic Carbon Fraction", "0.01", ""}};
    // The size is asserted first because the loops below read fixed positions and would otherwise
    // ask for cells the grid does not have.
    ASSERT_EQ(grid.Rows(), 6);
    ASSERT_EQ(grid.Cols(), 3);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grid.TextMatrix(r, c).toStdString(), expected[r][c]) << r << "," << c;
    EXPECT_FALSE(editor.Toolbar1->Button("AddToReport")->isEnabled()) << "no report file";
    // The copy puts a tab between cells and ends each row, the last one included, with CR LF. An
    // empty unit therefore leaves a trailing tab, as after "Total" and "7.8".
    editor.Toolbar1->Button("copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Parameter\tValue\tUnits\r\nWater Analysis Type\tTotal\t\r\n"
                                                 "Hardness\t100\tmg/L CaCO3\r\npH\t7.8\t\r\n"
                                                 "Sediment Organic Carbon Fraction\t0.01\t\r\n"
                                                 "Soil Organic Carbon Fraction\t0.01\t\r\n");
    // Both edits are valid, 300 within 1 to 400 and 0.2 within 0.0001 to 0.3, so OK would store
    // them without a prompt. Finding 100 and 0.01 in the table afterwards is thus the work of the
    // reset button.
    editor.txtHardness->setText("300");
    editor.txtOrganicCarbonSoil->setText("0.2");
    editor.cmdResetDefault->click();
    editor.cmdOK->click();
  });
  screening.SetPhysicalParameters(*project, "", "");
  // Reset Values chooses dissolved water.
  EXPECT_EQ(Parameters(),
            (Texts{"Water Type|1", "Hardness|100", "pH|7.8", "Sediment Organic Carbon content|0.01",
                   "Soil Organic Carbon content|0.01"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

// The same edit is run again and again with one write made to fail each time. If the two changed
// values were stored independently, a failure at the second would leave hardness 250 beside the
// old carbon content, and the dump would differ from the one taken at the start.
TEST_F(ScreeningOfAProject, EachFailedWriteOfThePhysicalParametersLeavesTheStoredValues) {
  script.On("frmEcoSetPhysicalParameters", [&](QWidget &w) {
    auto &editor = As<frmEcoSetPhysicalParameters>(w);
    editor.txtHardness->setText("250");
    editor.txtOrganicCarbonSoil->setText("0.05");
    editor.cmdOK->click();
  });
  // One dump serves all the runs, because each run that meets its failing write has to leave the
  // database exactly as it found it.
  const auto before = kova::test::DumpDatabase(*project);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 40, [&](kova::test::FaultProbe &probe) {
        responder.clear();
        const bool raised =
            kova::test::RaisesWhileProbed(probe, [&] { screening.SetPhysicalParameters(*project, "", ""); });
        // The failure must end inside the library as a message to the user. An exception that got
        // out of the call would count as raised.
        EXPECT_FALSE(raised) << probe.What();
        // A run that finishes before the chosen write comes up has no failure to check. It stores
        // the new values, which the last two expectations of this test read back.
        if (probe.reached) {
          EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What();
          ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
          EXPECT_TRUE(responder.promptTexts()[0].startsWith("The physical parameters could not be stored"));
        }
      });
  EXPECT_GE(failures, 2) << "each changed value is a write";
  EXPECT_EQ(Parameters()[1], "Hardness|250");
  EXPECT_EQ(Parameters()[4], "Soil Organic Carbon content|0.05");
}

// Hardness can also be changed in the window that lists the surface water benchmarks. This path
// has to keep the same promise as the parameter editor: a failed write gives one message, raises
// nothing and leaves the tables as they were.
TEST_F(ScreeningOfAProject, EachFailedWriteBackOfTheSurfaceWaterWindowLeavesTheStoredValues) {
  const EcoBenchmarkScreening::Samples samples = CopperSample(0.01);
  script.On("frmEcoBenchmarkShowSW", [&](QWidget &w) {
    auto &window = As<frmEcoBenchmarkShow>(w);
    // Hardness is the one value changed here, hence at least one write that can fail, against two
    // in the test of the editor.
    window.txtHardness->setText("250");
    window.cmdRecalculate->click();
    window.close();
  });
  const auto before = kova::test::DumpDatabase(*project);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 40, [&](kova::test::FaultProbe &probe) {
        responder.clear();
        const bool raised = kova::test::RaisesWhileProbed(
            probe, [&] { screening.ShowBenchmarkValues(1, samples, *project, "", ""); });
        EXPECT_FALSE(raised) << probe.What();
        if (probe.reached) {
          EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What();
          ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
          EXPECT_TRUE(responder.promptTexts()[0].startsWith("The physical parameters could not be stored"));
        }
      });
  EXPECT_GE(failures, 1) << "the changed hardness is a write";
  EXPECT_EQ(Parameters()[1], "Hardness|250");
}

// A project whose pH and organic carbon were left empty: each chart says so once for each
// parameter, not once for each source it charts, and charts every source at the defaults.
TEST_F(ScreeningOfAProject, AHistogramSaysEachStoredParameterOutOfRangeOnce) {
  // Water type and hardness keep their stored values, so messages can come only from pH and the
  // two organic carbon contents.
  project->Execute("UPDATE [Ecological Physical Parameters] SET [Value] = NULL WHERE Parameter IN ('pH', "
                   "'Sediment Organic Carbon content', 'Soil Organic Carbon content')");
  const QString pH = "Valid Range for pH is 0 to 14, ph is reset to default value of 7.8";
  const QString carbon = "Valid Range for Organic Carbon Content is 0.0001 to 0.3, Organic Carbon Content is "
                         "reset to default value of 0.01";
  // The chart for medium 2 has an empty footnote, whereas medium 1, surface water, names the
  // conditions its benchmarks were adjusted to, with the default pH in place of the emptied one.
  const struct {
    long medium;
    const char *footnote;
  } cases[] = {{2, ""}, {1, "Water Type = Total, Hardness = 100 mg/L CaCO3, pH = 7.8"}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.medium);
    responder.clear();
    // Both start at values that fail the checks below, so a chart that never opens is noticed as
    // well as a wrong one.
    size_t bars = 0;
    std::string footnote = "not shown";
    script.On("frmEcoHistogramChart", [&](QWidget &w) {
      auto &chart = As<frmEcoHistogramChart>(w);
      // The first entry is filler and is not counted as a bar.
      bars = chart.BenchmarkValues.size() - 1;
      footnote = chart.Footnote();
      chart.close();
    });
    screening.ShowBenchmarkHistogram(*project, k.medium, {"", "Copper"}, "", "");
    EXPECT_GE(bars, 3u) << "several sources charted";
    EXPECT_EQ(footnote, k.footnote);
    // Sediment and soil organic carbon are two stored values with the same check.
    EXPECT_EQ(responder.promptTexts().join("\n").toStdString(),
              QStringList({pH, carbon, carbon}).join("\n").toStdString());
  }
}

TEST_F(ScreeningOfAProject, OneSourceIsReturnedUnderItsCaption) {
  script.On("frmEcoBenchmarkScreening", [](QWidget &w) {
    auto &choice = As<frmEcoBenchmarkScreening>(w);
    // Option 0 screens against one source picked in the combo box, while option 2, used in the
    // next tests, leads on to the hierarchy window.
    choice.optScreenType[0]->setChecked(true);
    choice.cmbBenchmarkChoices->setCurrentText("Tolvan R4- Acute");
    choice.cmdOK->click();
  });
  std::vector<std::string> types;
  // Starts as the opposite of the expected result, so the check proves that the call has set it.
  bool cancelled = true;
  screening.RetrieveBenchmarkType(*project, 1, types, cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(types, (Texts{"", "Tolvan R4- Acute"})) << "from index 1";
}

// Stored B, A: the right list shows them in that order, the left the other choices; Down
// on the second of three gives 1, 3, 2; OK stores the list from the first row down.
TEST_F(ScreeningOfAProject, TheHierarchyShowsTheStoredOrderAndStoresTheNewOne) {
  // The row number is the rank of the source, so EC20 Daphnids comes first and Canadian WQG
  // second, which is not their alphabetical order.
  project->Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Surface Water] = 'EC20 Daphnids' WHERE "
                   "TableIndexer = 1");
  project->Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Surface Water] = 'Canadian WQG' WHERE "
                   "TableIndexer = 2");
  bool pending = false;
  script.On("frmEcoBenchmarkScreening", [&](QWidget &w) {
    auto &choice = As<frmEcoBenchmarkScreening>(w);
    choice.optScreenType[2]->setChecked(true);
    // OK opens the hierarchy window, whose modal loop needs the script. Pressed directly, it would
    // block inside this handler and the script could not answer.
    PressLater(choice.cmdOK, pending);
  });
  script.On("frmEcoBenchmarkHierarchy", [](QWidget &w) {
    auto &h = As<frmEcoBenchmarkHierarchy>(w);
    QStringList right, left;
    for (int k = 0; k < h.lstScreeningBenchmarks->count(); ++k)
      right << h.lstScreeningBenchmarks->item(k)->text();
    for (int k = 0; k < h.lstSourceBenchmarks->count(); ++k)
      left << h.lstSourceBenchmarks->item(k)->text();
    EXPECT_EQ(right, (QStringList{"EC20 Daphnids", "Canadian WQG"}));
    EXPECT_EQ(left,
              (QStringList{"NAWQC- Acute", "NAWQC- Chronic", "Tolvan R4- Acute", "Tolvan R4- Chronic"}));
    h.lstSourceBenchmarks->setCurrentRow(0);
    // Depending on the selection mode, making a row current need not select it, so the item is
    // selected explicitly before the button acts on it.
    h.lstSourceBenchmarks->item(0)->setSelected(true);
    h.cmdAddBenchmarks[0]->click();
    // NAWQC- Acute was added at the end, so row 1 is still Canadian WQG. Moving it down swaps the
    // two, giving EC20 Daphnids, NAWQC- Acute, Canadian WQG.
    h.lstScreeningBenchmarks->setCurrentRow(1);
    h.lstScreeningBenchmarks->item(1)->setSelected(true);
    h.cmdMoveItem[1]->click();
    h.cmdOK->click();
  });
  std::vector<std::string> types;
  bool cancelled = true;
  screening.RetrieveBenchmarkType(*project, 1, types, cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(types, (Texts{"", "EC20 Daphnids", "NAWQC- Acute", "Canadian WQG"}));
  // The table has six rows for this medium. Three now hold the new order and the rest read empty,
  // so no earlier entry is left behind the list.
  EXPECT_EQ(Hierarchy("Surface Water"), (Texts{"EC20 Daphnids", "NAWQC- Acute", "Canadian WQG", "", "", ""}));
}

TEST_F(ScreeningOfAProject, AnEmptyHierarchyIsRefusedAndCancelShowsTheChoiceAgain) {
  int choices = 0;
  bool pending = false;
  script.On("frmEcoBenchmarkScreening", [&](QWidget &w) {
    auto &choice = As<frmEcoBenchmarkScreening>(w);
    // A call made while the press is still waiting belongs to the first showing of the window.
    // Counting it would take the cancel branch too early and the hierarchy window would never
    // open.
    if (pending)
      return;
    if (++choices == 1) {
      choice.optScreenType[2]->setChecked(true);
      PressLater(choice.cmdOK, pending);
    } else {
      choice.cmdCancel->click();
    }
  });
  script.On("frmEcoBenchmarkHierarchy", [&](QWidget &w) {
    auto &h = As<frmEcoBenchmarkHierarchy>(w);
    h.cmdOK->click();
    EXPECT_TRUE(h.isVisible()) << "nothing to screen: the window stays";
    // Cancel here does not end the retrieval but goes back to the choice window, which is why that
    // one is expected twice. The Cancel pressed there ends it.
    h.cmdCancel->click();
  });
  const auto before = kova::test::DumpDatabase(*project);
  std::vector<std::string> types;
  bool cancelled = false;
  screening.RetrieveBenchmarkType(*project, 1, types, cancelled);
  EXPECT_EQ(choices, 2);
  EXPECT_TRUE(cancelled);
  // The list may be empty or hold just the filler at index 0, as both mean that there is no source
  // to screen.
  EXPECT_LE(types.size(), 1u) << "no source";
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"Move at least one benchmark source into the list of benchmarks to be screened, or press "
                  "Cancel."});
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
}

} // namespace

namespace {

// The retrieval reads the tables of whatever database it is given: here the parameters
// file itself, with its physical parameters total water, hardness 100 and pH 7.8.
class RetrievalFromAFile : public ::testing::Test {
protected:
  void SetUp() override {
    ecotest::EcoFileOptions options;
    // Each empty Soil Choices entry gets this name, so the source passes the check against the
    // listed sources and the failure comes later, when its column is read from the benchmark
    // table.
    options.more = [](dao::Database &db) {
      // A listed source that is no column of the table.
      db.Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Soil Choices] = 'Not A Column' WHERE "
                 "[Soil Choices] IS NULL");
    };
    path = ecotest::WriteEcoFile("eco-retrieval", options);
    bool opened = false;
    // Opens a private copy, so changes made through this handle do not reach the file at the
    // stored path. A test that browses the file has to change the file itself.
    db = modDatabaseRoutines::OpenPrivateCopyWithMessage(path, opened);
    ASSERT_TRUE(opened);
  }
  void SetParameter(const std::string &parameter, double value) {
    db->Execute("UPDATE [Ecological Physical Parameters] SET [Value] = ? WHERE Parameter = ?",
                {dao::Value(value), dao::Value(parameter)});
  }
  std::string path;
  std::shared_ptr<dao::Database> db;
  EcoBenchmarkScreeningLibrary screening;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
};

// The cases separate two outcomes. A listed source without a value sets the result to 0 and is not
// a cancellation, while an unlisted type cancels and leaves the result alone. Types are compared
// with regard to case, so "nawqc- acute" is refused although "NAWQC- Acute" is a source.
TEST_F(RetrievalFromAFile, SuppliedTypesGiveTheAdjustedBenchmarkOrSayWhyThereIsNone) {
  const struct {
    long medium;
    const char *analyte, *type;
    double value;
    bool exists, cancelled;
    QStringList messages;
  } cases[] = {
      // exp(0.8545 ln 100 - 1.702) / 1000 (R: exp(0.8545*log(100)-1.702)/1000).
      {1, "Copper", "NAWQC- Chronic", 0.0093289076055564392, true, false, {}},
      // Arsenic is never adjusted.
      {1, "Arsenic", "NAWQC- Chronic", 0.15, true, false, {}},
      {1,
       "Arsenic",
       "EC20 Daphnids",
       0,
       false,
       false,
       {"Arsenic does not have a benchmark for EC20 Daphnids"}},
      {1,
       "Copper",
       "nawqc- acute",
       42,
       false,
       true,
       {"Supplied Benchmark Type (nawqc- acute) does not match any in database."}},
      {2, "Copper", "Dutch Target", 36, true, false, {}},
      // A listed source that is no column: no benchmark, never the value passed in.
      {2, "Copper", "Not A Column", 0, false, false, {}},
      // Sediment organics at foc 0.01: unchanged for a 1 % source, x 0.01 for Washington.
      {4, "Pyrene", "ARCS TEC", 10, true, false, {}},
      {4, "Pyrene", "Washington NEL", 1, true, false, {}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string(k.analyte) + " " + k.type);
    responder.clear();
    std::string type = k.type;
    // A start value that no benchmark has shows whether the call wrote the result: 42 must survive
    // an unknown type and must be replaced in all the other cases.
    double value = 42;
    bool cancelled = false, exists = false;
    screening.KOVARetrieveBenchmarkValue(*db, k.medium, k.analyte, type, value, cancelled, exists, false,
                                         true);
    // The tolerance is absolute below 1 and relative above it, for example 1e-12 for 0.0093 and
    // 3.6e-11 for 36.
    EXPECT_NEAR(value, k.value, 1e-12 * std::max(1.0, k.value));
    EXPECT_EQ(exists, k.exists);
    EXPECT_EQ(cancelled, k.cancelled);
    if (std::string(k.type) != "Not A Column") // the lookup names the failed query
      EXPECT_EQ(responder.promptTexts(), k.messages);
  }
}

TEST_F(RetrievalFromAFile, RatiosDivideEveryValueAndAMissingBenchmarkLeavesThemAlone) {
  // Dividing by 0.5 is exact in binary, so the results can be compared for equality. The large
  // negative number is divided like the others, and 0 stays 0.
  EXPECT_EQ(EcoBenchmarkScreeningLibrary::RetrieveBenchmarkRatios(0.5, {0.0, 1.0, 0.5, -1e20}),
            (std::vector<double>{0.0, 2.0, 1.0, -2e20}));
  std::string type = "EC20 Daphnids";
  double value = 0;
  bool cancelled = false, exists = false;
  // The 7 marks the vector as untouched. Without a benchmark there is no divisor, so the caller's
  // vector must keep its content and its size.
  std::vector<double> ratios{7.0};
  // The ratios member always says so, whatever the messages flag of the value member.
  screening.KOVARetrieveBenchmarkRatios(*db, 1, "Arsenic", type, value, cancelled, exists, {0.0, 1.0}, ratios,
                                        false);
  EXPECT_FALSE(exists);
  EXPECT_EQ(ratios, std::vector<double>{7.0});
  EXPECT_EQ(responder.promptTexts(), QStringList{"Arsenic does not have a benchmark for EC20 Daphnids"});
}

TEST_F(RetrievalFromAFile, DissolvedWaterWithoutItsConversionFactorHasNoBenchmarkInsteadOfZero) {
  SetParameter("Water Type", 1);
  std::string type = "NAWQC- Chronic";
  double value = 0;
  bool cancelled = false, exists = false;
  std::vector<double> ratios;
  screening.KOVARetrieveBenchmarkRatios(*db, 1, "Copper", type, value, cancelled, exists, {0.0, 1.0}, ratios,
                                        false);
  ASSERT_TRUE(exists);
  // R: exp(0.8545*log(100)-1.702)/1000*0.96
  EXPECT_NEAR(value / 0.0089557513013341812, 1.0, 1e-14);
  db->Execute("UPDATE [Ecological SW Conversion Factors] SET [Chronic CF] = NULL WHERE Analyte = 'Copper'");
  ratios = {7.0};
  // Both this flag and the value still carry the result of the first call. The flag is reset here
  // but the value is not, so finding 0 below shows that the second call cleared it.
  exists = false;
  screening.KOVARetrieveBenchmarkRatios(*db, 1, "Copper", type, value, cancelled, exists, {0.0, 1.0}, ratios,
                                        false);
  EXPECT_FALSE(exists);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ratios, std::vector<double>{7.0}); // no division by 0
}

TEST_F(RetrievalFromAFile, BrowsedHistogramShowsTheFixedConditionsItsFootnoteNames) {
  // The file holds hardness 50 and dissolved water; the browse charts total water at 100.
  SetParameter("Hardness", 50);
  SetParameter("Water Type", 1);
  db->Close();
  db.reset();
  const std::string file = path;
  // The private copy above is the one changed: write the same values into the file itself.
  {
    auto own = dao::DBEngine().Workspaces(0).OpenDatabase(file);
    own->Execute("UPDATE [Ecological Physical Parameters] SET [Value] = 50 WHERE Parameter = 'Hardness'");
    own->Execute("UPDATE [Ecological Physical Parameters] SET [Value] = 1 WHERE Parameter = 'Water Type'");
    own->Close();
  }
  responder.queueOpenFile(QString::fromStdString(file));
  // The browse window comes back after the chart has closed. The first showing picks Copper and
  // the second is cancelled, which ends the browse.
  int browses = 0;
  std::vector<double> values;
  std::vector<std::string> names;
  std::string footnote;
  script.On("frmEcoBrowseHistograms", [&](QWidget &w) {
    auto &browse = As<EcoBrowseDialog>(w);
    if (browses++ == 0) {
      const QList<QListWidgetItem *> copper = browse.lstAnalyteList->findItems("Copper", Qt::MatchExactly);
      ASSERT_EQ(copper.size(), 1);
      // Any row that was already selected would be charted too, and the values kept below would
      // then be those of the chart shown last.
      browse.lstAnalyteList->clearSelection();
      copper[0]->setSelected(true);
      browse.cmdOK->click();
    } else {
      browse.cmdCancel->click();
    }
  });
  script.On("frmEcoHistogramChart", [&](QWidget &w) {
    auto &chart = As<frmEcoHistogramChart>(w);
    names = chart.BenchmarkNames;
    values = chart.BenchmarkValues;
    footnote = chart.Footnote();
    chart.close();
  });
  screening.BrowseBenchmarkHistograms(1, "", "");
  // Filler at index 0 and the six surface water sources. The count is asserted because the checks
  // below read index 2.
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[2], "NAWQC- Chronic");
  // Total water at hardness 100, not dissolved water at 50 (R: exp(0.8545*log(100)-1.702)/1000).
  EXPECT_NEAR(values[2] / 0.0093289076055564392, 1.0, 1e-14);
  EXPECT_EQ(footnote, "Water Type = Total, Hardness = 100 mg/L CaCO3, pH = 7.8");
}

} // namespace

namespace {

TEST_F(RetrievalFromAFile, RowsThatCannotBeSelectedOpenNoWindowAfterTheirMessage) {
  db->Execute("DROP TABLE [Ecological BIO Benchmarks]");
  const EcoBenchmarkScreening::Samples samples = CopperSample(1.0);
  // No window is expected, but the handler is there all the same: should one open, it is closed
  // and recorded in the handled list, and the test fails instead of waiting in a modal loop.
  script.On("frmEcoBenchmarkShowBIO", [](QWidget &w) { w.close(); });
  screening.ShowBenchmarkValues(5, samples, *db, "", "");
  EXPECT_TRUE(script.handled.isEmpty());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("There has been an error retrieving data"));
}

} // namespace

namespace {

// The version line under a benchmark table names the file the benchmarks were read from:
// the file browsed, whatever its name, or the file the project was set up from.
TEST_F(RetrievalFromAFile, TheVersionLineNamesTheFileTheBenchmarksCameFrom) {
  db->Close();
  db.reset();
  // The name has spaces and a number in it, and the version line must repeat it in full but
  // without its folder.
  const std::string browsed = kova::test::MakeScratchFolder("eco-named") + "/site benchmarks 2024.mdb";
  std::filesystem::copy_file(path, browsed);
  responder.queueOpenFile(QString::fromStdString(browsed));
  int browses = 0;
  std::string line;
  script.On("frmEcoBrowseTables", [&](QWidget &w) {
    auto &browse = As<EcoBrowseDialog>(w);
    if (browses++ == 0) {
      const QList<QListWidgetItem *> copper = browse.lstAnalyteList->findItems("Copper", Qt::MatchExactly);
      ASSERT_EQ(copper.size(), 1);
      copper[0]->setSelected(true);
      browse.cmdOK->click();
    } else {
      browse.cmdCancel->click();
    }
  });
  script.On("frmEcoBenchmarkShowSW", [&](QWidget &w) {
    // The label is read before the close, while the window and its children are certain to exist.
    line = As<frmEcoBenchmarkShow>(w).lblBenchmarkVersion->text().toStdString();
    w.close();
  });
  screening.BrowseBenchmarkTables(1, "", "");
  EXPECT_EQ(line, "Benchmark information is from site benchmarks 2024.mdb version 4.1. Dated 5/12/2004.");
}

TEST_F(ScreeningOfAProject, TheVersionLineNamesTheFileTheProjectWasSetUpFrom) {
  const EcoBenchmarkScreening::Samples samples = CopperSample(1.0);
  // The record of a set-up from a file of another name.
  project->Execute("UPDATE [Ecological Setup Source] SET [File Name] = 'eco_toxdata-Example.mdb'");
  std::string line;
  script.On("frmEcoBenchmarkShowSW", [&](QWidget &w) {
    line = As<frmEcoBenchmarkShow>(w).lblBenchmarkVersion->text().toStdString();
    w.close();
  });
  screening.ShowBenchmarkValues(1, samples, *project, "", "");
  EXPECT_EQ(line, "Benchmark information is from eco_toxdata-Example.mdb version 4.1. Dated 5/12/2004.");
  // A project set up before the record was kept does not guess a name.
  project->Execute("DROP TABLE [Ecological Setup Source]");
  // The collection of table definitions does not follow a table dropped by SQL until it is
  // refreshed, so without this line the record could still appear to be there.
  project->TableDefs().Refresh();
  // The handler registered above answers this window too and overwrites the line with the new
  // text.
  screening.ShowBenchmarkValues(1, samples, *project, "", "");
  EXPECT_EQ(line, "Benchmark information is from the ecological parameters file the project was set up from, "
                  "version 4.1. Dated 5/12/2004.");
}

} // namespace
