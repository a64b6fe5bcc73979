/*
 * Drives the human-health results window as an analyst would and checks what it shows and writes.
 * The fixture fills a project database, hands it to a table library and, through one helper, asks
 * the library for a window of a given table kind and loads it. Tests then press tool bar commands
 * by key or tick pathway boxes, and read back the grid, the title label and the files written. A
 * scripted responder stands in for message boxes and file dialogs, so a dialog's answer must be
 * queued before the command that opens it.
 */
#include "risklib/ui/humanhealth/frmHHRiskBasedResults.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ui/humanhealth/HumanHealthTableLibrary.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

// Binary mode keeps CR LF pairs as they are in the file, which the report and CSV checks compare
// byte for byte. A file that cannot be opened gives an empty string, not an error, so a caller
// sees a failed comparison.
std::string Read(const std::string &path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// A project with the wizard's tables: 7 Arsenic, 9 Lead, 11 Antimony, 12 Cesium-137; a report
// in a scratch folder.
class ResultsWindow : public ::testing::Test {
protected:
  // The tables must be in the database before the recordset is opened on them. The library gets
  // only a raw pointer to the database; the fixture keeps the owning one. The table member is
  // declared after db and so is destroyed before it.
  void SetUp() override {
    hhtest::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7), kova::test::LeadRow(9),
                                         kova::test::AntimonyRow(11), kova::test::CesiumRow(12)});
    kova::test::MakeHumanHealthScenarioTables(*db);
    auto records = db->OpenRecordset("Chemical Parameters");
    table.SetTableOfToxicologicalProfiles(*records);
    table.ScenarioDatabase = db.get();
    table.MediaId = 2;
    table.TargetRisk = 1e-6;
    table.TargetIndex = 1;
    table.Results = table.Models = table.ScenarioParameters = table.ToxicologicalParameters = 1;
    // The temporary stream closes at the end of this statement, so the opening line is on disk
    // before a window appends to the report.
    std::ofstream(report) << "<html>\n";
  }
  // A loaded window of the table kind for the contaminants (keys) and their concentrations.
  std::unique_ptr<frmHHRiskBasedResults> Window(long kind, std::vector<long> keys,
                                                std::vector<double> c = {}) {
    // Contaminant slots count from 1 while the vector counts from 0: keys {7, 9} put 7 in slot 1
    // and 9 in slot 2. Concentrations go to the slots of the same numbers. A call writes just the
    // slots it is given, so a later call in the same test builds on the values set before.
    for (size_t i = 0; i < keys.size(); ++i)
      table.SetToxicologicalIndex(static_cast<long>(i) + 1, keys[i]);
    for (size_t i = 0; i < c.size(); ++i)
      table.SetRepresentativeConcentrations(static_cast<long>(i) + 1, c[i]);
    // The kinds, as their captions show: 1 is the risk results, 2 the screening goals, 3 the
    // screening results. Kind 1 is refused without concentrations, while kind 2 does without them.
    // The report path is read from the fixture here, so a test that wants another one must change
    // it before calling the helper.
    auto window = table.PrepareWindow(kind, pictures, folder, report);
    window->LoadTheWindow();
    return window;
  }
  bool Enabled(const frmHHRiskBasedResults &w, const char *key) { return w.Button(key)->isEnabled(); }

  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("resultswindow");
  std::string folder = kova::test::MakeScratchFolder("resultsreport");
  std::string report = folder + "/report.htm";
  // Source folder of the equation pictures. AddToReport puts them beside the report, so a test
  // that checks the report's pictures needs this real folder; tests that never write a report pass
  // the scratch folder instead.
  std::string pictures = forms::AppPaths::installDataFolder().toStdString() + "/RiskModels";
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it ends first and never points to a destroyed
  // responder.
  forms::ScopedResponder scope{responder};
  HumanHealthTableLibrary table;
};

// Kinds 2 and 3 carry the targets in the caption: the 1e-6 and 1 from SetUp appear as 1E-06 and 1.
// Each window is a temporary that lives until its own check is done.
TEST_F(ResultsWindow, TheCaptionsOfTheThreeTables) {
  EXPECT_EQ(Window(1, {9}, {1})->windowTitle(), "Human Health Zida Results");
  EXPECT_EQ(Window(3, {9}, {1})->windowTitle(),
            "Screening Results: Target risk = 1E-06/Target Health Index = 1.");
  EXPECT_EQ(Window(2, {9})->windowTitle(),
            "Zida Based Screening Goals: Target risk = 1E-06/Target Health Index = 1.");
}

TEST_F(ResultsWindow, HelpStandsInTheToolBarAfterItsButtonsAndTheFirstBodyCellIsCurrent) {
  const auto w = Window(1, {7, 9}, {10, 20});
  ASSERT_NE(w->Toolbar1->widgetForAction(w->Toolbar1->actions().back()), nullptr);
  EXPECT_EQ(w->Toolbar1->widgetForAction(w->Toolbar1->actions().back()), w->cmdHelp);
  EXPECT_GE(w->minimumWidth(), w->Toolbar1->sizeHint().width()) << "Help is never cut off";
  // The current cell must be the first one past the fixed headings. The last check, that the row
  // is above 0, proves there is a heading row, without which the comparison could hold for 0 and
  // 0.
  EXPECT_EQ(w->MSFlexGrid1->Row(), w->MSFlexGrid1->FixedRows());
  EXPECT_EQ(w->MSFlexGrid1->Col(), w->MSFlexGrid1->FixedCols());
  EXPECT_GT(w->MSFlexGrid1->Row(), 0);
}

TEST_F(ResultsWindow, ASingleCarcinogenIsListedInEveryViewWithTheViewButtonsOff) {
  const auto w = Window(2, {9});
  // With one contaminant that belongs to one view there is nothing to switch between, so both
  // groups of view buttons, radionuclide and carcinogen, are off.
  for (const char *key : {"printradkey", "printnonradkey", "BothRadAndNonrad", "Carcinogen", "Noncarcinogen",
                          "CarcinogenAndNoncarcinogen"})
    EXPECT_FALSE(Enabled(*w, key)) << key;
  EXPECT_EQ(w->Label1->text(), "Nonrads/Soil/Residential/Carcinogenic");
  EXPECT_EQ(w->Table().TextMatrix(1, 0), "Lead");
  EXPECT_EQ(w->RiskHelpContextID, 4518);
  EXPECT_TRUE(Enabled(*w, "AddToReport"));
}

TEST_F(ResultsWindow, TheStartOfTheViewsByTheContaminants) {
  // Arsenic has both carcinogenic and noncarcinogenic data, so even alone it opens in the combined
  // view, 3, with the buttons on. Lead alone opens in the carcinogenic one with them off.
  const auto both = Window(2, {7});
  EXPECT_EQ(both->CarcinogenView(), 3);
  EXPECT_TRUE(Enabled(*both, "Carcinogen") && Enabled(*both, "CarcinogenAndNoncarcinogen"));
  // A fresh library keeps the radionuclide case apart from the fixture's, whose slot 1 already
  // holds arsenic. It sets no targets and no section flags, which a window needs neither to load
  // nor to choose its starting view.
  HumanHealthTableLibrary radTable;
  auto records = db->OpenRecordset("Chemical Parameters");
  radTable.SetTableOfToxicologicalProfiles(*records);
  radTable.ScenarioDatabase = db.get();
  radTable.MediaId = 2;
  radTable.SetToxicologicalIndex(1, 12);
  auto rad = radTable.PrepareWindow(2, folder, folder, report);
  rad->LoadTheWindow();
  EXPECT_TRUE(rad->Toolbar1->Pressed("printradkey"));
  EXPECT_EQ(rad->RadionuclideView(), 1);
  EXPECT_FALSE(rad->chkPathways[3]->isEnabled()) << "no dermal for a radionuclide";
}

TEST_F(ResultsWindow, SeveralChemicalsAndSeveralNoncarcinogens) {
  const auto chemicals = Window(2, {7, 9});
  // View 2 is the nonradionuclide view, 1 the radionuclide one. No contaminant here is a
  // radionuclide, so that choice is fixed and its three buttons are off.
  EXPECT_EQ(chemicals->RadionuclideView(), 2);
  EXPECT_FALSE(Enabled(*chemicals, "printradkey") || Enabled(*chemicals, "printnonradkey") ||
               Enabled(*chemicals, "BothRadAndNonrad"));
  EXPECT_FALSE(chemicals->chkPathways[4]->isEnabled()) << "no external gamma for chemicals";
  EXPECT_EQ(chemicals->SelectedContaminants(), (std::vector<long>{7, 9}));
}

TEST_F(ResultsWindow, NoncarcinogensAloneShowNothingUntilTheirViewIsChosen) {
  // Antimony is given twice to make more than one noncarcinogen. The window still starts in
  // carcinogen view 1, where neither entry belongs, so the grid is reduced to a message in its
  // first cell.
  const auto w = Window(2, {11, 11});
  EXPECT_EQ(w->CarcinogenView(), 1);
  EXPECT_EQ(w->Table().TextMatrix(0, 0), "No contaminants.");
  EXPECT_TRUE(Enabled(*w, "Noncarcinogen"));
  w->RunToolbarCommand("Noncarcinogen");
  // Row 0 is the heading and the two entries take rows 1 and 2, so a key given twice is listed
  // twice and not merged.
  EXPECT_EQ(w->Table().TextMatrix(2, 0), "Antimony");
  EXPECT_EQ(w->Label1->text(), "Nonrads/Soil/Residential/Noncarcinogenic");
}

TEST_F(ResultsWindow, PathwayBoxesAndTheLandUse) {
  const auto w = Window(2, {7, 9});
  // The boxes are ticked in the order 6, 9, 2, yet the selection comes back as 1, 2, 6, 9: it
  // follows the pathway codes, not the clicks. Code 1, ingestion, is ticked from the start.
  w->chkPathways[6]->SetValue(forms::vbChecked);
  w->chkPathways[9]->SetValue(forms::vbChecked);
  w->chkPathways[2]->SetValue(forms::vbChecked);
  EXPECT_EQ(w->SelectedPathways(), (std::vector<long>{1, 2, 6, 9})) << "Total last";
  // A land use change keeps the ticks but counts only the pathways offered for it. Code 6 drops
  // out of the selection under industrial use and returns with residential use without being
  // ticked again.
  w->RunToolbarCommand("2-Industrial");
  EXPECT_EQ(w->Scenario(), 2);
  EXPECT_EQ(w->SelectedPathways(), (std::vector<long>{1, 2, 9})) << "vegetables are not offered here";
  EXPECT_EQ(w->Label1->text(), "Nonrads/Soil/Industrial/Carcinogenic");
  w->RunToolbarCommand("1-Residential");
  EXPECT_EQ(w->SelectedPathways(), (std::vector<long>{1, 2, 6, 9})) << "still ticked, it counts again";
  // Each untick refreshes the table. The selection shrinks from {1, 2, 6, 9} to {2, 6, 9}, {6, 9}
  // and {9}; the last untick leaves nothing to show, and the refresh then keeps {9} instead of
  // storing an empty list.
  for (int code : {1, 2, 6, 9})
    w->chkPathways[static_cast<size_t>(code)]->SetValue(forms::vbUnchecked);
  EXPECT_EQ(w->Table().TextMatrix(0, 0), "No contaminants.");
  EXPECT_EQ(w->Label1->text(), "Nonrads/Soil/Residential/Carcinogenic") << "the title stays";
  EXPECT_EQ(w->SelectedPathways(), (std::vector<long>{9})) << "those of the last refresh that had some";
  // An unknown key must pass without an exception; no result is checked beyond that.
  w->RunToolbarCommand("no such key");
}

// An inhalation cell that shows NA for want of an emission factor: the window says whose and
// which factor, once; a refresh that leaves the same cells says nothing again.
TEST_F(ResultsWindow, InhalationWithoutAnEmissionFactorIsToldOnce) {
  // SetUp has already made this table, so it is dropped and built again with the extra
  // contaminant. The library then needs a new recordset, as the one it was given came from the old
  // table.
  db->TableDefs().Delete("Chemical Parameters");
  kova::test::ChemicalRow dusty = kova::test::ArsenicRow(20);
  dusty.name = "Dusty";
  dusty.values[20] = "3500";     // VF, of no use to a contaminant that is not volatile
  dusty.values[21].reset();      // no PEF
  dusty.volatileOrganic = "Yes"; // only "YES" marks a volatile contaminant
  hhtest::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7), dusty});
  auto records = db->OpenRecordset("Chemical Parameters");
  table.SetTableOfToxicologicalProfiles(*records);
  const auto w = Window(2, {7, 20});
  // Forgets anything said while the window loaded, so that the list below holds just what ticking
  // inhalation brings up.
  responder.clear();
  w->chkPathways[2]->SetValue(forms::vbChecked);
  ASSERT_EQ(w->Table().TextMatrix(2, 0), "Dusty");
  // Two columns stand before the pathways, so ingestion is column 2 and inhalation column 3. Once
  // dermal contact and Total are ticked too, they take columns 4 and 5, which is why the Total of
  // Dusty is read from column 5 below.
  EXPECT_EQ(w->Table().TextMatrix(2, 3), "NA");
  EXPECT_NE(w->Table().TextMatrix(1, 3), "NA") << "arsenic has its PEF";
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"Some inhalation cells show NA:\n\nInhalation from Soil gives no value for Dusty: it has "
                  "no particulate emission factor (PEF), and its volatilization factor (VF) counts only "
                  "for a contaminant marked volatile: its VOL_ORG holds \"Yes\", and only \"YES\" marks one "
                  "volatile."});
  w->chkPathways[3]->SetValue(forms::vbChecked);
  EXPECT_EQ(responder.promptTexts().size(), 1) << "told once";
  // Under the table: the Total of Dusty combines ingestion and dermal contact only.
  EXPECT_TRUE(w->lblTotalsLeaveOut->isHidden()) << "no Total listed yet";
  w->chkPathways[9]->SetValue(forms::vbChecked);
  EXPECT_NE(w->Table().TextMatrix(2, 5), "NA") << "the Total of Dusty is a value";
  EXPECT_EQ(w->lblTotalsLeaveOut->text().toStdString(),
            "The Total of Dusty leaves out Inhalation, which shows NA.");
  EXPECT_FALSE(w->lblTotalsLeaveOut->isHidden());
  // Hidden and shown states are not enough: the note must also lie below the grid's lower edge and
  // not cover its last rows.
  EXPECT_LT(w->MSFlexGrid1->geometry().bottom(), w->lblTotalsLeaveOut->geometry().top()) << "under the table";
  w->chkPathways[2]->SetValue(forms::vbUnchecked);
  EXPECT_TRUE(w->lblTotalsLeaveOut->isHidden()) << "no pathway shows NA any more";
}

TEST_F(ResultsWindow, ARadionuclideViewWithoutCarcinogensShowsNoContaminants) {
  // One chemical and one radionuclide: the window opens on the radionuclide view, so cesium is
  // listed first and lead appears only after the switch.
  const auto w = Window(2, {9, 12});
  EXPECT_EQ(w->RadionuclideView(), 1);
  EXPECT_EQ(w->Table().TextMatrix(1, 0), "Cesium-137");
  w->RunToolbarCommand("printnonradkey");
  EXPECT_EQ(w->Table().TextMatrix(1, 0), "Lead");
  w->RunToolbarCommand("Noncarcinogen");
  EXPECT_EQ(w->Table().TextMatrix(0, 0), "No contaminants.");
  // Switching to both groups also moves the carcinogen choice from the empty noncarcinogenic view
  // back to carcinogenic. The three rows are the heading, lead and cesium.
  w->RunToolbarCommand("BothRadAndNonrad");
  EXPECT_TRUE(w->Toolbar1->Pressed("Carcinogen"));
  EXPECT_EQ(w->Table().Rows(), 3);
}

TEST_F(ResultsWindow, CommaSeparatedFileWorkbookAndClipboardHoldTheTable) {
  const auto w = Window(1, {7, 9}, {5, 60});
  const std::string csv = folder + "/table.csv";
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(csv), 1});
  w->RunToolbarCommand("CopyToFloppyTool");
  ASSERT_FALSE(responder.dialogs().empty());
  EXPECT_EQ(responder.dialogs()[0].fileName, "swbenchmarks.csv");
  const std::string written = Read(csv);
  const HHResultsGrid &grid = w->Table();
  // Builds the expected file from the grid itself: commas between cells, quotes around the first
  // column only, CR LF after each row. The heading row thus starts with "Name" in quotes, followed
  // by CAS and Conc without them.
  std::string expected;
  for (long r = 0; r < grid.Rows(); ++r) {
    for (long c = 0; c < grid.Cols(); ++c) {
      const std::string cell = grid.TextMatrix(r, c);
      expected += (c ? "," : "") + (c == 0 ? "\"" + cell + "\"" : cell);
    }
    expected += "\r\n";
  }
  EXPECT_EQ(written, expected);

  std::string opened;
  // The opener records the path and reports success instead of starting a program. It holds a
  // reference to a local variable, so it is taken out again right after the command.
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile().toStdString();
    return true;
  });
  const std::string workbook = folder + "/table.xlsx";
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(workbook), 1});
  w->RunToolbarCommand("excel");
  forms::SetUrlOpener({});
  ASSERT_EQ(opened, workbook) << "written where the analyst said";
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The workbook was written to " + workbook + ".")});
  responder.clear();
  const auto cells = kova::test::ReadFirstSheet(opened);
  // Sheet row 1 is the heading, so arsenic is in row 2, lead in row 3 and the Total in row 4.
  // Column C holds the concentration, 5 as given, and column D the ingestion result, which must be
  // stored as a number and not as text.
  EXPECT_EQ(cells.at("A2").value, "Arsenic");
  EXPECT_EQ(cells.at("C2").value, "5");
  EXPECT_TRUE(cells.at("D2").isNumber);
  EXPECT_EQ(cells.at("A4").value, "Total");

  w->RunToolbarCommand("copy");
  const QString clip = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(clip.startsWith("Name\tCAS\tConc\tIngestion"));
  EXPECT_TRUE(clip.contains("\r\nTotal\t"));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ResultsWindow, AWorkbookNoProgramOpensIsToldWhereItLies) {
  const auto w = Window(2, {7, 9});
  std::string offered;
  // Returning false plays a system with no program for the file. The workbook is written before
  // the opener is called, so it can still be read, and the one message must name its path.
  forms::SetUrlOpener([&](const QUrl &url) {
    offered = url.toLocalFile().toStdString();
    return false;
  });
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(folder + "/unopened.xlsx"), 1});
  w->RunToolbarCommand("excel");
  forms::SetUrlOpener({});
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(kova::test::ReadFirstSheet(offered).at("A2").value, "Arsenic");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains(QString::fromStdString(offered)))
      << responder.promptTexts()[0].toStdString();
}

TEST_F(ResultsWindow, PrintingWritesThePages) {
  const auto w = Window(2, {7, 9});
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const std::string pdf = folder + "/table.pdf";
  printer.SetOutputFileName(QString::fromStdString(pdf));
  w->PrintTheTable(printer);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // A PDF file begins with these five bytes, so this tells a real document from an empty or broken
  // output file.
  EXPECT_EQ(Read(pdf).substr(0, 5), "%PDF-");
  ASSERT_EQ(responder.promptTexts().size(), 1) << "the PDF printer's file is named";
  EXPECT_EQ(responder.promptTexts()[0].toStdString(), "The table was printed to " + pdf + ".");
}

TEST_F(ResultsWindow, APrinterThatFailsIsToldOnceAndTheTableStays) {
  const auto w = Window(2, {7, 9});
  forms::PrinterCanvas printer;
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  // The folder does not exist, so the output file cannot be created and the print job fails. The
  // failure must end in one message, with the grid unchanged.
  printer.SetOutputFileName(QString::fromStdString(folder + "/no such folder/table.pdf"));
  w->PrintTheTable(printer);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0],
            "An error (Printer error) occurred while printing.  Terminating print job.");
  EXPECT_EQ(w->Table().TextMatrix(1, 0), "Arsenic") << "the window goes on";
}

TEST_F(ResultsWindow, AddToReportAppendsTheTableAndItsDocumentation) {
  const auto w = Window(2, {7, 9});
  w->chkPathways[9]->SetValue(forms::vbChecked);
  w->RunToolbarCommand("AddToReport");
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].text, "Autodocumentation file updated.");
  EXPECT_EQ(responder.prompts()[0].title, "KOVA 4");
  const std::string html = Read(report);
  // Gives the position of a piece of text in the report, or npos when it is not there; the checks
  // below ask only whether it is present.
  const auto at = [&](const std::string &piece) { return html.find(piece); };
  ASSERT_NE(at("Nonrads/Soil/Residential/Carcinogenic"), std::string::npos);
  EXPECT_NE(at("<td>Arsenic</td>"), std::string::npos);
  EXPECT_NE(at("hazard.jpg"), std::string::npos) << "the PRG equation";
  EXPECT_NE(at("soil_nonrad_ingestion.jpg"), std::string::npos);
  EXPECT_NE(at("Soil Residential Ingestion"), std::string::npos);
  EXPECT_EQ(at("Soil Residential Total"), std::string::npos) << "the total adds no section";
  EXPECT_NE(at("<img src = \"soil_nonrad_ingestion.jpg\"><br>"), std::string::npos);
  // The report's lines end in CR LF.
  EXPECT_NE(at("<table width=400 border=1>\r\n<tr>\r\n<td>Scenario Parameters</td>\r\n<td>Units</td>\r\n"
               "<td>Symbol</td>\r\n<td>Value</td>\r\n</tr>\r\n<tr>\r\n<td>Adult Body Weight</td>\r\n"
               "<td>kg</td>\r\n<td>BWa</td>\r\n<td>80</td>"),
            std::string::npos);
  // The row ends in a 0 that must be written out, so that a zero value is not taken for a missing
  // one.
  EXPECT_NE(at("<td>Lead</td>\r\n<td>7439-92-1</td>\r\n<td>0.0085</td>\r\n<td>0</td>"), std::string::npos)
      << "a value of 0 shows 0";
  // The report names its pictures without a folder, so each must be copied beside it for the page
  // to show them.
  EXPECT_TRUE(std::filesystem::exists(folder + "/soil_nonrad_ingestion.jpg"));
}

TEST_F(ResultsWindow, AReportThatCannotBeWrittenIsNotSaidToBeUpdated) {
  // Changed before the window is made, because the helper hands over the path at that moment. The
  // missing folder makes the write fail only when AddToReport runs.
  report = folder + "/no such folder/report.htm";
  const auto w = Window(2, {9});
  w->RunToolbarCommand("AddToReport");
  ASSERT_FALSE(responder.promptTexts().isEmpty());
  EXPECT_FALSE(responder.promptTexts().contains("Autodocumentation file updated."));
  EXPECT_TRUE(responder.promptTexts().last().contains("has occurred while writing to the report"))
      << responder.promptTexts().last().toStdString();
}

TEST_F(ResultsWindow, WithoutAReportAddToReportIsNotOffered) {
  table.SetToxicologicalIndex(1, 9);
  // Calls the library directly, since the helper would pass the fixture's report path. An empty
  // path means no report, and the button is then off.
  auto w = table.PrepareWindow(2, folder, folder, "");
  w->LoadTheWindow();
  EXPECT_FALSE(Enabled(*w, "AddToReport"));
}

TEST_F(ResultsWindow, TablesThatCannotBeMadeAreRefusedOrSaySo) {
  // The order of the steps matters: the library still has no contaminant here, then gets a key but
  // no concentration, and only then is the scenario table dropped. The first two are refused with
  // an exception before a window exists, while the missing table yields a window that says so in
  // its grid.
  EXPECT_THROW(table.PrepareWindow(2, folder, folder, report), vbrt::RtError) << "no contaminant keys";
  table.SetToxicologicalIndex(1, 9);
  EXPECT_THROW(table.PrepareWindow(1, folder, folder, report), vbrt::RtError)
      << "a risk table needs concentrations";
  db->TableDefs().Delete("Residential Soil");
  auto w = table.PrepareWindow(2, folder, folder, report);
  w->LoadTheWindow();
  EXPECT_EQ(responder.promptTexts().size(), 1) << "the set-up message, once";
  EXPECT_EQ(w->Table().TextMatrix(0, 0), "No scenario parameters.");
}

} // namespace
