/*
 * Reads legends from a table that lies on its side, with a column for each legend and a row for
 * each property. ReadLegendCollection gathers the rows by number, then gives each column to
 * ReadCommonRows and ReadCategories as a function from row number to value. ReadCommonRows has to
 * run first, because it sets the category count from which ReadCategories works out its rows.
 */
#include "main/project/OlderLegendTable.h"

#include "main/core/colLegends.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredText.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <map>

namespace legendcells {

using namespace storedtext;

namespace {
// Sets a member from a cell; Null, a text that does not convert or a value out of the
// member's range leave it as it was.
template <class Set> void Take(const Cell &cell, long row, Set set) {
  const dao::Value v = cell(row);
  if (v.IsNull())
    return;
  vbrt::IgnoreErrors([&] { set(v); });
}
} // namespace

void ReadCommonRows(clsLegend &legend, const Cell &cell, long maximumCategories) {
  Take(cell, 1, [&](const dao::Value &v) { legend.setKey(ToText(v)); });
  Take(cell, 2, [&](const dao::Value &v) { legend.Style = ToLong(v); });
  Take(cell, 3, [&](const dao::Value &v) { legend.FontName = ToText(v); });
  Take(cell, 4, [&](const dao::Value &v) { legend.FontSize = ToLong(v); });
  Take(cell, 5, [&](const dao::Value &v) { legend.NumberFormat = ToText(v); });
  Take(cell, 6, [&](const dao::Value &v) { legend.EvenSpacing = ToBool(v); });
  Take(cell, 7, [&](const dao::Value &v) {
    const long n = ToLong(v);
    // Take catches the error raised here, so the legend keeps the count it had. A damaged count
    // would otherwise send ReadCategories through rows the table does not have.
    if (n > maximumCategories)
      vbrt::Raise(6);
    legend.setNumberOfCategories(n);
  });
  Take(cell, 8, [&](const dao::Value &v) { legend.VirtualCategoryTop = ToDouble(v); });
  Take(cell, 9, [&](const dao::Value &v) { legend.VirtualCategoryBottom = ToDouble(v); });
}

void ReadCategories(clsLegend &legend, const Cell &cell, long firstRow) {
  // With firstRow 9 and 5 categories, the bounds are in rows 10 to 14 and the colours in rows 15
  // to 19.
  const long n = legend.NumberOfCategories();
  for (long k = 1; k <= n; ++k)
    Take(cell, firstRow + k, [&](const dao::Value &v) { legend.setCategoryThreshold(k, ToDouble(v)); });
  for (long k = 1; k <= n; ++k)
    Take(cell, firstRow + n + k, [&](const dao::Value &v) { legend.setCategoryColor(k, ToDouble(v)); });
}

} // namespace legendcells

namespace modDatabaseOperations {

void ReadLegendCollection(dao::Database &db, std::shared_ptr<colLegends> &legends) {
  std::shared_ptr<dao::Recordset> rs;
  if (!vbrt::IgnoreErrors([&] { rs = projecttables::OpenKeyed(db, "Legend Collection"); }))
    return;
  // Rows are found by their number alone; their order in the file plays no part.
  std::map<long, std::vector<dao::Value>> rows;
  const int fields = rs->Fields().Count();
  const int indexer = [&] {
    for (int i = 0; i < fields; ++i)
      if (rs->Fields(i).Name() == "TableIndexer")
        return i;
    return 0;
  }();
  long highest = 0;
  // An error while moving through the table ends the reading but keeps the rows gathered so far.
  // The inner guard gives up only the row whose number does not convert. Of two rows with the same
  // number, the later replaces the earlier.
  vbrt::IgnoreErrors([&] {
    for (; !rs->Eof(); rs->MoveNext()) {
      std::vector<dao::Value> row;
      for (int i = 0; i < fields; ++i)
        row.push_back(rs->Fields(i).Value());
      vbrt::IgnoreErrors([&] {
        const long number = storedtext::ToLong(row[static_cast<size_t>(indexer)]);
        rows[number] = std::move(row);
        highest = std::max(highest, number);
      });
    }
  });
  rs->Close();

  // Built aside and handed over at the end, so an error on the way leaves the caller's collection
  // untouched.
  auto fresh = std::make_shared<colLegends>();
  for (int i = 1; i < fields; ++i) {
    legendcells::Cell cell = [&](long row) {
      auto it = rows.find(row);
      return it == rows.end() ? dao::Value() : it->second[static_cast<size_t>(i)];
    };
    auto legend = std::make_shared<clsLegend>();
    // Each category needs two rows after the ninth: a highest row of 19 allows (19 - 9) / 2 = 5
    // categories, and one below 9 allows none.
    legendcells::ReadCommonRows(*legend, cell, std::max(0L, (highest - 9) / 2));
    legendcells::ReadCategories(*legend, cell, 9);
    legend->BuildTheColorPalette();
    vbrt::IgnoreErrors([&] { fresh->Add(legend, legend->Key()); });
  }
  legends = fresh;
}

} // namespace modDatabaseOperations
