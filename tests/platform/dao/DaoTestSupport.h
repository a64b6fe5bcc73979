#pragma once
// Helpers of the database layer's tests: a fresh database file per test and a check of
// the error number a statement raises.
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <functional>
#include <memory>
#include <string>

namespace dao::test {

// A new empty database in a fresh scratch folder.
std::shared_ptr<Database> NewDatabase(const std::string &hint, std::string *path = nullptr);
// The run-time error number `f` raises; 0 when it raises none.
long ErrorOf(const std::function<void()> &f);
// A table "Items" (ID Long auto-increment primary, Name Text, Amount Double, Flag
// Boolean, Day Date) with a unique index on Name.
void MakeItemsTable(Database &db);

} // namespace dao::test
