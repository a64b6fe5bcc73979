/*
 * Code under test gets these objects from plova::ObjectFactory, one factory per interface, while
 * an InstalledFake holds a maker there. A typical fake logs the call, copies what it was given
 * into a script struct owned by the test, then fills its outputs from that script or with fixed
 * answers. Scripts are held by reference, so a script must outlive the fakes made for it, and the
 * test can read the recorded inputs once the command has returned. Set-up fakes create real tables
 * in the database they are given and the deletion fakes drop them, so later steps of a command
 * find the tables they look for. Contaminant lists are logged from element 1, with element 0 as an
 * unused slot.
 */
#pragma once
// Fakes of the risk library's public classes for the tests of the commands that call them:
// each records its calls in one shared log (in order, with their arguments) and answers
// from a script the test fills. Installed for the lifetime of an InstalledFake.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/custom/DeleteAnalysis.h"
#include "risklib/custom/SetupCustomAnalysis.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"
#include "risklib/ecological/EcoRisk.h"
#include "risklib/ecological/EcologicalRiskSetup.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/humanhealth/SingleToxicologicalRelink.h"

namespace riskfakes {

// The calls of every fake, in order.
inline std::vector<std::string> &Log() {
  // One vector serves the whole process, since a static local of an inline function is shared by
  // all translation units. Nothing here empties it, so entries from an earlier test stay in front
  // of new ones until the log is cleared.
  static std::vector<std::string> log;
  return log;
}

// Skips element 0, because the contaminant lists count from 1: {"", "Lead", "Zinc"} gives
// "Lead,Zinc". An empty list and a list holding only element 0 both give an empty string, so the
// log can't tell them apart.
inline std::string Join(const std::vector<std::string> &list) {
  std::string text;
  for (size_t i = 1; i < list.size(); ++i)
    text += (i > 1 ? "," : "") + list[i];
  return text;
}

// Installs a maker of fakes and restores the previous maker when it goes.
template <class Interface> class InstalledFake {
public:
  // Install hands back the maker it replaces, and that is kept for the destructor. The new maker
  // is therefore active as soon as the object is constructed.
  explicit InstalledFake(typename plova::ObjectFactory<Interface>::Maker maker)
      : mPrevious(plova::ObjectFactory<Interface>::Install(std::move(maker))) {}
  // Puts the earlier maker back and drops the one returned, which is this object's own. Nested
  // installations for one interface must end in reverse order, as local variables do; otherwise an
  // inner maker would be put back after its scope has ended.
  ~InstalledFake() { plova::ObjectFactory<Interface>::Install(std::move(mPrevious)); }
  // A copy would restore the same previous maker a second time. Deleting the copy operations also
  // leaves the class without moves, so an InstalledFake stays where it was constructed.
  InstalledFake(const InstalledFake &) = delete;
  InstalledFake &operator=(const InstalledFake &) = delete;

private:
  typename plova::ObjectFactory<Interface>::Maker mPrevious;
};

// A table of one text column, as a library's import or set-up leaves it.
inline void CreatePlainTable(dao::Database &db, const std::string &name) {
  // Besides the text column Names, the table has a long column TableIndexer.
  projecttables::CreateKeyedTable(db, name, {{"TableIndexer", dao::dbLong}, {"Names", dao::dbText, true}});
}

// The default lists hold only the unused element 0, so an untouched script describes a set-up that
// completes with no contaminants. A test that adds contaminants should lengthen matched, names,
// cas and pointers together, because the wizard hands them over as parallel lists without checking
// their lengths.
struct HumanHealthScript {
  bool completes = true;
  bool reset = true;
  std::vector<bool> matched{false};
  std::vector<std::string> names{std::string()}, cas{std::string()};
  std::vector<long> pointers{0};
  // What the wizard was given.
  std::vector<std::string> givenNames, givenCas;
  // Keeps its default until the wizard runs, so false alone doesn't show that the wizard was
  // called; the log does.
  bool givenPreviouslySetup = false;
};

class HumanHealthRiskSetupFake : public HumanHealthRiskSetup {
public:
  // Only a reference is stored, so changes the test makes to the script after the maker is
  // installed still take effect when the wizard runs.
  explicit HumanHealthRiskSetupFake(HumanHealthScript &script) : mScript(script) {}
  void ShowRiskWizard() override {
    // The inputs are logged before any outcome is decided, so a wizard that is abandoned still
    // leaves its entry. Names {"", "Lead"} and CAS numbers {"", "7439-92-1"} give "ShowRiskWizard
    // Lead|7439-92-1".
    Log().push_back("ShowRiskWizard " + Join(SetOfContaminantNames) + "|" + Join(SetOfCasNumbers));
    mScript.givenNames = SetOfContaminantNames;
    mScript.givenCas = SetOfCasNumbers;
    mScript.givenPreviouslySetup = RiskHasBeenPreviouslySetup;
    RiskIsNowSetup = mScript.completes;
    // An abandoned wizard creates no table and leaves the result members as they were, so a caller
    // must look at RiskIsNowSetup before it uses them.
    if (!RiskIsNowSetup)
      return;
    // The caller must have set TargetDatabaseForRiskSetup by now, as it is dereferenced here. It
    // isn't touched when the wizard is abandoned.
    CreatePlainTable(*TargetDatabaseForRiskSetup, "Chemical Parameters");
    ResetToxicologicalParameters = mScript.reset;
    OfficiallyMatched = mScript.matched;
    ResultantContaminantNames = mScript.names;
    ResultantCasNumbers = mScript.cas;
    SubsetRecordsetPointers = mScript.pointers;
  }

private:
  HumanHealthScript &mScript;
};

struct RelinkScript {
  bool selected = true;
  std::string name, cas;
  long newIndex = 0; // the row the library appends when it is given 0
  // Starts at -1 so that a recorded 0, which asks for a new row, differs from a relink that never
  // ran.
  long givenIndex = -1;
  std::string givenName, givenCas, givenFile, givenTable;
};

class SingleToxicologicalRelinkFake : public SingleToxicologicalRelink {
public:
  explicit SingleToxicologicalRelinkFake(RelinkScript &script) : mScript(script) {}
  void ShowRelinkOptions() override {
    Log().push_back("ShowRelinkOptions");
    // The index is recorded before the code below may change it, so the test sees what the caller
    // passed. With newIndex 7, a caller passing 0 leaves givenIndex at 0 and gets ReplacementIndex
    // 7; a caller passing 3 gets 3 back.
    mScript.givenIndex = IndexInUserToxicologicalRecordset;
    mScript.givenName = ChemicalName;
    mScript.givenCas = CasNumber;
    mScript.givenFile = ToxicologicalDatabaseName;
    mScript.givenTable = ToxicologicalRecordSetName;
    ReplacementWasSelected = mScript.selected;
    // Without a selection the replacement members and the caller's index stay unchanged; only
    // ReplacementWasSelected tells the caller so.
    if (!mScript.selected)
      return;
    ReplacementName = mScript.name;
    ReplacementCasNumber = mScript.cas;
    if (IndexInUserToxicologicalRecordset == 0)
      IndexInUserToxicologicalRecordset = mScript.newIndex;
    ReplacementIndex = IndexInUserToxicologicalRecordset;
  }

private:
  RelinkScript &mScript;
};

// These windows log just their method names. The arguments are dropped, so a test can check which
// window was opened and in what order, but not what it was given.
class HumanHealthTableFake : public HumanHealthTable {
public:
  void SetTableOfToxicologicalProfiles(dao::Recordset &) override {
    Log().push_back("SetTableOfToxicologicalProfiles");
  }
  void ShowTabularPRGs(const std::string &, const std::string &, const std::string &) override {
    Log().push_back("ShowTabularPRGs");
  }
  void ShowTabularScreen(const std::string &, const std::string &, const std::string &) override {
    Log().push_back("ShowTabularScreen");
  }
  void ShowTabularRisk(const std::string &, const std::string &, const std::string &) override {
    Log().push_back("ShowTabularRisk");
  }
};

class HumanHealthFake : public HumanHealth {
public:
  void SetHumanHealthExposureParameters(dao::Database &, long mediaId, const std::string &reportFolder,
                                        const std::string &workingReport) override {
    // The database is left out of the entry. Media 2, folder "Reports" and report "Work" give
    // "SetHumanHealthExposureParameters 2|Reports|Work".
    Log().push_back("SetHumanHealthExposureParameters " + std::to_string(mediaId) + "|" + reportFolder + "|" +
                    workingReport);
  }
  void SetHumanHealthContaminantToxicity(dao::Database &, const std::string &name,
                                         const std::string &reportFolder,
                                         const std::string &workingReport) override {
    Log().push_back("SetHumanHealthContaminantToxicity " + name + "|" + reportFolder + "|" + workingReport);
  }
  void SetHumanHealthContaminantParameters(dao::Database &, const std::string &name,
                                           const std::string &reportFolder,
                                           const std::string &workingReport) override {
    Log().push_back("SetHumanHealthContaminantParameters " + name + "|" + reportFolder + "|" + workingReport);
  }
};

struct EcoScript {
  bool completes = true;
  std::vector<bool> matched{false};
  std::vector<std::string> names{std::string()}, cas{std::string()};
  bool rematchSelected = true;
  std::string rematchName, rematchCas;
  // The tables DeleteEcoSetup drops, and the answer to its own question.
  std::vector<std::string> ecoTables{"Ecological SO Benchmarks"};
  // Consulted only when DeleteEcoSetup is told to ask; a deletion the caller has already confirmed
  // goes ahead whatever this says.
  bool deletionConfirmed = true;
};

class EcologicalRiskSetupFake : public EcologicalRiskSetup {
public:
  explicit EcologicalRiskSetupFake(EcoScript &script) : mScript(script) {}
  void ShowRiskWizard() override {
    // Logged under a name of its own, because the human health wizard has a method of the same
    // name and writes to the same log.
    Log().push_back("ShowEcoRiskWizard " + Join(SetOfContaminantNames) + "|" + Join(SetOfCasNumbers));
    RiskIsNowSetup = mScript.completes;
    if (!RiskIsNowSetup)
      return;
    // Created only after a completed run. Its name matches the default entry of ecoTables, so a
    // default script lets DeleteEcoSetup remove what this wizard created.
    CreatePlainTable(*TargetDatabaseForRiskSetup, "Ecological SO Benchmarks");
    OfficiallyMatched = mScript.matched;
    ResultantContaminantNames = mScript.names;
    ResultantCasNumbers = mScript.cas;
  }
  void CheckEcoVersion(dao::Database &) override { Log().push_back("CheckEcoVersion"); }
  bool DeleteEcoSetup(dao::Database &db, bool askFirst) override {
    Log().push_back(std::string("DeleteEcoSetup ") + (askFirst ? "ask" : "confirmed"));
    // Refusing the question returns false before any table is dropped, so the set-up stays whole.
    // The log entry is already written and shows that the question was put.
    if (askFirst && !mScript.deletionConfirmed)
      return false;
    for (const std::string &table : mScript.ecoTables)
      projecttables::DropTableIfExists(db, table);
    return true;
  }
  void SingleContaminantRematch(dao::Database &, const std::string &name, const std::string &cas,
                                bool &selected, std::string &replacementName,
                                std::string &replacementCas) override {
    Log().push_back("SingleContaminantRematch " + name + "|" + cas);
    selected = mScript.rematchSelected;
    // Without a selection both outputs are cleared, so text the caller had in them doesn't
    // survive. SingleMatchFake differs: it leaves its replacement members alone in that case.
    replacementName = selected ? mScript.rematchName : std::string();
    replacementCas = selected ? mScript.rematchCas : std::string();
  }

private:
  EcoScript &mScript;
};

class EcoBenchmarkScreeningFake : public EcoBenchmarkScreening {
public:
  // The vector belongs to the test and must outlive the fake. Several fakes made with the same
  // vector append to it in call order.
  explicit EcoBenchmarkScreeningFake(std::vector<Samples> &given) : mGiven(given) {}
  void ShowBenchmarkValues(long medium, const Samples &samples, dao::Database &, const std::string &,
                           const std::string &) override {
    Record("ShowBenchmarkValues", medium, samples);
  }
  void ShowBenchmarkScreens(long medium, const Samples &samples, dao::Database &, const std::string &,
                            const std::string &) override {
    Record("ShowBenchmarkScreens", medium, samples);
  }
  void ShowBenchmarkRatios(long medium, const Samples &samples, dao::Database &, const std::string &,
                           const std::string &) override {
    Record("ShowBenchmarkRatios", medium, samples);
  }
  void ShowBenchmarkHistogram(dao::Database &, long medium, const std::vector<std::string> &names,
                              const std::string &, const std::string &) override {
    // Both elements are written out, element 0 included, unlike in the entries made with Join. The
    // list must hold at least two names, since at() throws std::out_of_range for a missing one.
    Log().push_back("ShowBenchmarkHistogram " + std::to_string(medium) + "|" + names.at(0) + "|" +
                    names.at(1));
  }
  void BrowseBenchmarkTables(long medium, const std::string &, const std::string &) override {
    Log().push_back("BrowseBenchmarkTables " + std::to_string(medium));
  }
  void BrowseBenchmarkHistograms(long medium, const std::string &, const std::string &) override {
    Log().push_back("BrowseBenchmarkHistograms " + std::to_string(medium));
  }
  void SetPhysicalParameters(dao::Database &, const std::string &, const std::string &) override {
    Log().push_back("SetPhysicalParameters");
  }
  // Answers the benchmark "Chronic" of value 4 for every analyte.
  void KOVARetrieveBenchmarkRatios(dao::Database &, long medium, const std::string &name, std::string &type,
                                   double &value, bool &cancelled, bool &exists,
                                   const std::vector<double> &concentrations, std::vector<double> &ratios,
                                   bool ask) override {
    // The type is logged before it is overwritten below, so the entry shows the benchmark type the
    // caller asked for and not the answer "Chronic".
    Log().push_back("KOVARetrieveBenchmarkRatios " + std::to_string(medium) + "|" + name + "|" + type +
                    (ask ? "|ask" : "|no ask"));
    type = "Chronic";
    value = 4;
    cancelled = false;
    // Set without regard to benchmarkExists, which affects only KOVARetrieveBenchmarkValue.
    exists = true;
    // Old contents are dropped first so that the result lines up with the concentrations. Element
    // 0 is converted too: {0, 8, 2} gives {0, 2, 0.5}.
    ratios.clear();
    for (double c : concentrations)
      ratios.push_back(c / value);
  }
  // The same benchmark as the ratios, as a remediation goal.
  void KOVARetrieveBenchmarkValue(dao::Database &, long medium, const std::string &name, std::string &type,
                                  double &value, bool &cancelled, bool &exists, bool ask,
                                  bool showMessages) override {
    Log().push_back("KOVARetrieveBenchmarkValue " + std::to_string(medium) + "|" + name + "|" + type +
                    (ask ? "|ask" : "|no ask") + (showMessages ? "|messages" : "|quiet"));
    type = "Chronic";
    value = 4;
    cancelled = false;
    // Type and value are filled in even when this is false, so a caller that ignores the flag
    // would take 4 as a goal.
    exists = benchmarkExists;
  }
  // Belongs to the fake and not to a script, so each new object starts with true. A test that
  // wants a missing benchmark has its maker set this on the object it returns.
  bool benchmarkExists = true;

private:
  // Shared by the three sample windows. The log gets only the analyte names, while a full copy of
  // the samples goes to the test's vector, so the other sample data can be checked there. The
  // histogram and browse methods don't add to that vector.
  void Record(const std::string &member, long medium, const Samples &samples) {
    Log().push_back(member + " " + std::to_string(medium) + "|" + Join(samples.analyteNames));
    mGiven.push_back(samples);
  }
  std::vector<Samples> &mGiven;
};

class EcoRiskFake : public EcoRisk {
public:
  void ShowDailyExposureDose(long medium, const std::vector<std::string> &names,
                             const std::vector<double> &concentrations, dao::Database &, const std::string &,
                             const std::string &) override {
    Log().push_back("ShowDailyExposureDose " + std::to_string(medium) + "|" + Join(names));
    // Replaces the list of the previous call, and keeps element 0, which Join leaves out of the
    // logged names.
    DoseConcentrations() = concentrations;
  }
  // The concentrations the last dose window was given.
  static std::vector<double> &DoseConcentrations() {
    // Static, so the list can be read after the command has destroyed its EcoRiskFake. It also
    // carries over from one test to the next until another dose window is shown.
    static std::vector<double> given;
    return given;
  }
  // Answers the robin over soil ingestion with twice each concentration as its dose.
  void KOVARetrieveDailyDose(const std::string &name, const std::vector<double> &concentrations,
                             long mediaType, dao::Database &, std::string &species, std::string &sexAge,
                             std::string &pathwayNames, std::array<bool, 5> &pathways,
                             std::vector<double> &doses, bool &cancelled, bool ask) override {
    // Species and pathways are both inputs and outputs, so they are logged before the answers
    // replace them. Of the pathways only element 1 appears here, as "|food".
    Log().push_back("KOVARetrieveDailyDose " + name + "|" + std::to_string(mediaType) + "|" + species +
                    (pathways[1] ? "|food" : "") + (ask ? "|ask" : "|no ask"));
    species = "Robin";
    sexAge = "Adult";
    pathwayNames = "Soil ingestion";
    // Element 2 is the soil ingestion named in pathwayNames. Any pathway the caller had chosen is
    // switched off.
    pathways = {false, false, true, false, false};
    cancelled = false;
    // The doses follow the concentrations element by element, from element 0: {0, 5} gives {0,
    // 10}.
    doses.clear();
    for (double c : concentrations)
      doses.push_back(2 * c);
  }
  // The robin over soil ingestion reaches the dose criterion at ten times it.
  void KOVARetrieveDailyDosePRGforGivenTRV(const std::string &name, long mediaType, dao::Database &,
                                           std::string &species, std::string &sexAge, double referenceValue,
                                           double &goal, bool &exists, std::string &pathwayNames,
                                           std::array<bool, 5> &pathways, bool &cancelled,
                                           bool ask) override {
    // The entry shows the caller's choices, not the answers. std::to_string writes a double with
    // six decimals, so "Lead", media 1, an empty species, a reference value of 2.5, no pathways
    // and no question end in "Lead|1||2.500000|no pathway|no ask". Pathway element 0 isn't tested,
    // so setting it alone still logs "no pathway".
    Log().push_back(
        "KOVARetrieveDailyDosePRGforGivenTRV " + name + "|" + std::to_string(mediaType) + "|" + species +
        "|" + std::to_string(referenceValue) +
        (pathways[1] || pathways[2] || pathways[3] || pathways[4] ? "|some pathway" : "|no pathway") +
        (ask ? "|ask" : "|no ask"));
    species = "Robin";
    sexAge = "Adult";
    pathwayNames = "Soil ingestion";
    pathways = {false, false, true, false, false};
    // A reference value of 2.5 gives a goal of 25, so a test can tell the goal from the value it
    // was derived from.
    goal = 10 * referenceValue;
    exists = true;
    // The goal and the other outputs are already filled in when the call reports a cancellation,
    // so the caller has to check this flag before using them.
    cancelled = doseCancelled;
  }
  // Set per object, by the maker. It has no effect on KOVARetrieveDailyDose, which reports no
  // cancellation.
  bool doseCancelled = false;
  // The concentrations are not kept here, nor by ShowDailyRadDose; DoseConcentrations still holds
  // those of the last ShowDailyExposureDose.
  void ShowDailyRiskRatio(long medium, const std::vector<std::string> &names, const std::vector<double> &,
                          dao::Database &) override {
    Log().push_back("ShowDailyRiskRatio " + std::to_string(medium) + "|" + Join(names));
  }
  void ShowDailyRadDose(long medium, const std::vector<std::string> &names, const std::vector<double> &,
                        dao::Database &, const std::string &, const std::string &) override {
    Log().push_back("ShowDailyRadDose " + std::to_string(medium) + "|" + Join(names));
  }
  void ShowTRVValues(long medium, const std::vector<std::string> &names, dao::Database &, const std::string &,
                     const std::string &) override {
    Log().push_back("ShowTRVValues " + std::to_string(medium) + "|" + Join(names));
  }
  void ShowTRVHistogram(dao::Database &, long medium, const std::vector<std::string> &names,
                        const std::string &, const std::string &) override {
    Log().push_back("ShowTRVHistogram " + std::to_string(medium) + "|" + Join(names));
  }
  void BrowseTRVTables(long medium, const std::string &, const std::string &) override {
    Log().push_back("BrowseTRVTables " + std::to_string(medium));
  }
  void BrowseTRVHistograms(long medium, const std::string &, const std::string &) override {
    Log().push_back("BrowseTRVHistograms " + std::to_string(medium));
  }
  void SetTerrestrialExposureParameters(dao::Database &, const std::string &, const std::string &) override {
    Log().push_back("SetTerrestrialExposureParameters");
  }
  void SetTerrestrialContaminantParameters(dao::Database &, const std::string &name, const std::string &,
                                           const std::string &) override {
    Log().push_back("SetTerrestrialContaminantParameters " + name);
  }
};

struct CustomScript {
  // Set-up: the tables the run creates (the first is the analysis's table, whose index table
  // the run also creates when it succeeds) and the outcome; the columns it gives back.
  bool setupOk = true;
  // Returned as the analysis name and used to name the index table, while the tables themselves
  // come from created. A test that changes one should change the other, or the reported analysis
  // has no table of its own.
  std::string name = "Soil Screening";
  std::vector<std::string> created{"Soil Screening"};
  long namesColumn = 0, casColumn = 2;
  // What set-up was given.
  long givenNamesPosition = -9, givenCasPosition = -9;
  std::string givenContaminantTable;
  // Deletion and single match.
  bool deleteOk = true;
  bool matchSelected = true;
  std::string matchName, matchCas;
  long matchRow = 0;
  std::string givenCaption, givenSource;
  // -9 means that no match was run. It has to differ from -1, which SingleMatchFake records when
  // the caller says there is no CAS column.
  long givenNamesColumn = -9, givenCasColumn = -9;
  long count = 0; // contaminants of the index table the set-up creates
};

class SetupCustomAnalysisFake : public SetupCustomAnalysis {
public:
  explicit SetupCustomAnalysisFake(CustomScript &script) : mScript(script) {}
  void SetupACustomAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                            long casPosition, std::string &analysisName, long &namesColumn, long &casColumn,
                            bool &ok) override {
    Log().push_back("SetupACustomAnalysis");
    mScript.givenContaminantTable = contaminantTable;
    mScript.givenNamesPosition = namesPosition;
    mScript.givenCasPosition = casPosition;
    // The tables are created before the outcome is known, so a failed run leaves them in the
    // database and still returns the analysis name. That lets a test see how the caller deals with
    // a half-finished set-up.
    for (const std::string &table : mScript.created)
      CreatePlainTable(db, table);
    analysisName = mScript.name;
    ok = mScript.setupOk;
    // On failure there is no index table, and the caller's two column outputs keep the values they
    // came in with.
    if (!ok)
      return;
    // One element more than count, for the unused element 0. A count of 3 makes four blank names
    // and CAS numbers, four false flags and four zero indexes; a count of 0 still gives lists of
    // one element.
    std::vector<std::string> names(static_cast<size_t>(mScript.count + 1)), cas = names;
    std::vector<bool> registered(names.size(), false);
    std::vector<long> indexes(names.size(), 0);
    modDatabaseOperations::CreateAnalysisIndexesTable(db, mScript.name + " Indexes", names, cas, registered,
                                                      indexes, mScript.count);
    namesColumn = mScript.namesColumn;
    casColumn = mScript.casColumn;
  }
  void ResetACustomAnalysis(dao::Database &, const std::string &, long, long, const std::string &, long, long,
                            bool &ok) override {
    Log().push_back("ResetACustomAnalysis");
    // A reset reports failure whatever setupOk says, and changes no table.
    ok = false;
  }
  void MatchUpContaminantSets(const std::vector<std::string> &, const std::vector<std::string> &,
                              const std::vector<std::string> &, const std::vector<std::string> &,
                              const std::vector<long> &, const std::vector<long> &, std::vector<bool> &,
                              long &, std::vector<long> &, bool &complete) override {
    // Reports an incomplete match-up, leaves the other outputs alone and writes nothing to the
    // log, so a call to it can't be seen there.
    complete = false;
  }

private:
  CustomScript &mScript;
};

class DeleteAnalysisFake : public DeleteAnalysis {
public:
  explicit DeleteAnalysisFake(CustomScript &script) : mScript(script) {}
  void Delete(dao::Database &db, const std::string &analysisName, bool &ok) override {
    Log().push_back("DeleteAnalysis " + analysisName);
    ok = mScript.deleteOk;
    // A failed deletion leaves both tables in place; the log entry above is written either way.
    if (!ok)
      return;
    projecttables::DropTableIfExists(db, analysisName);
    // The suffix must stay the same as the one SetupCustomAnalysisFake adds, or the index table of
    // a deleted analysis would remain.
    projecttables::DropTableIfExists(db, analysisName + " Indexes");
  }

private:
  CustomScript &mScript;
};

class SingleMatchFake : public SingleMatch {
public:
  explicit SingleMatchFake(CustomScript &script) : mScript(script) {}
  void ShowMatchupOptions() override {
    Log().push_back("SingleMatch " + SourceRecordSetName);
    mScript.givenCaption = CaptionForMatchupForm;
    mScript.givenNamesColumn = FieldWhereMatchingNameMayBeFound;
    // The CAS column counts only when the caller says there is one. With the flag off, -1 is
    // recorded even if the column member holds a number.
    mScript.givenCasColumn = ThereIsACasNumberColumn ? FieldWhereMatchingCASMayBeFound : -1;
    mScript.givenSource = SourceDatabaseName;
    ReplacementWasSelected = mScript.matchSelected;
    // The replacement name, CAS number and row keep their earlier values here, so the caller has
    // to go by ReplacementWasSelected.
    if (!ReplacementWasSelected)
      return;
    ReplacementName = mScript.matchName;
    ReplacementCasNumber = mScript.matchCas;
    ReplacementIndex = mScript.matchRow;
  }

private:
  CustomScript &mScript;
};

// The three custom analysis objects of the library, answering as the script says.
struct InstalledCustomFakes {
  // Each maker refers to the caller's script itself and not to a copy, so the script must outlive
  // this object. Every object made is new, but all share the one script, so what set-up recorded
  // is still there after a later match or deletion.
  explicit InstalledCustomFakes(CustomScript &script)
      : setup([&script] { return std::make_unique<SetupCustomAnalysisFake>(script); }),
        removal([&script] { return std::make_unique<DeleteAnalysisFake>(script); }),
        match([&script] { return std::make_unique<SingleMatchFake>(script); }) {}
  // The three members replace makers of different interfaces, so the order in which they are
  // restored doesn't matter. As InstalledFake can't be copied or moved, neither can this struct.
  InstalledFake<SetupCustomAnalysis> setup;
  InstalledFake<DeleteAnalysis> removal;
  InstalledFake<SingleMatch> match;
};

} // namespace riskfakes
