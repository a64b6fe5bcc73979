// The first import of a large comma-delimited file next to a raw SQLite bulk insert of the
// same rows, and the retrieval of one contaminant's samples from projects of two sizes
// (the contaminant's own number of samples is the same in both).
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsDuplicatesData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace modDatabaseOperations;

namespace {

constexpr long kContaminants = 50;
constexpr long kSamplesPerContaminant = 2000;

// The run's files, removed when the run ends.
fs::path WorkFolder() {
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("kova-bench-data-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static Folder folder;
  return folder.path;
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

// Samples of 50 contaminants at distinct locations, in file order.
const std::vector<Row> &Rows(long count) {
  static std::map<long, std::vector<Row>> cache;
  auto &rows = cache[count];
  if (!rows.empty())
    return rows;
  std::mt19937 random(42);
  std::uniform_real_distribution<double> value(0.1, 500.0);
  rows.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const long c = i % kContaminants;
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
    rows.push_back(std::move(r));
  }
  return rows;
}

const char *const kHeader[9] = {"Easting", "Northing", "Depth", "CAS", "Name",
                                "Value",   "Detect",   "Media", "Date"};

std::string CsvFile(long count) {
  static std::map<long, std::string> files;
  auto &path = files[count];
  if (!path.empty())
    return path;
  path = (WorkFolder() / ("samples" + std::to_string(count) + ".csv")).string();
  std::ofstream out(path);
  for (int c = 0; c < 9; ++c)
    out << (c ? "," : "") << kHeader[c];
  out << "\n";
  for (const Row &r : Rows(count)) {
    for (int c = 0; c < 9; ++c)
      out << (c ? "," : "") << r.cells[c];
    out << "\n";
  }
  return path;
}

const std::vector<long> kRoles{5, 4, 1, 2, 3, 6, 7, 8, 9};

void BM_FirstImportOfCsv(benchmark::State &state) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const long count = state.range(0);
  const std::string csv = CsvFile(count);
  for (auto _ : state) {
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(NewPath("import"));
    long columns = 0, rows = 0, contaminants = 0, largest = 0;
    std::vector<std::string> names, contaminantNames, cas;
    std::vector<long> roles = kRoles, media, counts;
    std::vector<bool> logNormal, found;
    bool ok = false;
    clsMediaData mediaRecord;
    ReadImportColumnNames(csv, kImportDelimitedText, "", columns, names, ok);
    ScanTextDataFile(csv, columns, rows, nullptr, nullptr, ok);
    ConvertImportFile(*db, csv, "", columns, names, rows, kImportDelimitedText, ok, "Original Data", nullptr,
                      nullptr);
    ScanInContaminants(*db, mediaRecord, media, roles, contaminants, contaminantNames, counts, cas, logNormal,
                       nullptr, nullptr, ok);
    RecordIdTable ids;
    CollectDataIntoOriginalData(*db, contaminants, contaminantNames, roles, counts, media, mediaRecord,
                                nullptr, nullptr, nullptr, largest, ids, ok);
    double e[6];
    bool threeD = false;
    BuildSelectedDataTable(*db, contaminants, counts, ids, columns, names, roles, e[0], e[1], e[2], e[3],
                           e[4], e[5], threeD, 1, nullptr, nullptr, nullptr, ok);
    clsQueryParameters query;
    query.setBeginningX(-1e20);
    query.setEndingX(1e20);
    query.setBeginningY(-1e20);
    query.setEndingY(1e20);
    query.setBeginningZ(e[4]);
    query.setEndingZ(e[5]);
    modDuplicates::SearchForDuplicates(*db, mediaRecord, contaminants, roles, names, threeD, found, query,
                                       false, ok, kova::NoFeedback());
    if (!ok || contaminants != kContaminants)
      state.SkipWithError("import failed");
    db->Close();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FirstImportOfCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
      table->AddNew();
      table->Fields(0).SetValue(std::stod(r.cells[0]));
      table->Fields(1).SetValue(std::stod(r.cells[1]) + static_cast<double>(c));
      table->Fields(2).SetValue(std::stod(r.cells[2]));
      for (int k = 3; k < 8; ++k)
        table->Fields(k).SetValue(r.cells[k]);
      table->Fields(8).SetValue(dao::Value::Date(43831.0 + static_cast<double>(i % 300)));
      table->Set("DuplicateID", 0L);
      table->Set("ChemicalId", c + 1);
      table->Set("ContaminantIsIncluded", -1L);
      table->Set("TableIndexer", ++key);
      table->Update();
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
  clsQueryParameters query;
  query.setBeginningX(-1e20);
  query.setEndingX(1e20);
  query.setBeginningY(-1e20);
  query.setEndingY(1e20);
  query.setBeginningZ(-1e20);
  query.setEndingZ(1e20);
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
