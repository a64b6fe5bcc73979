// The result windows of the terrestrial exposure: risk ratios against the TRVs the analyst
// chooses, radiation doses, and the soil TRVs as a table and a chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/Responder.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "risklib/ui/ecological/frmEcoBrowseTables.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "risklib/ui/ecological/frmEcoShowTerrDailyRadDose.h"
#include "risklib/ui/ecological/frmEcoShowTerrRiskRatio.h"
#include "risklib/ui/ecological/frmEcoTRVSelection.h"
#include "risklib/ui/ecological/frmEcoTRVShowSO.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::ModalScript;

// The cast is unchecked: a handler must name the window type that matches the name it is
// registered under, otherwise every later member access is undefined behaviour.
template <class Window> Window &As(QWidget &w) {
  return static_cast<Window &>(w);
}

// Row 0 holds the headings. The list is as long as the grid is wide, so comparing it with an
// expected list also checks the number of columns.
QStringList Row(const forms::FlexGrid &grid, int r) {
  QStringList cells;
  for (int c = 0; c < grid.Cols(); ++c)
    cells << grid.TextMatrix(r, c);
  return cells;
}

// Member order matters: scope holds a reference to responder, so responder is declared first and
// destroyed last. GoogleTest builds a new fixture for each test, so prompts, handled windows and
// table edits do not carry over.
class TerrestrialResults : public ::testing::Test {
protected:
  void SetUp() override { db = terrestrial::MakeProject("terrestrial-results"); }
  void AnswerOneTRV(const std::string &source) {
    // The handler runs after this method has returned, when the dialog opens, so it captures
    // source by value; a reference would dangle.
    script.On("frmEcoTRVSelection", [=](QWidget &w) {
      auto &dialog = As<frmEcoTRVSelection>(w);
      dialog.cmbTRVChoices->setCurrentText(QString::fromStdString(source));
      dialog.cmdOK->click();
    });
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
  std::shared_ptr<dao::Database> db;
  EcoRiskLibrary risk;
};

// Both rounds ask for the same analytes and concentrations, so only the chosen TRV source can
// change the ratios. Each analyte has a TRV in one round and none in the other.
TEST_F(TerrestrialResults, TheChosenTRVSourceGivesTheRatiosAndAnAnalyteWithoutOneShowsNoTRV) {
  // Deer mouse LOAEL: X 12.5, Cadmium none; Deer mouse NOAEL: X 0 (none), Cadmium 0.77.
  std::map<std::string, std::vector<QStringList>> seen;
  for (const std::string source : {"Deer mouse LOAEL", "Deer mouse NOAEL"}) {
    AnswerOneTRV(source);
    // The TRV choice comes first and this window second, so both handlers must be registered
    // before the call below. The rows are stored here and compared after the window has closed.
    script.On("frmEcoShowTerrRiskRatio", [&, source](QWidget &w) {
      auto &window = As<frmEcoShowTerrRiskRatio>(w);
      seen[source].push_back(Row(*window.MSFlexGrid1, 0)); // no box ticked at start
      EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
      // click() also sends the clicked signal, as a user's click would; setChecked() would only
      // send toggled.
      window.chkExpPathway[1]->click(); // soil ingestion
      seen[source].push_back(Row(*window.MSFlexGrid1, 1));
      seen[source].push_back(Row(*window.MSFlexGrid1, 2));
      window.close();
    });
    // Entry 0 of both lists is a placeholder, as the lists count from 1: X and Cadmium are entries
    // 1 and 2, each at 10 mg/kg.
    risk.ShowDailyRiskRatio(2, {"", "X", "Cadmium"}, {0.0, 10.0, 10.0}, *db);
  }
  // If a window never opened, operator[] gives an empty list here and the test stops, instead of
  // reading past its end below.
  ASSERT_EQ(seen["Deer mouse LOAEL"].size(), 3u);
  ASSERT_EQ(seen["Deer mouse NOAEL"].size(), 3u);
  EXPECT_EQ(seen["Deer mouse LOAEL"][0], (QStringList{"Analyte", "Concentration"}));
  // Soil ingestion of the fixture species at 10 mg/kg: 0.2 * 0.05 * 10 = 0.1.
  EXPECT_EQ(seen["Deer mouse LOAEL"][1], (QStringList{"X", "10", "0.008"})); // 0.1 / 12.5
  EXPECT_EQ(seen["Deer mouse LOAEL"][2], (QStringList{"Cadmium", "10", "NA"}));
  EXPECT_EQ(seen["Deer mouse NOAEL"][1], (QStringList{"X", "10", "NA"}));
  // 0.1 / 0.77 = 0.12987012987..., which has no short decimal form, so the cell is compared as a
  // number relative to the quotient. A cell of "NA" would convert to 0 and fail.
  EXPECT_NEAR(seen["Deer mouse NOAEL"][2][2].toDouble() / (0.1 / 0.77), 1.0, 1e-14); // 15 digits shown
}

TEST_F(TerrestrialResults, RiskRatiosOfOtherMediaOrACancelledTRVChoiceOpenNothing) {
  // No handler is registered yet: medium 1 has to be refused with a prompt, before any TRV is
  // asked for.
  risk.ShowDailyRiskRatio(1, {"", "X"}, {0.0, 10.0}, *db);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Invalid media for showing daily exposure dose."});
  script.On("frmEcoTRVSelection", [](QWidget &w) { As<frmEcoTRVSelection>(w).cmdCancel->click(); });
  risk.ShowDailyRiskRatio(2, {"", "X"}, {0.0, 10.0}, *db);
  // The single entry covers both calls: the refused one opened no window, and the cancelled choice
  // was not followed by the ratio window.
  EXPECT_EQ(script.handled, QStringList{"frmEcoTRVSelection"});
}

TEST_F(TerrestrialResults, RadiationDosesOfTheTwoReceptors) {
  // Medium 4 is refused before the window opens; only the later call for medium 2 gets as far as
  // the handler.
  risk.ShowDailyRadDose(4, {"", "Cs-137"}, {0.0, 2.0}, *db, "", "");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Invalid media for showing daily radiation dose."});
  std::vector<QStringList> seen;
  script.On("frmEcoShowTerrDailyRadDose", [&](QWidget &w) {
    auto &window = As<frmEcoShowTerrDailyRadDose>(w);
    EXPECT_EQ(window.windowTitle(), "Terrestrial Daily Radiation Dose mrad/day");
    EXPECT_EQ(window.cmbSpeciesChoices->count(), 2);
    EXPECT_EQ(window.cmbSpeciesChoices->itemText(0), "Terrestrial Animal");
    EXPECT_FALSE(window.cmbSexAge->isVisible());
    EXPECT_TRUE(window.Toolbar1->Button("AddToReport")->isEnabled());
    seen.push_back(Row(*window.MSFlexGrid1, 0));
    seen.push_back(Row(*window.MSFlexGrid1, 1));
    window.cmbSpeciesChoices->setCurrentIndex(1);
    // setCurrentIndex() from code does not send activated, which Qt reserves for a choice by the
    // user, so the test sends it itself before reading the plant's row.
    emit window.cmbSpeciesChoices->activated(1);
    seen.push_back(Row(*window.MSFlexGrid1, 1));
    window.close();
  });
  // A report path is passed here, and the handler expects Add to Report to be enabled; the soil
  // TRV table below gets empty paths and expects it disabled.
  risk.ShowDailyRadDose(2, {"", "Cs-137"}, {0.0, 2.0}, *db, "folder", "folder/report.html");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0],
            (QStringList{"Analyte", "Concentration", "Internal Dose", "External Dose", "Total Dose"}));
  // The fixture has no "LP Terrestrial Animals": the animal's internal dose is unknown.
  EXPECT_EQ(seen[1], (QStringList{"Cs-137", "2", "NA", "0.0027379", "0.0027379"}));
  // The plant has both parts: 0.0016427 + 0.0027379 = 0.0043806. In the animal's row above, the
  // unknown part is left out, so the total equals the external dose alone.
  EXPECT_EQ(seen[2], (QStringList{"Cs-137", "2", "0.0016427", "0.0027379", "0.0043806"}));
}

// Add to Report carries what the window shows around the table: the receptor, the units and
// the note under the table, under a title of radiation doses, not of chemical ones.
TEST_F(TerrestrialResults, TheRadiationDosesReportNamesTheReceptorTheUnitsAndTheNote) {
  const std::string folder = kova::test::MakeScratchFolder("radiation-report");
  const std::string report = folder + "/report.html";
  // The temporary stream closes at the end of the statement, so an empty report file exists before
  // the window is asked to add to it.
  std::ofstream(report) << "";
  QStringList under;
  script.On("frmEcoShowTerrDailyRadDose", [&](QWidget &w) {
    auto &window = As<frmEcoShowTerrDailyRadDose>(w);
    // A hidden label counts as an empty text, whatever text it may still hold, so the list records
    // what the user sees for each receptor.
    under << (window.lblTotalsLeaveOut->isVisible() ? window.lblTotalsLeaveOut->text() : QString());
    // The signal is sent directly, without going through the button. The table is added once per
    // receptor, hence the two prompts expected below.
    emit window.Toolbar1->ButtonClick("AddToReport");
    window.cmbSpeciesChoices->setCurrentIndex(1);
    emit window.cmbSpeciesChoices->activated(1);
    under << (window.lblTotalsLeaveOut->isVisible() ? window.lblTotalsLeaveOut->text() : QString());
    emit window.Toolbar1->ButtonClick("AddToReport");
    window.close();
  });
  risk.ShowDailyRadDose(2, {"", "Cs-137"}, {0.0, 2.0}, *db, folder, report);
  const QString note =
      "Cs-137 has no \"LP Terrestrial Animals\" in Ecological SO Benchmarks: its Internal Dose is "
      "NA. The Total Dose of Cs-137 leaves out Internal Dose, which shows NA.";
  EXPECT_EQ(under, (QStringList{note, ""}));
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Autodocumentation file updated.", "Autodocumentation file updated."}));
  std::stringstream html;
  html << std::ifstream(report).rdbuf();
  const std::string text = html.str();
  EXPECT_EQ(text.find("Daily Terrestrial Exposure Dose"), std::string::npos) << text;
  const size_t animal = text.find("<b>Daily Terrestrial Radiation Dose in mrad/day: Terrestrial Animal</b>");
  const size_t plant = text.find("<b>Daily Terrestrial Radiation Dose in mrad/day: Terrestrial Plant</b>");
  ASSERT_NE(animal, std::string::npos) << text;
  ASSERT_NE(plant, std::string::npos) << text;
  // In the HTML the quotes of the note are escaped and its paragraph is framed by CR LF, unlike
  // the plain text of the label.
  const size_t noteAt = text.find("<p>\r\nCs-137 has no &quot;LP Terrestrial Animals&quot; in Ecological SO "
                                  "Benchmarks: its Internal Dose is NA. The Total Dose of Cs-137 leaves out "
                                  "Internal Dose, which shows NA.\r\n</p>");
  ASSERT_NE(noteAt, std::string::npos) << text;
  // The positions fix the order in the report: animal title, its table with the NA cell, the note,
  // then the plant title. A search without a match gives npos, the largest value, so a missing NA
  // cell fails the next check.
  EXPECT_LT(animal, noteAt);
  EXPECT_LT(text.find("<td>NA</td>", animal), noteAt) << "the note follows its table";
  EXPECT_LT(noteAt, plant);
  EXPECT_EQ(text.find("<p>", plant), std::string::npos) << "no note under the plant's table";
}

TEST_F(TerrestrialResults, SoilTRVTableShowsTheTickedSourcesInTableOrderAndSavesThem) {
  const std::string path = kova::test::MakeScratchFolder("so-trvs") + "/so_TRVs.csv";
  std::vector<QStringList> seen;
  script.On("frmEcoTRVShowSO", [&](QWidget &w) {
    auto &window = As<frmEcoTRVShowSO>(w);
    EXPECT_EQ(window.windowTitle(), "Soil Ecological TRV Retrieval (mg/kg)");
    EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
    seen.push_back(Row(*window.MSFlexGrid1, 0));
    // The boxes are ticked in the reverse of their order in the list, so the headings expected
    // below show that the list, not the clicks, decides the order of the columns.
    window.chkSOBench[1]->click(); // Deer mouse LOAEL
    window.chkSOBench[0]->click(); // then Deer mouse NOAEL
    for (int r = 0; r < window.MSFlexGrid1->Rows(); ++r)
      seen.push_back(Row(*window.MSFlexGrid1, r));
    // The file name is queued before the toolbar signal, because the answer has to be waiting when
    // the window asks for it.
    responder.queueOpenFile(QString::fromStdString(path));
    emit window.Toolbar1->ButtonClick("CopyToFloppyTool");
    window.close();
  });
  risk.ShowTRVValues(2, {"", "X", "Cadmium"}, *db, "", "");
  // One heading row from before the ticks and three rows after them: the headings, Cadmium and X.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], (QStringList{"Analyte", ""}));
  EXPECT_EQ(seen[1], (QStringList{"Analyte", "Deer mouse NOAEL", "Deer mouse LOAEL"}));
  // The rows come in the table's order; an empty TRV shows empty.
  EXPECT_EQ(seen[2], (QStringList{"Cadmium", "0.77", ""}));
  // A stored 0 shows as 0 and stays distinct from an empty TRV, although the risk ratios treat
  // both as no TRV and show NA.
  EXPECT_EQ(seen[3], (QStringList{"X", "0", "12.5"}));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file is opened without text mode, so the CR LF line ends are compared as written. The
  // first column is quoted and the others are not; Cadmium's empty LOAEL leaves a trailing comma.
  EXPECT_EQ(file.readAll().toStdString(),
            "\"Analyte\",Deer mouse NOAEL,Deer mouse LOAEL\r\n\"Cadmium\",0.77,\r\n\"X\",0,12.5\r\n");
}

// A TRV the language would read as 16 is a text of the outside file: it shows as it stands,
// never as a number.
TEST_F(TerrestrialResults, ASoilTRVWrittenInHexadecimalShowsAsItsText) {
  terrestrial::SetAnalyte(*db, "X", "Deer mouse LOAEL", "&H10");
  QStringList shown;
  script.On("frmEcoTRVShowSO", [&](QWidget &w) {
    auto &window = As<frmEcoTRVShowSO>(w);
    window.chkSOBench[1]->click(); // Deer mouse LOAEL
    // Row 2 is X: the table's order puts Cadmium in row 1, although X is asked for first.
    shown = Row(*window.MSFlexGrid1, 2);
    window.close();
  });
  risk.ShowTRVValues(2, {"", "X", "Cadmium"}, *db, "", "");
  EXPECT_EQ(shown, (QStringList{"X", "&H10"}));
}

TEST_F(TerrestrialResults, SoilTRVsOfOtherMediaAreRefusedByName) {
  // The table and the chart word their refusals differently, so each has its own text. Medium 3 is
  // passed over without a prompt by both.
  const struct {
    long medium;
    QStringList table, chart;
  } cases[] = {{1, {"No TRVs available for surface water."}, {"No TRVs for surface water."}},
               {4, {"No TRV values available for sediment."}, {"No TRVs for sediment."}},
               {5, {"No TRVs available for biota."}, {"No TRVs for biota."}},
               {3, {}, {}}};
  for (const auto &k : cases) {
    // Cleared before each call, so that a prompt is matched to the call that raised it.
    responder.clear();
    risk.ShowTRVValues(k.medium, {"", "X"}, *db, "", "");
    EXPECT_EQ(responder.promptTexts(), k.table) << k.medium;
    responder.clear();
    risk.ShowTRVHistogram(*db, k.medium, {"", "X"}, "", "");
    EXPECT_EQ(responder.promptTexts(), k.chart) << k.medium;
  }
  EXPECT_TRUE(script.handled.isEmpty());
}

TEST_F(TerrestrialResults, TRVChartOfTheFirstAnalyteHasABarPerSourceWithATRVInListOrder) {
  std::vector<std::pair<std::vector<std::string>, std::vector<double>>> seen;
  std::vector<std::string> titles;
  script.On("frmEcoHistogramChart", [&](QWidget &w) {
    auto &chart = As<frmEcoHistogramChart>(w);
    seen.emplace_back(chart.BenchmarkNames, chart.BenchmarkValues);
    titles.push_back(chart.Title + " | " + chart.YAxisText);
    chart.close();
  });
  // Only Cadmium, the first analyte after the placeholder, is plotted; X and Lead in the same list
  // add neither bars nor charts.
  risk.ShowTRVHistogram(*db, 2, {"", "Cadmium", "X", "Lead"}, "", "");
  risk.ShowTRVHistogram(*db, 2, {"", "Linear"}, "", "");
  ASSERT_EQ(seen.size(), 1u); // Linear has no TRV: the chart says so and draws nothing
  // Entry 0 is a placeholder in names and values alike, so the chart has two bars. Deer mouse
  // LOAEL has no TRV for Cadmium and gets no bar, not one of height 0.
  EXPECT_EQ(seen[0].first, (std::vector<std::string>{"", "Deer mouse NOAEL", "Short-tailed shrew NOAEL"}));
  EXPECT_EQ(seen[0].second, (std::vector<double>{0.0, 0.77, 1.0}));
  EXPECT_EQ(titles[0], "Soil TRVs for Cadmium | (mg/kg)/day");
  EXPECT_EQ(responder.promptTexts(), QStringList{"No benchmarks available to plot."});
}

TEST_F(TerrestrialResults, BrowsingACancelledFileShowsNothing) {
  // One cancel is queued for each call, directly before it, for the file dialog that the call
  // opens.
  responder.queueDialogCancel();
  risk.BrowseTRVTables(2, "", "");
  responder.queueDialogCancel();
  risk.BrowseTRVHistograms(2, "", "");
  EXPECT_TRUE(script.handled.isEmpty());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
