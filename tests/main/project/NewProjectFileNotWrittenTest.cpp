// A new project whose file cannot be written where the analyst chose (the disk there is full,
// its folder is gone): the work of the creation stays open from its working database, unsaved,
// the analyst is told so and where, and a later Save or Save As writes the whole project; or,
// when even that cannot be opened, the analyst is told that no project was made.
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CreationProgress.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DiskThatFills.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

namespace fs = std::filesystem;

// The creation's progress, which counts the times it is hidden after being shown (the
// creation hides it before its last writes, the commit of the working database and the project
// file, and the import of the data hides it on the way) and runs `hook` at the `at`-th.
class ProgressWithAHook : public modDatabaseOperations::CreationProgress {
public:
  void ShowProgress() override { shown = true; }
  void HideProgress() override {
    if (shown && ++hides == at && hook)
      hook();
    shown = false;
  }
  void SetProjectBeingCreated(const std::string &) override {}
  long at = 0;
  long hides = 0;
  std::function<void()> hook;

private:
  bool shown = false;
};

// The program's windows, where an open of a project begins: there the disk that filled up is
// given room again, as the program folder's disk, which holds the working copies, has room
// while the disk of the project file is full. The writes refused until then are counted.
class RoomForTheOpen : public kova::ProgramWindows {
public:
  explicit RoomForTheOpen(long &refused) : mRefused(refused) {}
  bool CreationProgressIsShown() override {
    mRefused += kova::test::WritesRefusedForAFullDisk();
    kova::test::FillDiskFromWrite(0);
    return false;
  }

private:
  long &mRefused;
};

const char *kSamples = "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                       "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                       "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                       "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                       "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";

const Table kStoredSamples = {
    {"Lead", "0", "5"}, {"Lead", "5", "2"}, {"Zinc", "10", "3"}, {"Arsenic", "2", "1"}};
const char *kSamplesQuery =
    "SELECT [Name], [Easting], [Value] FROM [Selected Data] ORDER BY [ChemicalId], [Easting]";

std::string BytesOf(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class NewProjectFileNotWrittenTest : public ProjectTest {
protected:
  // Creates the project of kSamples at `projectPath`; true when the creation wrote its file.
  // Without data, a project of a site without samples.
  bool Create(std::string &projectPath, ProgressWithAHook &progress, bool withData = true) {
    const std::string csv = withData ? dir + "/samples.csv" : std::string();
    if (withData)
      std::ofstream(csv) << kSamples;
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    bool back = true;
    const bool written = modDatabaseOperations::CreateProjectFile(
        projectPath, {"", 3, csv, 9, names, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, "Version 4.1.50", media,
        {1, 1e-6, 1}, types, progress, back);
    EXPECT_FALSE(back);
    return written;
  }
  // Back to a program without a project.
  void Reset() {
    modGlobalVariables::gbDeleteWorkingCopyOnRelease = true;
    modGlobalVariables::ReleaseGlobalObjects();
    modGlobalVariables::CreateGlobalObjects();
  }
  // The project open unsaved from its working database: the analyst was told so, Close would
  // ask, and a save with room writes the whole project at `projectPath`.
  void ExpectOpenUnsavedAndSavedWhole(const std::string &projectPath, const std::string &told,
                                      const std::string &what) {
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << what;
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), projectPath) << what;
    ASSERT_FALSE(responder.promptTexts().empty()) << what;
    EXPECT_EQ(responder.promptTexts().back().toStdString(), told) << what;
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), kSamplesQuery), kStoredSamples) << what;
    EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
        << what << ": Close would not ask to save";
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << what;
    EXPECT_EQ(Rows(*OpenFile(projectPath), kSamplesQuery), kStoredSamples) << what;
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession())) << what;
  }
};

// The folder chosen for the project is gone when its file is written, for a project with data
// and for a site without data: the project is open unsaved, and Save As into another folder
// writes it whole (opened again, it holds the samples or none).
TEST_F(NewProjectFileNotWrittenTest, AProjectWhoseFolderIsGoneStaysOpenForSaveAs) {
  for (const bool withData : {true, false}) {
    SCOPED_TRACE(withData ? "with data" : "without data");
    const std::string chosen = dir + "/gone/site.kvd";
    fs::create_directories(dir + "/gone");
    ProgressWithAHook counted;
    std::string first = dir + (withData ? "/first.kvd" : "/first-without.kvd");
    ASSERT_TRUE(Create(first, counted, withData));
    // Saved as the creation windows save a new project.
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    Reset();
    ProgressWithAHook progress;
    progress.at = counted.hides;
    progress.hook = [&] { fs::remove_all(dir + "/gone"); };
    std::string projectPath = chosen;
    responder.clear();
    EXPECT_FALSE(Create(projectPath, progress, withData));
    EXPECT_EQ(projectPath, chosen);
    EXPECT_FALSE(fs::exists(chosen));
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("|").toStdString();
    const std::string told = responder.promptTexts().back().toStdString();
    EXPECT_EQ(told.rfind("The new project is open, but it is not saved yet.  The KOVA file " + chosen +
                             " could not be ",
                         0),
              0u)
        << told;
    EXPECT_NE(told.find("Save As"), std::string::npos) << told;
    EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    const std::string elsewhere = dir + (withData ? "/elsewhere.kvd" : "/elsewhere-without.kvd");
    ASSERT_TRUE(kova::test::SaveTheWorkspaceAsTellingWhy(elsewhere));
    // The tables of the same project written where its folder was there.
    EXPECT_EQ(TableNames(*OpenFile(elsewhere)), TableNames(*OpenFile(first)));
    if (withData)
      EXPECT_EQ(Rows(*OpenFile(elsewhere), kSamplesQuery), kStoredSamples);
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    // Opened again from the file Save As wrote, the project is the same.
    modGlobalVariables::ReleaseGlobalObjects();
    modGlobalVariables::CreateGlobalObjects();
    OpenProject(elsewhere);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(kova::CurrentSession().ProjectHasSampleData(), withData);
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
    Reset();
  }
}

// The disk fills up at each write in turn from the import of the data on, and from the
// creation's last writes on, over a new name and over an earlier project the analyst chose to
// replace: the project file is written whole; or the file there is as it was, the project is
// open unsaved and the analyst is told in one box that it is not saved, where and that the
// disk is full; or the analyst is told in one box, truly, that no project was made.
TEST_F(NewProjectFileNotWrittenTest, ADiskFullAtEachWriteKeepsTheWorkOpenOrSaysNothingWasMade) {
  ProgressWithAHook counted;
  std::string first = dir + "/first.kvd";
  ASSERT_TRUE(Create(first, counted));
  ASSERT_GT(counted.hides, 1) << "the import hides the progress on the way";
  Reset();
  const struct {
    const char *what;
    long at;
    bool overAnEarlierProject;
    bool lastWrites; // full only from the creation's last writes on
  } roads[] = {{"a new name, full from the import on", 1, false, false},
               {"a new name, full from the last writes on", counted.hides, false, true},
               {"over an earlier project, full from the last writes on", counted.hides, true, true}};
  long refusedBeforeTheOpen = 0;
  kova::InstallProgramWindows(std::make_unique<RoomForTheOpen>(refusedBeforeTheOpen));
  struct WindowsGuard {
    ~WindowsGuard() { kova::InstallProgramWindows(nullptr); }
  } guard;
  for (const auto &[road, at, overAnEarlierProject, lastWrites] : roads) {
    SCOPED_TRACE(road);
    const std::string path = dir + (overAnEarlierProject ? "/earlier.kvd" : "/new.kvd");
    if (!overAnEarlierProject)
      fs::remove(path);
    else if (!fs::exists(path))
      CreateProjectWithData(path, "Lead,7439-92-1,1,1,0,9,1,SO,1/1/2019\n");
    Reset();
    const std::string earlier = BytesOf(path);
    long keptOpen = 0, nothingMade = 0;
    bool written = false;
    for (long n = 1; !written && n < 100000; n = n < 4 ? n + 1 : n * 2) {
      const std::string what = "full from write " + std::to_string(n);
      ProgressWithAHook progress;
      progress.at = at;
      progress.hook = [n] { kova::test::FillDiskFromWrite(n); };
      responder.clear();
      refusedBeforeTheOpen = 0;
      std::string projectPath = path;
      written = Create(projectPath, progress);
      const bool refused = refusedBeforeTheOpen + kova::test::WritesRefusedForAFullDisk() > 0;
      kova::test::FillDiskFromWrite(0);
      if (written) {
        EXPECT_FALSE(refused) << what;
        EXPECT_EQ(Rows(*OpenFile(path), kSamplesQuery), kStoredSamples) << what;
        break;
      }
      ASSERT_TRUE(refused) << what;
      EXPECT_EQ(fs::exists(path), overAnEarlierProject) << what;
      EXPECT_EQ(BytesOf(path), earlier) << what << ": the file there changed";
      if (kova::CurrentSession().ProjectDatabase()) {
        ++keptOpen;
        ExpectOpenUnsavedAndSavedWhole(
            path,
            "The new project is open, but it is not saved yet.  " +
                modGlobalizedRoutines::SaveFailureMessage(path, kova::CurrentSession().WorkingCopyName(),
                                                          modGlobalizedRoutines::kDatabaseDiskFull,
                                                          "Not enough space on disk.", overAnEarlierProject),
            what);
        if (overAnEarlierProject)
          std::ofstream(path, std::ios::binary | std::ios::trunc) << earlier;
        else
          fs::remove(path);
      } else {
        ++nothingMade;
        EXPECT_TRUE(projectPath.empty()) << what;
        ASSERT_EQ(responder.promptTexts().size(), 1)
            << what << ": " << responder.promptTexts().join("|").toStdString();
        const std::string told = responder.promptTexts()[0].toStdString();
        EXPECT_EQ(told.rfind("An error (Not enough space on disk.) ", 0), 0u) << what << ": " << told;
        EXPECT_EQ(told.find("could not be undone"), std::string::npos) << what << ": " << told;
      }
      Reset();
    }
    EXPECT_TRUE(written);
    if (lastWrites)
      EXPECT_GT(keptOpen, 0) << "no write of the project file was refused";
    else
      EXPECT_GT(nothingMade, 0) << "no write of the import was refused";
    Reset();
  }
}

} // namespace

namespace {

// The working databases of creations in the program folder.
std::vector<std::string> WorkingDatabasesIn(const std::string &folder) {
  std::vector<std::string> found;
  for (const std::string &name : kova::test::FileNamesIn(folder))
    if (name.rfind("kvd", 0) == 0 && name.find(".tmp") != std::string::npos)
      found.push_back(name);
  return found;
}

} // namespace

// File > New on a program folder whose disk fills up from each write in turn, from the making
// of the working database on (the statistical tables, the project's own tables, the data):
// the project file is written whole, or the analyst is told in one box that no project was
// made, and the program folder keeps no working database of the creation.
TEST_F(NewProjectFileNotWrittenTest, AFullProgramFolderLeavesNoWorkingDatabaseAndSaysNothingWasMade) {
  const std::string programFolder = forms::AppPaths::programFolderU8();
  const std::string path = dir + "/full.kvd";
  long nothingMade = 0;
  bool written = false;
  for (long n = 1; !written && n < 100000; n = n < 8 ? n + 1 : n * 2) {
    const std::string what = "full from write " + std::to_string(n);
    responder.clear();
    ProgressWithAHook progress;
    std::string projectPath = path;
    kova::test::FillDiskFromWrite(n);
    written = Create(projectPath, progress);
    const bool refused = kova::test::WritesRefusedForAFullDisk() > 0;
    kova::test::FillDiskFromWrite(0);
    if (written) {
      EXPECT_FALSE(refused) << what;
      break;
    }
    ASSERT_TRUE(refused) << what;
    EXPECT_EQ(WorkingDatabasesIn(programFolder), std::vector<std::string>{}) << what;
    if (!kova::CurrentSession().ProjectDatabase()) {
      ++nothingMade;
      EXPECT_FALSE(fs::exists(path)) << what;
      ASSERT_EQ(responder.promptTexts().size(), 1)
          << what << ": " << responder.promptTexts().join("|").toStdString();
      // The cause is the failing write's own words (a copy of the statistical tables gives its own).
      const std::string told = responder.promptTexts()[0].toStdString();
      const std::string end = ") has occurred while finalizing the KOVA file " + path +
                              ".  No project was made, and no file of that name was written.";
      EXPECT_EQ(told.rfind("An error (", 0), 0u) << what << ": " << told;
      EXPECT_TRUE(told.size() > end.size() && told.substr(told.size() - end.size()) == end)
          << what << ": " << told;
      EXPECT_EQ(told.find("StatisticalTables.mdb"), std::string::npos) << what << ": " << told;
    }
    Reset();
  }
  EXPECT_TRUE(written);
  EXPECT_GT(nothingMade, 2);
  Reset();
}
