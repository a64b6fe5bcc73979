// The custom screening table: "Yes" where the concentration reaches a value, "No" where the
// value is above it, nothing for text, for a contaminant without a concentration or without
// a record; the window's report lines and the class's refusals.
#include "risklib/custom/CustomScreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ScreeningGrid.h"
#include "risklib/ui/custom/frmCustomAnalysisTable.h"
#include "tests/risklib/custom/CustomTestSupport.h"

namespace {

using Texts = std::vector<std::vector<std::string>>;

// An analysis table as the set-up leaves it: every column text, TableIndexer last.
std::shared_ptr<dao::Database> AnalysisProject() {
  auto db = kova::test::ScratchProject("customscreen");
  db->Execute("CREATE TABLE Screens (Name TEXT, CAS TEXT, SoilRBC TEXT, Note TEXT, TableIndexer INTEGER)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
  db->Execute("INSERT INTO Screens VALUES ('Lead', '7439921', '400', 'ND', 1), ('Zinc <total>', NULL, "
              "'2300', '', 2)");
  return db;
}

Texts GridTexts(const forms::FlexGrid &grid) {
  Texts rows;
  for (int r = 0; r < grid.Rows(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < grid.Cols(); ++c)
      rows.back().push_back(grid.TextMatrix(r, c).toStdString());
  }
  return rows;
}

// The oracle, in R: ifelse(is.na(v <- suppressWarnings(as.numeric(x))), "", ifelse(v <= c, "Yes", "No"))
TEST(CustomScreeningTable, YesWhereTheConcentrationReachesTheValueAndNothingWithoutOne) {
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  const struct {
    double concentration;
    Texts rows;
  } cases[] = {
      {500, {{"Name", "CAS", "SoilRBC", "Note", "Conc"}, {"Lead", "7439921", "Yes", "", "500"}}},
      {400, {{"Name", "CAS", "SoilRBC", "Note", "Conc"}, {"Lead", "7439921", "Yes", "", "400"}}},
      {399.9, {{"Name", "CAS", "SoilRBC", "Note", "Conc"}, {"Lead", "7439921", "No", "", "399.9"}}},
      // No concentration passes no screen: the verdicts stay empty.
      {-1e20, {{"Name", "CAS", "SoilRBC", "Note", "Conc"}, {"Lead", "7439921", "", "", "-1E+20"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.concentration);
    frmCustomAnalysisTable window;
    ASSERT_TRUE(window.FillTheGrid(*records, {0, 1}, {0, c.concentration}, 1, 2));
    EXPECT_EQ(GridTexts(*window.MSFlexGrid1), c.rows);
    EXPECT_EQ(window.MSFlexGrid1->FixedCols(), 2);
    EXPECT_EQ(window.MSFlexGrid1->FixedRows(), 1);
  }
  // A contaminant without a record (index 0: unmatched) gets its concentration only; one
  // without a CAS value an empty CAS cell.
  frmCustomAnalysisTable window;
  ASSERT_TRUE(window.FillTheGrid(*records, {0, 0, 2}, {0, 5, 3000}, 1, 2));
  EXPECT_EQ(GridTexts(*window.MSFlexGrid1), (Texts{{"Name", "CAS", "SoilRBC", "Note", "Conc"},
                                                   {"", "", "", "", "5"},
                                                   {"Zinc <total>", "", "Yes", "", "3000"}}));
}

// A value the number rule cannot read is not screened, and the window says which cells those
// are before it shows: a value written with separators ("1,000") is a number in one locale and
// another number or none in the next, and a text such as ND, which the set-up now refuses, may
// stand in a table set up before. Plain numbers and empty cells are read without a word.
TEST(CustomScreeningTable, AValueThatIsNoNumberIsNamedByRowAndColumn) {
  const std::string close = "Write screening values as plain numbers, with a point for decimals and no "
                            "thousands separators (1000, 0.5, 1E-3)";
  const struct {
    const char *what;
    const char *leadSoil, *leadNote, *zincWater, *zincNote;
    Texts rows;
    std::string said; // empty: nothing
  } cases[] = {
      {"plain numbers and empty cells",
       "400",
       "",
       "0.5",
       " ",
       {{"Lead", "7439921", "Yes", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "Yes", "", "2000"}},
       ""},
      {"separators",
       "1,000",
       "",
       "0,015",
       "",
       {{"Lead", "7439921", "", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "", "", "2000"}},
       "These screening values are written with separators and are not screened (their cells stay "
       "empty):\nrow 1 (Lead), column SoilRBC: \"1,000\"\nrow 2 (Zinc), column WaterRBC: \"0,015\"\n" +
           close + ", and set up the analysis again."},
      {"one separator",
       "1 000",
       "",
       "0.5",
       "",
       {{"Lead", "7439921", "", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "Yes", "", "2000"}},
       "This screening value is written with a separator and is not screened (its cell stays empty):\nrow 1 "
       "(Lead), column SoilRBC: \"1 000\"\n" +
           close + ", and set up the analysis again."},
      {"a text",
       "400",
       "ND",
       "0.5",
       "",
       {{"Lead", "7439921", "Yes", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "Yes", "", "2000"}},
       "This screening value is not a number and is not screened (its cell stays empty):\nrow 1 (Lead), "
       "column Note: \"ND\"\n" +
           close + ", or leave their cells empty, and set up the analysis again."},
      // The language reads these as 16 and 10; the set-up file that held them meant no number.
      {"a hexadecimal number and an exponent written with D",
       "&H10",
       "",
       "1d1",
       "",
       {{"Lead", "7439921", "", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "", "", "2000"}},
       "These screening values are not numbers and are not screened (their cells stay empty):\nrow 1 (Lead), "
       "column SoilRBC: \"&H10\"\nrow 2 (Zinc), column WaterRBC: \"1d1\"\n" +
           close + ", or leave their cells empty, and set up the analysis again."},
      {"texts and a separator",
       "1,000",
       "ND",
       "0.5",
       "Region 9",
       {{"Lead", "7439921", "", "Yes", "", "2000"}, {"Zinc", "7440666", "No", "Yes", "", "2000"}},
       "These screening values are not numbers and are not screened (their cells stay empty):\nrow 1 (Lead), "
       "column SoilRBC: \"1,000\"\nrow 1 (Lead), column Note: \"ND\"\nrow 2 (Zinc), column Note: \"Region "
       "9\"\n" +
           close + ", or leave their cells empty, and set up the analysis again."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    auto db = kova::test::ScratchProject("customunread");
    db->Execute("CREATE TABLE Screens (Name TEXT, CAS TEXT, SoilRBC TEXT, WaterRBC TEXT, Note TEXT, "
                "TableIndexer INTEGER)");
    db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
    db->Execute(std::string("INSERT INTO Screens VALUES ('Lead', '7439921', '") + c.leadSoil + "', '0.5', '" +
                c.leadNote + "', 1), ('Zinc', '7440666', '2300', '" + c.zincWater + "', '" + c.zincNote +
                "', 2)");
    auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    frmCustomAnalysisTable window;
    Texts shown;
    QTimer::singleShot(0, [&] {
      auto *table = dynamic_cast<frmCustomAnalysisTable *>(QApplication::activeModalWidget());
      ASSERT_NE(table, nullptr);
      shown = GridTexts(*table->MSFlexGrid1);
      table->close();
    });
    window.ShowScreeningValues(*records, {0, 1, 2}, {0, 2000, 2000}, 1, 2, "", "");
    Texts rows{{"Name", "CAS", "SoilRBC", "WaterRBC", "Note", "Conc"}};
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(shown, rows);
    EXPECT_EQ(responder.promptTexts(),
              c.said.empty() ? QStringList() : QStringList{QString::fromStdString(c.said)});
  }
}

// The names and CAS columns must be columns of the table's values (TableIndexer, the last
// field, is none): without them, the names would be screened as values that are no numbers.
// A project keeps 0 for an analysis whose columns it never knew.
TEST(CustomScreeningTable, WithoutKnownColumnsItAsksForTheSetUpAgainAndShowsNothing) {
  const struct {
    long names, cas;
    bool known;
  } cases[] = {{1, 2, true},   {1, -1, true}, {3, 1, true},  {0, 0, false},  {0, 2, false},
               {1, 0, false},  {5, 2, false}, {9, 2, false}, {-1, 2, false}, {1, 5, false},
               {1, 12, false}, {2, 2, false}, {1, -2, false}};
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  for (const auto &c : cases)
    EXPECT_EQ(ScreeningGrid::ColumnsKnown(*records, c.names, c.cas), c.known) << c.names << ", " << c.cas;
  {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    frmCustomAnalysisTable window;
    EXPECT_FALSE(window.FillTheGrid(*records, {0, 1}, {0, 500}, 0, 0));
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(ScreeningGrid::kColumnsNotKnown)});
  }
  // Through the class, as Screen Contaminants runs it: the message, and no window.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto screen = plova::Create<CustomScreen>();
  screen->setCustomValuesRecordSet(db->OpenRecordset("Screens", dao::dbOpenTable));
  screen->setNamesFieldIndex(0);
  screen->setCASNumberFieldIndex(0);
  screen->setCustomIndexes(1, 1);
  screen->setRepresentativeConcentrations(1, 100);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (auto *window = QApplication::activeModalWidget()) {
      shown = true;
      window->close();
    }
  });
  screen->ShowScreeningResults("", "");
  QApplication::processEvents();
  EXPECT_FALSE(shown);
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(ScreeningGrid::kColumnsNotKnown)});
}

TEST(CustomScreeningTable, WhatIsWrittenWithSeparators) {
  const struct {
    const char *text;
    bool separated;
  } cases[] = {{"1,000", true}, {"0,5", true},       {"1 000", true}, {"1'000", true}, {"1.000,5", true},
               {"1000", false}, {"1E-3", false},     {" 12 ", false}, {"ND", false},   {"", false},
               {"<0.5", false}, {"Region 9", false}, {"n/a", false},  {",", false}};
  for (const auto &c : cases)
    EXPECT_EQ(ScreeningGrid::WrittenWithSeparators(c.text), c.separated) << c.text;
}

TEST(CustomScreeningTable, TheReportGetsTheTableEscapedAndWithoutAFolderItIsOff) {
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  const std::string report = kova::test::MakeScratchFolder("customreport") + "/tempA.htm";
  std::ofstream(report) << "";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmCustomAnalysisTable window;
  QTimer::singleShot(0, [&] {
    auto *shown = dynamic_cast<frmCustomAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Toolbar1->Button("Report")->isEnabled());
    emit shown->Toolbar1->ButtonClick("Report");
    shown->close();
  });
  window.ShowScreeningValues(*records, {0, 1, 2}, {0, 500, 10}, 1, 2, "/some/folder", report);
  std::stringstream html;
  html << std::ifstream(report).rdbuf();
  EXPECT_NE(html.str().find("<b>Custom Analysis</b>"), std::string::npos) << html.str();
  EXPECT_NE(html.str().find("<table width=500 border=1>"), std::string::npos) << html.str();
  EXPECT_NE(html.str().find("<td>Zinc &lt;total&gt;</td>"), std::string::npos) << "cell texts are escaped";
  EXPECT_NE(html.str().find("<td>Yes</td>"), std::string::npos);
  // Lead's ND, from a table set up before text was refused, is named first.
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{"This screening value is not a number and is not screened (its cell stays empty):\nrow "
                   "1 (Lead), column Note: \"ND\"\nWrite screening values as plain numbers, with a point "
                   "for decimals and no thousands separators (1000, 0.5, 1E-3), or leave their cells "
                   "empty, and set up the analysis again.",
                   "Autodocumentation file updated."}));
  frmCustomAnalysisTable noReport;
  QTimer::singleShot(0, [&] {
    auto *shown = dynamic_cast<frmCustomAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->Toolbar1->Button("Report")->isEnabled());
    shown->close();
  });
  noReport.ShowScreeningValues(*records, {0, 1}, {0, 500}, 1, 2, "", "");
}

TEST(CustomScreenClass, WithoutIndexesItSaysSoAndTheListsGrowOnALet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto screen = plova::Create<CustomScreen>();
  screen->ShowScreeningResults("", "");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"There are no items to screen against the custom values. Terminating . . ."});
  screen->setCustomIndexes(3, 7);
  EXPECT_EQ(screen->CustomIndexes(3), 7);
  EXPECT_EQ(screen->CustomIndexes(1), 0);
  EXPECT_EQ(screen->CustomIndexes(4), 0);
  screen->setNamesFieldIndex(1);
  screen->setCASNumberFieldIndex(2);
  EXPECT_EQ(screen->NamesFieldIndex(), 1);
  EXPECT_EQ(screen->CASNumberFieldIndex(), 2);
}

TEST(CustomScreenClass, TheClassShowsTheWindowOfItsContaminants) {
  auto db = AnalysisProject();
  auto screen = plova::Create<CustomScreen>();
  screen->setCustomValuesRecordSet(db->OpenRecordset("Screens", dao::dbOpenTable));
  screen->setNamesFieldIndex(1);
  screen->setCASNumberFieldIndex(2);
  screen->setCustomIndexes(1, 2);
  screen->setRepresentativeConcentrations(1, 100);
  Texts shown;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmCustomAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    shown = GridTexts(*window->MSFlexGrid1);
    window->close();
  });
  screen->ShowScreeningResults("", "");
  EXPECT_EQ(shown,
            (Texts{{"Name", "CAS", "SoilRBC", "Note", "Conc"}, {"Zinc <total>", "", "No", "", "100"}}));
}

// One contaminant screened in two media has two rows alike but for their concentrations:
// the medium each row is of stands first, fixed with the names.
TEST(CustomScreenClass, TheMediumOfEachRowTellsTheRowsOfOneContaminantApart) {
  auto db = AnalysisProject();
  forms::ScriptedResponder responder; // Lead's note "ND" is named before the window shows
  forms::ScopedResponder scope(responder);
  auto screen = plova::Create<CustomScreen>();
  screen->setCustomValuesRecordSet(db->OpenRecordset("Screens", dao::dbOpenTable));
  screen->setNamesFieldIndex(1);
  screen->setCASNumberFieldIndex(2);
  screen->setCustomIndexes(1, 1);
  screen->setRepresentativeConcentrations(1, 500);
  screen->setMediumOfContaminant(1, "Soil");
  screen->setCustomIndexes(2, 1);
  screen->setRepresentativeConcentrations(2, 12);
  screen->setMediumOfContaminant(2, "Groundwater");
  Texts shown;
  int fixedColumns = 0;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmCustomAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    shown = GridTexts(*window->MSFlexGrid1);
    fixedColumns = window->MSFlexGrid1->FixedCols();
    window->close();
  });
  screen->ShowScreeningResults("", "");
  EXPECT_EQ(shown, (Texts{{"Medium", "Name", "CAS", "SoilRBC", "Note", "Conc"},
                          {"Soil", "Lead", "7439921", "Yes", "", "500"},
                          {"Groundwater", "Lead", "7439921", "No", "", "12"}}));
  EXPECT_EQ(fixedColumns, 3) << "the medium, the names and the CAS numbers";
}

} // namespace
