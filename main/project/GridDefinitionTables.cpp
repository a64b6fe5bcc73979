#include "main/project/GridDefinitionTables.h"

#include "main/core/Feedback.h"
#include "main/core/clsGridDefinition.h"
#include "main/project/KeyValueRows.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <array>

using namespace projecttables;

namespace modDatabaseOperations {

const char *const kGridDefinitionTable = "Grid Definition";
const char *const kSampleGridDefinitionTable = "Sample Grid Definition";

namespace {

constexpr long kRows = 6;
const char *const kRowNames[kRows] = {"XBegin", "YBegin", "XSize", "YSize", "Number Of X", "Number Of Y"};
// Whether the analyst gave the grid by block size (1) or by number of blocks (0), after the
// six rows of the grid; a table without it was given by number.
constexpr long kBySizeRow = kRows + 1;
const char *const kBySizeName = "Specified By Size";
constexpr long kDefaultBlocks = 50;

std::array<double, kRows> NumbersOf(const clsGridDefinition &grid) {
  return {grid.Xbegin(),
          grid.Ybegin(),
          grid.XSize(),
          grid.YSize(),
          static_cast<double>(grid.NumberOfX()),
          static_cast<double>(grid.NumberOfY())};
}

// Row `row` (1..6) read from its stored value into the grid; the counts are rounded to a
// whole number, halves to the even neighbour.
void SetNumber(clsGridDefinition &grid, long row, double value) {
  switch (row) {
  case 1:
    grid.setXbegin(value);
    break;
  case 2:
    grid.setYbegin(value);
    break;
  case 3:
    grid.setXSize(value);
    break;
  case 4:
    grid.setYSize(value);
    break;
  case 5:
    grid.setNumberOfX(vbrt::CLng(value));
    break;
  default:
    grid.setNumberOfY(vbrt::CLng(value));
    break;
  }
}

} // namespace

void CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok,
                               kova::Feedback &feedback) {
  ok = false;
  feedback.SetMaximum(100);
  feedback.SetProgress(0);
  feedback.SetText("Constructing Grid Definition Table 0%");
  Transaction transaction;
  CreateKeyedTable(db, table,
                   {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbDouble}});
  auto rs = OpenKeyed(db, table);
  for (long row = 1; row <= kRows; ++row) {
    rs->AddNew();
    rs->Set("Name", kRowNames[row - 1]);
    rs->Set("Value", clsGridDefinition::kNotSet);
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
  feedback.SetProgress(100);
  feedback.SetText("Constructing grid definition table 100%");
  ok = true;
}

void WriteGridDefinition(dao::Database &db, const std::string &table, const clsGridDefinition &grid,
                         bool &ok) {
  ok = false;
  const auto numbers = NumbersOf(grid);
  Transaction transaction;
  auto rs = OpenKeyed(db, table);
  for (long row = 1; row <= kRows; ++row) {
    SeekRowOrRaise(*rs, row);
    rs->Edit();
    rs->Set("Value", numbers[static_cast<size_t>(row - 1)]);
    rs->Update();
  }
  // A grid given by number needs no row of its own, so files that never had one keep
  // their six rows.
  const bool bySize = grid.GridSpecificationBySize();
  if (SeekRow(*rs, kBySizeRow)) {
    rs->Edit();
    rs->Set("Value", bySize ? 1.0 : 0.0);
    rs->Update();
  } else if (bySize) {
    rs->AddNew();
    rs->Set("TableIndexer", kBySizeRow);
    rs->Set("Name", kBySizeName);
    rs->Set("Value", 1.0);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
  ok = true;
}

void ReadGridDefinition(dao::Database &db, const std::string &table, clsGridDefinition &grid, bool &ok) {
  ok = false;
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = OpenKeyed(db, table);
  } catch (const vbrt::RtError &e) {
    // Only a missing table is made anew; any other failure to open leaves the grid as it is.
    if (e.Number() != dao::errTableNotFound)
      return;
    try {
      bool created = false;
      CreateGridDefinitionTable(db, table, created, kova::NoFeedback());
      rs = OpenKeyed(db, table);
    } catch (const vbrt::RtError &) {
      return;
    }
  }
  long read = 0;
  for (long row = 1; row <= kRows; ++row)
    if (vbrt::IgnoreErrors([&] { SetNumber(grid, row, StoredRowValue(*rs, row)); }))
      ++read;
  bool bySize = false;
  vbrt::IgnoreErrors([&] { bySize = SeekRow(*rs, kBySizeRow) && StoredRowValue(*rs, kBySizeRow) != 0; });
  grid.setGridSpecificationBySize(bySize);
  rs->Close();
  ok = read == kRows;
}

void SetDefaultGridDefinition(double eastingMinimum, double northingMinimum, double eastingMaximum,
                              double northingMaximum, clsGridDefinition &grid, bool &ok) {
  ok = false;
  grid.setNumberOfX(kDefaultBlocks);
  grid.setNumberOfY(kDefaultBlocks);
  grid.setXbegin(eastingMinimum);
  grid.setYbegin(northingMinimum);
  // Without the noise of the last bits: the grid is given by number, its sizes are shown.
  grid.setXSize(vbrt::TidyNumber(vbrt::TidyDifference(eastingMaximum, eastingMinimum) / kDefaultBlocks));
  grid.setYSize(vbrt::TidyNumber(vbrt::TidyDifference(northingMaximum, northingMinimum) / kDefaultBlocks));
  ok = true;
}

} // namespace modDatabaseOperations
