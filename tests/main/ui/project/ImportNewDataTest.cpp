#include "main/ui/project/ImportNewData.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/ImportWindows.h"
#include "main/ui/data/frmContaminantMatch.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/data/frmDataEditor.h"
#include "main/ui/data/frmFieldMatching.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/project/AppendWindowsAnswered.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/DiskThatFills.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using projecttest::Rows;

class ImportNewDataTest : public projecttest::ProjectTest {
protected:
  void TearDown() override {
    modDatabaseOperations::RestoreImportWindows();
    ProjectTest::TearDown();
  }
  // The import window and the column roles answered with the sample file, as the analyst
  // would choose them.
  void ChooseSampleFile() {
    datatest::AnswerTheImportWindowsWith(datatest::FixturePath("data/samples.csv"));
  }
};

TEST_F(ImportNewDataTest, TheFirstImportIntoASiteWithoutDataSurvivesSaveAndReopen) {
  const std::string path = dir + "/first-import.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_FALSE(kova::CurrentSession().ProjectHasSampleData());
  ChooseSampleFile();

  modGlobalizedRoutines::ImportNewData();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(kova::CurrentSession().ProjectHasSampleData());
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3); // Lead and Arsenic in soil, Lead in groundwater

  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(kova::CurrentSession().ProjectHasSampleData());
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(1), "Lead");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(2), "Arsenic");
  EXPECT_TRUE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(
      kova::CurrentSession().Records().mediaData->MediaId()));
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Selected Data]"),
            (std::vector<std::vector<std::string>>{{"6"}}));
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Background Matches]"),
            (std::vector<std::vector<std::string>>{{"3"}}));
}

// A contaminant the project does not know yet, appended through the import window into a
// saved project, reaches every table the load reads: the project opens again after the
// import and after save and reopen, with the new contaminant and its medium.
TEST_F(ImportNewDataTest, ANewContaminantAppendedThroughTheImportWindowSurvivesSaveAndReopen) {
  const std::string path = dir + "/append.kvd";
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,10,1,SO,2001-01-01\n"
                              "Lead,7439-92-1,5,5,0,20,1,SO,2001-01-02\n");
  SaveCloseAndReopen(path);
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 1);
  const std::string more =
      datatest::WriteFile("more.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                      "Lead,7439-92-1,9,9,0,30,1,SO,2002-01-01\n"
                                      "Zinc,7440-66-6,1,2,0,40,1,SO,2002-01-02\n"
                                      "Copper,7440-50-8,3,4,0,50,0,GW,2002-01-03\n");
  {
    AppendWindowsAnswered windows(more);
    modGlobalizedRoutines::ImportNewData();
    EXPECT_EQ(windows.answered,
              (std::vector<std::string>{"frmImportDataForm", "frmFieldMatching", "frmContaminantMatch"}));
  }
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  const auto expectTheAppendedProject = [] {
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
    EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(1), "Lead");
    EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(2), "Zinc");
    EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(3), "Copper");
    EXPECT_TRUE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(2)) << "soil";
    EXPECT_TRUE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(3)) << "groundwater";
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Selected Data]"),
              (std::vector<std::vector<std::string>>{{"5"}}));
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                   "SELECT TableIndexer, [Background Match] FROM [Background Matches] ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                   "SELECT TableIndexer, [Soft Data Index] FROM [Soft Data Support] ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
    // The date range and its "(All)" query cover the appended samples, dated after the project's.
    EXPECT_EQ(kova::CurrentSession().Settings().minimumDate, "2001-01-01");
    EXPECT_EQ(kova::CurrentSession().Settings().maximumDate, "2002-01-03");
    EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries,
              (std::vector<std::string>{"", "2001-01-01 to 2002-01-03 (All)"}));
  };
  expectTheAppendedProject();
  SaveCloseAndReopen(path);
  expectTheAppendedProject();
}

// An append into a saved project on a disk that fills up from each write in turn: the samples
// are appended, or the analyst is told once, in true words, that the disk is full and the
// project is as it was (nothing of the import is kept, so nothing is said of an undo that
// failed); later work is stored.
TEST_F(ImportNewDataTest, AnAppendRefusedOnAFullDiskIsToldOnceAndKeepsTheProject) {
  const std::string path = dir + "/append-full.kvd";
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,10,1,SO,2001-01-01\n"
                              "Lead,7439-92-1,5,5,0,20,1,SO,2001-01-02\n");
  SaveCloseAndReopen(path);
  const std::string more =
      datatest::WriteFile("more-full.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                           "Lead,7439-92-1,9,9,0,30,1,SO,2002-01-01\n"
                                           "Zinc,7440-66-6,1,2,0,40,1,SO,2002-01-02\n");
  const std::vector<std::string> before = projecttest::Content(*kova::CurrentSession().ProjectDatabase());
  long refusedRuns = 0;
  bool appended = false;
  for (long n = 1; !appended && n < 100000; n = n < 8 ? n + 1 : n * 2) {
    const std::string what = "full from write " + std::to_string(n);
    responder.clear();
    {
      AppendWindowsAnswered windows(more);
      kova::test::FillDiskFromWrite(n);
      modGlobalizedRoutines::ImportNewData();
    }
    const bool refused = kova::test::WritesRefusedForAFullDisk() > 0;
    kova::test::FillDiskFromWrite(0);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << what << ": "
                                                          << responder.promptTexts().join("|").toStdString();
    if (!refused) {
      appended = true;
      EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Selected Data]"),
                (std::vector<std::vector<std::string>>{{"4"}}))
          << what;
      break;
    }
    ++refusedRuns;
    ASSERT_EQ(responder.promptTexts().size(), 1) << what << ": " << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_NE(told.find("full"), std::string::npos) << what << ": " << told;
    EXPECT_EQ(told.find("could not be undone"), std::string::npos) << what << ": " << told;
    EXPECT_EQ(projecttest::Content(*kova::CurrentSession().ProjectDatabase()), before) << what;
    kova::test::ExpectALaterWriteStored(*kova::CurrentSession().ProjectDatabase(), what);
  }
  EXPECT_TRUE(appended);
  EXPECT_GT(refusedRuns, 3);
}

// Each Data Editor an import opens answered by `answer` as it comes up.
class EditorsAnswered {
public:
  explicit EditorsAnswered(std::function<void(frmDataEditor &)> answer) : mAnswer(std::move(answer)) {
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      auto *editor = qobject_cast<frmDataEditor *>(QApplication::activeModalWidget());
      if (!editor || editor == mLast)
        return;
      mLast = editor;
      mAnswer(*editor);
    });
    mTimer.start();
  }

private:
  std::function<void(frmDataEditor &)> mAnswer;
  QTimer mTimer;
  QObject *mLast = nullptr;
};

// An append whose file holds a bad value, corrected in the Data Editor, on a disk that fills up
// from each write in turn: the append is stored with the correction, or refused, told, and the
// project is as it was. A correction made before the refusal is kept, said so, and the next
// import of the same file opens the editor on it with words that say so; its Submit goes on with
// the import, which stores the corrected samples once.
TEST_F(ImportNewDataTest, ACorrectionOfAnAppendRefusedOnAFullDiskComesBackWithTheNextImportOfTheFile) {
  const std::string path = dir + "/append-corrected.kvd";
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,10,1,SO,2001-01-01\n"
                              "Lead,7439-92-1,5,5,0,20,1,SO,2001-01-02\n");
  SaveCloseAndReopen(path);
  const std::string more =
      datatest::WriteFile("more-corrected.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                                "Lead,7439-92-1,9,9,0,thirty,1,SO,2002-01-01\n"
                                                "Zinc,7440-66-6,1,2,0,40,1,SO,2002-01-02\n");
  const auto samples = [] {
    return Rows(*kova::CurrentSession().ProjectDatabase(),
                "SELECT [Name], [Easting], [Value] FROM [Selected Data] ORDER BY [Name], [Easting]");
  };
  const std::vector<std::vector<std::string>> appended = {
      {"Lead", "0", "10"}, {"Lead", "5", "20"}, {"Lead", "9", "30"}, {"Zinc", "1", "40"}};
  long correctedAndRefused = 0, shownAgain = 0;
  bool stored = false, keptBefore = false;
  for (long n = 1; !stored && n < 100000; n = n < 8 ? n + 1 : n * 2) {
    const std::string what = "full from write " + std::to_string(n);
    const std::vector<std::string> before = projecttest::Content(*kova::CurrentSession().ProjectDatabase());
    bool corrected = false;
    QString note;
    std::vector<std::string> cells;
    responder.clear();
    {
      EditorsAnswered editors([&](frmDataEditor &editor) {
        note = editor.Label1->text();
        for (long r = 0; r < editor.Cells().DataRowCount(); ++r)
          for (long c = 0; c < editor.Cells().DataColCount(); ++c)
            cells.emplace_back(editor.Cells().Value(r, c));
        if (!note.startsWith("These are the corrections")) {
          // The bad cell is the current one: typed as the analyst types it.
          editor.Grid->model()->setData(editor.Grid->currentIndex(), "30", Qt::EditRole);
          corrected = true;
        }
        editor.Command1->click();
        // A write-back the disk refused keeps the window: room is made, and Submit again.
        if (editor.isVisible()) {
          kova::test::FillDiskFromWrite(0);
          editor.Command1->click();
        }
      });
      AppendWindowsAnswered windows(more);
      kova::test::FillDiskFromWrite(n);
      modGlobalizedRoutines::ImportNewData();
    }
    const bool refused = kova::test::WritesRefusedForAFullDisk() > 0;
    kova::test::FillDiskFromWrite(0);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << what;
    if (keptBefore && !cells.empty()) {
      ++shownAgain;
      EXPECT_TRUE(note.startsWith("These are the corrections you made when these rows were imported before; "
                                  "that import could not be stored."))
          << what << ": " << note.toStdString();
      EXPECT_NE(std::find(cells.begin(), cells.end(), "30"), cells.end()) << what;
      EXPECT_EQ(std::find(cells.begin(), cells.end(), "thirty"), cells.end()) << what;
    }
    if (!refused) {
      stored = true;
      EXPECT_EQ(samples(), appended) << what << ": stored once, corrected";
      break;
    }
    ASSERT_EQ(responder.promptTexts().size(), 1)
        << what << ": " << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_EQ(projecttest::Content(*kova::CurrentSession().ProjectDatabase()), before) << what;
    const bool kept =
        told.find("The corrections you made in the Data Editor are kept: it shows them again when "
                  "you import the same file again.") != std::string::npos;
    if (corrected && !cells.empty()) {
      ++correctedAndRefused;
      EXPECT_TRUE(kept) << what << ": " << told;
    }
    keptBefore = keptBefore || kept;
  }
  EXPECT_TRUE(stored);
  EXPECT_GT(correctedAndRefused, 0);
  EXPECT_GT(shownAgain, 0);
}

// A correction kept from an append that a full disk refused is the file's: another file's append
// stored meanwhile, without an editor, leaves it kept, and the next import of the first file
// shows it again and stores it once.
TEST_F(ImportNewDataTest, ACorrectionKeptFromARefusedAppendOutlivesTheAppendOfAnotherFile) {
  const std::string path = dir + "/append-kept.kvd";
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,10,1,SO,2001-01-01\n"
                              "Lead,7439-92-1,5,5,0,20,1,SO,2001-01-02\n");
  SaveCloseAndReopen(path);
  const std::string more =
      datatest::WriteFile("more-kept.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                           "Lead,7439-92-1,9,9,0,thirty,1,SO,2002-01-01\n");
  const std::string other =
      datatest::WriteFile("other-kept.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                            "Lead,7439-92-1,3,3,0,7,1,SO,2002-02-01\n");
  QString note;
  const auto correct = [&](frmDataEditor &editor) {
    note = editor.Label1->text();
    if (!note.startsWith("These are the corrections"))
      editor.Grid->model()->setData(editor.Grid->currentIndex(), "30", Qt::EditRole);
    editor.Command1->click();
  };
  bool kept = false;
  for (long n = 1; !kept && n < 100000; n = n < 8 ? n + 1 : n + 4) {
    responder.clear();
    {
      EditorsAnswered editors(correct);
      AppendWindowsAnswered windows(more);
      kova::test::FillDiskFromWrite(n);
      modGlobalizedRoutines::ImportNewData();
    }
    const bool refused = kova::test::WritesRefusedForAFullDisk() > 0;
    kova::test::FillDiskFromWrite(0);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    kept = responder.promptTexts().join("|").contains("The corrections you made in the Data Editor are kept");
    ASSERT_TRUE(refused) << "stored at write " << n;
  }
  ASSERT_TRUE(kept);
  responder.clear();
  {
    AppendWindowsAnswered windows(other);
    modGlobalizedRoutines::ImportNewData();
  }
  ASSERT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Selected Data]"),
            (std::vector<std::vector<std::string>>{{"3"}}))
      << responder.promptTexts().join("|").toStdString();
  note.clear();
  responder.clear();
  {
    EditorsAnswered editors([&](frmDataEditor &editor) {
      note = editor.Label1->text();
      // An editor over the file's bad value instead is closed: the correction was lost.
      (note.startsWith("These are the corrections") ? editor.Command1 : editor.Command2)->click();
    });
    AppendWindowsAnswered windows(more);
    modGlobalizedRoutines::ImportNewData();
  }
  EXPECT_TRUE(note.startsWith("These are the corrections")) << note.toStdString();
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Easting], [Value] FROM [Selected Data] ORDER BY [Easting]"),
            (std::vector<std::vector<std::string>>{{"0", "10"}, {"3", "7"}, {"5", "20"}, {"9", "30"}}))
      << responder.promptTexts().join("|").toStdString();
}

// A project made from a database table whose contaminant is "Arsenic " (a blank after it), then
// given the same site's text file through Tools > Import New Data: the text file's Arsenic
// files into the same contaminant, which the map titles name without the blank.
TEST_F(ImportNewDataTest, TheSameContaminantFromADatabaseAndATextFileStaysOne) {
  auto source = NewDatabase("site.db");
  source->Execute("CREATE TABLE Samples (Name TEXT, CAS TEXT, Easting TEXT, Northing TEXT, Depth TEXT, "
                  "Value TEXT, Detect TEXT, Media TEXT, Date TEXT)");
  source->Execute("INSERT INTO Samples VALUES ('Arsenic ', '7440-38-2', '0', '0', '0', '10', '1', 'SO', "
                  "'2001-01-01'), ('Arsenic ', '7440-38-2', '5', '5', '0', '20', '1', 'SO', '2001-01-02')");
  const std::string database = source->Name();
  source->Close();
  const std::string path = dir + "/from-database.kvd";
  std::string projectPath = path;
  clsMediaData media;
  clsAnalysisTypes types;
  bool back = true;
  modDatabaseOperations::CreateProjectFile(
      projectPath,
      {"Samples",
       modDatabaseOperations::kImportDatabaseTable,
       database,
       9,
       {"", "Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "Date"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      "Version 4.1.50", media, {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(), back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts().join("|").contains(
      "Blanks before or after the text were cut from 2 cells of the column Name (the first on record 1 of "
      "the table: \"Arsenic \")"))
      << responder.promptTexts().join("|").toStdString();
  SaveCloseAndReopen(path);
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(1), "Arsenic");
  const std::string more =
      datatest::WriteFile("site.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                      "Arsenic,7440-38-2,9,9,0,30,1,SO,2002-01-01\n");
  {
    AppendWindowsAnswered windows(more);
    modGlobalizedRoutines::ImportNewData();
  }
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.at(1), "Arsenic");
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT ChemicalId, Count(*) FROM [Selected Data] GROUP BY ChemicalId"),
            (std::vector<std::vector<std::string>>{{"1", "3"}}));
}

} // namespace
