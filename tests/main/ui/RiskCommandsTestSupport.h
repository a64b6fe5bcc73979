/*
 * Replaces the windows, screening routines and picture dispatcher that the risk commands reach
 * with fakes, so a test can run a command without dialogs or real calculations. The window and
 * screening fakes write each call as one line of text to a shared log and answer from public
 * fields that a test sets beforehand. The fixture installs the fakes, builds a small project in
 * the current session and its database, then clears the log, so a test sees only its own calls.
 * Most lists here are 1-based, with an unused entry at position 0.
 */
#pragma once
// The shared set-up of the risk command tests of the main window: a small project, the
// windows and screening routines the commands call, answered and recorded by fakes.
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

#include "main/analysis/RiskScreening.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/mainwindow/RiskCommandWindows.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace risktest {

using namespace modGlobalVariables;
using namespace riskfakes;
namespace gr = modGlobalizedRoutines;

constexpr long kContaminants = 4;

// Compares the whole line, arguments included, so "step 2" is not found by asking for "step".
inline bool Logged(const std::string &call) {
  return std::find(Log().begin(), Log().end(), call) != Log().end();
}

// The position of a call in the log, or -1.
inline long PositionOf(const std::string &call) {
  // Finds the first occurrence only; a repeated call does not change the answer. Since -1 is
  // smaller than any real position, a test comparing the order of two calls should also check that
  // the earlier one was logged.
  const auto it = std::find(Log().begin(), Log().end(), call);
  return it == Log().end() ? -1 : static_cast<long>(it - Log().begin());
}

// Stands in for the dialogs and the main window's steps. The log lines are matched literally by
// Logged and PositionOf, so changing their wording changes what tests must ask for.
class WindowsFake : public riskcommands::RiskCommandWindows {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override { Log().push_back("release report"); }
  void UpdateTheReportAfterAnExternalSourceHasModified() override { Log().push_back("reload report"); }
  void ChooseContaminant(long medium, long contaminant, bool &ok, long &chosen) override {
    Log().push_back("choose " + std::to_string(medium) + "|" + std::to_string(contaminant));
    // The chosen contaminant is handed back even when chooseOk is false, so a test can check that
    // a command ignores it after a refusal.
    ok = chooseOk;
    chosen = chosenContaminant;
  }
  void ShowStatisticalOptions(bool exposure, long &current, long &newCode, bool detectAvailable,
                              bool &cancelled) override {
    // With exposure true, current 18 and detects available, the line reads "exposure options 18
    // detect".
    Log().push_back(std::string(exposure ? "exposure" : "screening") + " options " + std::to_string(current) +
                    (detectAvailable ? " detect" : " no detect"));
    // The new code is written even on cancel, and current is left alone, so a command that ignores
    // the cancel flag shows up by using statisticAnswer.
    newCode = statisticAnswer;
    cancelled = statisticCancel;
  }
  void ShowTargetValues() override { Log().push_back("target values"); }
  void ClickStep(long position) override { Log().push_back("step " + std::to_string(position)); }

  bool chooseOk = true;
  long chosenContaminant = 1;
  long statisticAnswer = 18;
  bool statisticCancel = false;
};

// Logs the arguments that matter to the commands and returns simple, predictable numbers instead
// of statistics. Results are filled in even when ok is false, so a caller has to look at the flag
// to notice the failure.
class RiskScreeningFake : public analysis::RiskScreening {
public:
  void ShowPRGTable(const kova::Session &, HumanHealthTable &, double risk, double index) override {
    // std::to_string prints a double with six decimals, so a risk of 0.000001 and an index of 1
    // give "ShowPRGTable 0.000001|1.000000".
    Log().push_back("ShowPRGTable " + std::to_string(risk) + "|" + std::to_string(index));
  }
  void ShowRiskTable(const kova::Session &, HumanHealthTable &, bool estimates, long code,
                     bool &done) override {
    // The bool is printed as 1 or 0: estimates true with code 18 gives "ShowRiskTable 1|18".
    Log().push_back("ShowRiskTable " + std::to_string(estimates) + "|" + std::to_string(code));
    done = ok;
  }
  void ShowPRGScreenTable(const kova::Session &, HumanHealthTable &, bool estimates, long code, double,
                          double, bool &done) override {
    // The two double arguments are not logged, so a test cannot check them through this line.
    Log().push_back("ShowPRGScreenTable " + std::to_string(estimates) + "|" + std::to_string(code));
    done = ok;
  }
  void ScreenAgainstCustomValues(const kova::Session &, CustomScreen &, bool estimates, long code) override {
    Log().push_back("ScreenAgainstCustomValues " + std::to_string(estimates) + "|" + std::to_string(code));
  }
  bool ViewCustomValues(const kova::Session &, ::ViewCustomValues &) override {
    Log().push_back("ViewCustomValues");
    return ok;
  }
  void CalculateRepresentativeConcentrations(const kova::Session &, const std::vector<long> &list, long code,
                                             std::vector<double> &concentrations, bool &done) override {
    Log().push_back("concentrations " + Numbers(list) + "|" + std::to_string(code));
    // The result stays parallel to the list, including the unused entry 0: the list {0, 1, 3}
    // gives {0, 10, 30}, so each value reveals which contaminant it belongs to.
    concentrations = {0.0};
    for (size_t i = 1; i < list.size(); ++i)
      concentrations.push_back(10.0 * list[i]);
    done = ok;
  }
  void CalculateStatisticsForAllContaminants(const kova::Session &, const std::vector<long> &list,
                                             std::vector<long> &withSamples, Samples &samples,
                                             bool &done) override {
    Log().push_back("samples " + Numbers(list));
    // withSamples is started afresh, while samples is only appended to, so anything the caller
    // already had in it stays. With the list {0, 1, 2, 3} and withoutSamples {2}, withSamples
    // becomes {0, 1, 3} and the values 1.0 and 3.0 are added.
    withSamples = {0};
    for (size_t i = 1; i < list.size(); ++i)
      if (std::find(withoutSamples.begin(), withoutSamples.end(), list[i]) == withoutSamples.end()) {
        withSamples.push_back(list[i]);
        // Taken before the value is added, so it is the 0-based position at which this
        // contaminant's single value lands.
        samples.firstPositions.push_back(static_cast<long>(samples.values.size()));
        samples.values.push_back(1.0 * list[i]);
        samples.detects.push_back(true);
      }
    done = ok;
  }
  void RepresentativeConcentrationOfCurrentData(const kova::Session &, long code, double &value,
                                                bool &done) override {
    Log().push_back("current concentration " + std::to_string(code));
    value = 2.5;
    done = ok;
  }
  void CalculateSelectedDataStatistics(const kova::Session &, const std::string &name, Samples &,
                                       bool &done) override {
    Log().push_back("selected samples " + name);
    done = ok;
  }
  void CollectIncludedBlockValues(const kova::Session &, const std::string &name, Samples &,
                                  bool &done) override {
    Log().push_back("block samples " + name);
    done = ok;
  }
  // Skips entry 0 and joins the rest with commas: {0, 1, 3} becomes "1,3". A list that is empty or
  // holds only entry 0 gives an empty text.
  static std::string Numbers(const std::vector<long> &list) {
    std::string text;
    for (size_t i = 1; i < list.size(); ++i)
      text += (i > 1 ? "," : "") + std::to_string(list[i]);
    return text;
  }

  // One answer for every routine here that reports success; setting it to false makes all of them
  // fail together.
  bool ok = true;
  // Contaminant numbers, in any order, that CalculateStatisticsForAllContaminants leaves out of
  // its results.
  std::vector<long> withoutSamples;
};

// A project of four contaminants: Arsenic (soil), Benzene (groundwater), Copper (biota) and
// a stored result "Result A" (results gallery), with the General analysis only; soil and
// Arsenic chosen.
class RiskCommandsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // Each setter returns the object in use before, which TearDown puts back. The fakes go in
    // before the project is built, so anything the build calls through them is recorded here and
    // wiped by the clear below.
    previousWindows = riskcommands::SetRiskCommandWindows(&windows);
    previousScreening = analysis::SetRiskScreening(&screening);
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    MakeProject();
    Log().clear();
    // Only the redraws of the commands under test count.
    dispatcher.redraws = 0;
  }
  void TearDown() override {
    // The fakes are members of the fixture and die with it, so the global pointers must be put
    // back before the fixture is destroyed.
    riskcommands::SetRiskCommandWindows(previousWindows);
    analysis::SetRiskScreening(previousScreening);
    plot::SetPictureDispatcher(previousDispatcher);
    kova::CurrentSession().ForgetProjectDatabase();
    ProjectTest::TearDown();
  }

  void MakeProject() {
    // Counts across all tests of the process, so each project gets its own file name.
    static long made = 0;
    // A project really created from samples, so that switching to a contaminant finds its
    // data, steps and site; the stored result and the analyses are added below.
    CreateProjectWithData(dir + "/risk" + std::to_string(++made) + ".kvd",
                          "Arsenic,7440-38-2,0,0,0,5,1,SO,1/5/2020\n"
                          "Arsenic,7440-38-2,10,10,0,7,1,SO,1/6/2020\n"
                          "Benzene,71-43-2,5,0,0,3,1,GW,1/5/2020\n"
                          "Copper,7440-50-8,0,5,0,2,1,BIO,1/5/2020\n");
    db = kova::CurrentSession().ProjectDatabase();
    ASSERT_TRUE(db);
    // The samples above hold only three contaminants. The fourth, "Result A", has no sample rows
    // and exists only through the lists filled here and the index table written below.
    kova::CurrentSession().Contaminants().count = kContaminants;
    // One unused entry, four contaminants and eleven "All medium" entries make 16, the length of
    // the per-contaminant lists. "All medium m" therefore sits at position kContaminants + m.
    const auto size = static_cast<size_t>(kContaminants + 12);
    kova::CurrentSession().Contaminants().names = {"", "Arsenic", "Benzene", "Copper", "Result A"};
    for (long m = 1; m <= 11; ++m)
      kova::CurrentSession().Contaminants().names.push_back("All medium " + std::to_string(m));
    kova::CurrentSession().Contaminants().casNumbers = {"", "7440-38-2", "71-43-2", "7440-50-8", ""};
    kova::CurrentSession().Contaminants().casNumbers.resize(size);
    kova::CurrentSession().Contaminants().mediumOf = {0, 2, 3, 5, 10};
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
    for (long c = 1; c <= kContaminants; ++c) {
      const auto m =
          static_cast<size_t>(kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(c)]);
      kova::CurrentSession().Contaminants().countPerMedium[m] = 1;
      // Soil is medium 2, so its list becomes {0, 1, 6}: Arsenic, then "All medium 2". This
      // assignment replaces the list, which works because no two contaminants share a medium.
      kova::CurrentSession().Contaminants().ofMedium[m] = {0, c, kContaminants + static_cast<long>(m)};
    }
    kova::CurrentSession().Contaminants().mayBeIncluded.assign(size, true);
    kova::CurrentSession().Contaminants().included.assign(size, true);
    kova::CurrentSession().Contaminants().registered.assign(size, true);
    kova::CurrentSession().Contaminants().analysisIndex.assign(size, 0);
    for (size_t c = 1; c < size; ++c)
      kova::CurrentSession().Contaminants().analysisIndex[c] = static_cast<long>(c);
    kova::CurrentSession().DataColumns().primary = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Must agree with the current contaminant set below: contaminant 1 belongs to medium 2 in
    // mediumOf.
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    for (long m : {2L, 3L, 5L, 10L})
      kova::CurrentSession().Records().mediaData->setMediaIsAvailable(m, true);
    kova::CurrentSession().SetCurrentContaminant(1);
    glPictureContent = 0;
    // A new object drops whatever set-up the project creation left in memory; it is saved to the
    // database at the end of this method.
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Settings().analysisIsSetUp = {false, true, false, false, false, false};
    // Copies only entries 0 to 4, since the index table holds real contaminants and not the "All
    // medium" entries.
    std::vector<std::string> names(kova::CurrentSession().Contaminants().names.begin(),
                                   kova::CurrentSession().Contaminants().names.begin() + kContaminants + 1);
    std::vector<std::string> cas(kova::CurrentSession().Contaminants().casNumbers.begin(),
                                 kova::CurrentSession().Contaminants().casNumbers.begin() + kContaminants +
                                     1);
    std::vector<bool> registered(kContaminants + 1, true);
    std::vector<long> indexes{0, 1, 2, 3, 4};
    // Creating the project may already have made this table, so it is removed before being written
    // with all four contaminants.
    if (projecttest::HasTable(*db, "General Indexes"))
      db->Execute("DROP TABLE [General Indexes]");
    modDatabaseOperations::CreateAnalysisIndexesTable(*db, "General Indexes", names, cas, registered, indexes,
                                                      kContaminants);
    bool ok = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*db, *kova::CurrentSession().Records().analysisTypes, ok);
    ASSERT_TRUE(ok);
  }

  // Writes an index table of an analysis: per contaminant registered flag, name and index.
  void WriteIndexTable(const std::string &table, const std::vector<bool> &registered,
                       const std::vector<std::string> &names, const std::vector<long> &indexes) {
    // The lists follow the 1-based layout of MakeProject and need kContaminants + 1 entries, the
    // first unused. Every CAS number is the same filler text.
    std::vector<std::string> cas(names.size(), "cas");
    modDatabaseOperations::CreateAnalysisIndexesTable(
        *db, table, const_cast<std::vector<std::string> &>(names), cas, registered, indexes, kContaminants);
  }

  // Sets analysis `analysis` up in memory and in AnalysisTypeTable.
  void SetUpAnalysis(long analysis) {
    // Changes the analysis types only; the session's analysisIsSetUp flags keep the values from
    // MakeProject.
    kova::CurrentSession().Records().analysisTypes->setSetup(analysis, true);
    bool ok = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*db, *kova::CurrentSession().Records().analysisTypes, ok);
    ASSERT_TRUE(ok);
  }

  // What a set-up stores: the analysis's index table and AnalysisTypeTable.
  using StoredSetUp = std::vector<std::vector<std::vector<std::string>>>;
  // Gives an empty result when the index table is missing, which differs from two row sets when it
  // exists but has no rows. The fixed row order lets a test compare readings taken before and
  // after a command.
  StoredSetUp ReadStoredSetUp(const std::string &indexTable) {
    if (!projecttest::HasTable(*db, indexTable))
      return {};
    return {projecttest::Rows(*db, "SELECT * FROM [" + indexTable + "] ORDER BY TableIndexer"),
            projecttest::Rows(*db, "SELECT * FROM [AnalysisTypeTable] ORDER BY TableIndexer")};
  }

  clsAnalysisTypes Stored() {
    clsAnalysisTypes stored;
    bool ok = false;
    modDatabaseOperations::ReadAnalysisTypeTable(*db, stored, ok);
    // EXPECT is used because ASSERT needs a function returning void; after a failure the object is
    // still returned.
    EXPECT_TRUE(ok);
    return stored;
  }

  QStringList AnalysisList() {
    QStringList items;
    for (int i = 0; i < frame().cmbAnalysisType->count(); ++i)
      items << frame().cmbAnalysisType->itemText(i);
    return items;
  }

  static frmTheMainForm &frame() { return frmTheMainForm::DefaultInstance(); }

  std::shared_ptr<dao::Database> db;
  WindowsFake windows;
  RiskScreeningFake screening;
  PictureDispatcherFake dispatcher;
  riskcommands::RiskCommandWindows *previousWindows = nullptr;
  analysis::RiskScreening *previousScreening = nullptr;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

} // namespace risktest
