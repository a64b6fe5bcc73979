// Open, load and save of a project holding 100,000 samples of 50 contaminants, and the open of a
// project of 10,000 contaminants; on a project of 90,000 samples the start with and without a
// leftover working copy, the store of one entry, Tools > Add New Data Directly to its editor and
// through its Submit, and the way out with nothing changed. The sample tables are written
// directly, "Selected Data" made as an import makes it; every other table comes from a real
// project creation. Besides the time of each operation, the counters give the time of each step
// and its share of the operation.
#include "bench/common/BenchRuns.h"
#include "bench/common/BenchSupport.h"
#include "main/app/AppWindows.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmAddANewContaminant.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/data/frmDataEditor.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/EndedMark.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

struct Environment {
  QTemporaryDir home;
  std::string project;
  forms::ScriptedResponder responder;
  std::unique_ptr<forms::ScopedResponder> scope;

  const long contaminants;
  const long samples;

  Environment(long contaminantCount, long sampleCount)
      : contaminants(contaminantCount), samples(sampleCount) {
    qputenv("KOVA4_HOME", home.path().toUtf8());
    scope = std::make_unique<forms::ScopedResponder>(responder);
    // As at start-up: the program's windows installed, then the main window loaded with its
    // step panel, so that an open fills the main window as the analyst sees it.
    app::InstallAppWindows(kova::CurrentSession());
    frmTheMainForm::DefaultInstance().ControlPanel();
    modGlobalVariables::CreateGlobalObjects();
    modGlobalVariables::gsVersionText = "Version 4.1.50";
    project = home.path().toStdString() + "/bench.kvd";
    std::string path = project;
    bool back = false;
    clsMediaData media;
    clsAnalysisTypes types;
    modDatabaseOperations::CreateProjectFile(path, {"", 3, "", 0, {}, {}}, "Version 4.1.50", media,
                                             {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(),
                                             back);
    modMiscellaneousCode::ResetSession();
    AddSampleData();
  }

  // Turns the site without data into a project with the samples of the contaminants.
  void AddSampleData() {
    const long kContaminants = contaminants;
    const long kSamples = samples;
    using projecttables::CreateKeyedTable;
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(project);
    dao::DBEngine().Workspaces(0).BeginTrans();
    modDatabaseOperations::WriteFileType(*db, 1, true);
    modDatabaseOperations::WriteNumberOfContaminants(*db, kContaminants);
    clsMediaData media;
    media.setMediaIsAvailable(2, true);
    media.setMediaIsAvailable(3, true);
    modDatabaseOperations::WriteAvailableMedia(*db, media);
    bool ok = false;
    modDatabaseOperations::CreateDuplicateOptionsTable(*db, 1, 0, ok);
    modDatabaseOperations::SavePrimaryColumns(*db, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    modDatabaseOperations::CreateTimeIntervalsTable(*db, "2020-01-01", "2020-12-31", "2020-01-01",
                                                    "2020-12-31");
    modDatabaseOperations::SaveRecentDateQueries(*db, {"", "2020-01-01 to 2020-12-31 (All)"});
    modDatabaseOperations::CreateSoftDataSupportTable(*db, kContaminants,
                                                      std::vector<long>(kContaminants + 1, 0), ok);
    db->Execute("DELETE FROM [Data Summary]");
    db->Execute("DELETE FROM [Background Matches]");
    const char *media11[] = {"Surfacewater", "Soil", "Groundwater",      "Sediment", "Biota",
                             "Soft Data",    "Air",  "Geobayesian Data", "Basic",    "Results Gallery",
                             "Background"};
    auto summary = db->OpenRecordset("Data Summary", dao::dbOpenTable);
    auto matches = db->OpenRecordset("Background Matches", dao::dbOpenTable);
    for (long i = 1; i <= kContaminants + 11; ++i) {
      summary->AddNew();
      summary->Set("TableIndexer", i);
      if (i <= kContaminants) {
        summary->Set("Name", "Contaminant " + std::to_string(i));
        summary->Set("CASNumber", std::to_string(1000 + i) + "-00-0");
        summary->Set("ContaminantIsIncluded", "True");
        summary->Set("Log Transformed", "0");
        summary->Set("Interpolation Method", "2");
        summary->Set("MediaType", i % 2 ? "2" : "3");
        matches->AddNew();
        matches->Set("TableIndexer", i);
        matches->Set("Name", "Contaminant " + std::to_string(i));
        matches->Set("Background Match", 0L);
        matches->Update();
      } else {
        summary->Set("Name", std::string("All") + media11[i - kContaminants - 1]);
      }
      summary->Update();
    }
    summary->Close();
    matches->Close();
    CreateKeyedTable(*db, "Original Data",
                     {{"Name", dao::dbText},
                      {"CAS", dao::dbText},
                      {"Easting", dao::dbDouble},
                      {"Northing", dao::dbDouble},
                      {"Depth", dao::dbDouble},
                      {"Value", dao::dbText},
                      {"Detect", dao::dbText},
                      {"Media", dao::dbText},
                      {"Time", dao::dbDate},
                      {"DuplicateID", dao::dbLong},
                      {"ChemicalId", dao::dbLong},
                      {"ContaminantIsIncluded", dao::dbLong},
                      {"TableIndexer", dao::dbLong}});
    // The samples' table as an import makes it: its key numbered by the table and its index by
    // contaminant.
    std::string mediaControl, depthControl;
    modDatabaseOperations::CreateSampleDataTable(
        *db, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {"", "Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "Time"},
        "Selected Data", mediaControl, depthControl);
    for (const char *table : {"Original Data", "Selected Data"}) {
      std::mt19937 random(7);
      std::uniform_real_distribution<double> coordinate(0, 1000), value(0, 50);
      auto rs = db->OpenRecordset(table, dao::dbOpenTable);
      for (long k = 1; k <= kSamples; ++k) {
        const long c = 1 + (k - 1) % kContaminants;
        rs->AddNew();
        rs->Set("Name", "Contaminant " + std::to_string(c));
        rs->Set("CAS", std::to_string(1000 + c) + "-00-0");
        rs->Set("Easting", coordinate(random));
        rs->Set("Northing", coordinate(random));
        rs->Set("Depth", 0.0);
        rs->Set("Value", std::to_string(value(random)));
        rs->Set("Detect", "1");
        rs->Set("Media", c % 2 ? "SO" : "GW");
        rs->Set("Time", dao::Value::Date(43831 + static_cast<double>(k % 365)));
        rs->Set("DuplicateID", 0L);
        rs->Set("ChemicalId", c);
        rs->Set("ContaminantIsIncluded", -1L);
        rs->Set("TableIndexer", k);
        rs->Update();
      }
      rs->Close();
    }
    modDatabaseOperations::BuildDefaultGeospatialParameters(kContaminants + 11, *db, 0, 0, 1000, 1000, 0, 0);
    modDatabaseOperations::BuildDefaultCorrelationModels(kContaminants, *db);
    dao::DBEngine().Workspaces(0).CommitTrans();
    db->Close();
  }
};

Environment &Env() {
  static Environment env(50, 100000);
  return env;
}

Environment &ManyContaminants() {
  static Environment env(10000, 10000);
  return env;
}

// Opens the environment's project and adds the time to `total`; false (the benchmark
// stopped with the reason) when it did not open.
bool TimedOpen(Environment &env, benchmark::State &state, double &total) {
  kova::CurrentSession().SetProjectFileName(env.project);
  const auto t0 = Clock::now();
  kova::test::OpenTheWorkspaceTellingWhy();
  total += Seconds(t0, Clock::now());
  if (kova::CurrentSession().ProjectDatabase())
    return true;
  state.SkipWithError(
      ("the project did not open: " + env.responder.promptTexts().join("|").toStdString()).c_str());
  return false;
}

void BM_OpenProject(benchmark::State &state) {
  auto &env = Env();
  double copy = 0, load = 0, total = 0;
  for (auto _ : state) {
    if (!TimedOpen(env, state, total))
      break;
    // The load alone, again on the open working copy.
    state.PauseTiming();
    const auto l0 = Clock::now();
    const bool loaded = modGlobalizedRoutines::LoadTheWorkspace(*kova::CurrentSession().ProjectDatabase());
    const auto l1 = Clock::now();
    if (!loaded) {
      state.ResumeTiming();
      state.SkipWithError("the load failed");
      break;
    }
    load += Seconds(l0, l1);
    const std::string scratch = kova::CurrentSession().WorkingCopyName() + ".copy";
    const auto c0 = Clock::now();
    std::filesystem::copy_file(env.project, scratch);
    const auto c1 = Clock::now();
    copy += Seconds(c0, c1);
    std::filesystem::remove(scratch);
    modMiscellaneousCode::ResetSession();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_s"] = total / n;
  state.counters["copy_s"] = copy / n;
  state.counters["load_s"] = load / n;
  state.counters["copy_share"] = copy / total;
  state.counters["load_share"] = load / total;
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveProject(benchmark::State &state) {
  auto &env = Env();
  kova::CurrentSession().SetProjectFileName(env.project);
  kova::test::OpenTheWorkspaceTellingWhy();
  if (!kova::CurrentSession().ProjectDatabase()) {
    state.SkipWithError("the project did not open");
    return;
  }
  double settings = 0, compact = 0, total = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool saved = kova::test::SaveTheWorkspaceTellingWhy();
    const auto t1 = Clock::now();
    total += Seconds(t0, t1);
    if (!saved) {
      state.SkipWithError("the save failed");
      break;
    }
    state.PauseTiming();
    const auto s0 = Clock::now();
    bool updated = true;
    try {
      modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
    } catch (const vbrt::RtError &) {
      updated = false;
    }
    const auto s1 = Clock::now();
    if (!updated) {
      state.ResumeTiming();
      state.SkipWithError("the settings were not written");
      break;
    }
    settings += Seconds(s0, s1);
    const std::string scratch = env.home.path().toStdString() + "/compacted.kvd";
    const auto c0 = Clock::now();
    dao::DBEngine().CompactDatabase(kova::CurrentSession().WorkingCopyName(), scratch);
    const auto c1 = Clock::now();
    compact += Seconds(c0, c1);
    std::filesystem::remove(scratch);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_s"] = total / n;
  state.counters["settings_s"] = settings / n;
  state.counters["compaction_s"] = compact / n;
  state.counters["settings_share"] = settings / total;
  state.counters["compaction_share"] = compact / total;
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// The open of a project of 10,000 contaminants, and the read of their correlation models
// alone (one set per contaminant from two tables).
void BM_OpenProjectOf10000Contaminants(benchmark::State &state) {
  auto &env = ManyContaminants();
  double total = 0, models = 0;
  for (auto _ : state) {
    if (!TimedOpen(env, state, total))
      break;
    state.PauseTiming();
    colVariographySets sets;
    for (long i = 1; i <= env.contaminants; ++i)
      sets.Add(std::to_string(i));
    const auto m0 = Clock::now();
    modDatabaseOperations::ReadAllCorrelationModels(*kova::CurrentSession().ProjectDatabase(),
                                                    env.contaminants, sets);
    const auto m1 = Clock::now();
    models += Seconds(m0, m1);
    modMiscellaneousCode::ResetSession();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_s"] = total / n;
  state.counters["correlation_models_s"] = models / n;
  state.counters["correlation_models_share"] = models / total;
}
BENCHMARK(BM_OpenProjectOf10000Contaminants)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start of the program, in a process of its own, on a project of 90,000 samples: without
// a leftover, with one leftover working copy that holds what its project file holds in other
// bytes (a setting changed and set back) and with one that holds a changed sample, as a Data
// Editor Submit and then a kill leave it. Each start
// runs to the first question the analyst is asked (the opening window, or the offer of the
// leftover's work), where the program waits. Its processor time is measured to two points:
// when it asks the question, before it makes that question's window ("question_"), which
// compares like with like, the two questions being different windows; and when it waits with
// the window drawn ("start_"). The three take turns in each round; the counters give the
// median of each and of the rounds' ratios of a start with a leftover to the start without. The
// project is saved once first, as the program leaves every project of an analyst's: with the
// tables each save writes, which the start compares too.
Environment &LeftoverProject() {
  static Environment env(50, 90000);
  return env;
}

// Opens the environment's project and saves it once, so that its settings tables stand as the
// settings write makes them; false (the benchmark stopped with the reason) otherwise.
bool OpenAndSaveOnce(Environment &env, benchmark::State &state) {
  kova::CurrentSession().SetProjectFileName(env.project);
  kova::test::OpenTheWorkspaceTellingWhy();
  if (kova::CurrentSession().ProjectDatabase() &&
      frmTheMainForm::DefaultInstance().ControlPanel().StoreTheEntries(true) &&
      kova::test::SaveTheWorkspaceTellingWhy())
    return true;
  state.SkipWithError("the project did not open, store its entries and save");
  return false;
}

enum class Leftover { None, HoldingTheFile, HoldingWork };

// The program folder of the starts, with the leftover of `kind` as a killed program leaves it.
void LeaveALeftover(const std::string &home, const std::string &project, long samples, Leftover kind) {
  for (const auto &entry : std::filesystem::directory_iterator(home))
    if (entry.path().filename().string().find(".tmp") != std::string::npos)
      std::filesystem::remove(entry.path());
  if (kind == Leftover::None)
    return;
  const std::string copy = home + "/kvd901-" + kova::test::EndedMark() + ".tmp";
  std::filesystem::copy_file(project, copy);
  projectfile::RememberProjectFile(copy, project, projectfile::FingerprintOf(project));
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(copy);
  if (kind == Leftover::HoldingWork) {
    // One sample's value changed as a Data Editor Submit changes it: in its row, under its key,
    // half-way through the samples.
    db->Execute("UPDATE [Selected Data] SET [Value] = '77' WHERE [TableIndexer] = ?",
                {dao::Value(samples / 2)});
    // The editor's scratch table, made for the edit and dropped after the Submit, as the Data
    // Editor leaves it: its description came and went in the layer's own tables.
    std::vector<projecttables::FieldSpec> scratch;
    for (const auto &field : db->TableDefs("Selected Data").Fields())
      scratch.push_back({field->Name(), field->Type()});
    projecttables::CreateKeyedTable(*db, "Temporary Selected Data", scratch);
    db->Execute("INSERT INTO [Temporary Selected Data] SELECT * FROM [Selected Data] WHERE [ChemicalId] = 1");
    db->TableDefs().Delete("Temporary Selected Data");
  } else {
    // A setting changed and set back: the copy's bytes are no longer the file's (a value written
    // again as it was leaves them alone), what it holds is.
    auto setting = db->OpenRecordset("SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 1",
                                     dao::dbOpenSnapshot);
    const dao::Value value = setting->Fields(0).Value();
    setting->Close();
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '77' WHERE [TableIndexer] = 1");
    db->Execute("UPDATE [Miscellaneous] SET [Value] = ? WHERE [TableIndexer] = 1", {value});
  }
  db->Close();
}

bool HasLeftover(const std::string &home) {
  for (const auto &entry : std::filesystem::directory_iterator(home))
    if (entry.path().extension() == ".tmp")
      return true;
  return false;
}

// The processor ticks the process has used so far; -1 once it is gone.
long TicksOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i)
    if (i >= 14)
      ticks += std::stol(field);
  return stat ? ticks : -1;
}

// The processor seconds of one start: until the program first asked the analyst something,
// before it made that question's window (the benchmark's hook notes it), and until it had used
// none for a second and a half (the window made and drawn, the program waiting for the
// analyst); negative when the program ended first or noted no question.
struct StartTimes {
  double toTheQuestion = -1;
  double toTheWait = -1;
};

double SecondsNotedIn(const std::string &note) {
  std::ifstream in(note);
  double seconds = -1;
  return in >> seconds ? seconds : -1;
}

// Starts the program on the program folder `home` with the hook `hook` loaded, which notes the
// first question in the file `note`.
StartTimes StartToTheFirstQuestion(const std::string &program, const std::string &home,
                                   const std::string &hook, const std::string &note) {
  std::filesystem::remove(note);
  const char *preloaded = std::getenv("LD_PRELOAD");
  std::vector<std::string> environment = {
      "KOVA4_HOME=" + home, "QT_QPA_PLATFORM=offscreen", "KOVA_BENCH_FIRST_QUESTION=" + note,
      "LD_PRELOAD=" + hook + (preloaded ? std::string(":") + preloaded : "")};
  for (char **e = environ; *e; ++e)
    if (std::string(*e).rfind("KOVA4_HOME=", 0) != 0 && std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0 &&
        std::string(*e).rfind("LD_PRELOAD=", 0) != 0)
      environment.emplace_back(*e);
  std::vector<char *> envp;
  for (std::string &e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char *argv[] = {path.data(), nullptr};
  const pid_t child = ::fork();
  if (child == 0) {
    ::execve(path.c_str(), argv, envp.data());
    ::_exit(127);
  }
  long last = -2;
  for (int still = 0; still < 30;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long ticks = TicksOf(child);
    if (ticks < 0)
      break;
    still = ticks == last ? still + 1 : 0;
    last = ticks;
  }
  ::kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!WIFSIGNALED(status))
    return {};
  return {SecondsNotedIn(note), double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                    1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)};
}

// The times of the starts of each kind, and each round's ratios of a start with a leftover to
// the start without, for one of the two points a start is measured to.
struct StartSeries {
  std::map<Leftover, std::vector<double>> times;
  std::vector<double> holdingTheFile, holdingWork;
  void EndRound() {
    holdingTheFile.push_back(times[Leftover::HoldingTheFile].back() / times[Leftover::None].back());
    holdingWork.push_back(times[Leftover::HoldingWork].back() / times[Leftover::None].back());
  }
  void Count(benchmark::State &state, const std::string &time, const std::string &ratio) {
    state.counters[time] = benchsupport::Median(times[Leftover::None]);
    state.counters[time + "_leftover_holding_the_file"] =
        benchsupport::Median(times[Leftover::HoldingTheFile]);
    state.counters[time + "_leftover_holding_work"] = benchsupport::Median(times[Leftover::HoldingWork]);
    state.counters[ratio + "_leftover_holding_the_file"] = benchsupport::Median(holdingTheFile);
    state.counters[ratio + "_leftover_holding_work"] = benchsupport::Median(holdingWork);
  }
};

void BM_StartWithALeftover(benchmark::State &state) {
  auto &env = LeftoverProject();
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string program = (bin / "KOVA4").string();
  const std::string hook = (bin.parent_path() / "lib" / "libbench_first_question.so").string();
  const std::string home = env.home.path().toStdString() + "/start-home";
  const std::string note = env.home.path().toStdString() + "/first-question";
  std::filesystem::create_directories(home);
  if (!OpenAndSaveOnce(env, state))
    return;
  modMiscellaneousCode::ResetSession();
  // The first start makes the program folder's own files.
  LeaveALeftover(home, env.project, env.samples, Leftover::None);
  StartToTheFirstQuestion(program, home, hook, note);
  StartSeries toTheQuestion, toTheWait;
  for (auto _ : state) {
    for (Leftover kind : {Leftover::None, Leftover::HoldingTheFile, Leftover::HoldingWork}) {
      LeaveALeftover(home, env.project, env.samples, kind);
      const StartTimes start = StartToTheFirstQuestion(program, home, hook, note);
      // A leftover holding work stays offered; one holding the file is removed at the start.
      if (start.toTheQuestion < 0 || start.toTheWait < 0 ||
          HasLeftover(home) != (kind == Leftover::HoldingWork)) {
        const char *names[] = {"no leftover", "a leftover holding the file", "a leftover holding work"};
        const std::string why = std::string("the start with ") + names[static_cast<int>(kind)] +
                                " did not come to its question as expected (question at " +
                                std::to_string(start.toTheQuestion) + " s, wait at " +
                                std::to_string(start.toTheWait) + " s, leftover " +
                                (HasLeftover(home) ? "kept" : "gone") + ")";
        state.SkipWithError(why.c_str());
        return;
      }
      toTheQuestion.times[kind].push_back(start.toTheQuestion);
      toTheWait.times[kind].push_back(start.toTheWait);
    }
    toTheQuestion.EndRound();
    toTheWait.EndRound();
  }
  toTheQuestion.Count(state, "question_cpu_s", "question_ratio");
  toTheWait.Count(state, "start_cpu_s", "ratio");
}
BENCHMARK(BM_StartWithALeftover)->Unit(benchmark::kMillisecond)->Iterations(11);

// One entry stored as the analyst makes it: a search radius of the first contaminant typed
// (another value each round), then the store the program makes once it waits after the entry
// (the shown step's entries taken and every setting written into the open working copy of a
// project of 90,000 samples, saved once). Beside it, in the same rounds, SQLite's own prepare,
// step and finalize of the update of one row of a copy of that file, outside a transaction (its
// own commit, as the store's): the least a write that reaches the file costs on this machine. The
// counters give the median time of each (the store's is the figure meant to stay within 30 ms),
// the processor time of the store and the median of the rounds' ratios of the store to the
// update.
void BM_StoreOneEntry(benchmark::State &state) {
  auto &env = LeftoverProject();
  if (!OpenAndSaveOnce(env, state))
    return;
  // SQLite's update goes to a copy of the working copy: a commit of another connection's to the
  // working copy itself would have the layer describe the file anew at the next store.
  const std::string copy = env.home.path().toStdString() + "/update-baseline.kvd";
  std::filesystem::copy_file(kova::CurrentSession().WorkingCopyName(), copy,
                             std::filesystem::copy_options::overwrite_existing);
  sqlite3 *raw = nullptr;
  if (sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(raw);
    state.SkipWithError("the working copy did not open in SQLite");
    return;
  }
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  clsGeospatialParameters &first = *kova::CurrentSession().Records().geospatialParameters->Item(1);
  std::vector<double> stores, storesCpu, updates, ratios;
  long round = 0;
  for (auto _ : state) {
    ++round;
    first.setSearchRadiusAlongMajorAxis(80.0 + static_cast<double>(round % 2));
    first.TakeTypedSearchRadius(clsGeospatialParameters::DefaultRadii::Major);
    const auto s0 = Clock::now();
    const double c0 = benchsupport::ThreadSeconds();
    const bool stored = frame.ControlPanel().StoreTheEntries(true);
    const double c1 = benchsupport::ThreadSeconds();
    const auto s1 = Clock::now();
    if (!stored) {
      state.SkipWithError("the settings were not written");
      break;
    }
    state.PauseTiming();
    const auto u0 = Clock::now();
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(raw, "UPDATE [Miscellaneous] SET [Value] = ?1 WHERE [TableIndexer] = 1", -1, &update,
                       nullptr);
    sqlite3_bind_text(update, 1, std::to_string(70 + round % 2).c_str(), -1, SQLITE_TRANSIENT);
    const int done = sqlite3_step(update);
    sqlite3_finalize(update);
    const auto u1 = Clock::now();
    state.ResumeTiming();
    if (done != SQLITE_DONE) {
      state.SkipWithError("SQLite's update failed");
      break;
    }
    stores.push_back(Seconds(s0, s1));
    storesCpu.push_back(c1 - c0);
    updates.push_back(Seconds(u0, u1));
    ratios.push_back(stores.back() / updates.back());
  }
  sqlite3_close_v2(raw);
  std::filesystem::remove(copy);
  state.counters["store_ms"] = 1e3 * benchsupport::Median(stores);
  state.counters["store_cpu_ms"] = 1e3 * benchsupport::Median(storesCpu);
  state.counters["sqlite_update_ms"] = 1e3 * benchsupport::Median(updates);
  state.counters["store_over_sqlite_update"] = benchsupport::Median(ratios);
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_StoreOneEntry)->Unit(benchmark::kMillisecond)->Iterations(21);

// Tools > Add New Data Directly on the open project of 90,000 samples, saved once, through the
// program's own windows, from the OK of the "New Contaminant" dialog to the data editor's showing: the dialog
// closed, the scratch table of the new samples made and the empty editor made and shown (the
// settings go into the working copy with the typed samples, at the Submit). The editor is cancelled, which
// leaves the working copy as it was for the next round. The counters give the median time and
// processor time of the road.
class AnswerTheNewContaminantDialog : public QObject {
public:
  AnswerTheNewContaminantDialog() {
    mTimer.setInterval(0);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Answer(); });
    mTimer.start();
  }
  Clock::time_point ok, shown;
  double okCpu = 0, shownCpu = 0;
  int editors = 0;

private:
  void Answer() {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<frmAddANewContaminant *>(modal); dialog && dialog->isVisible()) {
      dialog->Text1->setText("Copper");
      dialog->cmbMediaChoices->setCurrentIndex(2);
      ok = Clock::now();
      okCpu = benchsupport::ThreadSeconds();
      dialog->Command1->click();
    } else if (auto *editor = qobject_cast<frmDataEditor *>(modal); editor && editor->isVisible()) {
      shown = Clock::now();
      shownCpu = benchsupport::ThreadSeconds();
      ++editors;
      editor->Command2->click();
    }
  }
  QTimer mTimer;
};

void BM_AddNewDataDirectlyToTheEditor(benchmark::State &state) {
  auto &env = LeftoverProject();
  if (!OpenAndSaveOnce(env, state))
    return;
  AnswerTheNewContaminantDialog answers;
  std::vector<double> roads, roadsCpu;
  for (auto _ : state) {
    const int before = answers.editors;
    frmTheMainForm::DefaultInstance().RunCommand("mnuAddANewContaminant");
    if (answers.editors != before + 1) {
      state.SkipWithError(
          ("the editor was not shown: " + env.responder.promptTexts().join("|").toStdString()).c_str());
      break;
    }
    roads.push_back(Seconds(answers.ok, answers.shown));
    roadsCpu.push_back(answers.shownCpu - answers.okCpu);
  }
  state.counters["road_ms"] = 1e3 * benchsupport::Median(roads);
  state.counters["road_cpu_ms"] = 1e3 * benchsupport::Median(roadsCpu);
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_AddNewDataDirectlyToTheEditor)->Unit(benchmark::kMillisecond)->Iterations(21);

// Tools > Add New Data Directly on the open project of 90,000 samples, saved once, through the
// program's own windows, from the data editor's Submit, with one sample typed into its grid, to
// the command's return: the sample checked and written back, the settings, the new samples and
// the new contaminant's registration stored, and the project loaded again from its working copy.
// Each round adds another contaminant ("Copper1", "Copper2", ...), so that no question about a
// name the project holds comes; a round that shows a message, or after which the project does not
// hold one more contaminant with its sample, stops the benchmark. The counters give the median
// time and processor time of the road.
class AnswerWithOneTypedSample : public QObject {
public:
  AnswerWithOneTypedSample() {
    mTimer.setInterval(0);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Answer(); });
    mTimer.start();
  }
  // The name the "New Contaminant" dialog is given in this round.
  std::string name;
  Clock::time_point submit;
  double submitCpu = 0;
  int submits = 0;
  // Why the sample was not submitted; empty when it was.
  std::string problem;

private:
  void Answer() {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<frmAddANewContaminant *>(modal); dialog && dialog->isVisible()) {
      dialog->Text1->setText(QString::fromStdString(name));
      dialog->cmbMediaChoices->setCurrentIndex(2);
      dialog->Command1->click();
    } else if (auto *editor = qobject_cast<frmDataEditor *>(modal); editor && editor->isVisible()) {
      // An editor still shown after this round's Submit (the Submit refused) is cancelled.
      if (mSubmittedName == name) {
        problem = "the editor stayed after its Submit";
        editor->Command2->click();
        return;
      }
      if (!TypeOneSample(*editor)) {
        editor->Command2->click();
        return;
      }
      mSubmittedName = name;
      submit = Clock::now();
      submitCpu = benchsupport::ThreadSeconds();
      ++submits;
      editor->Command1->click();
    }
  }
  // One sample typed into the editor's one empty row, cell by cell through its grid, each value
  // by its column's caption.
  bool TypeOneSample(frmDataEditor &editor) {
    static const std::map<QString, QString> kSample = {
        {"Easting", "500"}, {"Northing", "500"},   {"Depth", "0"},       {"Value", "6"},
        {"Detect", "1"},    {"Date", "6/15/2020"}, {"Time", "6/15/2020"}};
    QAbstractItemModel &grid = *editor.Grid->model();
    if (editor.Cells().DataRowCount() != 1) {
      problem = "the editor opened on " + std::to_string(editor.Cells().DataRowCount()) + " rows";
      return false;
    }
    for (int col = 0; col < grid.columnCount(); ++col) {
      const QString caption = grid.headerData(col, Qt::Horizontal).toString();
      const auto value = kSample.find(caption);
      const QModelIndex cell = grid.index(0, col);
      editor.Grid->setCurrentIndex(cell);
      if (value == kSample.end() || !grid.setData(cell, value->second, Qt::EditRole)) {
        problem = "the column " + caption.toStdString() + " took no value";
        return false;
      }
    }
    return true;
  }
  std::string mSubmittedName;
  QTimer mTimer;
};

// The samples of the contaminant `name` numbered `id` in the open project's samples table.
long SamplesOf(const std::string &name, long id) {
  auto rows = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
      "SELECT COUNT(*) FROM [Selected Data] WHERE [Name] = ? AND [ChemicalId] = ?",
      {dao::Value(name), dao::Value(id)}, dao::dbOpenSnapshot);
  const long count = static_cast<long>(rows->Fields(0).Value().AsLong());
  rows->Close();
  return count;
}

void BM_AddNewDataDirectlySubmit(benchmark::State &state) {
  auto &env = LeftoverProject();
  if (!OpenAndSaveOnce(env, state))
    return;
  env.responder.clear();
  AnswerWithOneTypedSample answers;
  std::vector<double> roads, roadsCpu;
  long round = 0;
  for (auto _ : state) {
    answers.name = "Copper" + std::to_string(++round);
    const int before = answers.submits;
    const long count = kova::CurrentSession().Contaminants().count;
    frmTheMainForm::DefaultInstance().RunCommand("mnuAddANewContaminant");
    const auto returned = Clock::now();
    const double returnedCpu = benchsupport::ThreadSeconds();
    const std::string told = env.responder.promptTexts().join("|").toStdString();
    if (answers.submits != before + 1 || !answers.problem.empty() || !told.empty()) {
      state.SkipWithError(
          ("the sample was not submitted as typed: " + answers.problem + " | " + told).c_str());
      break;
    }
    if (!kova::CurrentSession().ProjectDatabase() ||
        kova::CurrentSession().Contaminants().count != count + 1 || SamplesOf(answers.name, count + 1) != 1) {
      state.SkipWithError(("the addition of " + answers.name + " was not stored").c_str());
      break;
    }
    roads.push_back(Seconds(answers.submit, returned));
    roadsCpu.push_back(returnedCpu - answers.submitCpu);
  }
  state.counters["road_ms"] = 1e3 * benchsupport::Median(roads);
  state.counters["road_cpu_ms"] = 1e3 * benchsupport::Median(roadsCpu);
  state.counters["contaminants_added"] = static_cast<double>(roads.size());
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_AddNewDataDirectlySubmit)->Unit(benchmark::kMillisecond)->Iterations(11);

// The way out of an open project of 90,000 samples with nothing changed since its save: the
// check whether saving would change the file (the entries stored, the settings written in a
// trial taken back, and the working copy compared with its file). Beside it, in the same rounds, SQLite's own read
// of every row of the samples table from both files: the least a look at the samples of both
// costs. The counters give the median time of each (the check's is the figure meant to stay
// within 0.3 s) and of the rounds' ratios.
double ReadEverySample(const std::string &file) {
  sqlite3 *raw = nullptr;
  double sum = 0;
  if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt *rows = nullptr;
    sqlite3_prepare_v2(raw, "SELECT * FROM \"Selected Data\"", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW)
      sum += sqlite3_column_double(rows, 2);
    sqlite3_finalize(rows);
  }
  sqlite3_close_v2(raw);
  return sum;
}

void BM_WayOutWithNothingChanged(benchmark::State &state) {
  auto &env = LeftoverProject();
  if (!OpenAndSaveOnce(env, state))
    return;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  std::vector<double> checks, reads, ratios;
  double sum = 0;
  for (auto _ : state) {
    const auto c0 = Clock::now();
    const bool holdsWork = frame.ControlPanel().SavingWouldChangeTheFile();
    const auto c1 = Clock::now();
    if (holdsWork) {
      state.SkipWithError("a project saved and left alone holds unsaved work");
      break;
    }
    state.PauseTiming();
    const auto r0 = Clock::now();
    sum += ReadEverySample(kova::CurrentSession().WorkingCopyName()) + ReadEverySample(env.project);
    const auto r1 = Clock::now();
    state.ResumeTiming();
    checks.push_back(Seconds(c0, c1));
    reads.push_back(Seconds(r0, r1));
    ratios.push_back(checks.back() / reads.back());
  }
  benchmark::DoNotOptimize(sum);
  state.counters["check_s"] = benchsupport::Median(checks);
  state.counters["sqlite_read_s"] = benchsupport::Median(reads);
  state.counters["check_over_sqlite_read"] = benchsupport::Median(ratios);
  modMiscellaneousCode::ResetSession();
}
BENCHMARK(BM_WayOutWithNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
