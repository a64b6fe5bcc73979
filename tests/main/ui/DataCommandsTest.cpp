// The data commands of the main window over a real project with samples: editing one
// contaminant or a medium's pooled entry, the question for an emptied contaminant, adding a
// contaminant by typing its samples, the information tool, and the move of edited rows back
// into "Selected Data", which is all or nothing.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/DataEditorTransfers.h"
#include "main/data/SampleText.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/DataManagementWindows.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/DateTime.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/DiskThatFills.h"
#include "tests/support/ProgramFolderMovedTo.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/SmallFileSystem.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace modGlobalVariables;
using projecttest::Content;
using projecttest::HasTable;
using projecttest::Rows;
using Table = std::vector<std::vector<std::string>>;
using Edit = std::function<bool(dao::Database &, datawindows::DataEditorSetup &)>;

constexpr const char *kTemp = "Temporary Selected Data";
// The one sample of copper the analyst types into the editor of a new contaminant.
const char *const kCopperSample =
    "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], [Value], "
    "[Detect], "
    "[Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) VALUES ('Copper', '7440-50-8', 4, 4, 0, "
    "'6', '1', 'GW', 0, 0, -1)";
constexpr const char *kQuestion =
    "You must have at least one data point for each contaminant. If you do not add a data point now, no "
    "changes will be made. Do you wish to correct them now?";

// The data management windows answered by the test: each editor shown runs the next edit
// (none left: cancelled), the new-contaminant dialog gives `newContaminant`.
class DataWindowsFake : public datawindows::DataManagementWindows {
public:
  bool ShowEditor(datawindows::DataEditorSetup &setup) override {
    editors.push_back(setup);
    const size_t call = editors.size() - 1;
    return call < edits.size() && edits[call](*setup.KOVAFile, setup);
  }
  bool ShowInformation() override {
    ++informations;
    return true;
  }
  bool AskForNewContaminant(long &mediaId, std::string &name, std::string &cas, const clsMediaData &,
                            QWidget *) override {
    ++newContaminantDialogs;
    if (!answerNewContaminant)
      return false;
    mediaId = newMedium;
    name = newName;
    cas = newCas;
    return true;
  }

  std::vector<Edit> edits;
  std::vector<datawindows::DataEditorSetup> editors;
  int informations = 0;
  int newContaminantDialogs = 0;
  bool answerNewContaminant = true;
  long newMedium = 2;
  std::string newName, newCas;
};

// An edit that runs SQL statements on the working table and submits.
Edit Submit(std::vector<std::string> statements) {
  return [statements](dao::Database &db, datawindows::DataEditorSetup &) {
    for (const std::string &sql : statements)
      db.Execute(sql);
    return true;
  };
}

class DataCommandsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/data.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                             "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                             "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    ASSERT_EQ(kova::CurrentSession().Contaminants().count,
              3); // 1 Lead (soil), 2 Zinc (groundwater), 3 Arsenic (soil)
    previous = datawindows::SetDataManagementWindows(&windows);
    responder.clear();
  }
  void TearDown() override {
    datawindows::SetDataManagementWindows(previous == &windows ? nullptr : previous);
    ProjectTest::TearDown();
  }
  // The samples as name, easting, value and contaminant number, in that order.
  Table Samples() {
    return Rows(*kova::CurrentSession().ProjectDatabase(),
                "SELECT [Name], [Easting], [Value], [ChemicalId] FROM [Selected Data] ORDER BY "
                "[ChemicalId], [Easting]");
  }
  void Choose(long contaminant) {
    kova::CurrentSession().SetCurrentContaminant(contaminant);
    kova::CurrentSession().Records().mediaData->setMediaId(2);
  }
  // The working copy holds `before`, without the editor's scratch table: Close asks nothing.
  void ExpectTheProjectAsItWas(const std::vector<std::string> &before) {
    EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp));
    EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before);
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
        << "Close would ask to save";
  }
  // A save writes the samples as the project was made and no scratch table into `path`.
  void ExpectTheSaveToWriteTheSamplesAsTheyWere(const std::string &path) {
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_FALSE(HasTable(*projecttest::OpenFile(path), kTemp));
    EXPECT_EQ(Rows(*projecttest::OpenFile(path), "SELECT [Name], [Easting], [Value], [ChemicalId] FROM "
                                                 "[Selected Data] ORDER BY [ChemicalId], [Easting]"),
              original);
  }
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  DataWindowsFake windows;
  datawindows::DataManagementWindows *previous = nullptr;
  const Table original = {
      {"Lead", "0", "5", "1"}, {"Lead", "5", "2", "1"}, {"Zinc", "10", "3", "2"}, {"Arsenic", "2", "1", "3"}};
};

TEST_F(DataCommandsTest, EditingOneContaminantReplacesOnlyItsRows) {
  ASSERT_EQ(Samples(), original);
  Choose(1);
  glPictureContent = 7;
  windows.edits = {Submit({"UPDATE [Temporary Selected Data] SET [Value] = '7' WHERE [Easting] = 5"})};
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(windows.editors.size(), 1u);
  const datawindows::DataEditorSetup &setup = windows.editors[0];
  EXPECT_EQ(setup.ChemicalIdNumbers, (std::vector<long>{0, 1}));
  EXPECT_EQ(setup.ContaminantNames, (std::vector<std::string>{"", "Lead"}));
  EXPECT_EQ(setup.RecordSetName, kTemp);
  EXPECT_EQ(setup.MediaName, "SO");
  // Name, the four bookkeeping fields behind the nine imported columns, Media and CAS.
  EXPECT_EQ(setup.FieldIndicesToSuppress, (std::vector<long>{0, 0, 9, 10, 11, 12, 7, 1}));
  EXPECT_EQ(Samples(), (Table{{"Lead", "0", "5", "1"},
                              {"Lead", "5", "7", "1"},
                              {"Zinc", "10", "3", "2"},
                              {"Arsenic", "2", "1", "3"}}));
  EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp));
  EXPECT_EQ(glPictureContent, 1);
}

TEST_F(DataCommandsTest, ACancelledEditorChangesNoSample) {
  Choose(1);
  windows.edits = {[](dao::Database &db, datawindows::DataEditorSetup &) {
    db.Execute("DELETE FROM [Temporary Selected Data]");
    return false;
  }};
  frame.RunCommand("mnuEditData");
  EXPECT_EQ(Samples(), original);
}

// A Cancel of the data editor, of Add New Data Directly or of the question for an emptied
// contaminant leaves the working copy exactly as it was: no scratch table, nothing for Close
// to ask about, and the next save writes no scratch table into the project file.
TEST_F(DataCommandsTest, ACancelLeavesTheProjectAsItWasAndNothingForTheSave) {
  const std::string path = dir + "/data.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  const struct {
    const char *what;
    const char *command;
    long contaminant;
    int answer; // to the question for an emptied contaminant; 0: none asked
  } cases[] = {
      {"the data editor cancelled", "mnuEditData", 1, 0},
      {"the pooled entry's editor cancelled", "mnuEditData", 3 + 2, 0},
      {"an emptied contaminant, No", "mnuEditData", 1, forms::vbNo},
      {"Add New Data Directly cancelled", "mnuAddANewContaminant", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    dao::Database &db = *kova::CurrentSession().ProjectDatabase();
    const std::vector<std::string> before = Content(db);
    windows.editors.clear();
    windows.newName = "Copper";
    windows.newMedium = 3;
    const int answer = c.answer;
    windows.edits = {[answer](dao::Database &working, datawindows::DataEditorSetup &) {
      if (answer != 0) {
        working.Execute("DELETE FROM [Temporary Selected Data]");
        return true;
      }
      working.Execute("UPDATE [Temporary Selected Data] SET [Value] = '9'");
      return false;
    }};
    responder.clear();
    if (c.answer != 0)
      responder.queueMessage(c.answer);
    if (c.contaminant != 0)
      Choose(c.contaminant);
    frame.RunCommand(c.command);
    ASSERT_EQ(windows.editors.size(), 1u);
    ExpectTheProjectAsItWas(before);
  }
  ExpectTheSaveToWriteTheSamplesAsTheyWere(path);
}

// A Submit of the data editor that changes no value (nothing touched, the rows written back as
// the editor writes them, a value changed and changed back, a pooled entry's rows) leaves the
// samples with their keys, the working copy exactly as it was and nothing for Close to ask. A
// Submit that changes a CAS number only is no such Submit: the CAS number is stored.
TEST_F(DataCommandsTest, ASubmitThatChangesNoValueLeavesTheSamplesWithTheirKeysAndNothingToSave) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  // The editor's write-back: the same values in rows numbered anew, each a single sample until
  // the groups are numbered again.
  const std::vector<std::string> writtenBack = {
      "UPDATE [Temporary Selected Data] SET [TableIndexer] = [TableIndexer] + 1000, [DuplicateID] = 0"};
  const struct {
    const char *what;
    long contaminant;
    std::vector<std::string> statements;
  } cases[] = {
      {"nothing touched", 1, {}},
      {"the rows written back", 1, writtenBack},
      {"a value changed and changed back",
       1,
       {"UPDATE [Temporary Selected Data] SET [Value] = '7' WHERE [Easting] = 5",
        "UPDATE [Temporary Selected Data] SET [Value] = '2' WHERE [Easting] = 5"}},
      {"the pooled entry's rows written back", 3 + 2, writtenBack},
  };
  const std::string keyed =
      "SELECT [TableIndexer], [Name], [Easting], [Value], [DuplicateID], [ChemicalId] FROM "
      "[Selected Data] ORDER BY [TableIndexer]";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    dao::Database &db = *kova::CurrentSession().ProjectDatabase();
    const std::vector<std::string> before = Content(db);
    const Table rows = Rows(db, keyed);
    windows.editors.clear();
    windows.edits = {Submit(c.statements)};
    responder.clear();
    Choose(c.contaminant);
    frame.RunCommand("mnuEditData");
    ASSERT_EQ(windows.editors.size(), 1u);
    EXPECT_EQ(responder.promptTexts().join("|").toStdString(), "");
    EXPECT_EQ(Rows(db, keyed), rows) << "the samples were written anew";
    ExpectTheProjectAsItWas(before);
  }

  windows.editors.clear();
  windows.edits = {[](dao::Database &, datawindows::DataEditorSetup &setup) {
    setup.CasNumbers.at(1) = "7439-92-9";
    return true;
  }};
  Choose(1);
  frame.RunCommand("mnuEditData");
  EXPECT_EQ(kova::CurrentSession().Contaminants().casNumbers.at(1), "7439-92-9");
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [CASNumber] FROM [Data Summary] WHERE [TableIndexer] = 1"),
            (Table{{"7439-92-9"}}));
  EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
}

// The editor's own load and write-back of Lead's rows with the value of the sample at easting 5
// set to `value`, as Submit leaves the working table: each row under the key it was loaded with.
Edit SubmitTheValueAtEasting5(const std::string &value) {
  return [value](dao::Database &db, datawindows::DataEditorSetup &setup) {
    dataeditor::DataEditorCells cells;
    dataeditor::GridFields fields;
    std::vector<std::int64_t> keys;
    dataeditor::LoadDataIntoGrid(db, setup.RecordSetName, setup.ChemicalIdNumbers.at(1),
                                 setup.FieldIndicesToSuppress, cells, fields, nullptr, &keys);
    const long easting = fields.fieldToColumn.at(2), valueColumn = fields.fieldToColumn.at(5);
    for (long row = 0; row < cells.DataRowCount(); ++row)
      if (cells.Value(row, easting - 1) == "5")
        cells.SetValue(row, valueColumn - 1, value);
    const dataeditor::ContaminantOfRows lead{setup.ChemicalIdNumbers.at(1), setup.ContaminantNames.at(1),
                                             setup.CasNumbers.at(1), setup.MediaName};
    dataeditor::UpdateRecordSet(cells, setup.RecordSetName, db, setup.PrimaryDataColumn, fields, &lead,
                                nullptr, &keys);
    return true;
  };
}

// A value changed and submitted, then changed back and submitted, leaves the project as its file
// holds it: the edited sample keeps its key and its duplicate group, Close asks nothing and the
// working copy holds what the file holds.
TEST_F(DataCommandsTest, AValueChangedAndChangedBackInTwoSubmitsLeavesNothingToSave) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const std::vector<std::string> before = Content(db);
  const std::string keyed = "SELECT [TableIndexer], [Name], [Easting], [Value], [DuplicateID] FROM [Selected "
                            "Data] ORDER BY [TableIndexer]";
  const Table rows = Rows(db, keyed);
  Choose(1);
  windows.edits = {SubmitTheValueAtEasting5("7")};
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(windows.editors.size(), 1u);
  Table changed = rows;
  for (auto &row : changed)
    if (row[1] == "Lead" && row[2] == "5")
      row[3] = "7";
  ASSERT_NE(changed, rows);
  EXPECT_EQ(Rows(db, keyed), changed) << "only the edited value differs";
  EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  windows.editors.clear();
  windows.edits = {SubmitTheValueAtEasting5("2")};
  Choose(1);
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(windows.editors.size(), 1u);
  EXPECT_EQ(Rows(db, keyed), rows);
  EXPECT_EQ(Content(db), before);
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession())) << "Close would ask";
  EXPECT_TRUE(modGlobalizedRoutines::SameProjectContent(db.Name(), dir + "/data.kvd"));
}

// An editor that cannot be opened because the program folder refuses the working copy's
// writes names that folder and says what to do, as its Submit does; nothing is changed.
TEST_F(DataCommandsTest, AnEditorThatTheProgramFolderRefusesNamesTheFolder) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const std::vector<std::string> before = Content(db);
  const std::string folder = std::filesystem::path(db.Name()).parent_path().string();
  Choose(1);
  for (const char *command : {"mnuEditData", "mnuAddANewContaminant"}) {
    SCOPED_TRACE(command);
    windows.editors.clear();
    windows.newName = "Copper";
    windows.newMedium = 3;
    responder.clear();
    dao::testing::FailEveryWriteFrom(1, dao::errReadOnly);
    frame.RunCommand(command);
    dao::testing::FailEveryWriteFrom(0);
    EXPECT_TRUE(windows.editors.empty());
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_NE(told.find("cannot be written in its program folder " + folder +
                        ": the folder or the working copy may not be written.  Make that folder one KOVA "
                        "can write and try again."),
              std::string::npos)
        << told;
    ExpectTheProjectAsItWas(before);
  }
}

// A Submit refused on a full disk ("No sample was changed.") leaves nothing of the refused
// edit behind: the working copy is as before the editor, Close asks nothing, and the next save
// writes neither the edit nor a scratch table into the project file.
TEST_F(DataCommandsTest, ASubmitRefusedOnAFullDiskLeavesNothingForTheNextSave) {
  const std::string path = dir + "/data.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
  const struct {
    const char *command;
    const char *told; // the start of the analyst's message
  } cases[] = {
      {"mnuEditData", "An error (Not enough space on disk.) occurred while moving the edited samples into "
                      "the project. No sample was changed."},
      // The settings go in with the typed samples and meet the full disk first: the analyst is
      // told that nothing was added.
      {"mnuAddANewContaminant", "An error (Not enough space on disk.) occurred while writing the project's "
                                "settings. Nothing was added. The disk that holds KOVA's working copy"},
  };
  for (const auto &[command, told] : cases) {
    SCOPED_TRACE(command);
    windows.editors.clear();
    windows.newName = "Copper";
    windows.newMedium = 3;
    windows.edits = {[](dao::Database &db, datawindows::DataEditorSetup &) {
      db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8'");
      db.Execute(kCopperSample);
      kova::test::FillDiskFromWrite(1);
      return true;
    }};
    responder.clear();
    Choose(1);
    frame.RunCommand(command);
    const long refused = kova::test::WritesRefusedForAFullDisk();
    kova::test::FillDiskFromWrite(0);
    ASSERT_EQ(windows.editors.size(), 1u);
    ASSERT_GT(refused, 0);
    ASSERT_FALSE(responder.promptTexts().empty());
    EXPECT_TRUE(responder.promptTexts().back().startsWith(told))
        << responder.promptTexts().join("|").toStdString();
    ExpectTheProjectAsItWas(before);
  }
  ExpectTheSaveToWriteTheSamplesAsTheyWere(path);
}

// The steps panel keeps its Help after a Submit, as after a Cancel: the goal's steps stay.
TEST_F(DataCommandsTest, TheStepsPanelKeepsItsHelpAfterTheEditor) {
  const QPushButton *help = frame.ControlPanel().cmdHelp;
  ASSERT_TRUE(StepForm::OwnVisible(help)) << "the goal's steps show their Help";
  for (const bool submitted : {true, false}) {
    SCOPED_TRACE(submitted ? "Submit" : "Cancel");
    windows.editors.clear();
    windows.edits = {[submitted](dao::Database &db, datawindows::DataEditorSetup &) {
      db.Execute(std::string("UPDATE [Temporary Selected Data] SET [Value] = '") + (submitted ? "6" : "9") +
                 "' WHERE [Easting] = 5");
      return submitted;
    }};
    Choose(1);
    frame.RunCommand("mnuEditData");
    ASSERT_EQ(windows.editors.size(), 1u);
    EXPECT_EQ(Samples()[1][2], "6") << "Lead's second sample as submitted";
    EXPECT_TRUE(StepForm::OwnVisible(help));
  }
}

// The samples of a Submit as the analyst types them in the data editor.
const std::string kALeadSampleOfMarch2021 = "INSERT INTO [Temporary Selected Data] ([Name], [CAS], "
                                            "[Easting], [Northing], [Depth], [Value], [Detect], "
                                            "[Media], [Date], [DuplicateID], [ChemicalId], "
                                            "[ContaminantIsIncluded]) VALUES ('Lead', '7439-92-1', 7, 7, "
                                            "0, '4', '1', 'SO', '3/15/2021', 0, 1, -1)";

// A Submit leaves the data's date range and its "(All)" query over every sample, as an import
// does, also in the data query step's list; the current query that covered every sample (the
// new project's) covers the new sample too. A range the analyst chose stays: after a date moved
// before the first and after the last sample deleted, which narrows the data's range and its
// "(All)" query to the samples left and nothing the analyst chose. Saved and opened again, the
// project holds the same, and choosing "(All)" queries every sample.
TEST_F(DataCommandsTest, ASubmitLeavesTheDateRangeAndItsAllQueryOverEverySample) {
  kova::ProjectSettings &settings = kova::CurrentSession().Settings();
  clsQueryParameters &query = *kova::CurrentSession().Records().queryParameters;
  auto *step = gcolStepForms->Get<frmStepDataEntry>(1);
  auto *recent = step->ctlAs<forms::FormsComboBox>("cmbRecentDates");
  ASSERT_EQ(settings.minimumDate, "2020-01-05") << "as the new project wrote it";
  ASSERT_EQ(settings.maximumDate, "2020-12-31");
  ASSERT_EQ(settings.recentDateQueries, (std::vector<std::string>{"", "2020-01-05 to 2020-12-31 (All)"}));
  ASSERT_EQ(query.StartingDate(), "2020-01-05");
  ASSERT_EQ(query.EndingDate(), "2020-12-31");
  const struct {
    const char *what;
    long contaminant;
    std::string statement;
    const char *first, *last, *start, *end;
    bool theAnalystsRange; // chosen before the Submit
  } cases[] = {
      {"a sample dated after the last", 1, kALeadSampleOfMarch2021, "2020-01-05", "2021-03-15", "2020-01-05",
       "2021-03-15", false},
      {"a date moved before the first", 3,
       "UPDATE [Temporary Selected Data] SET [Date] = '12/1/2019' WHERE [Name] = 'Arsenic'", "2019-12-01",
       "2021-03-15", "2/1/2020", "11/30/2020", true},
      {"the last sample deleted", 1, "DELETE FROM [Temporary Selected Data] WHERE [Easting] = 7",
       "2019-12-01", "2020-12-31", "2/1/2020", "11/30/2020", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.theAnalystsRange && settings.recentDateQueries.size() == 2) {
      settings.recentDateQueries.push_back("2/1/2020 to 11/30/2020");
      step->FillRecentTimeIntervalComboBox(settings.recentDateQueries);
      recent->SetListIndex(1);
      ASSERT_EQ(query.StartingDate(), "2/1/2020");
    }
    windows.editors.clear();
    windows.edits = {Submit({c.statement})};
    Choose(c.contaminant);
    frame.RunCommand("mnuEditData");
    ASSERT_EQ(windows.editors.size(), 1u);
    const std::string all = std::string(c.first) + " to " + c.last + " (All)";
    EXPECT_EQ(settings.minimumDate, c.first);
    EXPECT_EQ(settings.maximumDate, c.last);
    std::vector<std::string> queries{"", all};
    if (c.theAnalystsRange)
      queries.push_back("2/1/2020 to 11/30/2020");
    EXPECT_EQ(settings.recentDateQueries, queries);
    EXPECT_EQ(recent->itemText(0).toStdString(), all);
    EXPECT_EQ(recent->currentIndex(), c.theAnalystsRange ? 1 : 0) << "the entry shown before";
    EXPECT_EQ(query.StartingDate(), c.start);
    EXPECT_EQ(query.EndingDate(), c.end);
  }
  SaveCloseAndReopen(dir + "/data.kvd");
  EXPECT_EQ(kova::CurrentSession().Settings().minimumDate, "2019-12-01");
  EXPECT_EQ(kova::CurrentSession().Settings().maximumDate, "2020-12-31");
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries,
            (std::vector<std::string>{"", "2019-12-01 to 2020-12-31 (All)", "2/1/2020 to 11/30/2020"}));
  // Saved under "All": the query runs over every date, the analyst's range is kept in the list.
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), "2019-12-01");
  EXPECT_FALSE(kova::CurrentSession().Records().queryParameters->QueryByDate());
  auto *reopened = gcolStepForms->Get<frmStepDataEntry>(1)->ctlAs<forms::FormsComboBox>("cmbRecentDates");
  reopened->SetListIndex(1);
  reopened->SetListIndex(0);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), "2019-12-01");
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->EndingDate(), "2020-12-31");
}

// The date text of a day as the date range dialog writes it: year-month-day, as every date of
// the data query.
std::string Short(int year, int month, int day) {
  return modDatabaseOperations::DateTextOfDayNumber(vbrt::DateSerial(year, month, day));
}

// The entry the list shows chosen again by the analyst, from the opened list.
void ChooseTheShownLineAgain(forms::FormsComboBox &list) {
  list.showPopup();
  QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(list.view(), &enter);
}

// The date query that runs is the line the data query step shows. Opened again, a project saved
// under "All" shows the "(All)" line with the analyst's narrowed range kept in the list, so that
// Interval and that line query the range; choosing the line shown applies it, also when the list came to it
// without its Click. An entry the analyst added over the whole range, "(All)" chosen after it,
// leaves the query to follow a later sample; the analyst's entry chosen, its range stays through
// the next later sample. Saved, opened and saved again, the list and the query stay.
TEST_F(DataCommandsTest, TheDateQueryThatRunsIsTheLineTheStepShows) {
  const auto step = [] { return gcolStepForms->Get<frmStepDataEntry>(1); };
  const auto list = [&] { return step()->ctlAs<forms::FormsComboBox>("cmbRecentDates"); };
  const auto query = [] { return kova::CurrentSession().Records().queryParameters; };
  const auto range = [&] { return query()->StartingDate() + " to " + query()->EndingDate(); };
  const auto askFor = [&](const std::string &start, const std::string &end) {
    step()->AskForDateRange = [start, end](QString &from, QString &to) {
      from = QString::fromStdString(start);
      to = QString::fromStdString(end);
      return true;
    };
  };
  const std::string narrowed = Short(2020, 2, 1) + " to " + Short(2020, 11, 30);
  const std::string whole = Short(2020, 1, 5) + " to " + Short(2020, 12, 31);
  Choose(1);
  askFor(Short(2020, 2, 1), Short(2020, 11, 30));
  step()->Command6_Click();
  ASSERT_EQ(list()->currentText().toStdString(), narrowed);
  SaveCloseAndReopen(dir + "/data.kvd");
  Choose(1);
  // Saved under "All": the line of the query over every date, the analyst's line kept.
  EXPECT_EQ(list()->currentText().toStdString(), list()->itemText(0).toStdString())
      << "the line of the stored query";
  EXPECT_EQ(list()->itemText(1).toStdString(), narrowed);
  EXPECT_TRUE(step()->ctlAs<forms::FormsOptionButton>("optAllDates")->Value());
  step()->ctlAs<forms::FormsOptionButton>("optDateRange")->SetValue(true);
  ASSERT_TRUE(query()->QueryByDate());
  list()->SetListIndex(1);
  EXPECT_EQ(range(), narrowed);
  {
    const QSignalBlocker quiet(list());
    list()->SetListIndex(0);
  }
  ChooseTheShownLineAgain(*list());
  EXPECT_EQ(range(), "2020-01-05 to 2020-12-31") << "the \"(All)\" line chosen again";

  askFor(Short(2020, 1, 5), Short(2020, 12, 31));
  step()->Command6_Click();
  ASSERT_EQ(list()->currentText().toStdString(), whole);
  list()->SetListIndex(0);
  ASSERT_EQ(range(), "2020-01-05 to 2020-12-31") << "the same days as the analyst's entry";
  windows.edits = {Submit({kALeadSampleOfMarch2021})};
  frame.RunCommand("mnuEditData");
  EXPECT_EQ(list()->currentIndex(), 0);
  EXPECT_EQ(list()->currentText().toStdString(), "2020-01-05 to 2021-03-15 (All)");
  EXPECT_EQ(range(), "2020-01-05 to 2021-03-15") << "the \"(All)\" query holds the later sample";
  list()->SetListIndex(2);
  ASSERT_EQ(range(), whole);
  std::string later = kALeadSampleOfMarch2021;
  later.replace(later.find("3/15/2021"), 9, "6/1/2021");
  later.replace(later.find("7, 7,"), 5, "8, 8,");
  windows.editors.clear();
  windows.edits = {Submit({later})};
  frame.RunCommand("mnuEditData");
  EXPECT_EQ(Samples().size(), 6u);
  EXPECT_EQ(kova::CurrentSession().Settings().maximumDate, "2021-06-01");
  EXPECT_EQ(list()->currentText().toStdString(), whole) << "the analyst's entry, still chosen";
  EXPECT_EQ(range(), whole);

  const std::vector<std::string> queries{"", "2020-01-05 to 2021-06-01 (All)", narrowed, whole};
  for (const char *pass : {"opened again", "saved and opened once more"}) {
    SCOPED_TRACE(pass);
    SaveCloseAndReopen(dir + "/data.kvd");
    EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries, queries);
    EXPECT_EQ(list()->currentText().toStdString(), whole);
    EXPECT_EQ(range(), whole);
  }
}

// A query by date over an entry the analyst added over the data's whole range (Interval, Add,
// OK on the offered range) is kept as such: opened again, twice, the step shows that entry and
// Interval, the query is by date, a mere open leaves nothing to save, and a later sample stays
// out of it as it did before the save. By date over the "(All)" line it stays by date over
// that line, which takes in a later sample.
TEST_F(DataCommandsTest, AQueryByDateOverTheWholeRangeStaysAfterSaveAndOpen) {
  const auto step = [] { return gcolStepForms->Get<frmStepDataEntry>(1); };
  const auto list = [&] { return step()->ctlAs<forms::FormsComboBox>("cmbRecentDates"); };
  const auto query = [] { return kova::CurrentSession().Records().queryParameters; };
  const std::string whole = Short(2020, 1, 5) + " to " + Short(2020, 12, 31);
  const std::string path = dir + "/data.kvd";
  const auto stored = [&] {
    auto file = projecttest::OpenFile(path);
    const Table rows =
        Rows(*file, "SELECT [Intervals] FROM [Time Intervals] WHERE [TableIndexer] = 'Query By Date'");
    file->Close();
    return rows;
  };
  Choose(1);
  step()->ctlAs<forms::FormsOptionButton>("optDateRange")->SetValue(true);
  ASSERT_TRUE(query()->QueryByDate());
  step()->AskForDateRange = [](QString &, QString &) { return true; }; // OK on the offered range
  step()->Command6_Click();
  ASSERT_EQ(list()->currentIndex(), 1);
  ASSERT_EQ(list()->currentText().toStdString(), whole);
  ASSERT_TRUE(query()->RangeIsTheAnalysts());
  for (const char *pass : {"opened again", "saved and opened once more"}) {
    SCOPED_TRACE(pass);
    SaveCloseAndReopen(path);
    EXPECT_EQ(stored(), (Table{{"Added Range"}}));
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
        << "a mere open changes nothing";
    Choose(1);
    EXPECT_EQ(list()->currentIndex(), 1);
    EXPECT_EQ(list()->currentText().toStdString(), whole);
    EXPECT_TRUE(step()->ctlAs<forms::FormsOptionButton>("optDateRange")->Value());
    EXPECT_TRUE(query()->QueryByDate());
    EXPECT_TRUE(query()->RangeIsTheAnalysts());
  }
  windows.edits = {Submit({kALeadSampleOfMarch2021})};
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(kova::CurrentSession().Settings().maximumDate, "2021-03-15");
  EXPECT_EQ(list()->currentText().toStdString(), whole);
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), 2) << "the sample of March 2021 stays out";

  // By date over the "(All)" line: kept so, and it takes in the later sample's date.
  list()->SetListIndex(0);
  ASSERT_TRUE(query()->QueryByDate());
  ASSERT_FALSE(query()->RangeIsTheAnalysts());
  SaveCloseAndReopen(path);
  EXPECT_EQ(stored(), (Table{{"All Dates"}}));
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  Choose(1);
  EXPECT_EQ(list()->currentIndex(), 0);
  EXPECT_TRUE(step()->ctlAs<forms::FormsOptionButton>("optDateRange")->Value());
  EXPECT_TRUE(query()->QueryByDate());
  EXPECT_EQ(query()->EndingDate(), "2021-03-15");

  // Over all dates the file keeps no such row, as before.
  step()->ctlAs<forms::FormsOptionButton>("optAllDates")->SetValue(true);
  ASSERT_FALSE(query()->QueryByDate());
  SaveCloseAndReopen(path);
  EXPECT_EQ(stored(), Table{});
  EXPECT_FALSE(query()->QueryByDate());
}

TEST_F(DataCommandsTest, PooledEditingListsTheMediumsIncludedContaminantsAndReplacesTheirRows) {
  Choose(3 + 2); // the pooled soil entry
  windows.edits = {Submit({"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 0",
                           "UPDATE [Temporary Selected Data] SET [Value] = '4' WHERE [Name] = 'Arsenic'"})};
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(windows.editors.size(), 1u);
  EXPECT_EQ(windows.editors[0].ChemicalIdNumbers, (std::vector<long>{0, 1, 3}));
  EXPECT_EQ(windows.editors[0].ContaminantNames, (std::vector<std::string>{"", "Lead", "Arsenic"}));
  EXPECT_EQ(Samples(),
            (Table{{"Lead", "5", "2", "1"}, {"Zinc", "10", "3", "2"}, {"Arsenic", "2", "4", "3"}}));
}

TEST_F(DataCommandsTest, AnEditThatLeavesAContaminantWithoutRowsAsksAndNoKeepsEverySample) {
  struct Case {
    const char *name;
    long contaminant;
    const char *emptying;
    int answer;
    size_t editorsShown;
  };
  const Case cases[] = {
      {"single, No", 1, "DELETE FROM [Temporary Selected Data]", forms::vbNo, 1},
      {"single, Yes then cancel", 1, "DELETE FROM [Temporary Selected Data]", forms::vbYes, 2},
      // A pooled edit that empties one contaminant while another keeps rows.
      {"pooled, No", 5, "DELETE FROM [Temporary Selected Data] WHERE [Name] = 'Arsenic'", forms::vbNo, 1},
      {"pooled, Yes then cancel", 5, "DELETE FROM [Temporary Selected Data] WHERE [Name] = 'Arsenic'",
       forms::vbYes, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    windows.editors.clear();
    windows.edits = {Submit({c.emptying})};
    responder.clear();
    responder.queueMessage(c.answer);
    Choose(c.contaminant);
    frame.RunCommand("mnuEditData");
    EXPECT_EQ(windows.editors.size(), c.editorsShown);
    ASSERT_FALSE(responder.promptTexts().empty());
    EXPECT_EQ(responder.promptTexts()[0].toStdString(), kQuestion);
    EXPECT_EQ(Samples(), original);
  }
}

TEST_F(DataCommandsTest, EachFailedWriteOfTheMoveBackKeepsTheProjectAsItWas) {
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent, kova::test::FaultMode::FullDisk}) {
    // Each mode edits the samples as the project was made (an edit that changes nothing writes
    // nothing).
    windows.edits = {
        Submit({"DELETE FROM [Temporary Selected Data]",
                "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], "
                "[Depth], [Value], [Detect], [Media], [Date], [DuplicateID], [ChemicalId], "
                "[ContaminantIsIncluded]) SELECT [Name], [CAS], [Easting], [Northing], [Depth], "
                "[Value], [Detect], [Media], [Date], 0, [ChemicalId], -1 FROM [Selected Data] "
                "WHERE [ChemicalId] <> 2",
                "UPDATE [Temporary Selected Data] SET [Value] = '5' WHERE [Easting] = 0",
                "INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], "
                "[Value], [Detect], [Media], [Date], [DuplicateID], [ChemicalId], "
                "[ContaminantIsIncluded]) VALUES ('Lead', '7439-92-1', 5, 5, 0, '2', '1', 'SO', "
                "'12/31/2020', 0, 1, -1)"})};
    if (mode != kova::test::FaultMode::OneShot) {
      windows.editors.clear();
      Choose(3 + 2);
      frame.RunCommand("mnuEditData");
    }
    ASSERT_EQ(Samples(), original) << kova::test::NameOf(mode);
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      // The project before the command: a refused move leaves it so, without the editor's
      // scratch table or the edit it held.
      const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
      const kova::ProjectSettings datesBefore = kova::CurrentSession().Settings();
      windows.editors.clear();
      windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
        db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8' WHERE [Easting] = 0");
        db.Execute("DELETE FROM [Temporary Selected Data] WHERE [Easting] = 5");
        // Every write from here on belongs to the move back (and the refresh after it).
        probe.Arm();
        return true;
      }};
      responder.clear();
      Choose(3 + 2);
      frame.RunCommand("mnuEditData");
      probe.Disarm();
      // A refresh of the step panel after the move may still meet the failure without
      // touching the samples.
      const bool moved =
          Samples() == Table{{"Lead", "0", "8", "1"}, {"Zinc", "10", "3", "2"}, {"Arsenic", "2", "1", "3"}};
      const kova::ProjectSettings &dates = kova::CurrentSession().Settings();
      EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp)) << probe.What();
      if (moved) {
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT [Name], [Value] FROM [Selected Data] WHERE [ChemicalId] <> 2 "
                       "ORDER BY [ChemicalId], [Easting]"),
                  (Table{{"Lead", "8"}, {"Arsenic", "1"}}))
            << probe.What();
        // Lead's sample of the last date is gone.
        EXPECT_EQ(dates.maximumDate, "2020-06-06") << probe.What();
        EXPECT_EQ(dates.recentDateQueries, (std::vector<std::string>{"", "2020-01-05 to 2020-06-06 (All)"}));
      } else {
        EXPECT_TRUE(probe.reached);
        EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before) << probe.What();
        EXPECT_EQ(dates.minimumDate, datesBefore.minimumDate) << probe.What();
        EXPECT_EQ(dates.maximumDate, datesBefore.maximumDate) << probe.What();
        EXPECT_EQ(dates.recentDateQueries, datesBefore.recentDateQueries) << probe.What();
        ASSERT_FALSE(responder.promptTexts().empty()) << probe.What();
        EXPECT_TRUE(responder.promptTexts().back().startsWith("An error (")) << probe.What();
      }
    });
    EXPECT_GT(failures, 3) << kova::test::NameOf(mode);
  }
}

// What the editor says as it shows samples again that a refused Submit gave it.
constexpr const char *kNotStoredYet =
    "These are the samples you entered; the last Submit could not store them. "
    "Submit stores them, Cancel drops them.";

// Edit Sampled Data: a changed cell and an added row submitted while a write of their storing
// fails (once, from then on, or a disk that fills up, each write in turn). The project stays as
// it was, the analyst is told that nothing was changed and where the samples are, and the
// editor shows them again with words that say so: at once, or, when it cannot be opened then,
// at its next opening. Its Submit, the writes going through again, stores them once.
TEST_F(DataCommandsTest, ASubmitAWriteRefusesShowsTheTypedSamplesAgainAndStoresThemOnce) {
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const auto leadIn = [&](const char *table) {
    return Rows(db, std::string("SELECT [Name], [Easting], [Value], [ChemicalId] FROM [") + table +
                        "] WHERE [ChemicalId] = 1 ORDER BY [Easting]");
  };
  const Table asMade = {{"Lead", "0", "5", "1"}, {"Lead", "5", "2", "1"}};
  const Table typed = {{"Lead", "0", "8", "1"}, {"Lead", "5", "2", "1"}, {"Lead", "7", "9", "1"}};
  const auto typeTheEdit = [](dao::Database &editorDb) {
    editorDb.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8' WHERE [Easting] = 0");
    editorDb.Execute("INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], "
                     "[Value], [Detect], [Media], [Date], [DuplicateID], [ChemicalId], "
                     "[ContaminantIsIncluded]) VALUES ('Lead', '7439-92-1', 7, 7, 0, '9', '1', 'SO', "
                     "'6/1/2020', 0, 1, -1)");
  };
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent, kova::test::FaultMode::FullDisk}) {
    long shownAtOnce = 0, shownAtTheNextOpening = 0;
    kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      ASSERT_EQ(leadIn("Selected Data"), asMade) << probe.What();
      const std::vector<std::string> before = Content(db);
      // What the editors that showed the samples again held, and the project's samples then.
      std::vector<Table> shown, storedMeanwhile;
      const Edit showsThemAgain = [&](dao::Database &, datawindows::DataEditorSetup &setup) {
        EXPECT_EQ(setup.Note, kNotStoredYet) << probe.What();
        shown.push_back(leadIn(kTemp));
        storedMeanwhile.push_back(leadIn("Selected Data"));
        probe.Disarm();
        return true;
      };
      windows.editors.clear();
      windows.edits = {[&](dao::Database &editorDb, datawindows::DataEditorSetup &setup) {
                         EXPECT_EQ(setup.Note, "") << probe.What();
                         typeTheEdit(editorDb);
                         probe.Arm();
                         return true;
                       },
                       showsThemAgain};
      responder.clear();
      Choose(1);
      // A write of the step panel's refresh after the samples are stored may still fail: that
      // failure is no part of the Submit (the command tells it).
      frame.RunCommand("mnuEditData");
      probe.Disarm();
      const QStringList told = responder.promptTexts();
      if (windows.editors.size() == 2) {
        ++shownAtOnce;
        ASSERT_EQ(told.size(), 1) << probe.What() << ": " << told.join("|").toStdString();
        EXPECT_TRUE(told[0].contains("No sample was changed."))
            << probe.What() << ": " << told[0].toStdString();
        EXPECT_TRUE(
            told[0].endsWith("The Data Editor shows the samples you entered again: they are not stored "
                             "until a Submit stores them, and Cancel drops them."))
            << probe.What() << ": " << told[0].toStdString();
      } else if (leadIn("Selected Data") != typed) {
        ++shownAtTheNextOpening;
        EXPECT_EQ(Content(db), before) << probe.What();
        ASSERT_FALSE(told.empty()) << probe.What();
        EXPECT_TRUE(told.back().contains("No sample was changed.")) << probe.What();
        EXPECT_TRUE(
            told.back().endsWith("The samples you entered before are kept: the Data Editor shows them "
                                 "again the next time you open Tools > Edit Sampled Data for Lead."))
            << probe.What() << ": " << told.join("|").toStdString();
        windows.editors.clear();
        windows.edits = {showsThemAgain};
        frame.RunCommand("mnuEditData");
        ASSERT_EQ(windows.editors.size(), 1u) << probe.What();
      }
      for (size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k], typed) << probe.What();
        EXPECT_EQ(storedMeanwhile[k], asMade) << probe.What();
      }
      EXPECT_EQ(leadIn("Selected Data"), typed) << probe.What() << ": stored once";
      EXPECT_FALSE(HasTable(db, kTemp)) << probe.What();
      // Lead as the project was made, for the next run.
      windows.editors.clear();
      windows.edits = {Submit({"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 7",
                               "UPDATE [Temporary Selected Data] SET [Value] = '5' WHERE [Easting] = 0"})};
      frame.RunCommand("mnuEditData");
    });
    EXPECT_GT(shownAtOnce + shownAtTheNextOpening, 3) << kova::test::NameOf(mode);
    if (mode == kova::test::FaultMode::OneShot)
      EXPECT_GT(shownAtOnce, 3);
    else
      EXPECT_GT(shownAtTheNextOpening, 3) << kova::test::NameOf(mode);
  }
}

// The working copy on a real disk of its own that fills up as the analyst submits: with no room
// left, then with 8 kB more each time, until the Submit goes through at once. Edit Sampled Data
// (a changed cell and an added row) and Add New Data Directly (three typed samples), refused,
// change nothing, say so, and show the samples again; the Submit after room is made stores them
// once.
TEST_F(DataCommandsTest, SamplesSubmittedOnADiskThatFillsUpAreShownAgainAndStoredOnceThereIsRoom) {
  kova::test::SmallFileSystem disk(dir + "/disk", "16m");
  if (!disk.Mounted())
    GTEST_SKIP() << "no file system can be mounted here";
  const std::string path = dir + "/data.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  kova::test::ProgramFolderMovedTo home(disk.Folder() + "/home");
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(kova::CurrentSession().WorkingCopyName().rfind(disk.Folder(), 0), 0u)
      << kova::CurrentSession().WorkingCopyName();
  const auto leadIn = [](const char *table) {
    return Rows(*kova::CurrentSession().ProjectDatabase(), std::string("SELECT [Easting], [Value] FROM [") +
                                                               table +
                                                               "] WHERE [ChemicalId] = 1 ORDER BY [Easting]");
  };
  const Table asMade = {{"0", "5"}, {"5", "2"}};
  const Table edited = {{"0", "8"}, {"5", "2"}, {"7", "9"}};
  const Table copper = {{"4", "6"}, {"5", "7"}, {"6", "8"}};
  const auto copperIn = [&](const char *table) {
    return Rows(*kova::CurrentSession().ProjectDatabase(), std::string("SELECT [Easting], [Value] FROM [") +
                                                               table + "] WHERE [Name] = '" +
                                                               windows.newName + "' ORDER BY [Easting]");
  };
  struct Case {
    const char *command;
    std::function<void(dao::Database &)> type;
    std::function<Table(const char *)> typedIn;
    Table typed;
  } cases[] = {
      {"mnuEditData",
       [](dao::Database &db) {
         db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8' WHERE [Easting] = 0");
         db.Execute("INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], "
                    "[Value], [Detect], [Media], [Date], [DuplicateID], [ChemicalId], "
                    "[ContaminantIsIncluded]) VALUES ('Lead', '7439-92-1', 7, 7, 0, '9', '1', 'SO', "
                    "'6/1/2020', 0, 1, -1)");
       },
       leadIn, edited},
      {"mnuAddANewContaminant",
       [&](dao::Database &db) {
         for (const auto &row : copper)
           db.Execute(
               "INSERT INTO [Temporary Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], "
               "[Detect], [Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) VALUES (?, ?, "
               "4, 0, ?, '1', 'GW', 0, 0, -1)",
               {dao::Value(windows.newName), dao::Value(std::stol(row[0])), dao::Value(row[1])});
       },
       copperIn, copper},
  };
  windows.newMedium = 3;
  for (const Case &c : cases) {
    long refused = 0;
    for (long long room = 0, storedAtOnce = 0; !storedAtOnce; room += 8 * 1024) {
      const std::string what = std::string(c.command) + " with " + std::to_string(room) + " bytes free";
      windows.newName = "Copper " + std::to_string(room);
      const long count = kova::CurrentSession().Contaminants().count;
      std::vector<Table> shown;
      bool filled = false;
      const Edit showsThemAgain = [&](dao::Database &, datawindows::DataEditorSetup &setup) {
        EXPECT_EQ(setup.Note, kNotStoredYet) << what;
        shown.push_back(c.typedIn(kTemp));
        disk.Free(); // the analyst makes room
        return true;
      };
      windows.editors.clear();
      windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
                         c.type(db);
                         filled = disk.FillLeaving(room);
                         return true;
                       },
                       showsThemAgain};
      responder.clear();
      Choose(1);
      frame.RunCommand(c.command);
      disk.Free();
      ASSERT_TRUE(filled) << what;
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << what;
      const QStringList told = responder.promptTexts();
      if (!shown.empty()) {
        ++refused;
        ASSERT_FALSE(told.empty()) << what;
        EXPECT_TRUE(told[0].contains("is full: free some space on it and try again."))
            << told[0].toStdString();
        EXPECT_TRUE(
            told[0].endsWith("The Data Editor shows the samples you entered again: they are not stored "
                             "until a Submit stores them, and Cancel drops them."))
            << what << ": " << told[0].toStdString();
        EXPECT_EQ(shown, std::vector<Table>{c.typed}) << what;
      } else {
        storedAtOnce = 1;
        EXPECT_EQ(told.join("|").toStdString(), "") << what;
      }
      EXPECT_EQ(c.typedIn("Selected Data"), c.typed) << what << ": stored once";
      EXPECT_EQ(kova::CurrentSession().Contaminants().count,
                count + (std::string(c.command) == "mnuAddANewContaminant" ? 1 : 0))
          << what;
      EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp)) << what;
      if (std::string(c.command) == "mnuEditData") {
        windows.editors.clear();
        windows.edits = {Submit({"DELETE FROM [Temporary Selected Data] WHERE [Easting] = 7",
                                 "UPDATE [Temporary Selected Data] SET [Value] = '5' WHERE [Easting] = 0"})};
        Choose(1);
        frame.RunCommand("mnuEditData");
        ASSERT_EQ(leadIn("Selected Data"), asMade) << what;
      }
      ASSERT_LT(room, 16LL * 1024 * 1024) << what;
    }
    EXPECT_GT(refused, 1) << c.command;
  }
  // The project file was never written, and a save writes the stored samples into it.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Rows(*projecttest::OpenFile(path), "SELECT COUNT(*) FROM [Selected Data] WHERE [ChemicalId] > 3"),
            (Table{{std::to_string(3 * (kova::CurrentSession().Contaminants().count - 3))}}));
  CloseProject();
}

// A CAS number typed in the data editor is the project's only with the Submit that stores it:
// a write of the move or of the data summary that fails (once, or from then on) leaves Lead's
// CAS number in the session, in the working copy and in the next save as it was; the Submit
// that goes through gives it to all three.
TEST_F(DataCommandsTest, ACasNumberTypedInTheEditorStaysAsItWasWhenTheSubmitFails) {
  const std::string path = dir + "/data.kvd";
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const std::string lead = "7439-92-1", typed = "7439-92-9";
  auto stored = [](dao::Database &db) {
    return Rows(db, "SELECT [CASNumber] FROM [Data Summary] WHERE [TableIndexer] = 1");
  };
  ASSERT_EQ(stored(*kova::CurrentSession().ProjectDatabase()), (Table{{lead}}));
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    bool submitted = false;
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
      windows.editors.clear();
      windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &setup) {
        db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8' WHERE [Easting] = 0");
        setup.CasNumbers.at(1) = typed;
        probe.Arm();
        return true;
      }};
      responder.clear();
      Choose(1);
      frame.RunCommand("mnuEditData");
      probe.Disarm();
      dao::Database &db = *kova::CurrentSession().ProjectDatabase();
      const std::string shown = kova::CurrentSession().Contaminants().casNumbers.at(1);
      if (Samples()[0][2] == "8") {
        // The samples and the data summary are stored; a write of the data plot drawn afterwards
        // may still fail (that failure is no part of the Submit).
        submitted = true;
        EXPECT_EQ(shown, typed) << probe.What();
        EXPECT_EQ(stored(db), (Table{{typed}})) << probe.What();
        return;
      }
      EXPECT_TRUE(probe.reached) << probe.What();
      EXPECT_EQ(shown, lead) << probe.What() << ": the session keeps Lead's CAS number";
      EXPECT_EQ(Content(db), before) << probe.What();
      ASSERT_FALSE(responder.promptTexts().empty()) << probe.What();
      ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << probe.What();
      EXPECT_EQ(stored(*projecttest::OpenFile(path)), (Table{{lead}})) << probe.What() << ": the save";
    });
    EXPECT_GT(failures, 3) << kova::test::NameOf(mode);
    ASSERT_TRUE(submitted) << kova::test::NameOf(mode);
    // The next mode starts from Lead's CAS number again.
    windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &setup) {
      db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '5' WHERE [Easting] = 0");
      setup.CasNumbers.at(1) = lead;
      return true;
    }};
    windows.editors.clear();
    frame.RunCommand("mnuEditData");
    ASSERT_EQ(kova::CurrentSession().Contaminants().casNumbers.at(1), lead);
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  }
}

// The typed samples, dated after the project's last, are in the date range and its "(All)" query
// of the project reloaded after the addition; the range the analyst added stays.
TEST_F(DataCommandsTest, AddingDataDirectlyRegistersTheTypedContaminant) {
  kova::CurrentSession().Settings().recentDateQueries.push_back("2/1/2020 to 11/30/2020");
  windows.newName = "Copper";
  windows.newCas = "7440-50-8";
  windows.newMedium = 3;
  windows.edits = {Submit({"INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], "
                           "[Depth], [Value], [Detect], [Media], [Date], [DuplicateID], [ChemicalId], "
                           "[ContaminantIsIncluded]) VALUES ('Copper', '7440-50-8', 4, 4, 0, '6', '1', 'GW', "
                           "'3/15/2021', 0, 0, -1)"})};
  frame.RunCommand("mnuAddANewContaminant");
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(windows.editors.size(), 1u);
  EXPECT_EQ(windows.editors[0].ChemicalIdNumbers, (std::vector<long>{0, 0}));
  EXPECT_EQ(windows.editors[0].ContaminantNames, (std::vector<std::string>{"", "Copper"}));
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 4);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[4], "Copper");
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Name], [Value] FROM [Selected Data] WHERE [ChemicalId] = 4"),
            (Table{{"Copper", "6"}}));
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [General Indexes]"),
            (Table{{"4"}}));
  EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp));
  EXPECT_EQ(kova::CurrentSession().Settings().minimumDate, "2020-01-05");
  EXPECT_EQ(kova::CurrentSession().Settings().maximumDate, "2021-03-15");
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries,
            (std::vector<std::string>{"", "2020-01-05 to 2021-03-15 (All)", "2/1/2020 to 11/30/2020"}));
}

TEST_F(DataCommandsTest, AddingDataDirectlyTakesTheNameAndCasNumberWithoutTheBlanksAroundThem) {
  windows.newName = " Copper\t";
  windows.newCas = " 7440-50-8 ";
  windows.newMedium = 3;
  windows.edits = {Submit({kCopperSample})};
  frame.RunCommand("mnuAddANewContaminant");
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(windows.editors.size(), 1u);
  EXPECT_EQ(windows.editors[0].ContaminantNames, (std::vector<std::string>{"", "Copper"}));
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 4);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[4], "Copper");
  EXPECT_EQ(kova::CurrentSession().Contaminants().casNumbers[4], "7440-50-8");
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Assigned Contaminant Names], [Assigned CasNumbers] FROM [General Indexes] "
                 "WHERE [TableIndexer] = 4"),
            (Table{{"Copper", "7440-50-8"}}));
}

// Add New Data Directly on a disk that fills up from each write in turn, from the start of the
// command on (a program folder with a few kB free meets the editor's scratch table, or the
// settings written with the samples): the typed contaminant is added with its sample, or the project is as it
// was and the analyst is told; once samples were typed, the box says that they were not stored
// and that they are kept, never that the work is still open while they are gone. The analyst
// types the sample once: an editor that shows it again is submitted as it is. A disk that fills
// only when the project is loaded again after the addition leaves the addition in the working
// copy, as the box says.
TEST_F(DataCommandsTest, AddingDataDirectlyOnAFullDiskNeverThrowsTypedSamplesAwayUntold) {
  windows.newName = "Copper";
  windows.newMedium = 3;
  bool added = false;
  long typedAndRefused = 0, refusedBeforeTheTyping = 0, settingsRefused = 0;
  for (long n = 1; !added && n < 100000; n = n < 8 ? n + 1 : n * 2) {
    const std::string what = "full from write " + std::to_string(n);
    const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
    const std::string workingCopy = kova::CurrentSession().WorkingCopyName();
    windows.editors.clear();
    windows.edits = {[](dao::Database &db, datawindows::DataEditorSetup &setup) {
      if (setup.Note.empty())
        db.Execute(kCopperSample);
      return true;
    }};
    responder.clear();
    kova::test::FillDiskFromWrite(n);
    frame.RunCommand("mnuAddANewContaminant");
    const long refused = kova::test::WritesRefusedForAFullDisk();
    kova::test::FillDiskFromWrite(0);
    if (!kova::CurrentSession().ProjectDatabase()) {
      // Added, and the load of the project again after the addition refused: the analyst is told
      // that the work is kept in the working copy, which holds the typed sample.
      ASSERT_GT(refused, 0) << what;
      ASSERT_FALSE(responder.promptTexts().empty()) << what;
      const std::string told = responder.promptTexts().back().toStdString();
      EXPECT_NE(told.find("after adding the new contaminant"), std::string::npos) << what << ": " << told;
      EXPECT_NE(told.find("are kept in " + workingCopy), std::string::npos) << what << ": " << told;
      EXPECT_EQ(Rows(*projecttest::OpenFile(workingCopy),
                     "SELECT [Name] FROM [Selected Data] WHERE [ChemicalId] = 4"),
                (Table{{"Copper"}}))
          << what;
      added = true;
      break;
    }
    added = Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [General Indexes]") ==
            Table{{"4"}};
    if (added) {
      EXPECT_EQ(refused, 0) << what;
      EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                     "SELECT [Name] FROM [Selected Data] WHERE [ChemicalId] = 4"),
                (Table{{"Copper"}}))
          << what;
      break;
    }
    ASSERT_GT(refused, 0) << what;
    ASSERT_FALSE(responder.promptTexts().empty()) << what << ": the analyst is told";
    EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before) << what;
    const std::string told = responder.promptTexts().back().toStdString();
    if (windows.editors.empty()) {
      ++refusedBeforeTheTyping;
      continue;
    }
    ++typedAndRefused;
    settingsRefused += told.find("writing the project's settings") != std::string::npos;
    EXPECT_EQ(told.find("your work is still open"), std::string::npos) << what << ": " << told;
    EXPECT_TRUE(told.find("No sample was changed.") != std::string::npos ||
                told.find("Nothing was added.") != std::string::npos)
        << what << ": " << told;
    EXPECT_NE(told.find("The samples you entered"), std::string::npos) << what << ": " << told;
  }
  EXPECT_TRUE(added);
  EXPECT_GT(refusedBeforeTheTyping, 0);
  EXPECT_GT(typedAndRefused, 0);
  EXPECT_GT(settingsRefused, 0) << "a settings write met the full disk after the typing";
}

// Adding a contaminant by typing its samples stores the samples and registers the
// contaminant together: a write that fails (once, or from then on) after the editor leaves the
// project as the editor left it, with the analyst told and no count raised. The settings are
// written with the samples, after the editor: the faults start with the first write after the
// typing and end with the run that registers the contaminant (the project is then reloaded,
// which is no longer part of the addition).
class AddingDataDirectlyProbe : public DataCommandsTest,
                                public testing::WithParamInterface<kova::test::FaultMode> {};

TEST_P(AddingDataDirectlyProbe, EachFailedWriteKeepsTheProjectAsItWas) {
  windows.newName = "Copper";
  windows.newCas = "7440-50-8";
  windows.newMedium = 3;
  {
    const kova::test::FaultMode mode = GetParam();
    bool added = false;
    long failures = 0;
    for (long n = 1; !added && n < 200; ++n) {
      // The project before the command: a refused addition leaves it so, without the editor's
      // scratch table or the samples typed into it.
      const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
      windows.editors.clear();
      windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
        db.Execute("INSERT INTO [Temporary Selected Data] ([Name], [CAS], [Easting], [Northing], [Depth], "
                   "[Value], [Detect], [Media], [DuplicateID], [ChemicalId], [ContaminantIsIncluded]) VALUES "
                   "('Copper', '7440-50-8', 4, 4, 0, '6', '1', 'GW', 0, 0, -1)");
        // On a full disk the writes are the disk's.
        if (mode == kova::test::FaultMode::FullDisk)
          kova::test::FillDiskFromWrite(n);
        else if (mode == kova::test::FaultMode::OneShot)
          dao::testing::FailNthWrite(n);
        else
          dao::testing::FailEveryWriteFrom(n);
        return true;
      }};
      responder.clear();
      const std::string what = std::string(kova::test::NameOf(mode)) + " write " + std::to_string(n);
      try {
        frame.RunCommand("mnuAddANewContaminant");
      } catch (const std::exception &failure) {
        ADD_FAILURE() << what << ": the command let \"" << failure.what() << "\" through";
      }
      const bool reached = mode == kova::test::FaultMode::FullDisk
                               ? kova::test::WritesRefusedForAFullDisk() > 0
                               : dao::testing::WritesSinceArmed() >= n;
      dao::testing::FailNthWrite(0);
      kova::test::FillDiskFromWrite(0);
      if (!kova::CurrentSession().ProjectDatabase()) {
        // Only the reload after the addition closes the project when it fails.
        EXPECT_FALSE(responder.promptTexts().empty()) << what << ": the analyst is told";
        break;
      }
      added = Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [General Indexes]") ==
              Table{{"4"}};
      if (added) {
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT [Name], [Value] FROM [Selected Data] WHERE [ChemicalId] = 4"),
                  (Table{{"Copper", "6"}}))
            << what;
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 2"),
                  (Table{{"4"}}))
            << what;
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT [Name] FROM [Data Summary] WHERE [TableIndexer] = 4"),
                  (Table{{"Copper"}}))
            << what;
        EXPECT_FALSE(HasTable(*kova::CurrentSession().ProjectDatabase(), kTemp)) << what;
      } else {
        ++failures;
        EXPECT_TRUE(reached) << what;
        EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before) << what;
        EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3) << what;
        EXPECT_FALSE(responder.promptTexts().empty()) << what << ": the analyst is told";
      }
      kova::test::ExpectALaterWriteStored(*kova::CurrentSession().ProjectDatabase(), what);
    }
    EXPECT_GT(failures, 5) << kova::test::NameOf(mode);
  }
}

// Three samples typed for a new contaminant and submitted while a write of the addition fails
// (the first writes in turn, then every other power of two: each run adds a contaminant, which
// makes the next slower): nothing is added until a Submit stores them; the editor shows them again,
// at once or at the next addition of that contaminant, with words that say so; and its Submit,
// the writes going through again, adds the contaminant with the three samples once.
TEST_P(AddingDataDirectlyProbe, ARefusedSubmitShowsTheTypedSamplesAgainAndAddsThemOnce) {
  const kova::test::FaultMode mode = GetParam();
  windows.newMedium = 3;
  long shownAgain = 0;
  for (long n = 1; n < 100000; n = n < 8 ? n + 1 : n * 2) {
    const std::string what = std::string(kova::test::NameOf(mode)) + " write " + std::to_string(n);
    // Each run adds a contaminant of its own name.
    windows.newName = "Copper " + std::to_string(n);
    const long count = kova::CurrentSession().Contaminants().count;
    const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
    const auto typedIn = [&](dao::Database &db, const char *table) {
      return Rows(db, std::string("SELECT [Easting], [Value] FROM [") + table + "] WHERE [Name] = '" +
                          windows.newName + "' ORDER BY [Easting]");
    };
    const Table typed = {{"4", "6"}, {"5", "7"}, {"6", "8"}};
    kova::test::FaultProbe probe{mode, n, false};
    std::vector<Table> shown;
    const Edit showsThemAgain = [&](dao::Database &db, datawindows::DataEditorSetup &setup) {
      EXPECT_EQ(setup.Note, kNotStoredYet) << what;
      shown.push_back(typedIn(db, kTemp));
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, count) << what;
      probe.Disarm();
      return true;
    };
    windows.editors.clear();
    windows.edits = {
        [&](dao::Database &db, datawindows::DataEditorSetup &setup) {
          EXPECT_EQ(setup.Note, "") << what;
          for (const auto &row : typed)
            db.Execute("INSERT INTO [Temporary Selected Data] ([Name], [Easting], [Northing], "
                       "[Depth], [Value], [Detect], [Media], [DuplicateID], [ChemicalId], "
                       "[ContaminantIsIncluded]) VALUES (?, ?, 4, 0, ?, '1', 'GW', 0, 0, -1)",
                       {dao::Value(windows.newName), dao::Value(std::stol(row[0])), dao::Value(row[1])});
          probe.Arm();
          return true;
        },
        showsThemAgain};
    responder.clear();
    try {
      frame.RunCommand("mnuAddANewContaminant");
    } catch (const std::exception &failure) {
      ADD_FAILURE() << what << ": the command let \"" << failure.what() << "\" through";
    }
    probe.Disarm();
    const QStringList told = responder.promptTexts();
    if (!kova::CurrentSession().ProjectDatabase()) {
      // Only the reload after the addition closes the project when it fails.
      EXPECT_FALSE(told.empty()) << what << ": the analyst is told";
      break;
    }
    if (windows.editors.size() == 1 && kova::CurrentSession().Contaminants().count == count) {
      EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before) << what;
      ASSERT_FALSE(told.empty()) << what;
      EXPECT_TRUE(told.back().endsWith(QString::fromStdString(
          "The samples you entered before are kept: the Data Editor shows them again the next time you add " +
          windows.newName + " with Tools > Add New Data Directly.")))
          << what << ": " << told.join("|").toStdString();
      windows.editors.clear();
      windows.edits = {showsThemAgain};
      frame.RunCommand("mnuAddANewContaminant");
      ASSERT_EQ(windows.editors.size(), 1u) << what;
    } else if (windows.editors.size() == 2) {
      ASSERT_FALSE(told.empty()) << what;
      EXPECT_TRUE(told[0].endsWith("The Data Editor shows the samples you entered again: they are not stored "
                                   "until a Submit stores them, and Cancel drops them."))
          << what << ": " << told[0].toStdString();
    }
    for (const Table &rows : shown)
      EXPECT_EQ(rows, typed) << what;
    shownAgain += static_cast<long>(!shown.empty());
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << what;
    dao::Database &db = *kova::CurrentSession().ProjectDatabase();
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, count + 1) << what;
    EXPECT_EQ(typedIn(db, "Selected Data"), typed) << what << ": added once";
    EXPECT_FALSE(HasTable(db, kTemp)) << what;
    if (!probe.reached)
      break;
  }
  EXPECT_GT(shownAgain, 3) << kova::test::NameOf(mode);
}

// Every later write of the working copy's main tables refused once by the database for a reason
// that is not the disk: triggers of the open transaction, which go with its rollback.
void RefuseTheNextWriteOfTheProjectsTables(dao::Database &db) {
  const Table tables = Rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                "'sqlite%' AND name <> 'Temporary Selected Data'");
  int k = 0;
  for (const auto &table : tables)
    for (const char *op : {"INSERT", "UPDATE", "DELETE"})
      db.Execute(std::string("CREATE TEMP TRIGGER [refused_") + std::to_string(++k) + "] BEFORE " + op +
                 " ON main.[" + table[0] + "] BEGIN SELECT RAISE(ABORT, 'the write is refused'); END");
}

// Add New Data Directly whose settings, written with the typed samples, are refused for a reason
// that is not the disk: the analyst is told once what failed, never that the work is still open;
// the samples are shown again and a Submit then adds them once, a Cancel leaves the project as it
// was. Samples the editor could not keep are not promised back.
TEST_F(DataCommandsTest, ASettingsWriteRefusedAfterTheTypingIsToldOnceWithWhatBecomesOfTheSamples) {
  const struct {
    const char *name;
    bool kept;        // the typed samples could be kept
    bool submitAgain; // the editor shown again is submitted
  } cases[] = {{"CopperA", true, false}, {"CopperC", false, false}, {"CopperB", true, true}};
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    windows.newName = c.name;
    windows.newMedium = 3;
    windows.editors.clear();
    const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
    const long count = kova::CurrentSession().Contaminants().count;
    QStringList toldBeforeTheSecondEditor;
    Table shownAgain;
    windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
                       db.Execute(kCopperSample);
                       // A field no bracket can name: the read of the rows to keep is refused.
                       if (!c.kept)
                         db.Execute("ALTER TABLE [Temporary Selected Data] ADD COLUMN \"x]y\" TEXT");
                       RefuseTheNextWriteOfTheProjectsTables(db);
                       return true;
                     },
                     [&](dao::Database &db, datawindows::DataEditorSetup &setup) {
                       toldBeforeTheSecondEditor = responder.promptTexts();
                       EXPECT_EQ(setup.Note.rfind("These are the samples you entered", 0), 0u) << setup.Note;
                       shownAgain = Rows(db, "SELECT [Name], [Value] FROM [Temporary Selected Data] WHERE "
                                             "[ChemicalId] = 0");
                       return c.submitAgain;
                     }};
    responder.clear();
    frame.RunCommand("mnuAddANewContaminant");
    const QStringList told = c.kept ? toldBeforeTheSecondEditor : responder.promptTexts();
    ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
    EXPECT_EQ(responder.promptTexts(), told) << "nothing more is told after the editor shown again";
    const std::string text = told.front().toStdString();
    EXPECT_EQ(text.rfind("An error (", 0), 0u) << text;
    EXPECT_NE(text.find("the write is refused"), std::string::npos) << text;
    EXPECT_NE(text.find("occurred while writing the project's settings. Nothing was added."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("An error", 1), std::string::npos) << "told twice: " << text;
    EXPECT_EQ(text.find("your work is still open"), std::string::npos) << text;
    EXPECT_EQ(text.find("The Data Editor shows the samples you entered again") != std::string::npos, c.kept)
        << text;
    EXPECT_EQ(windows.editors.size(), c.kept ? 2u : 1u);
    if (c.kept)
      EXPECT_EQ(shownAgain, (Table{{"Copper", "6"}}));
    if (c.submitAgain) {
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, count + 1);
      EXPECT_EQ(
          Rows(*kova::CurrentSession().ProjectDatabase(),
               "SELECT COUNT(*) FROM [Selected Data] WHERE [ChemicalId] = " + std::to_string(count + 1)),
          (Table{{"1"}}));
    } else {
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, count);
      ExpectTheProjectAsItWas(before);
    }
  }
}

// Samples typed for a new contaminant whose addition a disk that stays unwritable refused, and
// which the editor could not show again then, come back the next time that contaminant is added,
// also when another was added meanwhile; that Submit adds them once.
TEST_F(DataCommandsTest, SamplesKeptForANewContaminantComeBackAtItsNextAdditionAfterAnother) {
  windows.newMedium = 3;
  const auto typeNickel =
      Submit({"INSERT INTO [Temporary Selected Data] ([Name], [Easting], [Northing], [Depth], "
              "[Value], [Detect], [Media], [DuplicateID], [ChemicalId], "
              "[ContaminantIsIncluded]) VALUES ('Nickel', 4, 4, 0, '3', '1', 'GW', 0, 0, -1)"});
  windows.newName = "Copper";
  windows.edits = {[](dao::Database &db, datawindows::DataEditorSetup &) {
    db.Execute(kCopperSample);
    dao::testing::FailEveryWriteFrom(1);
    return true;
  }};
  frame.RunCommand("mnuAddANewContaminant");
  dao::testing::FailEveryWriteFrom(0);
  ASSERT_EQ(windows.editors.size(), 1u);
  ASSERT_FALSE(responder.promptTexts().empty());
  EXPECT_TRUE(responder.promptTexts().back().endsWith("The samples you entered before are kept: the Data "
                                                      "Editor shows them again the next time you add Copper "
                                                      "with Tools > Add New Data Directly."))
      << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  windows.newName = "Nickel";
  windows.editors.clear();
  windows.edits = {typeNickel};
  frame.RunCommand("mnuAddANewContaminant");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 4)
      << responder.promptTexts().join("|").toStdString();
  windows.newName = "Copper";
  windows.editors.clear();
  Table shown;
  windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &setup) {
    EXPECT_EQ(setup.Note, kNotStoredYet);
    shown = Rows(db, "SELECT [Name], [Value] FROM [Temporary Selected Data]");
    return true;
  }};
  frame.RunCommand("mnuAddANewContaminant");
  EXPECT_EQ(shown, (Table{{"Copper", "6"}}));
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 5);
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Name], [Value] FROM [Selected Data] WHERE [ChemicalId] = 5"),
            (Table{{"Copper", "6"}}));
}

// The layer's failed writes once, and a disk that fills up: each run saves every setting of
// the project first, which makes a run slow.
INSTANTIATE_TEST_SUITE_P(Modes, AddingDataDirectlyProbe,
                         testing::Values(kova::test::FaultMode::OneShot, kova::test::FaultMode::FullDisk),
                         [](const auto &info) {
                           return info.param == kova::test::FaultMode::FullDisk ? "FullDisk" : "OneShot";
                         });

TEST_F(DataCommandsTest, AddingANameOrCasNumberTheMediumHoldsAsksFirst) {
  struct Case {
    const char *name;
    const char *cas;
    long medium;
    const char *question; // empty: no question
  };
  const Case cases[] = {
      {"Lead", "7439-92-1", 2,
       "Both the name Lead and CAS number 7439-92-1 already exist for the media type Soil. Are you sure you "
       "want to continue with adding this as a new contaminant?"},
      {"Lead", "", 2,
       "The name Lead already exists for the media type Soil. Are you sure you want to continue with adding "
       "this as a new contaminant?"},
      // The name and CAS number as every import takes them: without the blanks around them, and a
      // name equal but for letter case is the same when the CAS numbers agree.
      {"Lead ", "7439-92-1 ", 2,
       "Both the name Lead and CAS number 7439-92-1 already exist for the media type Soil. Are you sure you "
       "want to continue with adding this as a new contaminant?"},
      {"lead", "7439-92-1", 2,
       "Both the name lead and CAS number 7439-92-1 already exist for the media type Soil. Are you sure you "
       "want to continue with adding this as a new contaminant?"},
      {"arsenic", "", 2,
       "The name arsenic already exists for the media type Soil. Are you sure you want to continue with "
       "adding this as a new contaminant?"},
      {"\tArsenic ", " ", 2,
       "The name Arsenic already exists for the media type Soil. Are you sure you want to continue with "
       "adding this as a new contaminant?"},
      {"LEAD", "", 2, ""},          // another case and no CAS number to say it is the same
      {"Lead", "7439-92-1", 3, ""}, // Lead is not a groundwater contaminant
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name + std::string("/") + c.cas);
    windows.editors.clear();
    windows.edits.clear(); // the editor is cancelled
    windows.newName = c.name;
    windows.newCas = c.cas;
    windows.newMedium = c.medium;
    responder.clear();
    responder.queueMessage(forms::vbNo);
    frame.RunCommand("mnuAddANewContaminant");
    if (*c.question) {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.question);
      EXPECT_TRUE(windows.editors.empty());
    } else {
      EXPECT_EQ(windows.editors.size(), 1u);
    }
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
    EXPECT_EQ(Samples(), original);
    responder.clear();
  }
}

TEST_F(DataCommandsTest, InformationToolShowsTheGridOrSaysThereIsNothingToShow) {
  struct Case {
    long kind;
    long content;
    int grids;
    bool nothingToShow;
  };
  for (const Case &c : {Case{2, 5, 0, true}, Case{2, 13, 1, false}, Case{1, 5, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.content));
    windows.informations = 0;
    responder.clear();
    kova::CurrentSession().SetProjectKind(c.kind);
    glPictureContent = c.content;
    EXPECT_TRUE(frame.RunCommand("InformationTool"));
    EXPECT_EQ(windows.informations, c.grids);
    EXPECT_EQ(responder.promptTexts().contains("No information to show."), c.nothingToShow);
  }
  kova::CurrentSession().SetProjectKind(1);
}

} // namespace

// Samples kept for the next opening of the editor (a Submit refused, and the editor's table
// refused with it) belong to the project's file whatever name it is opened by: saved, closed
// and opened again through a link, the project's editor shows them again.
TEST_F(DataCommandsTest, SamplesKeptForTheNextOpeningComeBackWhenTheProjectIsOpenedThroughALink) {
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const auto valueAtZero = [](dao::Database &db) {
    return Rows(db, "SELECT [Value] FROM [Temporary Selected Data] WHERE [Easting] = 0");
  };
  bool kept = false;
  for (long n = 1; n < 60 && !kept; ++n) {
    kova::test::FaultProbe probe{kova::test::FaultMode::Persistent, n};
    windows.editors.clear();
    windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
      db.Execute("UPDATE [Temporary Selected Data] SET [Value] = '8' WHERE [Easting] = 0");
      probe.Arm();
      return true;
    }};
    responder.clear();
    Choose(1);
    frame.RunCommand("mnuEditData");
    probe.Disarm();
    const QStringList told = responder.promptTexts();
    kept = !told.empty() && told.back().endsWith("The samples you entered before are kept: the Data Editor "
                                                 "shows them again the next time you open Tools > Edit "
                                                 "Sampled Data for Lead.");
  }
  ASSERT_TRUE(kept);
  ASSERT_EQ(Samples(), original);
  CloseProject();
  const std::string link = dir + "/link.kvd";
  std::filesystem::create_symlink(dir + "/data.kvd", link);
  OpenProject(link);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  Table shown;
  windows.editors.clear();
  windows.edits = {[&](dao::Database &db, datawindows::DataEditorSetup &) {
    shown = valueAtZero(db);
    return true;
  }};
  responder.clear();
  Choose(1);
  frame.RunCommand("mnuEditData");
  ASSERT_EQ(windows.editors.size(), 1u);
  EXPECT_EQ(windows.editors[0].Note, kNotStoredYet);
  EXPECT_EQ(shown, (Table{{"8"}}));
  EXPECT_EQ(Samples(), (Table{{"Lead", "0", "8", "1"},
                              {"Lead", "5", "2", "1"},
                              {"Zinc", "10", "3", "2"},
                              {"Arsenic", "2", "1", "3"}}))
      << "stored once";
  CloseProject();
}
