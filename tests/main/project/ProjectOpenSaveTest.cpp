// Create -> save -> close -> reopen, the version rules with their messages, saving under
// forced failures, failed loads, and the life of the working copy.
#include "main/core/DatabaseTransaction.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectLoadTables.h"
#include "main/project/ProjectStatus.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace projecttest;
namespace fs = std::filesystem;
using Table = std::vector<std::vector<std::string>>;

namespace {

class ProjectOpenSaveTest : public ProjectTest {
protected:
  // A new project of a site without data, closed again; returns its path.
  std::string MakeClosedProject(const std::string &name) {
    const std::string path = dir + "/" + name;
    CreateSiteWithoutData(path);
    Close();
    return path;
  }
  void Close() { CloseProject(); }
  void Open(const std::string &path) { OpenProject(path); }
  // Rewrites a closed project file's Version table (an empty text drops the table).
  void SetVersion(const std::string &path, const std::string &version) {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    if (version.empty()) {
      db->Execute("DROP TABLE [Version]");
    } else {
      db->Execute("DELETE FROM [Version]");
      db->Execute("INSERT INTO [Version] ([Version], [TableIndexer]) VALUES (?, 1)", {dao::Value(version)});
    }
    db->Close();
  }
};

TEST_F(ProjectOpenSaveTest, EverySettingSurvivesSaveCloseAndReopen) {
  const std::string path = dir + "/roundtrip.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  kova::CurrentSession().Records().pictureProperties->setPaperStyle(1);
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-5);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(0.1);
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
  kova::CurrentSession().Settings().plotRadius = 2.5;
  kova::CurrentSession().Settings().numberOfNewSamples = -999;
  kova::CurrentSession().Settings().simulatedSampling = true;
  kova::CurrentSession().Settings().initialSampleDesigns = false;
  kova::CurrentSession().Settings().useOnlySelectedData = true;
  kova::CurrentSession().Records().remedialDesign->setCalculateOverBurden(true);
  kova::CurrentSession().Records().geospatialParameters->setUseSamePercentileValueForAllContaminants(true);
  kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(250);
  kova::CurrentSession().Records().siteBoundaries->setNorthingMinimum(-40);
  kova::CurrentSession().Records().analysisTypes->setSetup(2, true);
  kova::CurrentSession().Records().signTestParameters->setAlpha(0.025);
  kova::CurrentSession().Records().projectGridDefinition->setNumberOfX(80);
  kova::CurrentSession().Settings().statisticalFormats[3] = "0.00";
  for (const char *name : {"First result", "Second result"}) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    r->setResultType(9);
    kova::CurrentSession().Records().results->AddExistingResult(r);
  }
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(projectstatus::StatusText(), "Ready");
  Close();
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());

  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.5);
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->PaperStyle(), 1);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().riskParameters->TargetRisk(), 1e-5);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().riskParameters->TargetIndex(), 0.1);
  EXPECT_FALSE(kova::CurrentSession().Settings().showOnlyRegisteredContaminants);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 2.5);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, -999);
  EXPECT_TRUE(kova::CurrentSession().Settings().simulatedSampling);
  EXPECT_FALSE(kova::CurrentSession().Settings().initialSampleDesigns);
  EXPECT_TRUE(kova::CurrentSession().Settings().useOnlySelectedData);
  EXPECT_TRUE(kova::CurrentSession().Records().remedialDesign->CalculateOverBurden());
  EXPECT_TRUE(
      kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 250);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->NorthingMinimum(), -40);
  EXPECT_EQ(kova::CurrentSession().Records().dataExtent, kova::CurrentSession().Records().siteBoundaries);
  // The analyst's own boundary is the loaded one, so the step panel's choice of the
  // boundaries in effect keeps it.
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite,
            kova::CurrentSession().Records().siteBoundaries);
  EXPECT_TRUE(kova::CurrentSession().Records().analysisTypes->Setup(2));
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().signTestParameters->Alpha(), 0.025);
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->NumberOfX(), 80);
  EXPECT_EQ(kova::CurrentSession().Settings().statisticalFormats[3], "0.00");
  ASSERT_EQ(kova::CurrentSession().Records().results->Count(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().results->Item(2L)->Name(), "Second result");
  EXPECT_EQ(kova::CurrentSession().ProjectKind(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 0);
  ASSERT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 3);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item(2L)->Name(), "Surface Only");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item(3L)->Layers()->Count(), 5);
  // A site without data gets 12 estimation settings keyed "0" to "11".
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 12);
  // Saved by the same release: no new Version row.
  auto file = OpenFile(path);
  EXPECT_EQ(Rows(*file, "SELECT COUNT(*) FROM [Version]"), (Table{{"1"}}));
}

TEST_F(ProjectOpenSaveTest, VersionRules) {
  const std::string base = MakeClosedProject("base.kvd");
  struct Case {
    std::string version;
    int answer;          // to the 4.0 question; 0: none expected
    std::string message; // the refusal shown; empty: none
    bool opened;
    bool saved;
  } cases[] = {
      {"Version 4.1.50", 0, "", true, false},
      {"Version 4.1.9", 0, "", true, false},
      {"Version 4.1.8", 0, "", true, true},
      {"Version 4.0.200", forms::vbYes, "", true, true},
      {"Version 4.0.200", forms::vbNo, "", false, false},
      {"Version 4.0.128", forms::vbYes, modGlobalizedRoutines::kBetaMessage, false, false},
      {"Version 4.2.0", 0, modGlobalizedRoutines::NewerVersionMessageB(4, 2), false, false},
      {"Version 5.0.1", 0, modGlobalizedRoutines::NewerVersionMessageA(5, 0), false, false},
      {"4.1.50", 0, modGlobalizedRoutines::kBackwardsMessage, false, false},
      {"Version 3.5.1", 0, modGlobalizedRoutines::kBackwardsMessage, false, false},
  };
  int n = 0;
  for (const auto &c : cases) {
    const std::string path = dir + "/case" + std::to_string(++n) + ".kvd";
    fs::copy_file(base, path);
    SetVersion(path, c.version);
    const size_t before = Bytes(path);
    responder.clear();
    if (c.answer)
      responder.queueMessage(c.answer);
    Open(path);
    const QStringList asked = responder.promptTexts();
    int expectedPrompts = (c.answer ? 1 : 0) + (c.message.empty() ? 0 : 1);
    ASSERT_EQ(asked.size(), expectedPrompts) << c.version << ": " << asked.join("|").toStdString();
    if (c.answer) {
      EXPECT_TRUE(asked[0].startsWith("You are about to open a version 4.0 file.")) << c.version;
      EXPECT_TRUE(asked[0].endsWith(" web page. Do you wish to continue?")) << asked[0].toStdString();
    }
    if (!c.message.empty())
      EXPECT_EQ(asked.back().toStdString(), c.message) << c.version;
    EXPECT_EQ(static_cast<bool>(kova::CurrentSession().ProjectDatabase()), c.opened) << c.version;
    if (c.saved) {
      auto file = OpenFile(path);
      EXPECT_EQ(Rows(*file, "SELECT [Version] FROM [Version] ORDER BY [TableIndexer]"),
                (Table{{c.version}, {"Version 4.1.50"}}))
          << c.version;
      file->Close();
    } else {
      EXPECT_EQ(Bytes(path), before) << c.version;
    }
    Close();
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{}) << c.version;
  }
  EXPECT_NE(std::string(modGlobalizedRoutines::kBackwardsMessage)
                .find("does not provide backwards compatibility to Version 1, 2, or 3 files."),
            std::string::npos);
  EXPECT_TRUE(modGlobalizedRoutines::NewerVersionMessageA(5, 0).find("(5.0)") != std::string::npos);
  EXPECT_TRUE(modGlobalizedRoutines::NewerVersionMessageB(4, 2).find("(4.2)") != std::string::npos);
}

TEST_F(ProjectOpenSaveTest, OlderFilesGainTheEstimationFieldsAndNewLegendNames) {
  const std::string path = MakeClosedProject("old.kvd");
  SetVersion(path, "Version 4.1.8");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->Execute("DROP TABLE [Geospatial Parameters]");
    db->Execute("CREATE TABLE [Geospatial Parameters] ([TableIndexer] INTEGER PRIMARY KEY, [Other] INTEGER)");
    // The eleven rows of a site without data, which its load reads.
    db->Execute("INSERT INTO [Geospatial Parameters] VALUES (1, 5), (2, 6), (3, 0), (4, 0), (5, 0), (6, 0), "
                "(7, 0), (8, 0), (9, 0), (10, 0), (11, 0)");
    projecttables::CreateKeyedTable(*db, "Legend Keys",
                                    {{"Keys", dao::dbText}, {"TableIndexer", dao::dbLong}});
    db->Execute("INSERT INTO [Legend Keys] VALUES ('Default Continuous', 1), ('Zida Scale', 2)");
    db->Close();
  }
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[1], "Default Color");
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[2], "Zida Scale");
  auto file = OpenFile(path);
  EXPECT_EQ(Rows(*file, "SELECT [Estimation Option], [Estimation Percentile] FROM [Geospatial Parameters]"),
            Table(11, {"1", "0.5"}));
}

TEST_F(ProjectOpenSaveTest, AFailedWriteDuringSaveKeepsThePreviousFile) {
  const std::string path = MakeClosedProject("keep.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  // Count the writes of one save, then fail the first, a middle and the last of them. A save
  // writes the rows of the title and axis formats that changed since the last one: the writes
  // are counted on a second save, as the saves below write the same rows.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const long writes = dao::testing::WritesSinceArmed();
  ASSERT_GT(writes, 10);
  const size_t before = Bytes(path);
  for (long failAt : {1L, writes / 2, writes}) {
    kova::CurrentSession().Settings().plotRadius = 10.0 + static_cast<double>(failAt);
    responder.clear();
    projectstatus::SetStatusText("before");
    dao::testing::FailNthWrite(failAt);
    EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy()) << failAt;
    dao::testing::FailNthWrite(0);
    EXPECT_EQ(responder.promptTexts(),
              QStringList{QString::fromStdString(modGlobalizedRoutines::SettingsWriteFailureMessage(
                  path, kova::CurrentSession().WorkingCopyName(), dao::errDiskIO, "Disk or network error."))})
        << failAt;
    EXPECT_NE(projectstatus::StatusText(), "Ready") << failAt;
    EXPECT_EQ(Bytes(path), before) << failAt;
    // The working copy is still open, and nothing of the failed save stayed in it.
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << failAt;
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                   "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 1"),
              (Table{{"1"}}))
        << failAt;
  }
  // The previous file still opens with all its data, and a save without failure works.
  responder.clear();
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 10.0 + static_cast<double>(writes));
}

TEST_F(ProjectOpenSaveTest, AFailedCompactionKeepsThePreviousFile) {
  const std::string path = MakeClosedProject("busy.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  const size_t before = Bytes(path);
  const std::string working = kova::CurrentSession().WorkingCopyName();
  // Another user of the working copy holds a transaction open: it cannot be compacted.
  auto other = dao::DBEngine().Workspaces(0).OpenDatabase(working);
  dao::DBEngine().Workspaces(0).BeginTrans();
  other->Execute("UPDATE [Miscellaneous] SET [Value] = '5' WHERE [TableIndexer] = 3");
  kova::CurrentSession().Settings().plotRadius = 42;
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::DBEngine().Workspaces(0).Rollback();
  other->Close();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString(
      "Error while saving " + working +
      ".  Check that the KOVA file is not open by another application and try again.  The error is (")));
  EXPECT_NE(projectstatus::StatusText(), "Ready");
  EXPECT_EQ(Bytes(path), before);
  for (const auto &e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".saving-"), std::string::npos) << e.path();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
}

// A write refused for a full disk inside the transaction of a choice and the work it starts
// (as the Non Detects choice is stored): a project opened afterwards stores its choice, and a
// save puts it into its file.
TEST_F(ProjectOpenSaveTest, AfterAWriteRefusedForAFullDiskALaterProjectSavesItsChanges) {
  const char *const samples = "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\nLead,,10,0,0,3,0,SO,3/1/2020\n";
  const std::string refused = MakeClosedProjectWithData("refused.kvd", samples);
  const std::string later = MakeClosedProjectWithData("later.kvd", samples);
  const std::string optionQuery = "SELECT [Value] FROM [NonDetect Option]";
  ASSERT_NE(Rows(*OpenFile(later), optionQuery), Table{{"0"}});
  Open(refused);
  auto full = kova::CurrentSession().ProjectDatabase();
  ASSERT_TRUE(full);
  full->Execute("CREATE TABLE [Filler] ([B] TEXT)");
  full->Execute("PRAGMA max_page_count = 1"); // the working copy cannot grow: its disk is full
  EXPECT_THROW(
      {
        kova::DatabaseTransaction transaction;
        kova::Storing([&] {
          modDatabaseOperations::WriteNonDetectOption(*full, 0);
          full->Execute("INSERT INTO [Filler] VALUES (printf('%100000d', 1))");
        });
        transaction.Commit();
      },
      kova::StoreFailure);
  full.reset();
  Close();

  Open(later);
  auto project = kova::CurrentSession().ProjectDatabase();
  ASSERT_TRUE(project);
  {
    kova::DatabaseTransaction transaction;
    modDatabaseOperations::WriteNonDetectOption(*project, 0);
    transaction.Commit();
  }
  project.reset();
  responder.clear();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  Close();
  EXPECT_EQ(Rows(*OpenFile(later), optionQuery), Table{{"0"}});
}

// A save while a change of the working copy is still held in an open transaction says that
// it did not save, and leaves the file as it was.
TEST_F(ProjectOpenSaveTest, ASaveWhileAChangeIsHeldInATransactionSaysItDidNotSave) {
  const std::string path = MakeClosedProject("held.kvd");
  const size_t before = Bytes(path);
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  dao::DBEngine().Workspaces(0).BeginTrans();
  kova::CurrentSession().ProjectDatabase()->Execute(
      "UPDATE [Miscellaneous] SET [Value] = '5' WHERE [TableIndexer] = 1");
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("still held in a transaction"))
      << responder.promptTexts()[0].toStdString();
  EXPECT_EQ(Bytes(path), before);
  dao::DBEngine().Workspaces(0).Rollback();
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
}

TEST_F(ProjectOpenSaveTest, AFailedLoadLeavesNoProjectOpen) {
  const std::string path = MakeClosedProject("broken.kvd");
  {
    // The table is there (a missing one is refused before the load), but without the field
    // the load reads.
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->Execute("DROP TABLE [User Defined Samples]");
    db->Execute("CREATE TABLE [User Defined Samples] ([Other] TEXT)");
    db->Execute("INSERT INTO [User Defined Samples] ([Other]) VALUES ('x')");
    db->Close();
  }
  const size_t before = Bytes(path);
  Open(path);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error occurred while loading "));
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  EXPECT_EQ(Bytes(path), before);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
}

TEST_F(ProjectOpenSaveTest, WorkingCopiesArePrivateUniqueAndDeletedOnClose) {
  const std::string path = MakeClosedProject("wc.kvd");
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  Open(path);
  const std::string first = kova::CurrentSession().WorkingCopyName();
  ASSERT_EQ(WorkingCopies().size(), 1u);
  EXPECT_EQ(fs::path(first).parent_path(), fs::path(forms::AppPaths::programFolderU8()));
  const auto perms = fs::status(first).permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  Close();
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  Open(path);
  EXPECT_NE(kova::CurrentSession().WorkingCopyName(), first);
  Close();
  // A file that cannot be copied: the opening message, and nothing left behind.
  responder.clear();
  Open(dir + "/missing.kvd");
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      QString::fromStdString(".  Error opening file " + dir + "/missing.kvd.")));
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
}

// A file of the project's name that is no sound project is told for what it is: no KOVA
// project (empty, a text, a database of another program), a project that lost its Version
// table, a folder, links that lead round in a loop, a damaged Access file with the words of
// what is wrong with it. It is named, nothing is opened, and the file is left as it is.
TEST_F(ProjectOpenSaveTest, AFileThatIsNoSoundProjectIsToldForWhatItIs) {
  const std::string project = MakeClosedProject("base.kvd");
  struct Case {
    const char *name;
    std::function<void(const std::string &path)> make;
    std::function<std::string(const std::string &path)> told;   // what the message starts with
    std::function<std::string(const std::string &path)> holds = // and what it holds besides
        [](const std::string &) { return std::string(); };
  };
  const auto noProject = [](const char *why) {
    return
        [why](const std::string &path) { return "The file " + path + " is no KOVA project: " + why + "."; };
  };
  const Case cases[] = {
      {"empty.kvd", [](const std::string &p) { std::ofstream(p, std::ios::binary); },
       noProject("it is empty")},
      {"notes.kvd",
       [](const std::string &p) { std::ofstream(p, std::ios::binary) << "Easting,Northing\n1,2\n"; },
       noProject("it holds something else")},
      {"other program's database.kvd",
       [](const std::string &p) {
         auto db = dao::DBEngine().Workspaces(0).CreateDatabase(p);
         db->Execute("CREATE TABLE [Notes] ([Text] TEXT)");
         db->Execute("INSERT INTO [Notes] VALUES ('not a site')");
         db->Close();
       },
       noProject("it holds something else")},
      {"without its Version table.kvd",
       [&](const std::string &p) {
         fs::copy_file(project, p);
         SetVersion(p, "");
       },
       [](const std::string &p) { return modGlobalizedRoutines::MissingTablesMessage(p, {"Version"}); }},
      {"without its Version and GIS tables.kvd",
       [&](const std::string &p) {
         fs::copy_file(project, p);
         SetVersion(p, "");
         auto db = dao::DBEngine().Workspaces(0).OpenDatabase(p);
         db->Execute("DROP TABLE [GIS Table]");
         db->Close();
       },
       [](const std::string &p) {
         return modGlobalizedRoutines::MissingTablesMessage(p, {"Version", "GIS Table"});
       }},
      {"folder.kvd", [](const std::string &p) { fs::create_directory(p); },
       [](const std::string &p) { return "The name " + p + " is a folder, not a KOVA file."; }},
      {"loop.kvd",
       [](const std::string &p) {
         fs::create_symlink(fs::path(p).filename().string() + ".other", p);
         fs::create_symlink(fs::path(p).filename(), p + ".other");
       },
       [](const std::string &p) {
         return "The name " + p +
                " is a symbolic link that leads round in a loop of links and reaches no file.";
       }},
      {"damaged Access file.kvd",
       [](const std::string &p) {
         std::ifstream in(kova::test::FixturesDir() + "/mdb/nwind.mdb", std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), {});
         std::ofstream(p, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
       },
       [](const std::string &) { return std::string(); },
       [](const std::string &p) { return "the Access file " + p + " is damaged: "; }},
  };
  const auto Text = [](const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    c.make(path);
    std::error_code ec;
    const bool plain = fs::is_regular_file(path, ec);
    const std::string before = plain ? Text(path) : std::string();
    responder.clear();
    Open(path);
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_EQ(told.rfind(c.told(path), 0), 0u) << told;
    EXPECT_NE(told.find(path), std::string::npos) << told;
    // Named once: words that name the file already need no second naming after them (the
    // database layer's own words of a damaged Access file aside).
    if (c.holds(path).empty())
      EXPECT_EQ(told.find(path, told.find(path) + path.size()), std::string::npos) << told;
    EXPECT_NE(told.find(c.holds(path)), std::string::npos) << told;
    for (const char *wrong : {"Version 1, 2, or 3", "File not found", "Unrecognized database format '"})
      if (c.holds(path).empty())
        EXPECT_EQ(told.find(wrong), std::string::npos) << told;
    EXPECT_EQ(told.find("no KOVA project") != std::string::npos,
              c.told(path).find("no KOVA project") != std::string::npos)
        << told;
    if (plain)
      EXPECT_EQ(Text(path), before);
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
    Close();
  }
}

TEST_F(ProjectOpenSaveTest, SaveAsWritesTheNewFileAndKeepsTheOld) {
  const std::string path = MakeClosedProject("first.kvd");
  Open(path);
  const size_t before = Bytes(path);
  kova::CurrentSession().Settings().plotRadius = 3.25;
  ASSERT_TRUE(kova::test::SaveTheWorkspaceAsTellingWhy(dir + "/second.kvd"));
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), dir + "/second.kvd");
  EXPECT_EQ(Bytes(path), before);
  Close();
  Open(dir + "/second.kvd");
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 3.25);
}

TEST_F(ProjectOpenSaveTest, CreationOverAnExistingFileReplacesItOnlyWhenComplete) {
  const std::string path = dir + "/replace.kvd";
  std::ofstream(path) << "an older file";
  // The statistical database is missing: nothing is made and the older file stays.
  forms::AppPaths::setInstallFolderOverride(QString::fromStdString(dir));
  std::string projectPath = path;
  bool back = false;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, "", 0, {}, {}}, "Version 4.1.50", media,
                                           {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(), back);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      ") setting up some statistical tables occurred while creating the KOVA file. Make sure that the file "
      "StatisticalTables.mdb is present in the same directory where you installed KOVA."));
  EXPECT_EQ(Bytes(path), std::hash<std::string>()("an older file"));
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  // With the database present the new project replaces the older file.
  forms::AppPaths::setInstallFolderOverride(QString::fromStdString(kova::test::BinaryDir() + "/bin"));
  CreateSiteWithoutData(path);
  EXPECT_NE(Bytes(path), std::hash<std::string>()("an older file"));
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
}

} // namespace

namespace {

// A project file of the older Jet format is read into an SQLite working copy; the version
// rules then apply to that copy, and the file itself is never written.
TEST_F(ProjectOpenSaveTest, JetFormatFileIsReadThroughANewWorkingCopy) {
  const std::string path = dir + "/legacy.kvd";
  fs::copy_file(kova::test::FixturesDir() + "/mdb/DateTestDatabase.mdb", path);
  const size_t before = Bytes(path);
  Open(path);
  // This file has no Version table: it is refused as a version 1 file.
  EXPECT_EQ(responder.promptTexts(), QStringList{QString(modGlobalizedRoutines::kBackwardsMessage)});
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
}

} // namespace

namespace {

// Table names made from names stored in the file are checked again on load: a layer
// design whose name is not acceptable is left out and names no table.
TEST_F(ProjectOpenSaveTest, UnacceptableLayerDesignNamesFromTheFileAreSkipped) {
  const std::string path = MakeClosedProject("names.kvd");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->Execute("UPDATE [Layer Names] SET [Name] = ? WHERE [TableIndexer] = 3",
                {dao::Value("x]; DROP TABLE [Version")});
    db->Close();
  }
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 2);
  EXPECT_TRUE(HasTable(*kova::CurrentSession().ProjectDatabase(), "Version"));
}

} // namespace

namespace {

// The upgrade of an older file writes every row of its estimation settings. Each write of the
// open failed in turn: the open either goes through with the upgraded rows, or it fails with
// the loading message and no project open; the file itself is never changed. The file is one a
// save wrote, as an older release's saves wrote theirs (the open of a file no save wrote also
// notes, in a trial of its own, what a save would write).
TEST_F(ProjectOpenSaveTest, EveryFailedWriteOfAnUpgradeFailsTheOpenOrUpgradesWhole) {
  const std::string path = MakeClosedProject("upgrade.kvd");
  Open(path);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  Close();
  SetVersion(path, "Version 4.1.10");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    db->Execute("DROP TABLE [Geospatial Parameters]");
    db->Execute("CREATE TABLE [Geospatial Parameters] ([TableIndexer] INTEGER PRIMARY KEY, [Other] INTEGER)");
    // The eleven rows of a site without data, which its load reads.
    db->Execute("INSERT INTO [Geospatial Parameters] VALUES (1, 5), (2, 6), (3, 0), (4, 0), (5, 0), (6, 0), "
                "(7, 0), (8, 0), (9, 0), (10, 0), (11, 0)");
    db->Close();
  }
  const size_t before = Bytes(path);
  dao::testing::FailNthWrite(1000000000L);
  Open(path);
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_GE(writes, 4); // two fields added, two columns filled
  Close();
  const Table upgraded(11, {"1", "0.5"});
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    for (long failAt = 1; failAt <= writes; ++failAt) {
      kova::test::FaultProbe probe{mode, failAt};
      responder.clear();
      probe.Arm();
      Open(path);
      probe.Disarm();
      if (kova::CurrentSession().ProjectDatabase()) {
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT [Estimation Option], [Estimation Percentile] FROM [Geospatial Parameters]"),
                  upgraded)
            << probe.What();
      } else {
        ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
        EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error occurred while loading "))
            << probe.What();
        EXPECT_EQ(WorkingCopies(), std::vector<std::string>{}) << probe.What();
      }
      EXPECT_EQ(Bytes(path), before) << probe.What();
      Close();
    }
    // The first four writes are the upgrade's: each of them fails the open.
    for (long failAt = 1; failAt <= 4; ++failAt) {
      kova::test::FaultProbe probe{mode, failAt};
      probe.Arm();
      Open(path);
      probe.Disarm();
      EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << probe.What();
      Close();
    }
  }
}

} // namespace

namespace {

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A read-only project file opens with a notice; Save refuses to write over it and offers to
// save under another name, which leaves the read-only file as it was.
TEST_F(ProjectOpenSaveTest, ReadOnlyFileOpensReadOnlyAndSaveOffersSaveAs) {
  const std::string path = MakeClosedProject("locked.kvd");
  fs::permissions(path, kReadOnly);
  const size_t before = Bytes(path);
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(modGlobalizedRoutines::ReadOnlyOpenedMessage(path))});
  kova::CurrentSession().Settings().plotRadius = 7.5;

  // No: nothing is written.
  responder.clear();
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(modGlobalizedRoutines::ReadOnlySaveQuestion(path))});
  EXPECT_EQ(Bytes(path), before);
  // Yes, then the dialog cancelled: nothing is written either.
  responder.clear();
  responder.queueMessage(forms::vbYes);
  responder.queueDialogCancel();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(Bytes(path), before);
  // Yes and a new name: the project goes there and stays writable there.
  const std::string copy = dir + "/copy.kvd";
  responder.clear();
  responder.queueMessage(forms::vbYes);
  responder.queueOpenFile(QString::fromStdString(copy));
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), copy);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(fs::status(path).permissions(), kReadOnly);
  responder.clear();
  kova::CurrentSession().Settings().plotRadius = 8.5;
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  Close();
  Open(copy);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Settings().plotRadius, 8.5);
}

// A file made read-only while it is open is not written over either.
TEST_F(ProjectOpenSaveTest, FileMadeReadOnlyAfterOpeningIsNotSavedOver) {
  const std::string path = MakeClosedProject("later.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  fs::permissions(path, kReadOnly);
  const size_t before = Bytes(path);
  responder.clear();
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(Bytes(path), before);
}

TEST_F(ProjectOpenSaveTest, SaveKeepsTheFilePermissions) {
  const fs::perms modes[] = {fs::perms::owner_read | fs::perms::owner_write,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read};
  int n = 0;
  for (const fs::perms mode : modes) {
    const std::string path = MakeClosedProject("mode" + std::to_string(++n) + ".kvd");
    fs::permissions(path, mode);
    Open(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().Settings().plotRadius = 1.0 + n;
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_EQ(fs::status(path).permissions(), mode) << n;
    Close();
  }
}

// A full disk and a refused write say what happened and name the analyst's file; any other
// failure keeps the advice about another program holding the file.
TEST_F(ProjectOpenSaveTest, SaveFailureMessagesSayWhatHappened) {
  const std::string file = "/p/site.kvd", working = "/home/kvd1.tmp";
  struct Case {
    long number;
    std::string start;
  } cases[] = {
      {modGlobalizedRoutines::kErrorDiskFull,
       "The KOVA file /p/site.kvd could not be saved: the disk is full."},
      {modGlobalizedRoutines::kDatabaseDiskFull,
       "The KOVA file /p/site.kvd could not be saved: the disk is full."},
      {modGlobalizedRoutines::kErrorCannotWrite,
       "The KOVA file /p/site.kvd could not be saved: the file or its folder may not be written."},
      {dao::errReadOnly,
       "The KOVA file /p/site.kvd could not be saved: the file or its folder may not be written."},
      {vbrt::FileErrorNumber(EACCES, "/p/site.kvd"),
       "The KOVA file /p/site.kvd could not be saved: the file or its folder may not be written."},
      {vbrt::FileErrorNumber(ENOENT, "/no such folder/site.kvd"),
       "The KOVA file /p/site.kvd could not be saved: the file or its folder may not be written."},
      {vbrt::FileErrorNumber(EBUSY, "/p/site.kvd"),
       "Error while saving /home/kvd1.tmp.  Check that the KOVA file is not open by another application"},
      {dao::errDiskIO, "Error while saving /home/kvd1.tmp.  Check that the KOVA file is not open by another"},
  };
  for (const Case &c : cases) {
    const std::string text = modGlobalizedRoutines::SaveFailureMessage(file, working, c.number, "why", true);
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.number << ": " << text;
    EXPECT_NE(text.find("(why)."), std::string::npos) << c.number;
  }
}

// A save under a name no file has yet does not speak of that file as unchanged.
TEST_F(ProjectOpenSaveTest, ASaveFailureUnderANewNameSaysNoFileWasMade) {
  for (const long number : {modGlobalizedRoutines::kErrorDiskFull, modGlobalizedRoutines::kDatabaseDiskFull,
                            modGlobalizedRoutines::kErrorCannotWrite}) {
    const std::string over =
        modGlobalizedRoutines::SaveFailureMessage("/p/site.kvd", "/home/kvd1.tmp", number, "why", true);
    const std::string anew =
        modGlobalizedRoutines::SaveFailureMessage("/p/new.kvd", "/home/kvd1.tmp", number, "why", false);
    EXPECT_NE(over.find("The file has not been changed and your work is still open"), std::string::npos)
        << over;
    EXPECT_EQ(anew.find("has not been changed"), std::string::npos) << anew;
    EXPECT_NE(anew.find("No file of that name has been made and your work is still open"), std::string::npos)
        << anew;
  }
}

// Save As into a folder that cannot take a file says so and keeps the project open.
TEST_F(ProjectOpenSaveTest, SaveAsIntoAMissingFolderKeepsTheProjectOpen) {
  const std::string path = MakeClosedProject("stay.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  responder.clear();
  const std::string target = dir + "/no such folder/new.kvd";
  EXPECT_FALSE(kova::test::SaveTheWorkspaceAsTellingWhy(target));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(
      QString::fromStdString("The KOVA file " + target + " could not be saved: the file or its folder")))
      << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].contains("No file of that name has been made"))
      << responder.promptTexts()[0].toStdString();
  // The system's error under the runtime's number and description.
  EXPECT_TRUE(
      responder.promptTexts()[0].contains("The error is (Path not found (" + QString::fromStdString(target)))
      << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
}

// Save As into a folder that may not be written gives the runtime's refused-write error.
TEST_F(ProjectOpenSaveTest, SaveAsIntoAReadOnlyFolderSaysTheFolderMayNotBeWritten) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not apply to the superuser";
  const std::string path = MakeClosedProject("stay.kvd");
  Open(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  responder.clear();
  const std::string folder = dir + "/read-only";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(modGlobalizedRoutines::SaveTheWorkspaceAs(folder + "/new.kvd"));
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(
      responder.promptTexts()[0].contains("could not be saved: the file or its folder may not be written"))
      << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(responder.promptTexts()[0].contains("The error is (Path/File access error ("))
      << responder.promptTexts()[0].toStdString();
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
}

} // namespace

namespace {

// A version 4.0 project whose human-health analysis is set up gets the version-4 fix of its
// human-health tables when it is opened (and upgraded): the "Names" lookup index and the
// farming descriptions; a 4.1 project is left as it is.
TEST_F(ProjectOpenSaveTest, AVersion40ProjectWithHumanHealthSetUpGetsTheHumanHealthFixOnOpening) {
  for (const char *version : {"Version 4.0.200", "Version 4.1.50"}) {
    const std::string path = MakeClosedProject(std::string("hh") + version[10] + ".kvd");
    {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
      db->Execute("UPDATE [AnalysisTypeTable] SET [Setup] = True WHERE [TableIndexer] = 2");
      kova::test::MakeChemicalParameters(*db, {kova::test::ArsenicRow(1)});
      kova::test::MakeScenarioTable(*db, "Residential Farming Soil", {std::string("0.5"), std::string("0.5")},
                                    {}, {"Value"}, {{"old beef text", "", ""}, {"old dairy text", "", ""}});
      db->Close();
    }
    SetVersion(path, version);
    responder.clear();
    if (std::string(version) == "Version 4.0.200")
      responder.queueMessage(forms::vbYes);
    Open(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase())
        << version << responder.promptTexts().join("|").toStdString();
    const bool fixed = std::string(version) == "Version 4.0.200";
    kova::CurrentSession().ProjectDatabase()->TableDefs().Refresh();
    EXPECT_EQ(
        kova::CurrentSession().ProjectDatabase()->TableDefs("Chemical Parameters").Indexes().Find("Names") !=
            nullptr,
        fixed)
        << version;
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                   "SELECT [Description] FROM [Residential Farming Soil] ORDER BY [TableIndexer]"),
              fixed ? (Table{{"Fraction of beef cattle food that comes from the site"},
                             {"Fraction of dairy cattle food that comes from the site"}})
                    : (Table{{"old beef text"}, {"old dairy text"}}))
        << version;
    Close();
  }
}

} // namespace

namespace {

// A project whose session takes Lead out of the pooled data (as Human Health does with only
// registered contaminants shown): each write of its save failing in turn, once and from then on,
// ends in a saved file that keeps the contaminants as the next open takes them (Lead included)
// with the session's pooled data still without Lead, or in the failure told with the file as it
// was and the session's pooled data in the working copy; the last write, after the file was
// replaced, is told as a saved file whose pooled data could not be taken back.
TEST_F(ProjectOpenSaveTest, EachFailedWriteOfASaveKeepsTheSessionsPooledDataAndTheFileItsOwn) {
  const std::string path = dir + "/pooled.kvd";
  CreateProjectWithData(path, "Arsenic,7440-38-2,0,0,0,5,1,SO,1/5/2020\n"
                              "Lead,7439-92-1,10,0,0,3,1,SO,3/1/2020\n");
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const std::string lead = "SELECT [Included] FROM [Contaminants Currently Included] WHERE [ChemicalID] = 2";
  const Table in = {{"-1"}}, out = {{"0"}};
  auto takeLeadOut = [&] {
    kova::CurrentSession().Contaminants().included.at(2) = false;
    modDatabaseOperations::CreateContaminantsCurrentlyIncludedTable(
        *kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Contaminants().included);
  };
  // The writes that take the session's pooled data back after the file was replaced.
  dao::testing::FailNthWrite(1000000000L);
  takeLeadOut();
  const long takingBack = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  EXPECT_EQ(Rows(*OpenFile(path), lead), in);
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), lead), out);
  // A save writes thousands of rows: a spread of its writes, and each of the last ones.
  std::vector<long> failing;
  for (long failAt = 1; failAt <= writes; failAt += failAt < writes - 2 * takingBack ? 199 : 1)
    failing.push_back(failAt);
  for (const bool persistent : {false, true})
    for (const long failAt : failing) {
      SCOPED_TRACE(std::to_string(failAt) + " of " + std::to_string(writes) +
                   (persistent ? " and after" : ""));
      kova::CurrentSession().Settings().plotRadius = 10.0 + static_cast<double>(failAt);
      const size_t before = Bytes(path);
      responder.clear();
      if (persistent)
        dao::testing::FailEveryWriteFrom(failAt);
      else
        dao::testing::FailNthWrite(failAt);
      const bool saved = kova::test::SaveTheWorkspaceTellingWhy();
      dao::testing::FailNthWrite(0);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      ASSERT_FALSE(saved);
      ASSERT_FALSE(responder.promptTexts().isEmpty());
      const QString told = responder.promptTexts().back();
      if (failAt > writes - takingBack) {
        EXPECT_TRUE(told.startsWith(QString::fromStdString(path + " was saved, but"))) << told.toStdString();
        EXPECT_NE(Bytes(path), before) << "the file is saved";
        EXPECT_EQ(Rows(*OpenFile(path), lead), in);
        takeLeadOut();
        continue;
      }
      EXPECT_FALSE(told.contains("was saved")) << told.toStdString();
      EXPECT_EQ(Bytes(path), before);
      EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), lead), out);
    }
}

const char *const kArsenicAndLead = "Arsenic,7440-38-2,0,0,0,5,1,SO,1/5/2020\n"
                                    "Lead,7439-92-1,10,0,0,3,1,SO,3/1/2020\n";
// The contaminants of the pooled data a database holds, by contaminant number.
Table PooledDataIn(dao::Database &db) {
  return Rows(db, "SELECT [Included] FROM [Contaminants Currently Included] ORDER BY [ChemicalID]");
}

// The same rows for the contaminants `included` (entries 1 to the end).
Table PooledDataOf(const std::vector<bool> &included) {
  Table rows;
  for (size_t i = 1; i < included.size(); ++i)
    rows.push_back({included[i] ? "-1" : "0"});
  return rows;
}

// The session under Human Health with only registered contaminants shown, Arsenic registered
// in it and Lead not: Lead takes no part in the pooled data, and the working copy says so, as
// choosing the analysis type leaves them.
void ChooseHumanHealthWithLeadUnregistered() {
  kova::Session &session = kova::CurrentSession();
  session.Settings().showOnlyRegisteredContaminants = true;
  session.Contaminants().registered.assign(session.Contaminants().mayBeIncluded.size(), false);
  session.Contaminants().registered.at(1) = true;
  session.Contaminants().included =
      modGlobalizedRoutines::ContaminantsIncludedUnder(session, kova::analyses::kHumanHealth);
  modDatabaseOperations::CreateContaminantsCurrentlyIncludedTable(*session.ProjectDatabase(),
                                                                  session.Contaminants().included);
  ASSERT_TRUE(session.Contaminants().included.at(1));
  ASSERT_FALSE(session.Contaminants().included.at(2));
}

std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// An open writes nothing of its own into the working copy of a project saved by the program: the
// copy stays the file's very bytes until the analyst changes something, so that a copy left by a
// program ended then is known to hold nothing else without being hashed.
TEST_F(ProjectOpenSaveTest, AnOpenLeavesTheWorkingCopyTheFilesVeryBytes) {
  const std::string path = MakeClosedProjectWithData("bytes.kvd", kArsenicAndLead);
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(FileBytes(kova::CurrentSession().WorkingCopyName()) == FileBytes(path));
  CloseProject();
}

// The project's own disk full: a save and a save under another name on it are refused, say so,
// leave the file as it was (and make no other), and the working copy keeps the session's pooled
// data; with room again the save keeps in the file the pooled data of the next open.
TEST_F(ProjectOpenSaveTest, ASaveRefusedByAFullDiskKeepsTheSessionsPooledDataInTheWorkingCopy) {
  kova::test::SmallFileSystem disk(dir + "/disk", "4m");
  if (!disk.Mounted())
    GTEST_SKIP() << "no file system can be mounted here";
  const std::string path = disk.Folder() + "/pooled.kvd";
  CreateProjectWithData(path, kArsenicAndLead);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  ChooseHumanHealthWithLeadUnregistered();
  const Table session = PooledDataOf(kova::CurrentSession().Contaminants().included);
  const Table general = PooledDataOf(
      modGlobalizedRoutines::ContaminantsIncludedUnder(kova::CurrentSession(), kova::analyses::kGeneral));
  ASSERT_NE(session, general);
  const std::string file = FileBytes(path);
  ASSERT_TRUE(disk.Fill());
  const std::string other = disk.Folder() + "/other.kvd";
  struct Way {
    const char *name;
    std::function<bool()> save;
    std::string told;
  } ways[] = {
      {"Save", [] { return kova::test::SaveTheWorkspaceTellingWhy(); },
       "The KOVA file " + path + " could not be saved: the disk is full.  The file has not been changed"},
      {"Save As", [&] { return kova::test::SaveTheWorkspaceAsTellingWhy(other); },
       "The KOVA file " + other +
           " could not be saved: the disk is full.  No file of that name has been made"},
  };
  for (const Way &way : ways) {
    SCOPED_TRACE(way.name);
    responder.clear();
    EXPECT_FALSE(way.save());
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_EQ(told.rfind(way.told, 0), 0u) << told;
    EXPECT_EQ(told.find("either"), std::string::npos) << told;
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(PooledDataIn(*kova::CurrentSession().ProjectDatabase()), session);
    EXPECT_EQ(PooledDataOf(kova::CurrentSession().Contaminants().included), session);
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(FileBytes(path), file);
    EXPECT_FALSE(fs::exists(other));
  }
  // The session's pooled data that cannot be written back either: told with the refusal.
  dao::testing::FailNthWrite(1000000000L);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  const long refusedSave = dao::testing::WritesSinceArmed();
  // The writes of the session's pooled data over the file's, as the refused save writes them back
  // last (a list already in the table is not written again).
  modDatabaseOperations::CreateContaminantsCurrentlyIncludedTable(
      *kova::CurrentSession().ProjectDatabase(),
      modGlobalizedRoutines::ContaminantsIncludedUnder(kova::CurrentSession(), kova::analyses::kGeneral));
  dao::testing::FailNthWrite(1000000000L);
  ChooseHumanHealthWithLeadUnregistered();
  const long takingBack = dao::testing::WritesSinceArmed();
  responder.clear();
  dao::testing::FailEveryWriteFrom(refusedSave - takingBack + 1);
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::testing::FailNthWrite(0);
  ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
  const std::string told = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(told.rfind(ways[0].told, 0), 0u) << told;
  EXPECT_NE(told.find("  The contaminants that take part in the pooled data of the analysis shown could not "
                      "be written back either ("),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("): choose the analysis type again before you use the pooled data."), std::string::npos)
      << told;
  EXPECT_EQ(FileBytes(path), file);
  ChooseHumanHealthWithLeadUnregistered();
  disk.Free();
  responder.clear();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(PooledDataIn(*OpenFile(path)), general);
  EXPECT_EQ(PooledDataIn(*kova::CurrentSession().ProjectDatabase()), session);
}

// The settings written without a save (before an import, the data editor's new contaminant or
// the choice of a name to save under), and a save refused for a change held in a transaction,
// leave the session's pooled data in the working copy.
TEST_F(ProjectOpenSaveTest, SettingsWrittenWithoutASaveKeepTheSessionsPooledDataInTheWorkingCopy) {
  const std::string path = dir + "/pooled.kvd";
  CreateProjectWithData(path, kArsenicAndLead);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
  ChooseHumanHealthWithLeadUnregistered();
  const Table session = PooledDataOf(kova::CurrentSession().Contaminants().included);
  modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
  EXPECT_EQ(PooledDataIn(*kova::CurrentSession().ProjectDatabase()), session);
  const std::string file = FileBytes(path);
  dao::DBEngine().Workspaces(0).BeginTrans();
  responder.clear();
  EXPECT_FALSE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("still held in a transaction"))
      << responder.promptTexts()[0].toStdString();
  EXPECT_EQ(PooledDataIn(*kova::CurrentSession().ProjectDatabase()), session);
  dao::DBEngine().Workspaces(0).Rollback();
  EXPECT_EQ(PooledDataIn(*kova::CurrentSession().ProjectDatabase()), session);
  EXPECT_EQ(FileBytes(path), file);
}

} // namespace
