// Removing a custom analysis: both tables go; a table already missing counts as removed; a
// failed write removes neither.
#include "risklib/custom/DeleteAnalysis.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "tests/risklib/custom/CustomTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

TEST(CustomDeleteAnalysis, BothTablesGoAndAMissingOneCountsAsRemoved) {
  const struct {
    bool analysis, indexes;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.analysis) + std::to_string(c.indexes));
    auto db = kova::test::ScratchProject("customdelete");
    if (c.analysis)
      db->Execute("CREATE TABLE Screens (A TEXT)");
    if (c.indexes)
      db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
    db->Execute("CREATE TABLE [General Indexes] (A TEXT)");
    bool ok = false;
    plova::Create<DeleteAnalysis>()->Delete(*db, "Screens", ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(customtest::HasTable(*db, "Screens"));
    EXPECT_FALSE(customtest::HasTable(*db, "Screens Indexes"));
    EXPECT_TRUE(customtest::HasTable(*db, "General Indexes"));
  }
}

TEST(CustomDeleteAnalysis, AFailedDropLeavesBothTables) {
  auto db = kova::test::ScratchProject("customdeletefault");
  db->Execute("CREATE TABLE Screens (A TEXT)");
  db->Execute("INSERT INTO Screens VALUES ('x')");
  db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
  const auto before = kova::test::DumpDatabase(*db);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 10, [&](kova::test::FaultProbe &probe) {
      bool ok = true;
      probe.Arm();
      plova::Create<DeleteAnalysis>()->Delete(*db, "Screens", ok);
      probe.Disarm();
      if (!probe.reached) {
        EXPECT_TRUE(ok);
        return;
      }
      EXPECT_FALSE(ok) << probe.What();
      EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
    });
    EXPECT_GE(failures, 2);
    db->Execute("CREATE TABLE Screens (A TEXT)");
    db->Execute("INSERT INTO Screens VALUES ('x')");
    db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
  }
}

} // namespace
