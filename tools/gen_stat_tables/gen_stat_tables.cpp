// Writes StatisticalTables.db: the 26 statistical lookup tables that a new project file
// receives, each under its name and with its key column. The quantile tables carry their
// twenty key rows "5" .. "100"; the cells that the library reads (quantile r and k, the
// sample sizes of the sign and rank sum tests) are computed by the statistics module.
#include <sqlite3.h>

#include "risklib/stats/modStats.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Table {
  std::string name;
  std::string key;     // key column
  std::string keyType; // SQL type of the key column
  std::vector<std::string> columns;
  std::vector<std::string> keyRows;
};

std::vector<std::string> Steps(const std::string &prefix) {
  std::vector<std::string> v;
  for (int i = 5; i <= 100; i += 5)
    v.push_back(prefix + std::to_string(i));
  return v;
}

std::vector<Table> Tables() {
  const std::vector<std::string> betas = {"beta01", "beta025", "beta05", "beta1", "beta25"};
  const std::vector<std::string> signTest = {"Alpha", "Probability"};
  std::vector<Table> t;
  t.push_back({"Statistics 1-Sided Sign Test", "N", "INTEGER", signTest, {}});
  t.push_back({"Statistics 2-Sided Sign Test", "N", "INTEGER", signTest, {}});
  for (const char *a : {"01", "025", "05", "1"})
    for (const char *kind : {"k", "r"})
      t.push_back({std::string("Statistics Quantile ") + a + " " + kind, "m", "TEXT", Steps("n"), Steps("")});
  for (const char *a : {"01", "025", "05", "1", "25"})
    t.push_back({std::string("Statistics Sign Test Alpha ") + a, "ratio_delta_sd", "REAL", betas, {}});
  for (const char *a : {"001", "005", "01", "025", "05", "1"})
    t.push_back({std::string("Statistics WRS Test ") + a, "N", "INTEGER", {"M", "Critical Value"}, {}});
  for (const char *a : {"01", "025", "05", "1", "25"})
    t.push_back({std::string("Statistics WRS Test Alpha ") + a, "ratio_delta_sd", "REAL", betas, {}});
  return t;
}

std::string Quote(const std::string &id) {
  std::string q = "\"";
  for (char c : id)
    q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

bool Exec(sqlite3 *db, const std::string &sql) {
  char *err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "gen_stat_tables: %s\n  in: %s\n", err ? err : "?", sql.c_str());
    sqlite3_free(err);
    return false;
  }
  return true;
}

// Runs one statement with its values bound.
bool Run(sqlite3 *db, const std::string &sql, const std::vector<double> &values) {
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "gen_stat_tables: %s\n  in: %s\n", sqlite3_errmsg(db), sql.c_str());
    return false;
  }
  for (size_t i = 0; i < values.size(); ++i)
    sqlite3_bind_double(statement, static_cast<int>(i + 1), values[i]);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done)
    std::fprintf(stderr, "gen_stat_tables: %s\n  in: %s\n", sqlite3_errmsg(db), sql.c_str());
  sqlite3_finalize(statement);
  return done;
}

// r and k of every (m, n) cell of the four quantile table pairs.
bool FillQuantileTables(sqlite3 *db) {
  const std::pair<const char *, double> alphas[] = {{"01", 0.01}, {"025", 0.025}, {"05", 0.05}, {"1", 0.1}};
  bool ok = true;
  for (const auto &[suffix, alpha] : alphas)
    for (int m = 5; m <= 100 && ok; m += 5)
      for (int n = 5; n <= 100 && ok; n += 5) {
        const auto [r, k] = modStats::QuantileTableCell(m, n, alpha);
        const std::string column = Quote("n" + std::to_string(n));
        const std::string where = " WHERE \"m\" = '" + std::to_string(m) + "'";
        const std::string prefix = std::string("Statistics Quantile ") + suffix + " ";
        ok = Run(db, "UPDATE " + Quote(prefix + "r") + " SET " + column + " = ?" + where, {double(r)}) &&
             Run(db, "UPDATE " + Quote(prefix + "k") + " SET " + column + " = ?" + where, {double(k)});
      }
  return ok;
}

// One row per table ratio of the ten sample size tables, a column per beta.
bool FillSampleSizeTables(sqlite3 *db) {
  const double rates[] = {0.01, 0.025, 0.05, 0.1, 0.25};
  bool ok = true;
  for (double alpha : rates)
    for (const char *test : {"Sign Test", "WRS Test"}) {
      const std::string table =
          Quote(std::string("Statistics ") + test + " Alpha " + modStats::TableRateSuffix(alpha));
      for (double ratio : modStats::TableRatios()) {
        std::vector<double> row{ratio};
        for (double beta : rates)
          row.push_back(double(std::string(test) == "Sign Test" ? modStats::SignTestTableCell(alpha, beta, ratio)
                                                                : modStats::WRSTestTableCell(alpha, beta, ratio)));
        ok = ok && Run(db,
                       "INSERT INTO " + table +
                           " (\"ratio_delta_sd\", \"beta01\", \"beta025\", \"beta05\", \"beta1\", "
                           "\"beta25\") VALUES (?, ?, ?, ?, ?, ?)",
                       row);
      }
    }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_stat_tables <output.db>\n");
    return 2;
  }
  std::remove(argv[1]);
  sqlite3 *db = nullptr;
  if (sqlite3_open(argv[1], &db) != SQLITE_OK) {
    std::fprintf(stderr, "gen_stat_tables: cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = Exec(db, "BEGIN");
  for (const Table &t : Tables()) {
    std::string sql = "CREATE TABLE " + Quote(t.name) + " (" + Quote(t.key) + " " + t.keyType +
                      " COLLATE NOCASE PRIMARY KEY";
    for (const auto &c : t.columns)
      sql += ", " + Quote(c) + " INTEGER";
    sql += ")";
    ok = ok && Exec(db, sql);
    for (const auto &k : t.keyRows)
      ok = ok && Exec(db, "INSERT INTO " + Quote(t.name) + " (" + Quote(t.key) + ") VALUES ('" + k + "')");
  }
  ok = ok && FillQuantileTables(db) && FillSampleSizeTables(db);
  ok = ok && Exec(db, "COMMIT");
  sqlite3_close(db);
  if (!ok)
    std::remove(argv[1]);
  return ok ? 0 : 1;
}
