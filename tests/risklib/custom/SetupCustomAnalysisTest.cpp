// The custom analysis set-up from end to end: the wizard's pages answered by a script, the
// analysis table and index table it leaves, the files and names it refuses (saying where),
// and a project left exactly as it was by every way out, a failed write included.
#include "risklib/ui/custom/SetupCustomAnalysisLibrary.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/frmColumnDefinitionsForCustomAnalysis.h"
#include "risklib/ui/custom/frmContaminantMatch.h"
#include "risklib/ui/custom/frmCustomAnalysisFileName.h"
#include "risklib/ui/custom/frmCustomAnalysisNameAlreadyExists.h"
#include "risklib/ui/custom/frmCustomAnalysisStartup.h"
#include "tests/risklib/custom/CustomTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ShippedDatabases.h"

namespace {

using customtest::Rows;
using Table = std::vector<std::vector<std::string>>;

enum MatchButton { kRegister = 0, kRegisterAll = 1, kNext = 2, kUnregister = 3, kCancel = 4 };

// The "Select a Recordset" window's answer: the table "Screening Values" of the shipped files.
void PickScreeningValues(QWidget &w) {
  auto *list = w.findChild<QListWidget *>("List1");
  for (int k = 0; k < list->count(); ++k)
    if (list->item(k)->text() == "Screening Values")
      list->setCurrentRow(k);
  w.findChild<QPushButton *>("cmdOk")->click();
}

class SetupCustomAnalysisTest : public ::testing::Test {
protected:
  SetupCustomAnalysisTest() { customtest::MakeContaminantTable(*db); }

  // The pages of a set-up of `path` that goes through: the names in field `names` and the CAS
  // numbers in field `cas` (1-based, 0 for "(none)"), every proposal registered.
  void AnswerThePages(const std::string &path, int names = 1, int cas = 2) {
    script.On("frmCustomAnalysisStartup",
              [](QWidget &w) { dynamic_cast<frmCustomAnalysisStartup &>(w).cmdNext->click(); });
    script.On("frmCustomAnalysisFileName", [path](QWidget &w) {
      auto &page = dynamic_cast<frmCustomAnalysisFileName &>(w);
      page.txtFileName->setText(QString::fromStdString(path));
      page.cmdNext->click();
      if (page.isVisible())
        page.cmdCancel->click();
    });
    script.On("frmColumnDefinitionsForCustomAnalysis", [names, cas](QWidget &w) {
      auto &page = dynamic_cast<frmColumnDefinitionsForCustomAnalysis &>(w);
      page.cmbNames->setCurrentIndex(names - 1);
      page.cmbCasNumbers->setCurrentIndex(cas == 0 ? page.cmbCasNumbers->count() - 1 : cas - 1);
      page.cmdOk->click();
      if (page.isVisible())
        page.cmdCancel->click();
    });
    script.On("frmContaminantMatch", [this](QWidget &w) {
      auto &window = dynamic_cast<plova::frmContaminantMatch &>(w);
      for (int guard = 0; guard < 10 && window.Command1[kRegisterAll]->isEnabled(); ++guard)
        window.Command1[kRegisterAll]->click();
      proposals = window.List1->count();
      window.Command1[kNext]->click();
      if (window.isVisible()) {
        responder.queueMessage(forms::vbYes);
        window.Command1[kCancel]->click();
      }
    });
  }

  bool RunSetup() {
    name.clear();
    namesColumn = casColumn = -9;
    bool ok = false;
    setup.SetupACustomAnalysis(*db, "General Indexes", 2, 3, name, namesColumn, casColumn, ok);
    return ok;
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::shared_ptr<dao::Database> db = kova::test::ScratchProject("custom");
  SetupCustomAnalysisLibrary setup;
  kova::test::ModalScript script;
  std::string name;
  long namesColumn = -9, casColumn = -9;
  int proposals = 0;
};

// The page names no file: Browse opens in the data folder, where the template and the worked
// example ship, on the comma-delimited files first; a file named in the box is where it opens.
TEST(CustomFileNamePage, BrowseOpensInTheDataFolderOnTheCommaDelimitedFilesFirst) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmCustomAnalysisFileName page;
  EXPECT_TRUE(page.txtFileName->text().isEmpty());
  responder.queueOpenFile(
      QString::fromStdString(kova::test::ShippedFilePath("zarn_screeningvalues-Example.mdb")));
  page.cmdBrowse->click();
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].initDir, forms::AppPaths::installDataFolder());
  EXPECT_TRUE(
      responder.dialogs()[0].filter.startsWith("Comma Delimited (.csv)|*.csv|Microsoft Access (.mdb)|*.mdb"));
  EXPECT_EQ(responder.dialogs()[0].filterIndex, 1);
  EXPECT_EQ(page.txtFileName->text().toStdString(),
            kova::test::ShippedFilePath("zarn_screeningvalues-Example.mdb"));
  responder.queueDialogCancel();
  page.cmdBrowse->click();
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[1].fileName.toStdString(),
            kova::test::ShippedFilePath("zarn_screeningvalues-Example.mdb"));
  EXPECT_TRUE(responder.dialogs()[1].initDir.isEmpty()) << "the named file's own folder";
}

// The analysis table holds every column as text and TableIndexer 1..m in file order; the
// index table one row per project contaminant in TableIndexer order: Lead (by CAS number,
// both rows), Arsenic (by name, its CAS number has hyphens), benzene (by CAS number, the
// name in another case), O'Brien acid (by name); Zinc's CAS number is on no row, so it stays
// unregistered with its own name and CAS number even though a row carries its name.
TEST_F(SetupCustomAnalysisTest, AFileBecomesTheAnalysisTableAndItsIndexTable) {
  AnswerThePages(customtest::WriteFile("Soil.values.2004.csv", customtest::kValuesFile));
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(name, "Soil") << "the file's name up to its first period";
  EXPECT_EQ(namesColumn, 0);
  EXPECT_EQ(casColumn, 1);
  EXPECT_EQ(customtest::FieldNames(*db, "Soil"),
            (std::vector<std::string>{"Name", "CAS", "SoilRBC", "WaterRBC", "TableIndexer"}));
  EXPECT_EQ(Rows(*db, "Soil"), (Table{{"Lead", "7439921", "400", "0.015", "1"},
                                      {"Arsenic", "7440382", "0.39", "", "2"},
                                      {"Benzene", "71432", "1.2", "0.005", "3"},
                                      {"Zinc", "7440666", "2300", "", "4"},
                                      {"O'Brien Acid", "", "5", "", "5"}}));
  EXPECT_EQ(customtest::FieldNames(*db, "Soil Indexes"),
            (std::vector<std::string>{"TableIndexer", "Officially Assigned", "Assigned Contaminant Names",
                                      "Assigned CasNumbers", "Index"}));
  EXPECT_EQ(Rows(*db, "Soil Indexes"), (Table{{"1", "True", "Lead", "7439921", "1"},
                                              {"2", "True", "Arsenic", "7440382", "2"},
                                              {"3", "True", "Benzene", "71432", "3"},
                                              {"4", "True", "Lead", "7439921", "1"},
                                              {"5", "False", "Zinc", "999999", "0"},
                                              {"6", "True", "O'Brien Acid", "", "5"}}));
  EXPECT_EQ(proposals, 4) << "four distinct names registered";
  EXPECT_EQ(script.handled, (QStringList{"frmCustomAnalysisStartup", "frmCustomAnalysisFileName",
                                         "frmColumnDefinitionsForCustomAnalysis", "frmContaminantMatch"}));
}

// The contaminants the caller leaves out (the second Lead and O'Brien acid) are not offered
// for registration, in the set-up and in a reset, and keep their own names and CAS numbers,
// unregistered, even where another contaminant of the same name is registered.
TEST_F(SetupCustomAnalysisTest, ContaminantsLeftOutAreNotOfferedAndKeepTheirOwnRows) {
  AnswerThePages(customtest::WriteFile("Soil.csv", customtest::kValuesFile));
  std::vector<std::string> offered;
  script.On("frmContaminantMatch", [this, &offered](QWidget &w) {
    auto &window = dynamic_cast<plova::frmContaminantMatch &>(w);
    for (long i = 1; i <= window.NumberOfContaminantsToMatch(); ++i)
      offered.push_back(window.ContaminantNamesToBeRegistered(i));
    for (int guard = 0; guard < 10 && window.Command1[kRegisterAll]->isEnabled(); ++guard)
      window.Command1[kRegisterAll]->click();
    window.Command1[kNext]->click();
  });
  setup.ContaminantsLeftOutOfMatching = {4, 6, 7};
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  const Table expected{{"1", "True", "Lead", "7439921", "1"},  {"2", "True", "Arsenic", "7440382", "2"},
                       {"3", "True", "Benzene", "71432", "3"}, {"4", "False", "Lead", "7439921", "0"},
                       {"5", "False", "Zinc", "999999", "0"},  {"6", "False", "O'Brien acid", "", "0"}};
  EXPECT_EQ(offered, (std::vector<std::string>{"Lead", "Arsenic", "benzene", "Zinc"}));
  EXPECT_EQ(Rows(*db, "Soil Indexes"), expected);
  offered.clear();
  bool ok = false;
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Soil", namesColumn, casColumn, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(offered, (std::vector<std::string>{"Lead", "Arsenic", "benzene", "Zinc"}));
  EXPECT_EQ(Rows(*db, "Soil Indexes"), expected);
}

// A project whose every contaminant is left out has none to match: the set-up says so and the
// project stays as it was.
TEST_F(SetupCustomAnalysisTest, AProjectWithOnlyContaminantsLeftOutHasNothingToMatch) {
  AnswerThePages(customtest::WriteFile("Soil.csv", customtest::kValuesFile));
  const auto before = kova::test::DumpDatabase(*db);
  setup.ContaminantsLeftOutOfMatching = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The project has no contaminants to match against the custom values."});
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

// An SQLite database file's table: its fields (the control fields left out), its rows, its
// Nulls left empty.
TEST_F(SetupCustomAnalysisTest, ADatabaseTableIsPickedAndImported) {
  auto source = kova::test::ScratchProject("customsource");
  source->Execute("CREATE TABLE Screens (Name TEXT, kovaCasNumbers TEXT, CAS TEXT, RBC REAL)");
  source->Execute("INSERT INTO Screens VALUES ('Lead', 'x', '7439921', 400), ('Zinc', 'y', NULL, NULL)");
  source->Execute("CREATE TABLE MSysHidden (A TEXT)");
  const std::string path = source->Name();
  source->Close();
  AnswerThePages(path);
  QStringList listed;
  // The picker opens inside the file page's Next: a script of its own answers it.
  kova::test::ModalScript picker;
  picker.On("frmRecordsetSelection", [&](QWidget &w) {
    auto *list = w.findChild<QListWidget *>("List1");
    for (int k = 0; k < list->count(); ++k)
      listed << list->item(k)->text();
    w.findChild<QPushButton *>("cmdOk")->click();
  });
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(listed, QStringList{"Screens"});
  EXPECT_EQ(name, "Screens") << "the table's own name";
  EXPECT_EQ(customtest::FieldNames(*db, "Screens"),
            (std::vector<std::string>{"Name", "CAS", "RBC", "TableIndexer"}));
  EXPECT_EQ(Rows(*db, "Screens"),
            (Table{{"Lead", "7439921", "400", "1"}, {"Zinc", "<null>", "<null>", "2"}}));
  EXPECT_EQ(Rows(*db, "Screens Indexes")[0], (std::vector<std::string>{"1", "True", "Lead", "7439921", "1"}));
}

TEST_F(SetupCustomAnalysisTest, NoneForCasNumbersGivesMinusTwoAndEmptyAssignedCasNumbers) {
  AnswerThePages(customtest::WriteFile("NoCas.csv", customtest::kValuesFile), 1, 0);
  ASSERT_TRUE(RunSetup());
  EXPECT_EQ(casColumn, -2);
  for (const auto &row : Rows(*db, "NoCas Indexes"))
    if (row[1] == "True")
      EXPECT_EQ(row[3], "") << row[2];
  // Without a CAS column every name is looked up by name: Zinc is found too.
  EXPECT_EQ(Rows(*db, "NoCas Indexes")[4], (std::vector<std::string>{"5", "True", "Zinc", "", "4"}));
}

// 250 columns are taken, 251 refused before anything is created; a header-only file gives
// an analysis table without rows.
TEST_F(SetupCustomAnalysisTest, TwoHundredFiftyColumnsAndAHeaderOnlyFile) {
  std::string header = "Name", row = "Lead";
  for (int k = 2; k <= 250; ++k) {
    header += ",C" + std::to_string(k);
    row += "," + std::to_string(k);
  }
  AnswerThePages(customtest::WriteFile("Wide.csv", header + "\n" + row + "\n"), 1, 0);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(customtest::FieldNames(*db, "Wide").size(), 251u);
  responder.clear();
  const auto before = kova::test::DumpDatabase(*db);
  AnswerThePages(customtest::WriteFile("Wider.csv", header + ",C251\n" + row + ",251\n"), 1, 0);
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You cannot have more than 250 columns of data in you data file."})
      << "one message, and the set-up stops";
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  responder.clear();
  AnswerThePages(customtest::WriteFile("Empty.csv", "Name,CAS,RBC\n"), 1, 2);
  EXPECT_FALSE(RunSetup()) << "a table without rows leaves nothing to match";
  EXPECT_EQ(kova::test::DumpDatabase(*db), before) << "and the import is undone";
}

// A hostile file ends with one message that says what is wrong (and where: the line), and
// the project, an earlier analysis included, stays exactly as it was.
TEST_F(SetupCustomAnalysisTest, HostileFilesEndWithAMessageAndNothingIsLost) {
  AnswerThePages(customtest::WriteFile("Screens.csv", customtest::kValuesFile));
  ASSERT_TRUE(RunSetup());
  const auto before = kova::test::DumpDatabase(*db);
  std::string long65(65, 'a');
  const struct {
    std::string file, text;
    QString message;
  } cases[] = {
      {"Shifted.csv", "Name,CAS,RBC\nLead,7439921,1,000\nZinc,1,2\n",
       "Line 2 of the file of custom values holds 4 values, but its first line names 3 columns. Nothing was "
       "imported and the project is unchanged."},
      {"Short.csv", "Name,CAS,RBC\nLead,7439921,4\nZinc\n",
       "Line 3 of the file of custom values holds 1 values, but its first line names 3 columns. Nothing was "
       "imported and the project is unchanged."},
      {"Trailing.csv", "Name,CAS,RBC,\nLead,1,2,\n",
       "Field Names cannot be null.  Error in column number 4 named .  Note check that no quotation marks "
       "are in "
       "any of the column headers."},
      {"Long.csv", "Name," + long65 + "\nLead,1\n",
       QString::fromStdString(
           "Header names must be less than 65 characters long.  This violation occurred with "
           "the field " +
           long65 + ".")},
      {"Twice.csv", "Name,RBC,CAS,x,RBC\nLead,1,2,3,4\n",
       "Field names must be unique.  Columns 5 and 2 both have the name RBC"},
      {"Indexer.csv", "Name,TableIndexer\nLead,1\n",
       "You may not include the field TableIndexer as input. This is a KOVA control field.  Note that "
       "kovaCasNumbers is also not a valid field name."},
      {"Kova.csv", "Name,kovaCasNumbers\nLead,1\n",
       "You may not include the field kovaCasNumbers as input. This is a KOVA control field.  Note that "
       "TableIndexer is also not a valid field name."},
      {"Digit.csv", "Name,1RBC\nLead,1\n",
       "The first element of a field cannot be a number.  Error was in column number 2 named 1RBC."},
      {"Bracket.csv", "Name,RBC [mg]\nLead,1\n",
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
       "and "
       "accent grave (`) or brackets ([]). This occurred in field RBC [mg]."},
      // A tab is a control character, before or after the name; spaces are trimmed.
      {"Tabbed.csv", "Name,\tRBC\nLead,1\n",
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
       "and accent grave (`) or brackets ([]). This occurred in field \tRBC."},
      {"TabAfter.csv", "Name,  RBC\t\nLead,1\n",
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
       "and accent grave (`) or brackets ([]). This occurred in field RBC\t."},
      // Refused on the file page, which stays open on it (the script then cancels).
      {"Empty.csv", "",
       "The custom screening values file %1 cannot be used: it could not be read. Choose the file again. "
       "Nothing was copied into the project."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    responder.clear();
    const std::string path = customtest::WriteFile(c.file, c.text);
    AnswerThePages(path);
    EXPECT_FALSE(RunSetup());
    EXPECT_EQ(responder.promptTexts(),
              QStringList{QString(c.message).replace("%1", QString::fromStdString(path))});
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
}

// Every column but the names and the CAS numbers is a column of screening values: a text there
// is refused on the column page, which stays open on it (the script then cancels), and the
// project stays as it was. The page proposes the names column for the CAS numbers too, which
// leaves the file's own CAS column a column of values until it is chosen; an empty cell is no
// value.
TEST_F(SetupCustomAnalysisTest, TextInAColumnOfValuesIsRefusedAndTheColumnPageStaysOpen) {
  const auto before = kova::test::DumpDatabase(*db);
  const std::string fix = "If the column holds the names or the CAS numbers, choose it as such on this page; "
                          "otherwise write a number there, or leave the cell empty (NULL).";
  const std::string hyphens =
      customtest::WriteFile("Hyphens.csv", "Name,CAS,SoilRBC,WaterRBC\nLead,7439921,400,\nArsenic,7440-38-2,"
                                           "0.39,0.01\n");
  const struct {
    std::string path;
    int cas;          // the CAS column chosen, 1-based
    std::string says; // after "... cannot be used: "
  } cases[] = {
      {customtest::WriteFile("Text.csv", "Name,CAS,SoilRBC,WaterRBC\nLead,7439921,400,\nArsenic,7440382,abc,"
                                         "0.01\n"),
       2, "line 3 (\"Arsenic\"), the column \"SoilRBC\" holds \"abc\", which is not a number. " + fix},
      {kova::test::BuildShippedFile(
           "zarn_screeningvalues-Example.mdb",
           "UPDATE \"Screening Values\" SET \"Industrial Soil (mg/kg)\" = 'n/a' WHERE "
           "Contaminant = 'Lead'"),
       2,
       "in its table \"Screening Values\", row 2 (\"Lead\"), the field \"Industrial Soil (mg/kg)\" holds "
       "\"n/a\", which is not a number. " +
           fix},
      {hyphens, 1,
       "line 3 (\"Arsenic\"), the column \"CAS\" holds \"7440-38-2\", which is not a number. " + fix},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    responder.clear();
    AnswerThePages(c.path, 1, c.cas);
    kova::test::ModalScript picker;
    picker.On("frmRecordsetSelection", PickScreeningValues);
    bool stayedOpen = false;
    script.On("frmColumnDefinitionsForCustomAnalysis", [&stayedOpen, &c](QWidget &w) {
      auto &page = dynamic_cast<frmColumnDefinitionsForCustomAnalysis &>(w);
      page.cmbCasNumbers->setCurrentIndex(c.cas - 1);
      page.cmdOk->click();
      stayedOpen = page.isVisible();
      page.cmdCancel->click();
    });
    EXPECT_FALSE(RunSetup());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(responder.promptTexts(),
              QStringList{QString::fromStdString("The custom screening values file " + c.path +
                                                 " cannot be used: " + c.says +
                                                 " Nothing was copied into the project.")});
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
  // With its CAS column chosen the same file is taken, Lead's empty cell as no value.
  responder.clear();
  AnswerThePages(hyphens, 1, 2);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Rows(*db, "Hyphens"),
            (Table{{"Lead", "7439921", "400", "", "1"}, {"Arsenic", "7440-38-2", "0.39", "0.01", "2"}}));
}

// A quoted column name may hold a comma. Names differing only in case pass the name rules,
// but the database takes them for one field: the import says so and creates nothing.
TEST_F(SetupCustomAnalysisTest, AColumnNameInQuotesMayHoldACommaAndNamesDifferingInCaseAreOneField) {
  AnswerThePages(customtest::WriteFile("Quoted.csv", "Name,\"RBC, soil\",RBC\nLead,1,2\n"), 1, 0);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(customtest::FieldNames(*db, "Quoted"),
            (std::vector<std::string>{"Name", "RBC, soil", "RBC", "TableIndexer"}));
  responder.clear();
  const auto before = kova::test::DumpDatabase(*db);
  AnswerThePages(customtest::WriteFile("Cased.csv", "Name,rbc,RBC\nLead,1,2\n"), 1, 0);
  EXPECT_FALSE(RunSetup());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("))
      << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(") has occurred in importing the data."));
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

// The name of a table the project has, of its index table, or of one of the program's own
// analyses (General would replace "General Indexes", the project's contaminant list) is in
// use; the name page asks again, with the reason, until the name is free.
TEST_F(SetupCustomAnalysisTest, ANameInUseOrUnfitIsAskedAgain) {
  const struct {
    std::string file, reason;
  } cases[] = {
      {"General.csv", "The name General is the name of one of the program's analyses."},
      {"human health.csv", "The name human health is the name of one of the program's analyses."},
      {"Soil.csv", "The project already holds an analysis or table named Soil."},
  };
  db->Execute("CREATE TABLE [Soil Indexes] (A TEXT)");
  const auto general = Rows(*db, "General Indexes");
  int fresh = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> reasons, questions;
    int asked = 0;
    script.On("frmCustomAnalysisNameAlreadyExists", [&](QWidget &w) {
      auto &page = dynamic_cast<frmCustomAnalysisNameAlreadyExists &>(w);
      reasons.push_back(page.lblReason->text().toStdString());
      questions.push_back(page.Label1->text().toStdString());
      if (asked++ == 0) {
        page.cmdOk->click(); // an empty box: nothing happens
        page.txtAnalysisName->setText("Values [2004]");
      } else {
        page.txtAnalysisName->setText(QString("Fresh %1").arg(++fresh));
      }
      page.cmdOk->click();
    });
    AnswerThePages(customtest::WriteFile(c.file, customtest::kValuesFile));
    ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0], c.reason);
    EXPECT_EQ(reasons[1], "The name Values [2004] may not hold periods, exclamation points, accents grave, "
                          "brackets or quotation marks.");
    // Only a name in use is said to exist; a name that breaks a rule is not allowed.
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "An analysis with this name already exists.  Please choose another name here.",
                             "This name cannot be used.  Please choose another name here."}));
    EXPECT_EQ(name, "Fresh " + std::to_string(fresh));
    EXPECT_EQ(Rows(*db, "General Indexes"), general) << "the project's own table is untouched";
    EXPECT_TRUE(db->OpenRecordset("SELECT * FROM [Soil Indexes]")->Eof()) << "nor the table in the way";
  }
}

TEST_F(SetupCustomAnalysisTest, ACancelAnywhereLeavesTheProjectAsItWas) {
  const auto before = kova::test::DumpDatabase(*db);
  const std::string path = customtest::WriteFile("Screens.csv", customtest::kValuesFile);
  const struct {
    const char *window;
    std::function<void(QWidget &)> cancel;
  } cases[] = {
      {"frmCustomAnalysisStartup", [](QWidget &w) { w.close(); }},
      {"frmCustomAnalysisFileName", [](QWidget &w) { w.close(); }},
      {"frmColumnDefinitionsForCustomAnalysis",
       [](QWidget &w) {
         auto &page = dynamic_cast<frmColumnDefinitionsForCustomAnalysis &>(w);
         page.close(); // refused: the page stays, marked cancelled
         if (page.isVisible())
           page.cmdCancel->click();
       }},
      {"frmContaminantMatch",
       [this](QWidget &w) {
         responder.queueMessage(forms::vbYes);
         dynamic_cast<plova::frmContaminantMatch &>(w).Command1[kCancel]->click();
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.window);
    AnswerThePages(path);
    script.On(c.window, c.cancel);
    EXPECT_FALSE(RunSetup());
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
}

TEST_F(SetupCustomAnalysisTest, EveryFailedWriteLeavesTheProjectAsItWas) {
  AnswerThePages(customtest::WriteFile("Screens.csv", customtest::kValuesFile));
  ASSERT_TRUE(RunSetup());
  const auto before = kova::test::DumpDatabase(*db);
  AnswerThePages(customtest::WriteFile("Later.csv", "Name,CAS,RBC\nLead,7439921,5\nZinc,,1\n"));
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 80, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      probe.Arm();
      const bool ok = RunSetup();
      probe.Disarm();
      if (ok) {
        // A write that failed once and was not needed again may still let the set-up finish.
        EXPECT_EQ(Rows(*db, "Later").size(), 2u) << probe.What();
        EXPECT_EQ(Rows(*db, "Later Indexes").size(), 6u) << probe.What();
        db->TableDefs().Delete("Later");
        db->TableDefs().Delete("Later Indexes");
      } else {
        EXPECT_TRUE(probe.reached) << probe.What();
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      }
      EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
    });
    EXPECT_GT(failures, 3);
  }
}

// A reset matches anew and rewrites the index table; a reset left unfinished keeps the old
// one, and a reset of an analysis whose index table is missing writes it.
TEST_F(SetupCustomAnalysisTest, AResetRewritesTheIndexTableOnlyWhenTheMatchingCompletes) {
  AnswerThePages(customtest::WriteFile("Screens.csv", customtest::kValuesFile));
  ASSERT_TRUE(RunSetup());
  db->Execute("UPDATE [General Indexes] SET [Assigned CasNumbers] = '' WHERE TableIndexer = 5");
  bool ok = false;
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Screens", 0, 1, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "Screens Indexes")[4], (std::vector<std::string>{"5", "True", "Zinc", "7440666", "4"}))
      << "Zinc without a CAS number is now found by its name";
  const auto before = kova::test::DumpDatabase(*db);
  script.On("frmContaminantMatch", [this](QWidget &w) {
    responder.queueMessage(forms::vbYes);
    dynamic_cast<plova::frmContaminantMatch &>(w).Command1[kCancel]->click();
  });
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Screens", 0, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  AnswerThePages("");
  db->TableDefs().Delete("Screens Indexes");
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Screens", 0, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "Screens Indexes").size(), 6u);
}

TEST_F(SetupCustomAnalysisTest, AMissingAnalysisTableEndsTheMatchingWithItsMessage) {
  bool ok = true;
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Nowhere", 0, 1, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      ") occurred while accessing the supplemental information database. This may have resulted from an "
      "incorrect file/path name or there may be an error in the database itself."));
}

// The custom values template KOVA ships, built from its SQL text with SQLite alone: empty, it
// is said to hold no rows; filled with two rows (as an analyst does with any SQLite tool), its
// table "Screening Values" is picked and imported, and the project's Lead is registered to it.
TEST_F(SetupCustomAnalysisTest, TheShippedTemplateIsReadWhenFilledWithTwoRows) {
  const auto before = kova::test::DumpDatabase(*db);
  const std::string empty = kova::test::BuildShippedFile("zarn_screeningvalues.mdb");
  AnswerThePages(empty);
  kova::test::ModalScript picker;
  picker.On("frmRecordsetSelection", PickScreeningValues);
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{QString::fromStdString(
          "The custom screening values file " + empty +
          " cannot be used: its table \"Screening Values\" holds no rows. Fill in at least one row (the "
          "example file beside the template shows how). Nothing was copied into the project.")});
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  responder.clear();
  const std::string filled = kova::test::BuildShippedFile(
      "zarn_screeningvalues.mdb", "INSERT INTO \"Screening Values\" VALUES ('Lead', '7439921', 400, 800), "
                                  "('Benzo(a)pyrene', '50-32-8', 0.11, 2.1)");
  AnswerThePages(filled, 1, 2);
  picker.On("frmRecordsetSelection", PickScreeningValues);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(name, "Screening Values");
  EXPECT_EQ(Rows(*db, "Screening Values"), (Table{{"Lead", "7439921", "400", "800", "1"},
                                                  {"Benzo(a)pyrene", "50-32-8", "0.11", "2.1", "2"}}));
  EXPECT_EQ(Rows(*db, "Screening Values Indexes")[0],
            (std::vector<std::string>{"1", "True", "Lead", "7439921", "1"}));
}

} // namespace
