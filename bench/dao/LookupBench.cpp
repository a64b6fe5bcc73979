// One-row look-ups outside any transaction, as the program's windows make them one at a time:
// the layer's dynaset of "SELECT <columns> FROM Samples WHERE SampleKey = ?" against SQLite's
// own prepare, step and finalize of the same statement on the same file. Each look-up takes
// SQLite's lock of the file and lets it go again. The two take turns batch by batch in one
// run, so that a change of the machine's speed moves both alike; the counters give the
// processor time of each per look-up and the median of the batches' ratios (the layer's time
// over SQLite's).
#include "bench/common/BenchSupport.h"
#include "platform/dao/DBEngine.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLookupRows = 1000;
constexpr int kColumns = 12;
constexpr int kBatch = 500;

std::string ColumnName(int i) {
  return "Value" + std::to_string(i + 1);
}

// Even columns hold numbers, odd ones texts.
std::string FileWithSamples() {
  const fs::path path =
      fs::temp_directory_path() / ("kova-bench-lookup-" + std::to_string(::getpid()) + ".db");
  fs::remove(path);
  auto db = dao::DBEngine().CreateDatabase(path.string());
  auto t = db->CreateTableDef("Samples");
  t->Fields().Append(t->CreateField("SampleKey", dao::dbLong));
  for (int c = 0; c < kColumns; ++c)
    t->Fields().Append(t->CreateField(ColumnName(c), c % 2 ? dao::dbText : dao::dbDouble));
  auto pk = t->CreateIndex("PrimaryKey");
  pk->SetPrimary(true);
  pk->SetFields("SampleKey");
  t->Indexes().Append(pk);
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("Samples");
  for (int k = 0; k < kLookupRows; ++k) {
    rs->AddNew();
    rs->Set("SampleKey", k);
    for (int c = 0; c < kColumns; ++c)
      rs->Set(ColumnName(c), c % 2 ? dao::Value("sample " + std::to_string(k)) : dao::Value(k * 0.25 + c));
    rs->Update();
  }
  rs->Close();
  db->Close();
  return path.string();
}

std::string LookupSql(int columns) {
  std::string list;
  for (int c = 0; c < columns; ++c)
    list += (c ? ", " : "") + ColumnName(c);
  return "SELECT " + list + " FROM Samples WHERE SampleKey = ?";
}

double LayerLookup(dao::Database &db, const std::string &sql, int key, int columns) {
  auto rs = db.OpenRecordset(sql, {dao::Value(key)}, dao::dbOpenDynaset);
  double sum = 0;
  for (int c = 0; c < columns; ++c) {
    const dao::Value v = rs->Fields(c).Value();
    sum += v.IsText() ? static_cast<double>(v.TextIf()->size()) : v.AsDouble();
  }
  rs->Close();
  return sum;
}

double RawLookup(sqlite3 *db, const std::string &sql, int key, int columns) {
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr);
  sqlite3_bind_int(s, 1, key);
  double sum = 0;
  if (sqlite3_step(s) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c) {
      if (sqlite3_column_type(s, c) == SQLITE_TEXT) {
        const std::string text(reinterpret_cast<const char *>(sqlite3_column_text(s, c)),
                               static_cast<size_t>(sqlite3_column_bytes(s, c)));
        sum += static_cast<double>(text.size());
      } else {
        sum += sqlite3_column_double(s, c);
      }
    }
  sqlite3_finalize(s);
  return sum;
}

void BM_LookupOutsideATransaction(benchmark::State &state) {
  const int columns = static_cast<int>(state.range(0));
  const std::string path = FileWithSamples();
  const std::string sql = LookupSql(columns);
  auto db = dao::DBEngine().OpenDatabase(path);
  sqlite3 *raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::vector<double> layerTimes, rawTimes, ratios;
  double sum = 0;
  int key = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadSeconds();
    for (int i = 0; i < kBatch; ++i)
      sum += LayerLookup(*db, sql, (key + i * 7) % kLookupRows, columns);
    const double t1 = benchsupport::ThreadSeconds();
    for (int i = 0; i < kBatch; ++i)
      sum += RawLookup(raw, sql, (key + i * 7) % kLookupRows, columns);
    const double t2 = benchsupport::ThreadSeconds();
    key = (key + 1) % kLookupRows;
    layerTimes.push_back((t1 - t0) / kBatch);
    rawTimes.push_back((t2 - t1) / kBatch);
    ratios.push_back((t1 - t0) / (t2 - t1));
  }
  benchmark::DoNotOptimize(sum);
  state.counters["layer_us_per_lookup"] = 1e6 * benchsupport::Median(layerTimes);
  state.counters["sqlite_us_per_lookup"] = 1e6 * benchsupport::Median(rawTimes);
  state.counters["layer_over_sqlite"] = benchsupport::Median(ratios);
  state.SetItemsProcessed(state.iterations() * kBatch * 2);
  sqlite3_close_v2(raw);
  db->Close();
  fs::remove(path);
}

} // namespace

BENCHMARK(BM_LookupOutsideATransaction)->Arg(2)->Arg(kColumns)->Unit(benchmark::kMillisecond)->Iterations(40);
