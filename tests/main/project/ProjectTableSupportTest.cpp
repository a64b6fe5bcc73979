// A keyed table made anew for a rewrite: one that stands as made is emptied and keeps the
// file's structure as it is; one of another shape, or none, is made as CreateKeyedTable makes it.
#include "main/project/ProjectTableSupport.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace projecttest;
using projecttables::FieldSpec;
using Table = std::vector<std::vector<std::string>>;

namespace {

class ProjectTableSupportTest : public ProjectTest {};

// SQLite's count of the changes to the file's structure, read by a connection of its own.
long long StructureCount(const std::string &path) {
  sqlite3 *db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt *s = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &s, nullptr);
  const long long count = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close_v2(db);
  return count;
}

// The fields and indexes of the table as the layer describes them.
std::string ShapeOf(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  std::string shape;
  for (const auto &field : db.TableDefs(table).Fields())
    shape +=
        field->Name() + "/" + std::to_string(field->Type()) + (field->AllowZeroLength() ? "z" : "") + " ";
  for (const auto &index : db.TableDefs(table).Indexes())
    shape += index->Name() + (index->Primary() ? "+" : "") + "(" + index->Fields()[0].Name() + ") ";
  return shape;
}

TEST_F(ProjectTableSupportTest, ATableStandingAsMadeIsEmptiedAndAnyOtherMadeAnew) {
  const std::vector<FieldSpec> fields = {{"Keys", dao::dbText, true}, {"TableIndexer", dao::dbLong}};
  const struct {
    const char *what;
    std::vector<FieldSpec> before; // empty: no table
    bool structureKept;
  } cases[] = {
      {"as made", fields, true},
      {"a field of another type", {{"Keys", dao::dbDouble}, {"TableIndexer", dao::dbLong}}, false},
      {"another field", {{"Other", dao::dbText, true}, {"TableIndexer", dao::dbLong}}, false},
      {"fields in another order", {{"TableIndexer", dao::dbLong}, {"Keys", dao::dbText, true}}, false},
      {"empty texts refused", {{"Keys", dao::dbText, false}, {"TableIndexer", dao::dbLong}}, false},
      {"no table", {}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    auto db = NewDatabase(std::string("anew-") + std::to_string(&c - cases) + ".kvd");
    const std::string path = db->Name();
    if (!c.before.empty()) {
      projecttables::CreateKeyedTable(*db, "Listed", c.before);
      db->Execute("INSERT INTO [Listed] ([TableIndexer]) VALUES (7)");
    }
    auto reference = NewDatabase(std::string("made-") + std::to_string(&c - cases) + ".kvd");
    projecttables::CreateKeyedTable(*reference, "Listed", fields);
    db->Close();
    const long long before = StructureCount(path);
    db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    projecttables::MakeKeyedTableAnew(*db, "Listed", fields);
    EXPECT_EQ(ShapeOf(*db, "Listed"), ShapeOf(*reference, "Listed"));
    EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Listed]"), (Table{{"0"}}));
    EXPECT_TRUE(projecttables::TableStandsAsMade(*db, "Listed", fields));
    db->Close();
    EXPECT_EQ(StructureCount(path) == before, c.structureKept);
  }
}

} // namespace
