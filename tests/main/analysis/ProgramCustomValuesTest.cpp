// The custom analysis's values and screen as the program hands them to the library's
// spreadsheet and screen windows.
#include "main/analysis/ProgramRiskScreening.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/custom/ViewCustomValues.h"
#include "tests/main/analysis/CustomScreenRecorder.h"
#include "tests/support/TestHome.h"

namespace gr = modGlobalizedRoutines;

namespace {

// Stands in for the library's spreadsheet window and keeps what it is given, so that a test can
// compare the settings and the rows afterwards.
class ViewRecorder : public ViewCustomValues {
public:
  long NumberOfFixedRows() const override { return fixedRows; }
  void setNumberOfFixedRows(long rows) override { fixedRows = rows; }
  void setUserCaption(const std::string &text) override { caption = text; }
  void setFieldsToBeFixed(long index, long field) override { Put(fixed, index, field); }
  void setFieldsToSuppress(long index, long field) override { Put(suppressed, index, field); }
  void setRecordset(std::shared_ptr<dao::Recordset> records) override {
    // Reads the records to their end and keeps the chemical names in the order they arrive. The
    // query is thus judged by the rows it yields, not by its text.
    for (; !records->Eof(); records->MoveNext())
      rows.push_back(records->Fields("Chemical").Value().AsString());
  }
  void ViewCustomValuesInASpreadSheet(const std::string &, const std::string &) override { ++shown; }

  // Positions count from 1 and must not be lower, because index - 1 is used as an unsigned
  // subscript. The list grows as needed and skipped positions hold 0, so a gap would show up in
  // the comparison.
  static void Put(std::vector<long> &list, long index, long value) {
    if (list.size() < static_cast<size_t>(index))
      list.resize(static_cast<size_t>(index));
    list[static_cast<size_t>(index - 1)] = value;
  }
  long fixedRows = 0;
  std::string caption;
  std::vector<long> fixed, suppressed;
  std::vector<std::string> rows;
  int shown = 0;
};

using ScreenRecorder = kova::test::CustomScreenRecorder;

// Custom analysis 6 "Metals" whose table keeps TableIndexer first; soil contaminants 1
// Arsenic (row 2), 2 Lead (row 3, registered but not included) and 3 Copper (unregistered).
class CustomValuesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The session is shared by the tests of the whole program, so the objects replaced below are
    // remembered first and handed back in TearDown.
    kept = {kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Records().analysisTypes};
    keptMedia = kova::CurrentSession().Records().mediaData;
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("customvalues") +
                                                      "/p.kvd");
    db->Execute(
        "CREATE TABLE Metals (TableIndexer INTEGER PRIMARY KEY, Chemical TEXT, CASRN TEXT, SSL REAL)");
    db->Execute(
        "INSERT INTO Metals VALUES (1, 'Zinc', '7440-66-6', 2300), (2, 'Arsenic', '7440-38-2', 0.39), "
        "(3, 'Lead', '7439-92-1', 400)");
    kova::CurrentSession().TakeProjectDatabase(db);
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setNumber(6);
    kova::CurrentSession().Records().analysisTypes->setName(6, "Metals");
    kova::CurrentSession().Records().analysisTypes->setSetup(6, true);
    // Field positions of the analysis count from 1 with TableIndexer as the first, so 2 is
    // Chemical and 3 is CASRN.
    kova::CurrentSession().Records().analysisTypes->setNamesFieldIndex(6, 2);
    kova::CurrentSession().Records().analysisTypes->setCasNumberFieldIndex(6, 3);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
    kova::CurrentSession().Contaminants().count = 3;
    kova::CurrentSession().SetCurrentContaminant(1);
    // Twelve lists stand for the unused medium 0 and the media 1 to 11. Each begins with a filler
    // at element 0, so a list holding only {0} is a medium without contaminants.
    kova::CurrentSession().Contaminants().ofMedium.assign(12, {0});
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 2, 3};
    // Gives the TableIndexer of the row in Metals that each contaminant is matched to: contaminant
    // 1 has row 2, contaminant 2 row 3, and 0 stands for no match.
    kova::CurrentSession().Contaminants().analysisIndex = {0, 2, 3, 0, 0, 0};
    kova::CurrentSession().Contaminants().registered = {false, true, true, false, false, false};
    // Registration and inclusion differ on purpose for contaminants 2 and 3, so a test can tell
    // which of the two flags decided.
    kova::CurrentSession().Contaminants().included = {false, true, false, true, false, false};
  }
  void TearDown() override {
    kova::CurrentSession().TakeProjectDatabase(kept.first);
    kova::CurrentSession().Records().analysisTypes = kept.second;
    kova::CurrentSession().Records().mediaData = keptMedia;
    kova::CurrentSession().ForgetAnalyte();
  }

  std::shared_ptr<dao::Database> db;
  std::pair<std::shared_ptr<dao::Database>, std::shared_ptr<clsAnalysisTypes>> kept;
  std::shared_ptr<clsMediaData> keptMedia;
  forms::ScriptedResponder responder;
  // Takes a reference to the responder, so it must be declared after it; members are destroyed in
  // reverse order, and the scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
  analysis::ProgramRiskScreening screening;
};

TEST_F(CustomValuesTest, ViewOfAContaminantShowsItsRowWithTheNamesFixedAndTableIndexerHidden) {
  ViewRecorder view;
  EXPECT_TRUE(screening.ViewCustomValues(kova::CurrentSession(), view));
  EXPECT_EQ(view.rows, (std::vector<std::string>{"Arsenic"}));
  EXPECT_EQ(view.suppressed, (std::vector<long>{0})); // TableIndexer, wherever it stands
  // The view counts fields from 0, the analysis from 1: the name field 2 and the CAS field 3
  // arrive as 1 and 2, and TableIndexer as 0.
  EXPECT_EQ(view.fixed, (std::vector<long>{1, 2}));
  EXPECT_EQ(view.caption, "Viewing Metals values.");
  EXPECT_EQ(view.fixedRows, 1);
  EXPECT_EQ(view.shown, 1);
}

// An analysis named for its values is not followed by the word again.
TEST_F(CustomValuesTest, TheCaptionSaysValuesOnce) {
  // The second table needs the same column order as Metals, because the field positions set in
  // SetUp serve for both.
  db->Execute("CREATE TABLE [Screening Values] (TableIndexer INTEGER PRIMARY KEY, Chemical TEXT, CASRN TEXT, "
              "SSL REAL)");
  db->Execute("INSERT INTO [Screening Values] SELECT * FROM Metals");
  for (const auto &[name, caption] :
       {std::pair<std::string, std::string>{"Screening Values", "Viewing Screening Values."},
        {"Metals", "Viewing Metals values."}}) {
    // The name of the analysis is also the name of the table read, so changing it changes the
    // caption and the source of the rows together.
    kova::CurrentSession().Records().analysisTypes->setName(6, name);
    ViewRecorder view;
    EXPECT_TRUE(screening.ViewCustomValues(kova::CurrentSession(), view)) << name;
    EXPECT_EQ(view.caption, caption);
    EXPECT_EQ(view.rows, (std::vector<std::string>{"Arsenic"})) << name;
  }
}

TEST_F(CustomValuesTest, ViewOfThePooledEntryShowsEveryRegisteredContaminantOfTheMedium) {
  // The pooled entry is the number after the contaminants, whatever the current medium.
  kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 1);
  // A position of 0 says that there is no such column, and the list of fixed fields must then
  // shrink to one entry instead of holding a second, meaningless one.
  kova::CurrentSession().Records().analysisTypes->setCasNumberFieldIndex(
      6, 0); // no CAS column: only the names are fixed
  ViewRecorder view;
  EXPECT_TRUE(screening.ViewCustomValues(kova::CurrentSession(), view));
  // Lead is registered though not included; Copper is not registered.
  EXPECT_EQ(view.rows, (std::vector<std::string>{"Arsenic", "Lead"}));
  EXPECT_EQ(view.fixed, (std::vector<long>{1}));
}

TEST_F(CustomValuesTest, ViewOfASelectionWithoutARegisteredContaminantSaysSo) {
  for (const long entry :
       {3L, kova::CurrentSession().Contaminants().count + 1}) { // Copper; the pooled surface water entry
    kova::CurrentSession().SetCurrentContaminant(entry);
    // Copper fails because it is not registered, in soil, medium 2. The pooled entry fails for
    // another reason: the list of medium 1 holds just its filler, so there is no member to look
    // up.
    kova::CurrentSession().Records().mediaData->setMediaId(entry == 3 ? 2 : 1);
    // Clears the message of the previous round, since each round expects exactly one.
    responder.clear();
    ViewRecorder view;
    EXPECT_FALSE(screening.ViewCustomValues(kova::CurrentSession(), view)) << entry;
    EXPECT_EQ(view.shown, 0) << entry;
    EXPECT_EQ(responder.promptTexts(),
              QStringList{"No contaminant of this selection is registered in the Metals analysis."})
        << entry;
  }
}

TEST_F(CustomValuesTest, ATableNameFromTheProjectFileThatIsNoTableOfTheAnalysisIsRefused) {
  db->Execute("CREATE TABLE [Selected Data] (TableIndexer INTEGER PRIMARY KEY, Chemical TEXT)");
  db->Execute("INSERT INTO [Selected Data] VALUES (2, 'a sample')");
  // The first name contains a bracket that would end a quoted table name early, the second names
  // no table, and the third is a table of the project that lacks the columns of the analysis.
  for (const std::string name : {"Metals] WHERE 1=1 OR [Metals", "Missing", "Selected Data"}) {
    kova::CurrentSession().Records().analysisTypes->setName(6, name);
    ViewRecorder view;
    EXPECT_FALSE(screening.ViewCustomValues(kova::CurrentSession(), view)) << name;
    EXPECT_EQ(view.shown, 0) << name;
    ScreenRecorder screen;
    screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, true, 16);
    EXPECT_EQ(screen.shown, 0) << name;
  }
  // Three names, each tried in the view and in the screen, give one message per attempt: 3 * 2 =
  // 6.
  EXPECT_EQ(responder.promptTexts().size(), 6);
}

TEST_F(CustomValuesTest, ScreenOfAnEstimatedPictureTakesTheLargestIncludedBlock) {
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // The included blocks hold 4, 9 and -999, so 9 is the largest; 12 is larger but its block is
  // excluded. Element 0 is a filler in both lists.
  analyte.blockValues = {0, 4, 9, -999, 12};
  analyte.blockIncluded = {false, true, true, true, false};
  ScreenRecorder screen;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, true, 16);
  EXPECT_EQ(screen.concentrations, (std::vector<double>{9}));
  EXPECT_EQ(screen.indexes, (std::vector<long>{2}));
  // The screen receives the field positions as the analysis keeps them, counted from 1, unlike the
  // view, which gets them counted from 0.
  EXPECT_EQ(screen.names, 2);
  EXPECT_EQ(screen.cas, 3);
  ASSERT_TRUE(screen.records);
  EXPECT_EQ(screen.shown, 1);
}

TEST_F(CustomValuesTest, ScreenOfThePooledEntryOnAnEstimatedPictureReachesTheLibraryWithNoEntries) {
  kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 1);
  ScreenRecorder screen;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, true, 16);
  // No contaminant can be matched to a picture of one estimate, so both lists stay empty, yet the
  // window is still called.
  EXPECT_TRUE(screen.concentrations.empty());
  EXPECT_TRUE(screen.indexes.empty());
  EXPECT_EQ(screen.shown, 1); // the library says there is nothing to screen
}

} // namespace
