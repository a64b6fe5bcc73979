// The first import of a large comma-delimited file next to a raw SQLite bulk insert of the
// same rows, the time and peak memory of first imports of a million rows, and the
// retrieval of one contaminant's samples from projects of two sizes (the contaminant's
// own number of samples is the same in both).
#include "bench/common/BenchModels.h"
#include "bench/common/BenchRuns.h"
#include "bench/common/BenchSelectedData.h"
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace fs = std::filesystem;
using namespace modDatabaseOperations;

namespace {

constexpr long kContaminants = 50;
constexpr long kSamplesPerContaminant = 2000;

// The run's files, removed when the run ends.
const fs::path &WorkFolder() {
  return benchsupport::RunFolder("kova-bench-data-");
}

std::string NewPath(const std::string &stem) {
  static int counter = 0;
  fs::path p = WorkFolder() / (stem + std::to_string(++counter) + ".kvd");
  fs::remove(p);
  return p.string();
}

struct Row {
  std::string cells[9];
};

// Sample i (from 0) of contaminant c at a location of its own.
Row SampleRow(long i, long c, std::mt19937 &random) {
  std::uniform_real_distribution<double> value(0.1, 500.0);
  Row r;
  r.cells[0] = std::to_string(1000 + i % 997) + "." + std::to_string(i % 7);
  r.cells[1] = std::to_string(5000 + i / 997);
  r.cells[2] = std::to_string(i % 5);
  r.cells[3] = "CAS-" + std::to_string(c);
  r.cells[4] = "Contaminant " + std::to_string(c);
  r.cells[5] = std::to_string(value(random));
  r.cells[6] = i % 9 == 0 ? "0" : "1";
  r.cells[7] = c % 2 ? "SO" : "GW";
  r.cells[8] = "2020-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
  return r;
}

// Samples of 50 contaminants at distinct locations, in file order.
const std::vector<Row> &Rows(long count) {
  static std::map<long, std::vector<Row>> cache;
  auto &rows = cache[count];
  if (!rows.empty())
    return rows;
  std::mt19937 random(42);
  rows.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
    rows.push_back(SampleRow(i, i % kContaminants, random));
  return rows;
}

const char *const kHeader[9] = {"Easting", "Northing", "Depth", "CAS", "Name",
                                "Value",   "Detect",   "Media", "Date"};

// Writes a comma-delimited file of `count` samples, sample i of contaminant
// contaminantOf(i), row by row so that making the file holds no rows in memory.
std::string WriteCsvFile(const std::string &stem, long count,
                         const std::function<long(long)> &contaminantOf) {
  const std::string path = (WorkFolder() / (stem + std::to_string(count) + ".csv")).string();
  std::ofstream out(path);
  for (int c = 0; c < 9; ++c)
    out << (c ? "," : "") << kHeader[c];
  out << "\n";
  std::mt19937 random(42);
  for (long i = 0; i < count; ++i) {
    const Row r = SampleRow(i, contaminantOf(i), random);
    for (int c = 0; c < 9; ++c)
      out << (c ? "," : "") << r.cells[c];
    out << "\n";
  }
  return path;
}

// The file of Rows(count): 50 contaminants taking turns.
std::string CsvFile(long count) {
  static std::map<long, std::string> files;
  auto &path = files[count];
  if (path.empty())
    path = WriteCsvFile("samples", count, [](long i) { return i % kContaminants; });
  return path;
}

const std::vector<long> kRoles{5, 4, 1, 2, 3, 6, 7, 8, 9};

// The steps of a first import of a comma-delimited file into a new project: scan,
// conversion into Original Data, the contaminants, their records, Selected Data and the
// duplicate search. True when every step succeeded and found `contaminantsExpected`.
bool ImportCsvIntoNewProject(const std::string &csv, long contaminantsExpected) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(NewPath("import"));
  long columns = 0, rows = 0, contaminants = 0, largest = 0;
  std::vector<std::string> names, contaminantNames, cas;
  std::vector<long> roles = kRoles, media, counts;
  std::vector<bool> logNormal, found;
  bool ok = false;
  clsMediaData mediaRecord;
  ReadImportColumnNames(csv, kImportDelimitedText, "", columns, names, ok);
  if (ok)
    ScanTextDataFile(csv, columns, rows, kova::NoFeedback(), ok);
  if (ok)
    ConvertImportFile(*db, csv, "", columns, names, ok, "Original Data", kova::NoFeedback());
  if (ok)
    ScanInContaminants(*db, mediaRecord, media, roles, contaminants, contaminantNames, counts, cas, logNormal,
                       kova::NoFeedback(), ok);
  RecordIdTable ids;
  if (ok)
    CollectDataIntoOriginalData(*db, contaminants, contaminantNames, roles, counts, media, mediaRecord,
                                kova::NoFeedback(), largest, ids, ok);
  SampleBounds bounds;
  bool threeD = false;
  if (ok)
    BuildSelectedDataTable(*db, contaminants, counts, ids, columns, names, roles, bounds, threeD, 1,
                           kova::NoFeedback(), ok);
  if (ok) {
    const clsQueryParameters query =
        benchsupport::QueryOfEverySample(bounds.minimumDepth, bounds.maximumDepth);
    modDuplicates::SearchForDuplicates(*db, mediaRecord, contaminants, roles, names, threeD, found, query,
                                       false, ok, kova::NoFeedback());
  }
  db->Close();
  return ok && contaminants == contaminantsExpected;
}

void BM_FirstImportOfCsv(benchmark::State &state) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const long count = state.range(0);
  const std::string csv = CsvFile(count);
  for (auto _ : state) {
    if (!ImportCsvIntoNewProject(csv, kContaminants))
      state.SkipWithError("import failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FirstImportOfCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs a first import of the file in a process of its own, so that its peak memory is the
// import's whatever ran before in this one: the child's peak resident set in MB, or -1
// when the import failed or the child did not end normally.
double PeakMegabytesOfImportInOwnProcess(const std::string &csv, long contaminantsExpected) {
  const pid_t child = ::fork();
  if (child == 0) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    ::_exit(ImportCsvIntoNewProject(csv, contaminantsExpected) ? 0 : 1);
  }
  if (child < 0)
    return -1;
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// A first import of a million-row file, timed and with its peak memory as counters:
// peak_MB of the import's own process, and base_MB, the peak of this process, which the
// child starts as a copy of (its part of peak_MB that is not the import's).
void MeasureLargeImport(benchmark::State &state, const std::string &csv, long contaminants) {
  double peak = 0;
  for (auto _ : state) {
    peak = PeakMegabytesOfImportInOwnProcess(csv, contaminants);
    if (peak < 0)
      state.SkipWithError("import failed");
  }
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = peak;
  state.counters["base_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 50 contaminants of 20,000 samples each.
void BM_FirstImportMemoryFiftyContaminants(benchmark::State &state) {
  const long count = state.range(0);
  const std::string csv = WriteCsvFile("fifty", count, [](long i) { return i % kContaminants; });
  MeasureLargeImport(state, csv, kContaminants);
}
BENCHMARK(BM_FirstImportMemoryFiftyContaminants)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// 2,000 contaminants: one holds nine rows of ten (900,000 samples), the other 1,999 share
// the rest (about 50 each). It must complete in under 1 GB.
void BM_FirstImportMemoryOneLargeContaminant(benchmark::State &state) {
  constexpr long kManyContaminants = 2000;
  const long count = state.range(0);
  const std::string csv = WriteCsvFile(
      "onelarge", count, [](long i) { return i % 10 != 0 ? 0 : 1 + (i / 10) % (kManyContaminants - 1); });
  MeasureLargeImport(state, csv, kManyContaminants);
}
BENCHMARK(BM_FirstImportMemoryOneLargeContaminant)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Writes the rows' cells as texts and a key from 1 through `insertSql` (nine cells and the
// key), in one transaction.
void InsertTextRows(sqlite3 *db, const char *insertSql, const std::vector<Row> &rows) {
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *insert = nullptr;
  sqlite3_prepare_v2(db, insertSql, -1, &insert, nullptr);
  long key = 0;
  for (const Row &r : rows) {
    for (int c = 0; c < 9; ++c)
      sqlite3_bind_text(insert, c + 1, r.cells[c].c_str(), static_cast<int>(r.cells[c].size()),
                        SQLITE_STATIC);
    sqlite3_bind_int64(insert, 10, ++key);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The same rows written straight into one SQLite table in one transaction.
void BM_RawSqliteBulkInsert(benchmark::State &state) {
  const long count = state.range(0);
  const auto &rows = Rows(count);
  for (auto _ : state) {
    sqlite3 *db = nullptr;
    sqlite3_open(NewPath("raw").c_str(), &db);
    sqlite3_exec(
        db,
        "CREATE TABLE t (Easting TEXT, Northing TEXT, Depth TEXT, CAS TEXT, Name TEXT, Value TEXT, Detect "
        "TEXT, Media TEXT, Date TEXT, TableIndexer INTEGER PRIMARY KEY)",
        nullptr, nullptr, nullptr);
    InsertTextRows(db, "INSERT INTO t VALUES (?,?,?,?,?,?,?,?,?,?)", rows);
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RawSqliteBulkInsert)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What SQLite itself takes to store the import's two tables: the same rows written
// straight into tables of the project's layout (Original Data as text, Selected Data
// typed, with their indexes), each in one transaction. The import cannot be faster.
void BM_RawSqliteProjectTables(benchmark::State &state) {
  const long count = state.range(0);
  const auto &rows = Rows(count);
  auto exec = [](sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
  for (auto _ : state) {
    sqlite3 *db = nullptr;
    sqlite3_open(NewPath("tables").c_str(), &db);
    exec(db, "CREATE TABLE \"Original Data\" (Easting TEXT, Northing TEXT, Depth TEXT, CAS TEXT, Name TEXT, "
             "Value TEXT, Detect TEXT, Media TEXT, Date TEXT, TableIndexer INTEGER)");
    exec(db, "CREATE UNIQUE INDEX o1 ON \"Original Data\" (TableIndexer)");
    exec(
        db,
        "CREATE TABLE \"Selected Data\" (Easting DOUBLE, Northing DOUBLE, Depth DOUBLE, CAS TEXT, Name TEXT, "
        "Value TEXT, Detect TEXT, Media TEXT, Date DATETIME, DuplicateID INTEGER, ChemicalId INTEGER, "
        "ContaminantIsIncluded INTEGER, TableIndexer INTEGER)");
    exec(db, "CREATE UNIQUE INDEX s1 ON \"Selected Data\" (TableIndexer)");
    exec(db, "CREATE INDEX s2 ON \"Selected Data\" (ChemicalId, DuplicateID)");
    InsertTextRows(db, "INSERT INTO \"Original Data\" VALUES (?,?,?,?,?,?,?,?,?,?)", rows);
    exec(db, "BEGIN");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"Selected Data\" VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert,
                       nullptr);
    long key = 0;
    for (long c = 0; c < kContaminants; ++c) {
      for (long i = c; i < count; i += kContaminants) {
        const Row &r = rows[static_cast<std::size_t>(i)];
        for (int k = 0; k < 3; ++k)
          sqlite3_bind_double(insert, k + 1, std::stod(r.cells[k]));
        for (int k = 3; k < 8; ++k)
          sqlite3_bind_text(insert, k + 1, r.cells[k].c_str(), static_cast<int>(r.cells[k].size()),
                            SQLITE_STATIC);
        sqlite3_bind_double(insert, 9, 43831.0 + static_cast<double>(i % 300));
        sqlite3_bind_int64(insert, 10, 0);
        sqlite3_bind_int64(insert, 11, c + 1);
        sqlite3_bind_int64(insert, 12, -1);
        sqlite3_bind_int64(insert, 13, ++key);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RawSqliteProjectTables)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A project whose Selected Data holds `total` samples, kSamplesPerContaminant per contaminant.
struct Project {
  std::shared_ptr<dao::Database> db;
  std::vector<std::string> names{"",     "Easting", "Northing", "Depth", "CAS",
                                 "Name", "Value",   "Detect",   "Media", "Date"};
  long contaminants = 0;
};

Project &ProjectOfSize(long total) {
  static std::map<long, Project> projects;
  Project &p = projects[total];
  if (p.db)
    return p;
  p.db = dao::DBEngine().Workspaces(0).CreateDatabase(NewPath("retrieve"));
  p.contaminants = total / kSamplesPerContaminant;
  std::string mediaField, depthField;
  CreateSampleDataTable(*p.db, 9, kRoles, p.names, "Selected Data", mediaField, depthField);
  CreateNonDetectOptionTable(*p.db);
  auto &ws = dao::DBEngine().Workspaces(0);
  ws.BeginTrans();
  auto table = p.db->OpenRecordset("Selected Data", dao::dbOpenTable);
  const auto &rows = Rows(total);
  long key = 0;
  // Rows of the contaminants interleave as they come from a file; the build groups them.
  for (long c = 0; c < p.contaminants; ++c) {
    for (long i = 0; i < kSamplesPerContaminant; ++i) {
      const Row &r = rows[static_cast<std::size_t>(c * kSamplesPerContaminant + i)];
      benchsupport::AddSelectedDataRow(*table, std::stod(r.cells[0]),
                                       std::stod(r.cells[1]) + static_cast<double>(c), std::stod(r.cells[2]),
                                       {r.cells[3], r.cells[4], r.cells[5], r.cells[6], r.cells[7]},
                                       43831.0 + static_cast<double>(i % 300), c + 1, ++key);
    }
  }
  table->Close();
  ws.CommitTrans();
  return p;
}

void BM_RetrieveOneContaminant(benchmark::State &state) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  Project &p = ProjectOfSize(state.range(0));
  clsMediaData media;
  clsDuplicatesData duplicates;
  duplicates.setDuplicateReductionOption(0);
  const clsQueryParameters query = benchsupport::QueryOfEverySample();
  long contaminant = 1;
  for (auto _ : state) {
    SampleArrays samples;
    long count = 0;
    bool canceled = false;
    RetrieveContaminantData(*p.db, media, duplicates, p.contaminants, contaminant, query, samples, count,
                            kRoles, p.names, kova::NoFeedback(), canceled);
    if (count != kSamplesPerContaminant)
      state.SkipWithError("wrong count");
    contaminant = contaminant % p.contaminants + 1;
  }
  state.SetItemsProcessed(state.iterations() * kSamplesPerContaminant);
  state.counters["table_rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RetrieveOneContaminant)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
