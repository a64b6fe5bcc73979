#pragma once
// One sample row of a project's Selected Data as the benchmarks write it straight into the
// table: the nine import columns (easting, northing and depth as numbers; CAS, name, value,
// detect and media as texts; the date) and the row's contaminant, inclusion and key.
#include <array>
#include <string>

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace benchsupport {

inline void AddSelectedDataRow(dao::Recordset &table, double easting, double northing, double depth,
                               const std::array<std::string, 5> &texts, double date, long chemicalId,
                               long key) {
  table.AddNew();
  table.Fields(0).SetValue(easting);
  table.Fields(1).SetValue(northing);
  table.Fields(2).SetValue(depth);
  for (int k = 0; k < 5; ++k)
    table.Fields(k + 3).SetValue(texts[static_cast<size_t>(k)]);
  table.Fields(8).SetValue(dao::Value::Date(date));
  table.Set("DuplicateID", 0L);
  table.Set("ChemicalId", chemicalId);
  table.Set("ContaminantIsIncluded", -1L);
  table.Set("TableIndexer", key);
  table.Update();
}

} // namespace benchsupport
