// Writes StatisticalTables.db: the 26 statistical lookup tables that a new project file
// receives, each under its name and with its key column. The quantile tables carry their
// twenty key rows "5" .. "100"; the cells that the library reads (quantile r and k, the
// sample sizes of the sign and rank sum tests) are computed by the statistics module.
//
// A quantile cell (modStats::QuantileTableCell) for m survey and n reference values at a
// level alpha is chosen by its power against the alternative the test is for, a small part
// of the survey unit raised above the reference: for each r, k(r) is the smallest count whose
// chance P(X >= k) under the null hypothesis (hypergeometric, exact) is at most alpha; among
// these (r, k(r)) the cell is the one of the largest power when round(m / 5) of the survey
// values are raised by two standard deviations, all values normal, and powers within 1e-9 of
// the largest go to the smallest r. The power is integrated numerically, not simulated, so
// the cells do not depend on a seed; the 1,600 cells take well under a second. Chances are
// compared with a relative tolerance of 1e-9, so a chance of exactly alpha holds alpha.
// Projects keep the tables they were made with: only new projects receive these cells; the
// quantile test computes the cell by the same rule for sizes the tables do not hold.
// tests/reference/stats/make_quantile_reference.R computes every cell with R's phyper and
// pbinom, the power by another decomposition.
//
// The critical value tables, which no routine reads, are filled by the power module for
// reference: the sign test's for 1 to 100 pairs at the rates of the sign test window (the
// two-sided table at half of each labelled rate per tail), the rank sum test's for the
// tested data set's size m (rows) against the other's n (columns) up to 20 each, one table
// per rate of the rank sum window, one-sided at that rate.
#include <sqlite3.h>

#include "risklib/stats/ModMARSSIMPower.h"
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

struct Rate {
  const char *column;
  double alpha;
};
// The sign test window's levels: one-sided, and two-sided (half per tail).
const Rate kOneSidedSignRates[] = {{"alpha05", 0.05},   {"alpha025", 0.025},   {"alpha01", 0.01},
                                   {"alpha005", 0.005}, {"alpha0025", 0.0025}, {"alpha001", 0.001}};
const Rate kTwoSidedSignRates[] = {{"alpha1", 0.1},   {"alpha05", 0.05},   {"alpha02", 0.02},
                                   {"alpha01", 0.01}, {"alpha005", 0.005}, {"alpha002", 0.002}};
// The rank sum window's levels, by table name suffix.
const std::pair<const char *, double> kRankSumRates[] = {{"001", 0.001}, {"005", 0.005}, {"01", 0.01},
                                                         {"025", 0.025}, {"05", 0.05},   {"1", 0.1}};
constexpr int kMostPairs = 100;
constexpr int kMostRankSumValues = 20;

template <size_t N> std::vector<std::string> Columns(const Rate (&rates)[N]) {
  std::vector<std::string> columns;
  for (const Rate &rate : rates)
    columns.push_back(rate.column);
  return columns;
}

std::vector<std::string> Numbers(int last, const std::string &prefix = "") {
  std::vector<std::string> v;
  for (int i = 1; i <= last; ++i)
    v.push_back(prefix + std::to_string(i));
  return v;
}

std::vector<Table> Tables() {
  const std::vector<std::string> betas = {"beta01", "beta025", "beta05", "beta1", "beta25"};
  std::vector<Table> t;
  t.push_back(
      {"Statistics 1-Sided Sign Test", "N", "INTEGER", Columns(kOneSidedSignRates), Numbers(kMostPairs)});
  t.push_back(
      {"Statistics 2-Sided Sign Test", "N", "INTEGER", Columns(kTwoSidedSignRates), Numbers(kMostPairs)});
  for (const char *a : {"01", "025", "05", "1"})
    for (const char *kind : {"k", "r"})
      t.push_back({std::string("Statistics Quantile ") + a + " " + kind, "m", "TEXT", Steps("n"), Steps("")});
  for (const char *a : {"01", "025", "05", "1", "25"})
    t.push_back({std::string("Statistics Sign Test Alpha ") + a, "ratio_delta_sd", "REAL", betas, {}});
  for (const auto &[suffix, alpha] : kRankSumRates)
    t.push_back({std::string("Statistics WRS Test ") + suffix, "m", "INTEGER",
                 Numbers(kMostRankSumValues, "n"), Numbers(kMostRankSumValues)});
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
  const std::vector<std::string> suffixes = {"01", "025", "05", "1"};
  const std::vector<double> alphas = {0.01, 0.025, 0.05, 0.1};
  bool ok = true;
  for (int m = 5; m <= 100 && ok; m += 5)
    for (int n = 5; n <= 100 && ok; n += 5) {
      const auto cells = modStats::QuantileTableCells(m, n, alphas);
      const std::string column = Quote("n" + std::to_string(n));
      const std::string where = " WHERE \"m\" = '" + std::to_string(m) + "'";
      for (size_t a = 0; a < alphas.size() && ok; ++a) {
        const auto [r, k] = cells[a];
        const std::string prefix = "Statistics Quantile " + suffixes[a] + " ";
        ok = Run(db, "UPDATE " + Quote(prefix + "r") + " SET " + column + " = ?" + where, {double(r)}) &&
             Run(db, "UPDATE " + Quote(prefix + "k") + " SET " + column + " = ?" + where, {double(k)});
      }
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
          row.push_back(double(std::string(test) == "Sign Test"
                                   ? modStats::SignTestTableCell(alpha, beta, ratio)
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

template <size_t N>
bool FillSignTestTable(sqlite3 *db, const std::string &table, const Rate (&rates)[N], double perTail) {
  bool ok = true;
  for (int n = 1; n <= kMostPairs && ok; ++n)
    for (const Rate &rate : rates) {
      const long k = ModMARSSIMPower::SignTestCriticalValue(rate.alpha * perTail, n);
      ok = ok && Run(db, "UPDATE " + Quote(table) + " SET " + Quote(rate.column) + " = ? WHERE \"N\" = ?",
                     {double(k), double(n)});
    }
  return ok;
}

bool FillCriticalValueTables(sqlite3 *db) {
  bool ok = FillSignTestTable(db, "Statistics 1-Sided Sign Test", kOneSidedSignRates, 1.0) &&
            FillSignTestTable(db, "Statistics 2-Sided Sign Test", kTwoSidedSignRates, 0.5);
  for (const auto &[suffix, alpha] : kRankSumRates)
    for (int m = 1; m <= kMostRankSumValues && ok; ++m)
      for (int n = 1; n <= kMostRankSumValues && ok; ++n)
        ok = Run(db,
                 "UPDATE " + Quote(std::string("Statistics WRS Test ") + suffix) + " SET " +
                     Quote("n" + std::to_string(n)) + " = ? WHERE \"m\" = ?",
                 {double(ModMARSSIMPower::WRSTestCriticalValue(m, n, alpha)), double(m)});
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
  ok = ok && FillQuantileTables(db) && FillSampleSizeTables(db) && FillCriticalValueTables(db);
  ok = ok && Exec(db, "COMMIT");
  sqlite3_close(db);
  if (!ok)
    std::remove(argv[1]);
  return ok ? 0 : 1;
}
