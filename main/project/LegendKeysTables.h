#pragma once
// The project tables "Legend Keys" (the legend each picture content is drawn with) and
// "Number Format Table" (the 21 statistical number formats).
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Rewrites "Legend Keys" ("Keys" first, "TableIndexer" second) with one row for each entry 1
// to the list's last index, in one transaction: a failure leaves the previous table and
// raises the layer's error.
void SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys);

// Rewrites "Number Format Table" ("TableIndexer" first, "Statistical Formats" second) from
// entries 1 to 21, in one transaction as above.
void SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &statisticalFormats);

} // namespace modDatabaseOperations
