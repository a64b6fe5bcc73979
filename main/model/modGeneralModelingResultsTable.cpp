/*
 * Reads the stored results of one grid column, one record per listed layer, into consecutive rows
 * of table. Record errors and out-of-range subscripts come back as a number in errorNumber, which
 * success leaves untouched.
 */
#include <cstdint>
#include <stdexcept>
#include <string>

#include "main/model/modGeneralModeling.h"
#include "main/project/ResultsTable.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

constexpr long kNoCurrentRecord = 3021;
constexpr long kInvalidUseOfNull = 94;

// Fields are named by their number as text, so field "3" lands in row[3]; row must already hold
// fields + 1 elements.
void ReadRecordInto(dao::Recordset &results, long fields, std::vector<double> &row) {
  for (long a = 1; a <= fields; ++a) {
    const dao::Value value = results(std::to_string(a));
    if (value.IsNull())
      vbrt::Raise(kInvalidUseOfNull);
    row[static_cast<size_t>(a)] = value.AsDouble();
  }
}

} // namespace

void ReadResultsTableRecord(dao::Database &db, long fields, long rowOffset, long numberOfLayers,
                            std::vector<std::vector<double>> &table, long column, long row,
                            const std::vector<long> &layers, long nx, long ny, long &errorNumber) {
  try {
    // Rows up to rowOffset keep what they held, so results can be appended below earlier ones; new
    // cells start at zero.
    table.resize(static_cast<size_t>(rowOffset + numberOfLayers) + 1);
    for (auto &line : table)
      line.resize(static_cast<size_t>(fields) + 1, 0.0);
    if (numberOfLayers <= 0)
      return;
    auto results = db.OpenRecordset(modDatabaseOperations::kResultsTable, dao::dbOpenTable);
    results->SetIndex("TableIndexer");
    for (long i = 1; i <= numberOfLayers; ++i) {
      const long layer = layers.at(static_cast<size_t>(i));
      // Keys count columns first, then rows, then layers: with nx 10 and ny 5, column 4 of row 2
      // in layer 3 is 100 + 10 + 4 = 114.
      results->Seek("=", static_cast<std::int64_t>(nx * ny * (layer - 1) + nx * (row - 1) + column));
      if (results->NoMatch())
        vbrt::Raise(kNoCurrentRecord);
      ReadRecordInto(*results, fields, table[static_cast<size_t>(rowOffset + i)]);
    }
    results->Close();
  } catch (const vbrt::RtError &error) {
    errorNumber = error.Number();
  } catch (const std::out_of_range &) {
    errorNumber = 9;
  }
}

} // namespace modGeneralModeling
