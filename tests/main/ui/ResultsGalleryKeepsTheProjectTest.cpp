// Storing a picture in the results gallery and recalling stored results change nothing the
// project held before, as an analyst uses them on the QuickStart project: whatever entry is
// shown at the Add (a contaminant, Pooled Data, a prior, a stored result), and whichever kind
// of stored result is recalled before going back to a contaminant, every contaminant and
// pooled entry keeps its name, flags, estimation settings, variography, goal, backfill, dose
// criterion and cost, in memory, in the saved file and after the file is opened again; the
// other tables but the gallery's own are as they were; and a recalled area of concern reports
// what it found when it was stored. In a project with soil and background samples, showing
// each medium of the reopened project and recalling each stored result leaves nothing to save:
// a save then leaves every table as it was, the gallery's own included.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <sstream>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/project/ImportNewData.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/main/ui/project/AppendWindowsAnswered.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;

namespace {

constexpr long kSoil = 2;
constexpr long kPriorData = 8;
constexpr long kResultsGallery = 10;
const char *const kAdded = "Your result was added successfully.";

// The tables that hold a row per contaminant and pooled entry under its number, and the
// field that holds the number.
const std::vector<std::pair<std::string, std::string>> kPerEntryTables = {
    {"Geospatial Parameters", "TableIndexer"}, {"Correlation Modeling Table", "TableIndexer"},
    {"Variography Table", "TableIndexer"},     {"Data Summary", "TableIndexer"},
    {"General Indexes", "TableIndexer"},       {"Background Matches", "TableIndexer"},
    {"Soft Data Support", "TableIndexer"},     {"Contaminants Currently Included", "ChemicalID"}};

// The lines of one list that the other lacks, each marked with the list it is in: what a
// failure shows instead of two long lists.
std::string Difference(const std::vector<std::string> &before, const std::vector<std::string> &after) {
  std::string text;
  for (const std::string &line : before)
    if (std::find(after.begin(), after.end(), line) == after.end())
      text += "\n  before only: " + line;
  for (const std::string &line : after)
    if (std::find(before.begin(), before.end(), line) == before.end())
      text += "\n  after only: " + line;
  return text;
}

std::vector<std::string> Parts(const std::string &state) {
  std::vector<std::string> parts;
  std::stringstream in(state);
  for (std::string part; std::getline(in, part, ';');)
    parts.push_back(part);
  return parts;
}

template <class T> std::string At(const std::vector<T> &list, long entry) {
  std::ostringstream os;
  if (entry >= 0 && static_cast<size_t>(entry) < list.size())
    os << list[static_cast<size_t>(entry)];
  else
    os << "(none)";
  return os.str();
}

struct SavedProject {
  std::map<std::string, std::vector<std::string>> entries;
  std::vector<std::string> rest;
};

class ResultsGalleryKeepsTheProjectTest : public nothingtosave::MainWindowLookTest {
protected:
  void SetUp() override {
    MainWindowLookTest::SetUp();
    CreateTheProject();
  }
  // The QuickStart project: Arsenic and Lead in soil.
  virtual void CreateTheProject() {
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 2);
    ASSERT_EQ(Name(1), "Arsenic");
    ASSERT_EQ(Name(2), "Lead");
  }

  static std::string Name(long entry) { return At(S().Contaminants().names, entry); }
  static frmStepResultsGallery &Gallery() { return *gcolStepForms->Get<frmStepResultsGallery>(27); }

  // What the analyst set before the gallery is used: Arsenic's spherical model typed into
  // the correlation modelling step and taken over by the step panel, a variography and
  // decision values of every pooled entry of its own (pooled entry m: goal 100 m, backfill
  // 5 m, dose criterion 10 m, cost 1000 + m), Lead shown once so that its steps are stored,
  // and Arsenic shown again.
  void SetTheAnalystsValues() {
    auto &step = *gcolStepForms->Get<frmStepCorrelationModeling>(11);
    step.ctlAs<QLineEdit>("txtNugget")->setText("0");
    auto *models = step.ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel");
    models->SetListIndex(models->findText("Spherical"));
    const char *cells[] = {"100", "100", "0", "100"};
    for (int row = 0; row < 4; ++row)
      step.ModelGrid()->setItem(row, 1, new QTableWidgetItem(cells[row]));
    Show("Soil", "Lead");
    Show("Soil", "Arsenic");
    const long n = S().Contaminants().count;
    for (long m = 1; m <= 11; ++m) {
      const long entry = n + m;
      S().Settings().doseCriteria.at(static_cast<size_t>(entry)) = 10.0 * m;
      S().Settings().costPerBlock.at(static_cast<size_t>(entry)) = 1000.0 + m;
      S().Records().remedialDesign->setConcentrationBasedGoal(entry, 100.0 * m);
      S().Records().remedialDesign->setPostRemediationConcentration(entry, 5.0 * m);
      clsVariographyCutoff &model = S().Records().variographySets->Item(std::to_string(entry))->Cutoff(0);
      model.Nugget = 0.5 * m;
      model.CorrelationFirst.StructureID = 1 + m % 3;
      model.CorrelationFirst.MajorRange = 40.0 + m;
      model.CorrelationFirst.MinorRange = 20.0 + m;
      model.CorrelationFirst.HorizontalAngle = 15;
      model.CorrelationFirst.Contribution = 2.0 + m;
    }
    ASSERT_EQ(S().Records().variographySets->Item("1")->Cutoff(0).CorrelationFirst.MajorRange, 100)
        << "Arsenic's typed model was taken over";
  }

  // Every contaminant and pooled entry (a stored result is the gallery's own), under a name
  // that does not change with its number.
  static std::map<std::string, long> Entries() {
    std::map<std::string, long> entries;
    const long n = S().Contaminants().count;
    for (long c = 1; c <= n; ++c)
      if (S().Contaminants().mediumOf.at(static_cast<size_t>(c)) != kResultsGallery)
        entries["contaminant " + Name(c)] = c;
    for (long m = 1; m <= 11; ++m)
      entries["pooled entry of medium " + std::to_string(m)] = n + m;
    return entries;
  }
  // What the program holds for one entry. The search radii are left out: their defaults follow
  // the site boundary, whose own tests hold them. The pooled data take their method afresh
  // whenever they are shown: it counts within a session only.
  static std::string EntryInMemory(long e, bool withinTheSession = true) {
    const ProjectContaminantList &list = S().Contaminants();
    const clsRemedialDesign &remedial = *S().Records().remedialDesign;
    std::ostringstream os;
    os << "name " << Name(e) << ", included " << At(list.included, e) << ", may be included "
       << At(list.mayBeIncluded, e) << ", log " << At(list.logTransformed, e) << ", dose "
       << At(S().Settings().doseCriteria, e) << ", cost " << At(S().Settings().costPerBlock, e) << ", goal "
       << remedial.ConcentrationBasedGoal(e) << ", backfill " << remedial.PostRemediationConcentration(e);
    const clsGeospatialParameters &p = *S().Records().geospatialParameters->Item(std::to_string(e));
    if (withinTheSession || e <= S().Contaminants().count)
      os << "; scheme " << p.ChosenInterpolationScheme();
    os << "; data " << p.MinimumData() << ".." << p.MaximumData() << ", power " << p.InverseDistancePower();
    const clsVariographySet &set = *S().Records().variographySets->Item(std::to_string(e));
    for (long i = 0; i <= 10; ++i) {
      const clsVariographyCutoff &c = set.Cutoff(i);
      os << "; cutoff " << i << " = " << c.Cutoff << ": nugget " << c.Nugget;
      for (const clsCorrelationStructure *s : {&c.CorrelationFirst, &c.CorrelationSecond})
        os << " [" << s->StructureID << " " << s->MajorRange << " " << s->MinorRange << " "
           << s->HorizontalAngle << " " << s->Contribution << " " << s->ZRange << "]";
      os << " lags " << c.Major.LagNumber << "/" << c.Major.LagLength << " " << c.Minor.LagNumber << "/"
         << c.Minor.LagLength;
    }
    return os.str();
  }
  static std::map<std::string, std::string> InMemory(bool withinTheSession = true) {
    std::map<std::string, std::string> state;
    for (const auto &[what, e] : Entries())
      state[what] = EntryInMemory(e, withinTheSession);
    return state;
  }
  static void ExpectTheSameEntries(const std::map<std::string, std::string> &before,
                                   const std::map<std::string, std::string> &now) {
    for (const auto &[what, state] : before) {
      const auto found = now.find(what);
      if (found == now.end())
        ADD_FAILURE() << what << " is gone";
      else if (found->second != state)
        ADD_FAILURE() << what << " in memory:" << Difference(Parts(state), Parts(found->second));
    }
    EXPECT_EQ(now.size(), before.size());
  }
  static void ExpectTheSameFile(const SavedProject &before, const SavedProject &now) {
    for (const auto &[what, rows] : before.entries) {
      const auto found = now.entries.find(what);
      const std::vector<std::string> stored =
          found == now.entries.end() ? std::vector<std::string>{} : found->second;
      if (stored != rows)
        ADD_FAILURE() << what << " in the file:" << Difference(rows, stored);
    }
    if (now.rest != before.rest)
      ADD_FAILURE() << "the rest of the file:" << Difference(before.rest, now.rest);
  }

  // The saved file: each entry's rows of the per-entry tables without their number, and
  // every other row of the project but the gallery's own (the tables and rows named after a
  // stored result or its layer design, the gallery's list, the count of contaminants and
  // whether the gallery medium is available) and those `skipped` names.
  SavedProject Saved(const std::vector<std::string> &skipped = {}) {
    SavedProject saved;
    const std::map<std::string, long> entries = Entries();
    std::vector<std::string> own{"Result Gallery", "Miscellaneous: Number Of Contaminants|",
                                 "Available Media: 10|"};
    if (S().Records().results)
      for (const auto &result : *S().Records().results) {
        own.push_back(result->Name());
        if (!result->LayerDesignName().empty())
          own.push_back(result->LayerDesignName());
      }
    own.insert(own.end(), skipped.begin(), skipped.end());
    auto file = projecttest::OpenFile(path);
    for (const auto &[what, e] : entries)
      for (const auto &[table, key] : kPerEntryTables) {
        auto rs = file->OpenRecordset(
            "SELECT * FROM [" + table + "] WHERE [" + key + "] = " + std::to_string(e), dao::dbOpenSnapshot);
        for (; !rs->Eof(); rs->MoveNext()) {
          std::string row = table + ":";
          for (int i = 0; i < rs->Fields().Count(); ++i)
            if (rs->Fields(i).Name() != key) {
              const dao::Value v = rs->Fields(i).Value();
              row += " " + rs->Fields(i).Name() + "=" + (v.IsNull() ? std::string("<null>") : v.AsString());
            }
          saved.entries[what].push_back(row);
        }
      }
    for (const std::string &line : projecttest::Content(*file)) {
      const bool perEntry = std::any_of(kPerEntryTables.begin(), kPerEntryTables.end(), [&](const auto &t) {
        return line.rfind(t.first + ":", 0) == 0 || line.rfind("table " + t.first + ":", 0) == 0;
      });
      const bool skip = std::any_of(own.begin(), own.end(), [&](const std::string &name) {
        return line.find(name) != std::string::npos;
      });
      if (!perEntry && !skip)
        saved.rest.push_back(line);
    }
    file->Close();
    return saved;
  }
  // The File menu's Save, which takes over what the step forms hold first.
  void Save() { siteboundarytest::SaveFromTheFileMenu(responder); }

  // The current picture as one drawn of the entry shown: block values and the values at the
  // samples, under the picture content given.
  void DrawnPicture(long content) {
    CurrentAnalyteData &analyte = S().Analyte();
    const size_t blocks = 2501;
    analyte.blockIncluded.assign(blocks, true);
    analyte.blockValues.assign(blocks, 0);
    for (size_t k = 1; k < blocks; ++k)
      analyte.blockValues[k] = k % 7 == 0 ? -1 : 0;
    analyte.plottedValues = analyte.sampleValues;
    glPictureContent = content;
  }
  QStringList Add(const std::string &name) {
    responder.clear();
    Gallery().txtNewResultName->setText(QString::fromStdString(name));
    Gallery().cmdAddToResultGallery_Click();
    return responder.promptTexts();
  }
  void ExpectTheSame(const std::map<std::string, std::string> &memory, const SavedProject &file,
                     const std::string &when, const std::vector<std::string> &skipped = {}) {
    SCOPED_TRACE(when);
    ExpectTheSameEntries(memory, InMemory());
    Save();
    ExpectTheSameFile(file, Saved(skipped));
  }
  // Saves, closes and opens the project again: the file reads back as it was written, and the
  // program holds what it held.
  void ExpectTheSameAfterAReopen(const std::map<std::string, std::string> &memory, const SavedProject &file,
                                 const std::vector<std::string> &skipped = {}) {
    SCOPED_TRACE("after a reopen");
    SaveCloseAndReopen(path);
    ExpectTheSameEntries(memory, InMemory(false));
    Save();
    ExpectTheSameFile(file, Saved(skipped));
  }
};

// A prior shown makes its own layer design the current one, which a save keeps as current until
// a reopen shows the first contaminant again. A stored result shown changes none of the project's
// tables: its extent, grid and design are its own.
const std::vector<std::string> kTheCurrentLayerDesign = {"Layer Names"};

// ---------------------------------------------------------------- the entry shown at the Add

struct AddCase {
  const char *shown;
  long content;
};

class TheEntryShownAtTheAdd : public ResultsGalleryKeepsTheProjectTest,
                              public ::testing::WithParamInterface<AddCase> {};

TEST_P(TheEntryShownAtTheAdd, KeepsEveryEntryAndTheDataNameShown) {
  const AddCase &c = GetParam();
  const std::string shown = c.shown;
  if (shown == "a prior") {
    priorWindows.answers = {{"Expert Opinion", 50, 50}};
    Frame().RunCommand("mnuCreateANewPrior");
    ASSERT_EQ(S().Contaminants().count, 3) << responder.promptTexts().join("|").toStdString();
    Show("Soil", "Arsenic");
  }
  if (shown == "a stored result") {
    DrawnPicture(8);
    ASSERT_EQ(Add("Arsenic map"), QStringList{kAdded});
  }
  ASSERT_NO_FATAL_FAILURE(SetTheAnalystsValues());
  if (shown == "Pooled Data")
    Show("Soil", "Pooled Data");
  if (shown == "a prior")
    Show("Geobayesian Data", "Expert Opinion");
  if (shown == "a stored result")
    Show("Results Gallery", "Arsenic map");
  const long current = S().CurrentContaminant();
  const std::string dataName = Frame().AnalyteComboBox->currentText().toStdString();
  const std::string category = Frame().cmbMedia->currentText().toStdString();
  Save();
  const std::vector<std::string> skipped =
      shown == "a prior" ? kTheCurrentLayerDesign : std::vector<std::string>{};
  const auto memory = InMemory();
  const auto memoryToKeep = InMemory(false);
  const SavedProject file = Saved(skipped);
  ASSERT_EQ(file.entries.size(), memory.size());

  DrawnPicture(c.content);
  dispatcher.requestedContents.clear();
  dispatcher.redraws = 0;
  const QStringList told = Add("Stored");
  SCOPED_TRACE(told.join("|").toStdString());
  if (shown == "a stored result") {
    EXPECT_EQ(told, QStringList{"You can't add a results gallery to the results gallery."});
  } else {
    ASSERT_EQ(told, QStringList{kAdded});
    EXPECT_EQ(Name(S().Contaminants().count), "Stored");
  }
  // The picture stays: nothing else is drawn in its place.
  EXPECT_EQ(glPictureContent, c.content);
  EXPECT_TRUE(dispatcher.requestedContents.empty());
  EXPECT_EQ(dispatcher.redraws, 0);
  // The data category and data name in force stay, with the entry they name.
  EXPECT_EQ(Frame().cmbMedia->currentText().toStdString(), category);
  EXPECT_EQ(Frame().AnalyteComboBox->currentText().toStdString(), dataName);
  const long pooledShift = shown == "a stored result" ? 0 : 1;
  EXPECT_EQ(S().CurrentContaminant(),
            current > S().Contaminants().count - pooledShift ? current + pooledShift : current);
  EXPECT_TRUE(Frame().cmbMedia->findText("Results Gallery") >= 0);
  ExpectTheSame(memory, file, "after the Add", skipped);
  ExpectTheSameAfterAReopen(memoryToKeep, file, skipped);
}

// Each entry with a picture of it that colours the sample points (a prior's: its update by
// supporting data), so that the points the entry holds are stored too.
INSTANTIATE_TEST_SUITE_P(Entries, TheEntryShownAtTheAdd,
                         ::testing::Values(AddCase{"a contaminant", 8}, AddCase{"Pooled Data", 1},
                                           AddCase{"a prior", 23}, AddCase{"a stored result", 8}),
                         [](const auto &info) {
                           std::string name = info.param.shown;
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

// ---------------------------------------------------------------- recalling a stored result

struct RecallCase {
  const char *kind;
  const char *name;
};

class RecallingAStoredResult : public ResultsGalleryKeepsTheProjectTest,
                               public ::testing::WithParamInterface<RecallCase> {
protected:
  // The stored results of every kind, each from the entry and the picture it is of; the
  // area of concern found 161 blocks to clean.
  void StoreEveryKind() {
    struct Kind {
      const char *name, *dataName;
      long content;
    } kinds[] = {{"Kriged", "Arsenic", 8}, {"Probability", "Arsenic", 9}, {"Concern", "Arsenic", 10},
                 {"Cost", "Arsenic", 12},  {"Samples", "Arsenic", 1},     {"Pooled", "Pooled Data", 1}};
    for (const Kind &k : kinds) {
      SCOPED_TRACE(k.name);
      Show("Soil", k.dataName);
      DrawnPicture(k.content);
      S().Records().remedialDesign->setTheDecisionGoal(20);
      S().Records().remedialDesign->setDecisionGoalDescription("User Defined = 20");
      S().Records().remedialDesign->setNumberOfBlocksToClean(k.content == 10 ? 161 : 0);
      S().Records().remedialDesign->setVolumeToClean(k.content == 10 ? 38064.69 : 0);
      ASSERT_EQ(Add(k.name), QStringList{kAdded});
    }
    // A later design of the session found other figures.
    S().Records().remedialDesign->setNumberOfBlocksToClean(0);
    S().Records().remedialDesign->setVolumeToClean(0);
    S().Records().remedialDesign->setDecisionGoalDescription("User Defined = 35");
    Show("Soil", "Arsenic");
  }
};

TEST_P(RecallingAStoredResult, AndGoingBackToAContaminantChangesNothing) {
  const RecallCase &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(SetTheAnalystsValues());
  ASSERT_NO_FATAL_FAILURE(StoreEveryKind());
  Save();
  const auto memory = InMemory();
  const auto memoryToKeep = InMemory(false);
  const SavedProject file = Saved();

  Show("Results Gallery", c.name);
  ASSERT_TRUE(S().Records().result);
  EXPECT_EQ(S().Records().result->Name(), c.name);
  EXPECT_EQ(S().Records().result->DecisionGoalDescription, "User Defined = 20");
  EXPECT_EQ(S().Records().result->ShowsPooledData, std::string(c.name) == "Pooled");
  if (std::string(c.name) == "Concern") {
    EXPECT_EQ(S().Records().result->NumberOfBlocksToClean, 161);
    EXPECT_EQ(S().Records().result->VolumeToClean, 38064.69);
  }
  Show("Soil", "Arsenic");
  EXPECT_FALSE(frmTheMainForm::DefaultInstance().ControlPanel().SavingWouldChangeTheFile())
      << "only looking leaves nothing to save";
  ExpectTheSame(memory, file, std::string("after recalling the ") + c.kind, {});
  ExpectTheSameAfterAReopen(memoryToKeep, file, {});
  // The stored result reads back as it was stored after the reopen too.
  Show("Results Gallery", c.name);
  EXPECT_EQ(S().Records().result->DecisionGoalDescription, "User Defined = 20");
  if (std::string(c.name) == "Concern")
    EXPECT_EQ(S().Records().result->NumberOfBlocksToClean, 161);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecallingAStoredResult,
                         ::testing::Values(RecallCase{"kriged map", "Kriged"},
                                           RecallCase{"probability map", "Probability"},
                                           RecallCase{"area of concern", "Concern"},
                                           RecallCase{"cost map", "Cost"}, RecallCase{"data map", "Samples"},
                                           RecallCase{"pooled data map", "Pooled"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- looking at a reopened project

// The site boundary samples: Arsenic and Lead in soil and in the background some 900 m to the
// east, in a project whose boundary follows the samples (all of them span 100..1167.2 by
// 200..495.4).
class LookingAtAReopenedProject : public ResultsGalleryKeepsTheProjectTest {
protected:
  void SetUp() override {
    ResultsGalleryKeepsTheProjectTest::SetUp();
    plot::SetPictureDispatcher(&preparing);
  }
  void CreateTheProject() override { CreateProjectWithData(path, siteboundarytest::kSamples); }

  // Every contaminant of every medium shown, Lead first (the project opens on Arsenic).
  void ShowEveryContaminant(const std::vector<const char *> &alsoInTheSoil = {}) {
    for (const char *medium : {"Soil", "Background"})
      for (const char *dataName : {"Lead", "Arsenic"})
        Show(medium, dataName);
    for (const char *dataName : alsoInTheSoil)
      Show("Soil", dataName);
  }
  // Tools > Import New Data with two samples of a contaminant the project does not hold yet.
  void ImportZincIntoTheSoil() {
    const std::string more =
        datatest::WriteFile("zinc.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                                        "Zinc,7440-66-6,200,300,0,30,1,SO,1/20/2023\n"
                                        "Zinc,7440-66-6,250,330,0,20,1,SO,1/20/2023\n");
    AppendWindowsAnswered windows(more);
    modGlobalizedRoutines::ImportNewData();
    ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(Name(5), "Zinc");
  }
  // A project never looked at since `stored` was saved: showing each contaminant leaves nothing
  // to save (File > Close asks nothing), and after a reopen, the same look and a save every
  // table is as it was.
  void ExpectAFirstLookToChangeNothing(const std::vector<std::string> &stored,
                                       const std::vector<const char *> &alsoInTheSoil = {}) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryContaminant(alsoInTheSoil));
    EXPECT_EQ(Close(), "") << "a first look leaves nothing to save";
    if (S().ProjectDatabase())
      CloseProject();
    OpenProject(path);
    ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_NO_FATAL_FAILURE(ShowEveryContaminant(alsoInTheSoil));
    EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
    Save();
    const std::vector<std::string> saved = File();
    EXPECT_TRUE(saved == stored) << "a save after a first look:" << Difference(stored, saved);
  }

  // Each picture is prepared as the program's picture runs prepare it.
  nothingtosave::PreparingDispatcher preparing;

  // Four stored results, two of each medium; then the first soil contaminant shown again.
  void StoreFourResults() {
    const struct {
      const char *medium, *dataName, *name;
      long content;
    } stores[] = {{"Soil", "Arsenic", "Kriged", 8},
                  {"Soil", "Lead", "Lead samples", 1},
                  {"Background", "Arsenic", "Background kriged", 8},
                  {"Background", "Lead", "Background samples", 1}};
    for (const auto &store : stores) {
      SCOPED_TRACE(store.name);
      Show(store.medium, store.dataName);
      DrawnPicture(store.content);
      ASSERT_EQ(Add(store.name), QStringList{kAdded});
    }
    Show("Soil", "Arsenic");
  }
  // Every contaminant of each medium shown, then each stored result recalled, nothing else.
  void LookAtEverything() {
    for (const char *medium : {"Soil", "Background"})
      for (const char *dataName : {"Lead", "Arsenic"})
        Show(medium, dataName);
    for (const char *result : {"Kriged", "Lead samples", "Background kriged", "Background samples"}) {
      Show("Results Gallery", result);
      ASSERT_TRUE(S().Records().result);
      EXPECT_EQ(S().Records().result->Name(), result);
    }
  }
  std::vector<std::vector<std::string>> FileRows(const std::string &sql) const {
    auto file = projecttest::OpenFile(path);
    auto rows = projecttest::Rows(*file, sql);
    file->Close();
    return rows;
  }
  // The designs the project file marks as the one the data return to.
  std::vector<std::vector<std::string>> MarkedDesigns() const {
    return FileRows("SELECT [Name] FROM [Layer Names] WHERE [CurrentNonPJLayerDesign] <> 0 ORDER BY 1");
  }
  // File > Close, whose save question (if it came) is answered Cancel: what it asked.
  std::string Close() {
    responder.clear();
    responder.queueMessage(forms::vbCancel);
    Frame().RunCommand("CloseMenu");
    return responder.promptTexts().join("|").toStdString();
  }
};

TEST_F(LookingAtAReopenedProject, ChangesNothingTheProjectKeeps) {
  ASSERT_NO_FATAL_FAILURE(StoreFourResults());
  Save();
  // A stored result's copy of the layer design is not the design the data return to.
  EXPECT_EQ(MarkedDesigns(), (std::vector<std::vector<std::string>>{{"All"}}));
  SaveCloseAndReopen(path);
  const std::vector<std::string> stored = File();

  ASSERT_NO_FATAL_FAILURE(LookAtEverything());
  EXPECT_EQ(Close(), "") << "only looking leaves nothing to save";
  EXPECT_FALSE(S().ProjectDatabase());

  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_NO_FATAL_FAILURE(LookAtEverything());
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
  Save();
  const std::vector<std::string> saved = File();
  EXPECT_TRUE(saved == stored) << "a save after looking:" << Difference(stored, saved);
}

// The project as the new project wrote it, whose contaminants were never shown but the first.
TEST_F(LookingAtAReopenedProject, ShowingContaminantsNeverShownBeforeChangesNothing) {
  SaveCloseAndReopen(path);
  ASSERT_NO_FATAL_FAILURE(ExpectAFirstLookToChangeNothing(File()));
}

// File > Save As after a first look writes what the project keeps, as File > Save does: the
// copy holds the tables of the file it was made from.
TEST_F(LookingAtAReopenedProject, SaveAsAfterAFirstLookWritesWhatTheProjectKeeps) {
  SaveCloseAndReopen(path);
  const std::vector<std::string> stored = File();
  ASSERT_NO_FATAL_FAILURE(ShowEveryContaminant());
  responder.clear();
  responder.queueOpenFile(QString::fromStdString(dir + "/copy"));
  ASSERT_TRUE(Frame().RunCommand("SaveAsMenu")) << responder.promptTexts().join("|").toStdString();
  path = dir + "/copy.kvd";
  const std::vector<std::string> copied = File();
  EXPECT_TRUE(copied == stored) << "a Save As after a first look:" << Difference(stored, copied);
}

// The contaminant an import brought in, saved and never shown since: its estimation settings are
// the import's, which its first look leaves as they are.
TEST_F(LookingAtAReopenedProject, ShowingAContaminantImportedSinceChangesNothing) {
  Save();
  ASSERT_NO_FATAL_FAILURE(ImportZincIntoTheSoil());
  SaveCloseAndReopen(path);
  ASSERT_NO_FATAL_FAILURE(ExpectAFirstLookToChangeNothing(File(), {"Zinc"}));
}

// The sample grid the project keeps, as the new project wrote it: 50 by 50 cells over all the
// samples, from (100, 200) in cells of (1167.2 - 100) / 50 = 21.344 by (495.4 - 200) / 50 = 5.908.
const std::vector<std::vector<std::string>> kTheProjectsSampleGrid = {
    {"XBegin", "100"},  {"YBegin", "200"},     {"XSize", "21.344"},
    {"YSize", "5.908"}, {"Number Of X", "50"}, {"Number Of Y", "50"}};

// What is shown at a save: a single soil contaminant's samples (Lead's start at 105, 205), the
// background's (900 m to the east), a stored result of the background; the sample grid stays
// the project's, also after a result is stored then, and after a reopen.
TEST_F(LookingAtAReopenedProject, TheSampleGridStaysTheProjectsWhateverIsShownAtASave) {
  const std::string grid = "SELECT [Name], [Value] FROM [Sample Grid Definition] ORDER BY [TableIndexer]";
  ASSERT_EQ(FileRows(grid), kTheProjectsSampleGrid) << "as the new project wrote it";
  const struct {
    const char *medium, *dataName, *store;
  } shown[] = {{"Soil", "Lead", nullptr},
               {"Background", "Lead", nullptr},
               {"Background", "Arsenic", "Background kriged"},
               {"Results Gallery", "Background kriged", nullptr}};
  for (const auto &s : shown) {
    SCOPED_TRACE(std::string(s.medium) + " " + s.dataName);
    Show(s.medium, s.dataName);
    if (s.store) {
      DrawnPicture(8);
      ASSERT_EQ(Add(s.store), QStringList{kAdded});
    }
    Save();
    EXPECT_EQ(FileRows(grid), kTheProjectsSampleGrid);
  }
  SaveCloseAndReopen(path);
  Show("Background", "Lead");
  Save();
  EXPECT_EQ(FileRows(grid), kTheProjectsSampleGrid) << "after a reopen";
}

// A file of an earlier version marked the stored results' designs as the one the data return
// to. It opens, each result is recalled on its own design and the data on theirs; the load
// marks the data's design alone, which the next save writes, and from then on looking at the
// project changes nothing.
TEST_F(LookingAtAReopenedProject, AnEarlierFileThatMarkedTheResultsDesignsOpensAndIsQuietAfterASave) {
  ASSERT_NO_FATAL_FAILURE(StoreFourResults());
  Save();
  modMiscellaneousCode::ResetSession();
  {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, false);
    file->Execute(
        "UPDATE [Layer Names] SET [CurrentNonPJLayerDesign] = -1 WHERE [Name] LIKE 'Result Gallery ID*'");
    file->Close();
  }
  ASSERT_EQ(MarkedDesigns().size(), 5u);
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_NO_FATAL_FAILURE(LookAtEverything());
  EXPECT_EQ(S().Records().layerDesigns->CurrentLayerDesignName(), S().Records().result->LayerDesignName());
  Show("Soil", "Arsenic");
  EXPECT_EQ(S().Records().layerDesigns->CurrentLayerDesignName(), "All");
  // Showing the data's design at the load marked it alone: the file's other marks are to be saved.
  EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
  Save();
  EXPECT_EQ(MarkedDesigns(), (std::vector<std::vector<std::string>>{{"All"}}));
  const std::vector<std::string> stored = File();
  SaveCloseAndReopen(path);
  ASSERT_NO_FATAL_FAILURE(LookAtEverything());
  EXPECT_EQ(Close(), "");
  const std::vector<std::string> kept = File();
  EXPECT_TRUE(kept == stored) << Difference(stored, kept);
}

} // namespace
