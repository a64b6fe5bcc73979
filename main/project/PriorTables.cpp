/*
 * Stores a prior's value classes and per-block values in tables named after the prior, and reads
 * them back. The block writers share one routine that drops, rebuilds and refills a table inside a
 * transaction, while the block readers share one ordered scan that insists on consecutive row
 * numbers. Row n of a table, its "TableIndexer" and element n of the caller's array all mean the
 * same block. Every entry point sets ok to False before touching a table and to True only as its
 * last step. Some raise their failures and others report them through ok alone, so callers must
 * handle each accordingly.
 */
#include "main/project/PriorTables.h"

#include "main/core/PriorClassGrid.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Appender.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <functional>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

// Compared exactly, with no tolerance. A block with this value in either field is still read into
// the arrays but is not counted as valued.
constexpr double kNoPriorValue = -1e20;

// A prior's name names tables only when the program's name rule accepts it.
const std::string &Checked(const std::string &priorName) {
  // An empty name is refused here explicitly, before the name rule is asked. The argument itself
  // is returned, so the check can wrap the name right where a table name is built.
  if (priorName.empty() || !modMiscellaneousCode::NameIsAcceptable(priorName))
    vbrt::Raise(dao::errInvalidName, "'" + priorName + "' is not a valid name.");
  return priorName;
}

// Keeps the number and source of the error and rewrites only its description, so callers can still
// branch on the number.
[[noreturn]] void RaiseUpdateFailure(const vbrt::RtError &e) {
  throw vbrt::RtError(e.Number(), "An error (" + e.Description() + ") has occurred updating the KOVA file.",
                      e.Source());
}

// Turns a Null cell into error 94 before the conversion, so an empty cell cannot pass for a
// number.
double NumberOf(const dao::Value &v) {
  if (v.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return v.AsDouble();
}

double NumberOf(dao::Recordset &rs, const char *field) {
  return NumberOf(rs.Fields(field).Value());
}

// Walks the block table in "TableIndexer" order in one scan; `take` gets each row with
// `fields` as its columns 0, 1, ... Block n must be the n-th row, so a missing block ends
// the walk with "no current record" at that block. The block-value readers count an empty
// table as an error whatever the grid.
void ForEachBlock(dao::Database &db, const std::string &table, const std::vector<const char *> &fields,
                  long blocks, bool emptyIsError, const std::function<void(dao::QueryReader &, long)> &take) {
  std::string select = "SELECT ";
  for (const char *field : fields)
    select += std::string("[") + field + "], ";
  // The table name passed the name rule, which refuses brackets.
  dao::QueryReader rows(db, select + "[TableIndexer] FROM [" + table + "] ORDER BY [TableIndexer]");
  // The key is selected after the value fields, so its column number equals their count: with
  // "Probability" and "Variance" in columns 0 and 1 it is column 2.
  const int indexer = static_cast<int>(fields.size());
  bool onRow = rows.Next();
  if ((blocks > 0 || emptyIsError) && !onRow)
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  for (long n = 1; n <= blocks; ++n) {
    // Keys 1, 2, 4 stop the walk at block 3, and so do keys 1, 2, 2; the blocks before it have
    // already been handed to `take`. Rows after the last expected block are ignored.
    if (!onRow || rows.Get(indexer).AsLong() != n)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    take(rows, n);
    // Advances only after `take` has used the current row. Running out of rows matters only if
    // another block is still expected, and the next pass raises for it.
    onRow = rows.Next();
  }
  rows.Close();
}

// Rewrites a block table in one transaction: its value fields and "TableIndexer", one row
// per block, all through one appender. `fillRow(n, row)` sets the value fields of block n.
// A failure raises with the message of the prior's block writers.
template <typename FillRow>
void RewriteBlockTable(dao::Database &db, const std::string &priorName,
                       std::string (*tableName)(const std::string &), const std::vector<const char *> &fields,
                       const PriorBlockGrid &grid, const FillRow &fillRow, bool &ok) {
  ok = false;
  try {
    // The name check and the block count sit inside the try, so their errors get the update
    // message too. Both come before the drop, so a refused name or an oversized grid stops the
    // save before the table is touched.
    const std::string table = tableName(Checked(priorName));
    const long blocks = grid.Blocks();
    // Must be open before the drop, as the drop, the new table and its rows have to stand or fall
    // together. It lives inside the try, so it is already gone when the handler raises the
    // reworded error.
    Transaction tx;
    DropTableIfExists(db, table);
    std::vector<FieldSpec> specs;
    std::vector<std::string> names;
    for (const char *field : fields) {
      specs.push_back({field, dao::dbDouble});
      names.emplace_back(field);
    }
    specs.push_back({"TableIndexer", dao::dbLong});
    names.emplace_back("TableIndexer");
    CreateKeyedTable(db, table, specs);
    dao::TableAppender rows(db, table, names);
    // One row buffer serves all blocks, so `fillRow` must set every value field each time; a field
    // it skipped would repeat the previous block's value. The last element is reserved for the
    // block number.
    std::vector<dao::Value> row(names.size());
    for (long n = 1; n <= blocks; ++n) {
      fillRow(n, row);
      row.back() = n;
      rows.Append(row);
    }
    rows.Close();
    tx.Commit();
    ok = true;
  } catch (const vbrt::RtError &e) {
    RaiseUpdateFailure(e);
  }
}

// Arrays carry an unused entry 0, so a grid of 2 x 3 x 4 = 24 blocks needs 25 entries. With only
// 24 the save raises at block 24, and the uncommitted rewrite is dropped. The sign is tested first
// because a negative number cast to size_t would become huge.
template <typename T> const T &Block(const std::vector<T> &list, long n) {
  if (n < 0 || static_cast<size_t>(n) >= list.size())
    vbrt::Raise(9, "Subscript out of range");
  return list[static_cast<size_t>(n)];
}

// Runs a block-value read: arrays already re-created, any failure ends it with ok False.
void Quietly(bool &ok, const std::function<void()> &read) {
  // Only vbrt::RtError is silenced; other exceptions, such as a failed allocation, still reach the
  // caller with ok False.
  ok = false;
  try {
    read();
    ok = true;
  } catch (const vbrt::RtError &) {
    // ok stays false, and the caller reports the prior as not read.
  }
}

} // namespace

// The block readers and writers take their size from here before they size an array or change a
// table.
long PriorBlockGrid::Blocks() const {
  return PriorBlockCount(nx, ny, layers);
}

std::string AlphaBetaIndexValuesTableName(const std::string &priorName) {
  return priorName + " AlphaBetaIndexValues";
}
std::string AlphaBetaStorageTableName(const std::string &priorName) {
  return priorName + " AlphaBeta Storage";
}
std::string PriorStorageTableName(const std::string &priorName) {
  return priorName + " Storage";
}

void CreateAlphaBetaIndexValuesTable(dao::Database &db, const std::string &priorName,
                                     const clsAlphaBetaData &classes, bool &ok) {
  ok = false;
  const std::string table = AlphaBetaIndexValuesTableName(Checked(priorName));
  Transaction tx;
  MakeKeyedTableAnew(db, table,
                     {{"Alpha", dao::dbDouble},
                      {"Beta", dao::dbDouble},
                      {"Color", dao::dbLong},
                      {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, table);
  for (long k = 1; k <= classes.NumberOfValues(); ++k) {
    rs->AddNew();
    rs->Set("Alpha", classes.alpha(k));
    rs->Set("Beta", classes.beta(k));
    rs->Set("Color", classes.color(k));
    rs->Set("TableIndexer", k);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

// Edits rows that must already exist and adds none, so it suits a table whose classes keep their
// count. Rows numbered above NumberOfValues are left as they are.
void WriteAlphaBetaIndexValues(dao::Database &db, const std::string &priorName,
                               const clsAlphaBetaData &classes, bool &ok) {
  ok = false;
  const std::string table = AlphaBetaIndexValuesTableName(Checked(priorName));
  Transaction tx;
  auto rs = OpenKeyed(db, table);
  for (long k = 1; k <= classes.NumberOfValues(); ++k) {
    SeekRowOrRaise(*rs, k);
    rs->Edit();
    rs->Set("Alpha", classes.alpha(k));
    rs->Set("Beta", classes.beta(k));
    rs->Set("Color", classes.color(k));
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, clsAlphaBetaData &classes,
                              bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, AlphaBetaIndexValuesTableName(Checked(priorName)));
  for (long k = 1; k <= classes.NumberOfValues(); ++k) {
    SeekRowOrRaise(*rs, k);
    // All three cells are read before any is set, so a Null in "Color" leaves this class wholly as
    // it was rather than half replaced.
    const double alpha = NumberOf(*rs, "Alpha");
    const double beta = NumberOf(*rs, "Beta");
    const long color = vbrt::CLng(NumberOf(*rs, "Color"));
    classes.setAlpha(k, alpha);
    classes.setBeta(k, beta);
    classes.setColor(k, color);
  }
  rs->Close();
  ok = true;
}

void SaveAlphaBetaStorage(dao::Database &db, const std::string &priorName, bool &ok,
                          const std::vector<long> &blockClasses, const PriorBlockGrid &grid) {
  // The class number is stored as a double because the shared rewrite gives every value field that
  // type; the reader converts it back to a long.
  RewriteBlockTable(
      db, priorName, AlphaBetaStorageTableName, {"AlphaBetaIndex"}, grid,
      [&](long n, std::vector<dao::Value> &row) { row[0] = static_cast<double>(Block(blockClasses, n)); },
      ok);
}

void SavePriorStorage(dao::Database &db, const std::string &priorName, bool &ok,
                      const std::vector<double> &probabilities, const std::vector<double> &variances,
                      const PriorBlockGrid &grid) {
  RewriteBlockTable(
      db, priorName, PriorStorageTableName, {"Probability", "Variance"}, grid,
      [&](long n, std::vector<dao::Value> &row) {
        row[0] = Block(probabilities, n);
        row[1] = Block(variances, n);
      },
      ok);
}

void ReadAlphaBetaStorage(dao::Database &db, const std::string &priorName, bool &ok,
                          std::vector<long> &blockClasses, const PriorBlockGrid &grid) {
  ok = false;
  const long blocks = grid.Blocks();
  // One extra entry lets the flat index be used directly: on 2 columns and 3 rows, column 1 of row
  // 2 in layer 1 is block 2 * 1 + 1 = 3, held in element 3. A grid of no blocks with an empty
  // table is accepted here, unlike in the probability and variance readers.
  blockClasses.assign(static_cast<size_t>(blocks) + 1, 0L);
  ForEachBlock(db, AlphaBetaStorageTableName(Checked(priorName)), {"AlphaBetaIndex"}, blocks, false,
               [&](dao::QueryReader &row, long n) {
                 blockClasses[static_cast<size_t>(n)] = vbrt::CLng(NumberOf(row.Get(0)));
               });
  ok = true;
}

void ReadPriorProbabilityAndVariance(dao::Database &db, const std::string &priorName, bool &ok,
                                     std::vector<double> &probabilities, std::vector<double> &variances,
                                     const PriorBlockGrid &grid, long &valuedBlocks) {
  Quietly(ok, [&] {
    const long blocks = grid.Blocks();
    probabilities.assign(static_cast<size_t>(blocks) + 1, 0.0);
    variances.assign(static_cast<size_t>(blocks) + 1, 0.0);
    ForEachBlock(db, PriorStorageTableName(Checked(priorName)), {"Probability", "Variance"}, blocks, true,
                 [&](dao::QueryReader &row, long n) {
                   // Both values are fetched before either is stored, so a Null variance leaves
                   // both entries of that block at 0. If a later block fails, `valuedBlocks` keeps
                   // what was added so far, so use it only when ok is True.
                   const double p = NumberOf(row.Get(0));
                   const double v = NumberOf(row.Get(1));
                   probabilities[static_cast<size_t>(n)] = p;
                   variances[static_cast<size_t>(n)] = v;
                   if (p != kNoPriorValue && v != kNoPriorValue)
                     ++valuedBlocks;
                 });
  });
}

void ReadPriorVariance(dao::Database &db, const std::string &priorName, bool &ok,
                       std::vector<double> &variances, const PriorBlockGrid &grid) {
  // The name check runs inside the quiet read, so a refused name also shows only as ok False.
  Quietly(ok, [&] {
    const long blocks = grid.Blocks();
    variances.assign(static_cast<size_t>(blocks) + 1, 0.0);
    ForEachBlock(
        db, PriorStorageTableName(Checked(priorName)), {"Variance"}, blocks, true,
        [&](dao::QueryReader &row, long n) { variances[static_cast<size_t>(n)] = NumberOf(row.Get(0)); });
  });
}

void ReadPriorProbability(dao::Database &db, const std::string &priorName, bool &ok,
                          std::vector<double> &probabilities, const PriorBlockGrid &grid) {
  Quietly(ok, [&] {
    const long blocks = grid.Blocks();
    probabilities.assign(static_cast<size_t>(blocks) + 1, 0.0);
    ForEachBlock(
        db, PriorStorageTableName(Checked(priorName)), {"Probability"}, blocks, true,
        [&](dao::QueryReader &row, long n) { probabilities[static_cast<size_t>(n)] = NumberOf(row.Get(0)); });
  });
}

} // namespace modDatabaseOperations
