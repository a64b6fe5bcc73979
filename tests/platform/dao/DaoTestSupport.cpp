/*
 * Builds the fresh database files and the standard Items table that the database tests start from,
 * and turns a raised run-time error into a number they can compare.
 */
#include "tests/platform/dao/DaoTestSupport.h"

namespace dao::test {

std::shared_ptr<Database> NewDatabase(const std::string &hint, std::string *path) {
  std::string folder = kova::test::MakeScratchFolder(hint);
  std::string p = folder + "/" + hint + ".kvd";
  if (path)
    *path = p;
  return DBEngine().CreateDatabase(p);
}

long ErrorOf(const std::function<void()> &f) {
  try {
    f();
  } catch (const vbrt::RtError &e) {
    // Only RtError becomes a number; an exception of another type passes through to the test.
    return e.Number();
  }
  return 0;
}

void MakeItemsTable(Database &db) {
  auto t = db.CreateTableDef("Items");
  auto id = t->CreateField("ID", dbLong);
  id->SetAttributes(dbAutoIncrField);
  t->Fields().Append(id);
  auto name = t->CreateField("Name", dbText, 50);
  name->SetAllowZeroLength(true);
  t->Fields().Append(name);
  t->Fields().Append(t->CreateField("Amount", dbDouble));
  t->Fields().Append(t->CreateField("Flag", dbBoolean));
  t->Fields().Append(t->CreateField("Day", dbDate));
  auto pk = t->CreateIndex("PrimaryKey");
  pk->SetPrimary(true);
  pk->Fields().Append(pk->CreateField("ID"));
  t->Indexes().Append(pk);
  auto byName = t->CreateIndex("Name");
  // Names must differ by more than letter case: after "alpha", adding "ALPHA" raises 3022.
  byName->SetUnique(true);
  byName->SetFields("Name");
  t->Indexes().Append(byName);
  db.TableDefs().Append(t);
}

} // namespace dao::test
