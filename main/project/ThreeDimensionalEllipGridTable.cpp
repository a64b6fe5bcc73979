#include "main/project/ThreeDimensionalEllipGridTable.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/project/KeyValueRows.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <QString>

#include <array>
#include <memory>

using namespace projecttables;

namespace modDatabaseOperations {

const char *const kThreeDimensionalEllipGridTable = "ThreeDimensionalEllipGrid";

namespace {

constexpr long kRows = 6;
const char *const kDescriptions[kRows] = {"Ellipse X Size", "Ellipse Y Size", "Ellipse Z Size",
                                          "Grid X Size",    "Grid Y Size",    "Number Of Simulations"};

// The design's own block grid, whose block sizes rows 4 and 5 hold.
clsGridDefinition *BlockGridOf(const clsMorvelEllipGridParameters &p) {
  const auto &settings = p.GeospatialParameters();
  return settings ? settings->GridDefinition().get() : nullptr;
}

std::array<double, kRows> ValuesOf(const clsMorvelEllipGridParameters &p) {
  const clsGridDefinition *grid = BlockGridOf(p);
  return {p.EllipseXSize(),
          p.EllipseYSize(),
          p.EllipseZSize(),
          grid ? grid->XSize() : clsGridDefinition::kNotSet,
          grid ? grid->YSize() : clsGridDefinition::kNotSet,
          static_cast<double>(p.NumberOfSimulations())};
}

void SetValue(clsMorvelEllipGridParameters &p, long row, double value) {
  switch (row) {
  case 1:
    p.setEllipseXSize(value);
    break;
  case 2:
    p.setEllipseYSize(value);
    break;
  case 3:
    p.setEllipseZSize(value);
    break;
  case 4:
  case 5: {
    clsGridDefinition *grid = BlockGridOf(p);
    if (!grid)
      vbrt::Raise(91, "Object variable or With block variable not set");
    if (row == 4)
      grid->setXSize(value);
    else
      grid->setYSize(value);
    break;
  }
  default:
    p.setNumberOfSimulations(vbrt::CLng(value));
    break;
  }
}

// The table made anew with the values of a new design record, whole or not at all; a
// failure raises the database error and leaves the table as it was.
void MakeTableWithDefaults(dao::Database &db) {
  const clsMorvelEllipGridParameters defaults;
  const auto values = ValuesOf(defaults);
  Transaction transaction;
  MakeKeyedTableAnew(db, kThreeDimensionalEllipGridTable,
                     {{"TableIndexer", dao::dbLong}, {"Description", dao::dbText}, {"Value", dao::dbDouble}});
  auto rs = OpenKeyed(db, kThreeDimensionalEllipGridTable);
  for (long row = 1; row <= kRows; ++row) {
    rs->AddNew();
    rs->Set("TableIndexer", row);
    rs->Set("Description", kDescriptions[row - 1]);
    rs->Set("Value", values[static_cast<size_t>(row - 1)]);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
}

// The table opened for seeking; only a project that lacks it gets it made anew, so no other
// failure to open can replace the stored settings by the defaults. A failure to make it
// raises: the reader then keeps its values and the writer fails the save, which says so
// once, rather than a message of its own first.
std::shared_ptr<dao::Recordset> OpenOrCreate(dao::Database &db) {
  try {
    return OpenKeyed(db, kThreeDimensionalEllipGridTable);
  } catch (const vbrt::RtError &e) {
    if (e.Number() != dao::errTableNotFound)
      throw;
  }
  MakeTableWithDefaults(db);
  return OpenKeyed(db, kThreeDimensionalEllipGridTable);
}

} // namespace

void Create3DEllipGridTable(dao::Database &db, bool &ok) {
  ok = false;
  try {
    MakeTableWithDefaults(db);
  } catch (const vbrt::RtError &e) {
    throw vbrt::RtError(e.Number(),
                        "Error (" + e.Description() +
                            ") creating three dimensional Ellipgrid table. Terminating . . .",
                        e.Source());
  }
  ok = true;
}

void Write3DEllipGridParameters(dao::Database &db, const clsMorvelEllipGridParameters &parameters, bool &ok) {
  ok = false;
  const auto values = ValuesOf(parameters);
  Transaction transaction;
  auto rs = OpenOrCreate(db);
  for (long row = 1; row <= kRows; ++row) {
    if (!SeekRow(*rs, row))
      continue;
    rs->Edit();
    rs->Set("Value", values[static_cast<size_t>(row - 1)]);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
  ok = true;
}

void Read3DEllipGridParameters(dao::Database &db, clsMorvelEllipGridParameters &parameters, bool &ok) {
  ok = false;
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = OpenOrCreate(db);
  } catch (const vbrt::RtError &) {
    return;
  }
  long read = 0;
  for (long row = 1; row <= kRows; ++row)
    if (vbrt::IgnoreErrors([&] { SetValue(parameters, row, StoredRowValue(*rs, row)); }))
      ++read;
  rs->Close();
  ok = read == kRows;
}

} // namespace modDatabaseOperations
