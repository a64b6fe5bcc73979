// The database layer against raw SQLite prepared statements doing the same work:
// 100,000 rows added through a table-type recordset, and 100,000 Seeks on its key with
// two fields read each time.
#include "platform/dao/DBEngine.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Compares adding and seeking rows through the database layer with the same work in plain SQLite,
// and also times a delete loop in the layer. DaoTable and RawTable create matching tables with a
// unique key, and DaoFill and RawFill write identical rows with keys 0 to 99999. Each database
// gets its own file from FreshPath. The add and delete benchmarks need a new table per iteration
// and build it with the clock paused, while the seek benchmarks fill one table before their loop.
constexpr int kRows = 100000;

// The benchmark's files, removed when the run ends.
struct BenchFolder {
  // The process id keeps runs at the same time out of each other's folder.
  fs::path path = fs::temp_directory_path() / ("kova-bench-dao-" + std::to_string(::getpid()));
  BenchFolder() { fs::create_directories(path); }
  ~BenchFolder() {
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string FreshPath(const char *hint) {
  // Created on the first call and destroyed at program exit, so the folder outlasts every
  // benchmark.
  static BenchFolder bench;
  const fs::path &folder = bench.path;
  static int counter = 0;
  // One counter serves all hints, giving names such as dao-add1.db and then raw-add2.db.
  fs::path p = folder / (std::string(hint) + std::to_string(++counter) + ".db");
  fs::remove(p);
  return p.string();
}

std::string NameOf(int i) {
  return "sample " + std::to_string(i);
}

std::shared_ptr<dao::Database> DaoTable(const std::string &path) {
  auto db = dao::DBEngine().CreateDatabase(path);
  auto t = db->CreateTableDef("Samples");
  t->Fields().Append(t->CreateField("SampleKey", dao::dbLong));
  t->Fields().Append(t->CreateField("Name", dao::dbText));
  t->Fields().Append(t->CreateField("Value", dao::dbDouble));
  // BM_DaoSeek selects the index by this name, so the two must change together.
  auto pk = t->CreateIndex("PrimaryKey");
  pk->SetPrimary(true);
  pk->SetFields("SampleKey");
  t->Indexes().Append(pk);
  db->TableDefs().Append(t);
  return db;
}

void DaoFill(dao::Database &db) {
  auto rs = db.OpenRecordset("Samples");
  // The fields are looked up by name once and the references reused for every row, which keeps
  // name look-ups out of the timed loop. They belong to the recordset and are used only while it
  // is open.
  auto &key = rs->Fields("SampleKey");
  auto &name = rs->Fields("Name");
  auto &value = rs->Fields("Value");
  for (int i = 0; i < kRows; ++i) {
    rs->AddNew();
    key.SetValue(i);
    name.SetValue(NameOf(i));
    value.SetValue(i * 0.5);
    rs->Update();
  }
  rs->Close();
}

sqlite3 *RawTable(const std::string &path) {
  sqlite3 *db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // SampleKey has a separate unique index and is not the table's primary key, so SQLite finds a
  // row through the index first and then reads the table.
  sqlite3_exec(db,
               "PRAGMA journal_mode=DELETE; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE Samples (SampleKey INTEGER, Name TEXT, Value DOUBLE);"
               "CREATE UNIQUE INDEX pk ON Samples (SampleKey);",
               nullptr, nullptr, nullptr);
  return db;
}

void RawFill(sqlite3 *db) {
  // Without this, SQLite would commit every insert on its own and the file work would swamp the
  // comparison.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Samples (SampleKey, Name, Value) VALUES (?, ?, ?)", -1, &s, nullptr);
  for (int i = 0; i < kRows; ++i) {
    std::string name = NameOf(i);
    sqlite3_bind_int(s, 1, i);
    // SQLITE_TRANSIENT makes SQLite copy the text, since name is gone at the end of the pass.
    sqlite3_bind_text(s, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(s, 3, i * 0.5);
    sqlite3_step(s);
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_DaoAddNewUpdate(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto db = DaoTable(FreshPath("dao-add"));
    state.ResumeTiming();
    DaoFill(*db);
    db->Close(); // commits the layer's transaction
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawAddNewUpdate(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = RawTable(FreshPath("raw-add"));
    state.ResumeTiming();
    RawFill(db);
    // The close is timed here as it is for the layer; the commit already happened inside RawFill.
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_DaoSeek(benchmark::State &state) {
  auto db = DaoTable(FreshPath("dao-seek"));
  DaoFill(*db);
  auto rs = db->OpenRecordset("Samples");
  // Seek works on the current index, so this has to come first.
  rs->SetIndex("PrimaryKey");
  auto &name = rs->Fields("Name");
  auto &value = rs->Fields("Value");
  double sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) {
      // 7919 shares no factor with 100000, so each pass visits every key once in scattered order:
      // 0, 7919, 15838, and at i = 13 it wraps to 2947. The largest product, 791892081, still fits
      // an int.
      rs->Seek("=", (i * 7919) % kRows);
      benchmark::DoNotOptimize(name.Value());
      sum += value.Value().AsDouble();
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kRows);
  db->Close();
}

void BM_RawSeek(benchmark::State &state) {
  sqlite3 *db = RawTable(FreshPath("raw-seek"));
  RawFill(db);
  sqlite3_stmt *s = nullptr;
  // Prepared once outside the loop, so the timing covers binding, stepping and reading, not
  // parsing.
  sqlite3_prepare_v2(db, "SELECT Name, Value FROM Samples WHERE SampleKey = ? LIMIT 1", -1, &s, nullptr);
  double sum = 0;
  // One read transaction around the seeks, so SQLite does not lock and check the file
  // again for every statement (the layer keeps its own transaction open the same way).
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) {
      sqlite3_bind_int(s, 1, (i * 7919) % kRows);
      if (sqlite3_step(s) == SQLITE_ROW) {
        // The text belongs to the statement and is valid only until the reset below, so it is
        // copied.
        std::string name(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        benchmark::DoNotOptimize(name);
        sum += sqlite3_column_double(s, 1);
      }
      sqlite3_reset(s);
    }
  }
  benchmark::DoNotOptimize(sum);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // The statement must be finalized first, because sqlite3_close refuses a connection that still
  // has one.
  sqlite3_finalize(s);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Deleting record after record through a table-type recordset, as a clean-up loop does.
void BM_DaoDeleteLoop(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The loop empties the table, so each iteration needs a newly filled one.
    auto db = DaoTable(FreshPath("dao-delete"));
    DaoFill(*db);
    auto rs = db->OpenRecordset("Samples");
    state.ResumeTiming();
    while (!rs->Eof()) {
      rs->Delete();
      // Delete leaves the removed record current, so the move is what reaches the next one and
      // finally the end.
      rs->MoveNext();
    }
    rs->Close();
    db->Close();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BM_DaoDeleteLoop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DaoAddNewUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawAddNewUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DaoSeek)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSeek)->Unit(benchmark::kMillisecond)->Iterations(3);
