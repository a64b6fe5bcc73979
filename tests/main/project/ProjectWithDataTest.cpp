// A new project made from a comma-delimited file, then opened: the data tables and the
// loaded per-contaminant state.
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace projecttest;
using namespace modGlobalVariables;
using Table = std::vector<std::vector<std::string>>;

namespace {

class ProjectWithDataTest : public ProjectTest {
protected:
  // Creates the project from `csv` with every role in the column of its own number.
  void CreateFromFile(const std::string &csv, const std::vector<long> &roles, bool &back) {
    std::string projectPath = path;
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, roles}, "Version 4.1.50",
                                             media, {1, 1e-6, 1}, types,
                                             frmCreationProgress::DefaultInstance(), back);
  }
  std::string WriteCsv(const std::string &text) {
    const std::string csv = dir + "/samples.csv";
    std::ofstream(csv) << text;
    return csv;
  }
  std::string path = dir + "/data.kvd";
  void SetUp() override {
    ProjectTest::SetUp();
    path = dir + "/data.kvd";
  }
};

const char *kSamples = "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                       "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                       "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                       "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                       "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";

TEST_F(ProjectWithDataTest, FlatDataWithDetectAndDateColumns) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  EXPECT_FALSE(back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  auto db = OpenFile(path);
  EXPECT_EQ(Rows(*db, "SELECT [File Type] FROM [KOVA File Type] ORDER BY [TableIndexer]"),
            (Table{{"1"}, {"-1"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Duplicate Options] ORDER BY [TableIndexer]"),
            (Table{{"1"}, {"0"}}));
  const Table dates = Rows(*db, "SELECT [Intervals] FROM [Time Intervals]");
  ASSERT_EQ(dates.size(), 4u);
  EXPECT_EQ(Rows(*db, "SELECT [Query String] FROM [Recent Date Queries]"),
            (Table{{dates[0][0] + " to " + dates[1][0] + " (All)"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [Layer Names] ORDER BY [TableIndexer]"),
            (Table{{"All"}, {"Surface Only"}}));
  const Table media = Rows(*db, "SELECT [Media Is Available] FROM [Available Media] ORDER BY [TableIndexer]");
  ASSERT_EQ(media.size(), 11u);
  for (size_t i = 0; i < media.size(); ++i)
    EXPECT_EQ(media[i][0], (i == 1 || i == 2) ? "True" : "False") << i;
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [General Indexes]"), (Table{{"3"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 2"), (Table{{"3"}}));
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Soft Data Support]"), (Table{{"3"}}));
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Selected Data]"), (Table{{"4"}}));

  // The loaded state: contaminants in the order of their first record, media indexes with
  // the pooled entry last, and the included table written.
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
  ASSERT_GE(kova::CurrentSession().Contaminants().names.size(), 15u);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[1], "Lead");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[2], "Zinc");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[3], "Arsenic");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[3 + 2], "AllSoil");
  EXPECT_EQ(kova::CurrentSession().Contaminants().countPerMedium[2], 2);
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[2], (std::vector<long>{0, 1, 3, 5}));
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[3], (std::vector<long>{0, 2, 6}));
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 2);
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(),
            3); // Arsenic comes first alphabetically among the soil contaminants
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT COUNT(*), SUM([Included]) FROM [Contaminants Currently Included]"),
            (Table{{"14", "-3"}}));
  EXPECT_TRUE(kova::CurrentSession().Records().duplicatesData != nullptr);
}

TEST_F(ProjectWithDataTest, DataWithoutDateOrDetectColumns) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, -1, 8, -1}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  auto db = OpenFile(path);
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Duplicate Options] ORDER BY [TableIndexer]"),
            (Table{{"0"}, {"0"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Query String] FROM [Recent Date Queries]"), (Table{{" to  (All)"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Intervals] FROM [Time Intervals]"), (Table{{""}, {""}, {""}, {""}}));
}

TEST_F(ProjectWithDataTest, DepthThatVariesGivesTheFiveLayerDesign) {
  bool back = true;
  CreateFromFile(WriteCsv("Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                          "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                          "Lead,,1,1,4,5,1,SO,1/6/2020\n"),
                 {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  auto db = OpenFile(path);
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [Layer Names] ORDER BY [TableIndexer]"),
            (Table{{"All"}, {"Surface Only"}, {"5 Layer Design"}}));
}

TEST_F(ProjectWithDataTest, AnUnreadableSourceSendsTheAnalystBackToTheColumns) {
  bool back = false;
  CreateFromFile(dir + "/no-such-file.csv", {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  EXPECT_TRUE(back);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace

#include "main/core/clsDuplicatesData.h"
#include "main/core/modMiscellaneousCode.h"

namespace {

TEST_F(ProjectWithDataTest, DataSettingsSurviveSaveAndReopen) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().Contaminants().mayBeIncluded[2] = false;
  kova::CurrentSession().Contaminants().logTransformed[1] = true;
  kova::CurrentSession().Contaminants().casNumbers[3] = "7440-38-2";
  kova::CurrentSession().Records().geospatialParameters->Item("3")->setChosenInterpolationScheme(3);
  kova::CurrentSession().Records().duplicatesData->setDuplicateReductionOption(3);
  kova::CurrentSession().Records().duplicatesData->setValueOption(2);
  // A query by date keeps its range in the file.
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  kova::CurrentSession().Records().queryParameters->setStartingDate("2020-03-01");
  kova::CurrentSession().Records().queryParameters->setEndingDate("2020-06-30");
  kova::CurrentSession().Settings().recentDateQueries.push_back("2020-03-01 to 2020-06-30");
  kova::CurrentSession().Contaminants().softDataSupport[2] = 1;
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(kova::CurrentSession().Contaminants().mayBeIncluded[2]);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().mayBeIncluded[1]);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed[1]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().casNumbers[3], "7440-38-2");
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("3")->ChosenInterpolationScheme(), 3);
  EXPECT_EQ(kova::CurrentSession().Records().duplicatesData->DuplicateReductionOption(), 3);
  EXPECT_EQ(kova::CurrentSession().Records().duplicatesData->ValueOption(), 2);
  EXPECT_TRUE(kova::CurrentSession().Records().duplicatesData->DetectOptionIsAvailable());
  EXPECT_TRUE(kova::CurrentSession().Records().duplicatesData->DateOptionIsAvailable());
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), "2020-03-01");
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->EndingDate(), "2020-06-30");
  ASSERT_EQ(kova::CurrentSession().Settings().recentDateQueries.size(), 3u);
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries[2], "2020-03-01 to 2020-06-30");
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport[2], 1);
  EXPECT_EQ(kova::CurrentSession().DataColumns().primary, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(kova::CurrentSession().DataColumns().count, 9);
  EXPECT_EQ(kova::CurrentSession().DataColumns().names[9], "Date");
  // Excluded by the analyst: only Lead and Arsenic take part in the pooled queries.
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [ChemicalID] FROM [Contaminants Currently Included] WHERE [Included] = -1 "
                 "ORDER BY [ChemicalID]"),
            (Table{{"1"}, {"3"}}));
}

// The QuickStart guide's sample file keeps its columns in the order the column window
// proposes (Easting, Northing, Depth, CAS, Name, Value, Detect, Media, Date), so the guide's
// project is made with the proposed roles as they stand.
TEST_F(ProjectWithDataTest, QuickStartSamplesImportWithTheProposedColumnRoles) {
  bool back = true;
  const std::string csv = kova::test::SourceDir() + "/data/QuickStartSamples.csv";
  std::vector<std::string> names = {"",     "Easting", "Northing", "Depth", "CAS",
                                    "Name", "Value",   "Detect",   "Media", "Date"};
  // Role r in column defaults[r] + 1, as the column window fills its lists.
  const std::vector<long> roles = {5, 4, 1, 2, 3, 6, 7, 8, 9};
  std::string projectPath = path;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, roles}, "Version 4.1.50",
                                           media, {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(),
                                           back);
  EXPECT_FALSE(back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [Selected Data]"),
            (Table{{"40"}}));
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 2);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[1], "Arsenic");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[2], "Lead");
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 2);
}

// The data query step's non-detect choice re-reads the current contaminant under the
// query of the opened project.
TEST_F(ProjectWithDataTest, RequeryUnderTheFullDetectionLimitFindsTheSamplesOfTheOpenedProject) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  const Table storedBoundary = Rows(*kova::CurrentSession().ProjectDatabase(),
                                    "SELECT [Value] FROM [Site Boundary] ORDER BY [TableIndexer]");
  // A freshly opened project queries every sample.
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->BeginningX(), -1e20);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->EndingY(), 1e20);

  responder.clear();
  modDatabaseOperations::WriteNonDetectOption(*kova::CurrentSession().ProjectDatabase(), 2);
  const long arsenic = 3;
  (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(kova::CurrentSession(), arsenic,
                                                             kova::NoFeedback());
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  EXPECT_EQ(analyte.sampleValues, (std::vector<double>{0, 1}));
  EXPECT_EQ(analyte.sampleEastings, (std::vector<double>{0, 2}));
  EXPECT_EQ(analyte.sampleLabels.size(), 2u);
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), 1);
  EXPECT_TRUE(responder.promptTexts().filter("No data was found").isEmpty());

  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Value] FROM [Site Boundary] ORDER BY [TableIndexer]"),
            storedBoundary);
}

} // namespace

namespace {

TEST_F(ProjectWithDataTest, AGalleryResultBecomesADataItem) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  ASSERT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 15); // keys "0" to "14"
  kova::CurrentSession().Contaminants().count = 4;
  modGlobalizedRoutines::AddGalleryItemAsDataItem(10);
  // Every per-contaminant list has the new size, the CAS numbers included.
  EXPECT_EQ(kova::CurrentSession().Contaminants().names.size(), 16u);
  EXPECT_EQ(kova::CurrentSession().Contaminants().casNumbers.size(), 16u);
  EXPECT_EQ(kova::CurrentSession().Contaminants().backgroundMatches.size(), 5u);
  EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf[4], 10);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().mayBeIncluded[4]);
  EXPECT_FALSE(kova::CurrentSession().Contaminants().included[4]);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 16);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("4")->ChosenInterpolationScheme(), 1);
  // The new item, then its medium's pooled entry (4 + 10); other media keep theirs last.
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[10], (std::vector<long>{0, 4, 14}));
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[2], (std::vector<long>{0, 1, 3, 6}));
}

} // namespace

#include "main/project/ProjectFileErrors.h"
#include "platform/dao/Testing.h"

#include "main/data/DataWindowSeams.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/DiskThatFills.h"
#include "tests/support/FileBytes.h"

#include <functional>

namespace {

std::string FileText(const std::string &path) {
  return kova::test::FileBytes(path);
}

// The writes of a whole save that its fault test fails. The save writes thousands of rows of
// stored tables (titles, axis formats, legends), and failing each of them here would run the
// whole save thousands of times; every table writer's own test fails each of its writes in
// turn in both modes. This test fails every one of the first and last 60 writes (the
// settings tables and the last tables written) and 120 writes spread evenly between them,
// which reaches every writer of the save, so a failure anywhere in the sequence must fail
// the whole save and change nothing.
// Every one of the first and last `edge` of `writes` writes, and about `spread` of the others
// at a fixed stride.
std::vector<long> FailurePoints(long writes, long edge, long spread) {
  std::vector<long> points;
  for (long w = 1; w <= writes; ++w) {
    const bool atAnEdge = w <= edge || w > writes - edge;
    const long inner = writes - 2 * edge;
    const bool spreadOver = inner > 0 && (w - edge) % std::max(1L, inner / spread) == 0;
    if (atAnEdge || spreadOver)
      points.push_back(w);
  }
  return points;
}

std::vector<long> SaveFailurePoints(long writes) {
  return FailurePoints(writes, 60, 120);
}

// Writes of a save of a project with data, failed in turn: the save reports the failure,
// the project file is unchanged, and the working copy holds exactly what it held before, so
// none of the data settings (time intervals, primary columns, soft data, date queries) is
// half written. A disk that fills up only after the settings were stored in the working copy
// (while the file is written from it) leaves them there whole, as a save without a failure
// leaves them.
// Suites of their own, so that these long loops run beside the other tests of a project with
// data: the database layer's failed writes, and a disk that fills up from a write on, whose
// refusal SQLite meets by undoing the whole transaction itself.
class ProjectWithDataSaveProbe : public ProjectWithDataTest {
protected:
  void Probe(const std::vector<kova::test::FaultMode> &modes);
};
class ProjectWithDataSaveOnAFullDisk : public ProjectWithDataSaveProbe {};

TEST_F(ProjectWithDataSaveProbe, EveryFailedWriteOfASaveKeepsTheFileAndTheWorkingCopy) {
  Probe({kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent});
}

TEST_F(ProjectWithDataSaveOnAFullDisk, ASaveRefusedFromAnyWriteOnKeepsTheFileAndTheWorkingCopy) {
  Probe({kova::test::FaultMode::FullDisk});
}

void ProjectWithDataSaveProbe::Probe(const std::vector<kova::test::FaultMode> &modes) {
  bool back = true;
  CreateFromFile(WriteCsv(kSamples), {1, 2, 3, 4, 5, 6, 7, 8, 9}, back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  // Settings of the data, changed once and saved while the writes are counted, then changed
  // again (same shape, other values) for the saves that fail.
  auto change = [](long option, long softData, const char *start) {
    kova::CurrentSession().Records().duplicatesData->setValueOption(option);
    kova::CurrentSession().Contaminants().softDataSupport[2] = softData;
    kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
    kova::CurrentSession().Records().queryParameters->setStartingDate(start);
    kova::CurrentSession().Settings().plotRadius = static_cast<double>(option) + 1;
  };
  change(2, 1, "2020-03-01");
  // A save writes the rows of the title and axis formats that changed since the last one: the
  // writes are counted on a second save, as the failing saves write the same rows.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  // The layer's writes, and the writes to the disk under them.
  dao::testing::FailNthWrite(1000000000L);
  kova::test::FillDiskFromWrite(1000000000L);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const long writes = dao::testing::WritesSinceArmed(), diskWrites = kova::test::WritesSinceDiskArmed();
  dao::testing::FailNthWrite(0);
  kova::test::FillDiskFromWrite(0);
  ASSERT_GT(writes, 20);
  ASSERT_GT(diskWrites, 20);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  const std::string file = FileText(path);
  const std::vector<std::string> saved = Content(*kova::CurrentSession().ProjectDatabase());
  change(1, 0, "2020-01-05");
  long refusals = 0;
  // The failures after which the working copy held the settings of the failed save.
  std::vector<std::pair<std::string, std::vector<std::string>>> storedWhole;
  for (const kova::test::FaultMode mode : modes) {
    const bool fullDisk = mode == kova::test::FaultMode::FullDisk;
    const std::vector<long> failures = SaveFailurePoints(fullDisk ? diskWrites : writes);
    for (const long failAt : failures) {
      kova::test::FaultProbe probe{mode, failAt};
      probe.Arm();
      const bool stored = kova::test::SaveTheWorkspaceTellingWhy();
      probe.Disarm();
      // A save writes the rows that differ from the last one: one may end before a write as far
      // on as the counted save's, and is then whole; so would every later one be.
      if (!probe.reached && failAt > failures.front()) {
        EXPECT_TRUE(stored) << probe.What();
        EXPECT_GT(failAt, failures[failures.size() * 3 / 4]) << probe.What() << ": the save wrote much less";
        break;
      }
      ++refusals;
      EXPECT_FALSE(stored) << probe.What();
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << probe.What();
      if (std::vector<std::string> now = Content(*kova::CurrentSession().ProjectDatabase()); now != saved) {
        EXPECT_TRUE(fullDisk) << probe.What() << ": the working copy changed";
        storedWhole.emplace_back(probe.What(), std::move(now));
      }
      EXPECT_EQ(FileText(path), file) << probe.What();
      kova::test::ExpectALaterWriteStored(*kova::CurrentSession().ProjectDatabase(), probe.What());
    }
  }
  // A full disk is named as full; the layer's failures are disk errors. A refusal after the
  // settings were stored is the file's: its save says the file is as it was.
  const bool fullDisk = modes.size() == 1 && *modes.begin() == kova::test::FaultMode::FullDisk;
  EXPECT_EQ(
      responder.promptTexts().count(QString::fromStdString(modGlobalizedRoutines::SettingsWriteFailureMessage(
          path, kova::CurrentSession().WorkingCopyName(), fullDisk ? dao::errDiskFull : dao::errDiskIO,
          fullDisk ? "Not enough space on disk." : "Disk or network error."))),
      refusals - static_cast<long>(storedWhole.size()))
      << responder.promptTexts().join("\n").toStdString();
  EXPECT_EQ(responder.promptTexts().count(QString::fromStdString(modGlobalizedRoutines::SaveFailureMessage(
                path, kova::CurrentSession().WorkingCopyName(), dao::errDiskFull, "Not enough space on disk.",
                true))),
            static_cast<long>(storedWhole.size()))
      << responder.promptTexts().join("\n").toStdString();
  // Without a failure the same save goes through, with the query by date over the whole range
  // the failed saves would have written.
  EXPECT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_NE(Content(*kova::CurrentSession().ProjectDatabase()), saved);
  EXPECT_EQ(
      projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                        "SELECT [Intervals] FROM [Time Intervals] WHERE [TableIndexer] = 'Query By Date'"),
      (std::vector<std::vector<std::string>>{{"All Dates"}}));
  const std::vector<std::string> whole = Content(*kova::CurrentSession().ProjectDatabase());
  for (const auto &[what, held] : storedWhole)
    EXPECT_TRUE(held == whole) << what << ": the working copy holds a save's settings half written";
}

using kova::test::FileNamesIn;

// The import part of a project's creation (from the data editor on, the conversion before
// it has its own test) with each write failing in turn: a complete project file, or none
// and a message.
class ProjectImportProbe : public ProjectWithDataTest {
protected:
  void Probe(kova::test::FaultMode mode);
};

// The modes are suites of their own, so that they run side by side: each runs the creation
// once per write.
class ProjectImportProbeOneShot : public ProjectImportProbe {};
class ProjectImportProbePersistent : public ProjectImportProbe {};
class ProjectImportProbeFullDisk : public ProjectImportProbe {};

TEST_F(ProjectImportProbeOneShot, OneFailedWriteGivesACompleteProjectOrNone) {
  Probe(kova::test::FaultMode::OneShot);
}

TEST_F(ProjectImportProbePersistent, WritesFailingFromOneOnGiveACompleteProjectOrNone) {
  Probe(kova::test::FaultMode::Persistent);
}

TEST_F(ProjectImportProbeFullDisk, ADiskFullFromAnyWriteOnGivesACompleteProjectOrNone) {
  Probe(kova::test::FaultMode::FullDisk);
}

void ProjectImportProbe::Probe(kova::test::FaultMode mode) {
  struct WindowsGuard {
    ~WindowsGuard() { modDatabaseOperations::RestoreImportWindows(); }
  } guard;
  const std::string csv = WriteCsv(kSamples);
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::function<void()> arm = [] {};
  auto &windows = modDatabaseOperations::CurrentImportWindows();
  windows.EditImportedData = [edit = windows.EditImportedData,
                              &arm](dao::Database &db, const std::vector<long> &columns, long n,
                                    const std::string &table,
                                    const modDatabaseOperations::ImportedRowPlaces &places, bool &goOn) {
    edit(db, columns, n, table, places, goOn);
    arm();
  };
  auto create = [&](std::string &projectPath) {
    projectPath = path;
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    bool back = true;
    modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, roles}, "Version 4.1.50",
                                             media, {1, 1e-6, 1}, types,
                                             frmCreationProgress::DefaultInstance(), back);
  };
  // Back to a program without a project and a folder without the project file.
  auto reset = [&] {
    gbDeleteWorkingCopyOnRelease = true;
    ReleaseGlobalObjects();
    CreateGlobalObjects();
    std::filesystem::remove(path);
  };
  kova::test::DatabaseDump complete;
  long diskWrites = 0;
  {
    // The writes to the disk from the editor on, counted.
    arm = [] { kova::test::FillDiskFromWrite(1000000000L); };
    std::string projectPath;
    create(projectPath);
    diskWrites = kova::test::WritesSinceDiskArmed();
    kova::test::FillDiskFromWrite(0);
    arm = [] {};
    ASSERT_EQ(projectPath, path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    complete = kova::test::DumpDatabase(*OpenFile(path));
    reset();
  }
  const std::vector<std::string> folderBefore = FileNamesIn(dir);
  {
    const auto runOnce = [&](kova::test::FaultProbe &probe) {
      const auto messagesBefore = responder.promptTexts().size();
      arm = [&probe] { probe.Arm(); };
      std::string projectPath;
      create(projectPath);
      probe.Disarm();
      arm = [] {};
      const std::string what = probe.What();
      // Opening the new project afterwards is not part of its creation: a failure there
      // leaves the complete file.
      if (!projectPath.empty()) {
        EXPECT_EQ(projectPath, path) << what;
        EXPECT_EQ(kova::test::DumpDatabase(*OpenFile(path)), complete) << what;
        if (kova::CurrentSession().ProjectDatabase())
          kova::test::ExpectALaterWriteStored(*kova::CurrentSession().ProjectDatabase(), what);
      } else {
        EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << what;
        EXPECT_FALSE(std::filesystem::exists(path)) << what;
        EXPECT_EQ(FileNamesIn(dir), folderBefore) << what;
        EXPECT_GT(responder.promptTexts().size(), messagesBefore) << what;
      }
      reset();
    };
    if (mode != kova::test::FaultMode::FullDisk) {
      EXPECT_GT(kova::test::ProbeEveryWrite(mode, 2000, runOnce), 0) << kova::test::NameOf(mode);
      return;
    }
    // The disk fills up from each of the first and last 30 writes and from 60 writes at a
    // fixed stride between them: each run makes the whole project, and a run for every write
    // would take minutes.
    long refused = 0;
    for (const long n : FailurePoints(diskWrites, 30, 60)) {
      kova::test::FaultProbe probe{mode, n};
      runOnce(probe);
      probe.Disarm();
      refused += probe.reached ? 1 : 0;
    }
    EXPECT_GT(refused, 30) << "of " << diskWrites << " writes";
  }
}

} // namespace
