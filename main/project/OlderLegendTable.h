#pragma once
// The table "Legend Collection" of project files of older releases: one text column per
// legend, rows 1 to 9 its properties, its category bounds and colours from row 10 on. It is
// only read, once, when a file has no "Expanded Legend Collection" yet.
#include <functional>
#include <memory>

#include "platform/dao/Value.h"

class clsLegend;
class colLegends;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Replaces `legends` with the legends of the table, in column order, each under the name in
// its row 1 (a name already taken drops the legend). A missing table or one without the
// index "TableIndexer" leaves `legends` as it was.
void ReadLegendCollection(dao::Database &db, std::shared_ptr<colLegends> &legends);

} // namespace modDatabaseOperations

namespace legendcells {

// The cell of a legend's column in a row; Null where the row is missing.
using Cell = std::function<dao::Value(long row)>;

// Rows 1 to 9, which both legend tables share: key, style, font, size, number format, even
// spacing, number of categories, virtual top and bottom. A cell that is Null or does not
// convert leaves its member as it was. A number of categories above `maximumCategories`
// (more than the table's rows can hold) is taken as out of range and left unset.
void ReadCommonRows(clsLegend &legend, const Cell &cell, long maximumCategories);

// Entry k of the bounds from row firstRow + k, then of the colours from row
// firstRow + n + k, for the legend's n categories.
void ReadCategories(clsLegend &legend, const Cell &cell, long firstRow);

} // namespace legendcells
