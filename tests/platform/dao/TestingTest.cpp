// The database layer's failure injection: which writes fail in each mode, and that
// re-arming or switching off ends the failures.
#include "platform/dao/Testing.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace dao;
using dao::test::ErrorOf;

namespace {

// Runs on every way out of a test body, an exception included. The armed mode is set through free
// functions and belongs to no database object, so without this it would carry over into the next
// test's writes.
struct Disarm {
  ~Disarm() { dao::testing::FailNthWrite(0); }
};

// Adds `count` rows one by one and gives each add's error number (0 = stored).
std::vector<long> AddRows(Database &db, int count) {
  static long made = 0; // names are unique across calls, as the table's key wants
  auto rs = db.OpenRecordset("Items");
  std::vector<long> errors;
  // Each row has its own ErrorOf, so a failed add is recorded and the loop goes on; the result has
  // one entry per row, in order.
  for (int i = 0; i < count; ++i)
    errors.push_back(ErrorOf([&] {
      rs->AddNew();
      rs->Set("Name", Value("row " + std::to_string(++made)));
      rs->Update();
    }));
  rs->Close();
  return errors;
}

struct Case {
  const char *what;
  std::function<void()> arm;
  std::vector<long> expected;
};

} // namespace

TEST(FailureInjection, EachModeFailsExactlyItsWrites) {
  const std::vector<Case> cases = {
      {"one-shot at the third write", [] { dao::testing::FailNthWrite(3); }, {0, 0, 3043, 0, 0}},
      {"one-shot at the first write", [] { dao::testing::FailNthWrite(1); }, {3043, 0, 0, 0, 0}},
      {"persistent from the third write",
       [] { dao::testing::FailEveryWriteFrom(3); },
       {0, 0, 3043, 3043, 3043}},
      {"persistent from the first write",
       [] { dao::testing::FailEveryWriteFrom(1); },
       {3043, 3043, 3043, 3043, 3043}},
      {"persistent switched off", [] { dao::testing::FailEveryWriteFrom(0); }, {0, 0, 0, 0, 0}},
      {"one-shot switched off", [] { dao::testing::FailNthWrite(0); }, {0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    Disarm disarm;
    auto db = test::NewDatabase("inject");
    test::MakeItemsTable(*db);
    // Arming comes after the table is made, so creating it cannot use up the count: the third
    // write is the third row.
    c.arm();
    EXPECT_EQ(AddRows(*db, 5), c.expected) << c.what;
    // Failed writes count too, and so do writes while the injection is off: the total is 5 even
    // where nothing was stored.
    EXPECT_EQ(dao::testing::WritesSinceArmed(), 5) << c.what;
    db->Close();
  }
}

TEST(FailureInjection, ArmingOneShotEndsThePersistentMode) {
  Disarm disarm;
  auto db = test::NewDatabase("rearm");
  test::MakeItemsTable(*db);
  dao::testing::FailEveryWriteFrom(1);
  EXPECT_EQ(AddRows(*db, 2), (std::vector<long>{3043, 3043}));
  // Counting starts again here. The two adds before it are forgotten, so the second of the next
  // three fails, and the third is stored because the persistent mode has ended.
  dao::testing::FailNthWrite(2);
  EXPECT_EQ(AddRows(*db, 3), (std::vector<long>{0, 3043, 0}));
  db->Close();
}

TEST(FailureInjection, PersistentFailuresRollBackToTheRowsBefore) {
  Disarm disarm;
  std::string path;
  auto db = test::NewDatabase("persist", &path);
  test::MakeItemsTable(*db);
  AddRows(*db, 2);
  auto &ws = DBEngine().Workspaces(0);
  // BeginTrans does not count as a write: the first row inside the transaction is write 1 and is
  // stored, and rows two and three fail.
  dao::testing::FailEveryWriteFrom(2);
  ws.BeginTrans();
  const std::vector<long> errors = AddRows(*db, 3);
  // The rollback runs with the failures still armed and must undo the one stored row, leaving the
  // 2 from before.
  ws.Rollback();
  dao::testing::FailNthWrite(0);
  EXPECT_EQ(errors, (std::vector<long>{0, 3043, 3043}));
  EXPECT_EQ(db->OpenRecordset("Items")->RecordCount(), 2);
  db->Close();
}
