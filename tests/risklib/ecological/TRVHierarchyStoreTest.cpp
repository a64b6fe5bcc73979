// The TRV hierarchy is kept in a column of its own, made when it is first stored.
#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ecological/TRVHierarchyStore.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

// Stores a list of TRV names for medium 2 in a scratch project and reads it back, then makes the
// writes of the same store fail and looks at what is left. The first test also checks that the
// medium's own "Soil" column is untouched and that an empty list clears the stored one. The second
// compares whole database dumps, so a half-made column or a half-written list would show as a
// difference.
TEST(TRVHierarchyStore, StoresInItsOwnColumnAndReadsItBack) {
  auto db = terrestrial::MakeProject("trv-hierarchy");
  EXPECT_TRUE(trvhierarchy::ReadHierarchy(*db, 2).empty());
  try {
    trvhierarchy::StoreHierarchy(*db, 2, {"Deer mouse LOAEL", "Deer mouse NOAEL"});
  } catch (const vbrt::RtError &error) {
    FAIL() << error.Description();
  }
  EXPECT_EQ(trvhierarchy::ReadHierarchy(*db, 2),
            (std::vector<std::string>{"Deer mouse LOAEL", "Deer mouse NOAEL"}));
  EXPECT_EQ(ecotest::Rows(*db, "SELECT [Soil] FROM [Ecological Benchmark Hierarchies] ORDER BY TableIndexer")
                .front(),
            "Eco-SSL Plants");
  trvhierarchy::StoreHierarchy(*db, 2, {});
  EXPECT_TRUE(trvhierarchy::ReadHierarchy(*db, 2).empty());
}

TEST(TRVHierarchyStore, AFailedWriteLeavesTheTableAsItWas) {
  auto db = terrestrial::MakeProject("trv-hierarchy-probe");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    // First the column is made, then, with it there, only the rows are written.
    for (int round = 0; round < 2; ++round) {
      const auto before = kova::test::DumpDatabase(*db);
      const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
        bool stored = true;
        // The probe is armed for the store alone, so the read-back and the dumps below work on an
        // undisturbed database.
        probe.Arm();
        try {
          trvhierarchy::StoreHierarchy(*db, 2, {"Deer mouse LOAEL", "Deer mouse NOAEL"});
        } catch (const vbrt::RtError &) {
          stored = false;
        }
        probe.Disarm();
        if (stored) {
          EXPECT_EQ(trvhierarchy::ReadHierarchy(*db, 2),
                    (std::vector<std::string>{"Deer mouse LOAEL", "Deer mouse NOAEL"}))
              << probe.What();
          if (probe.reached)
            return;
        } else {
          EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        }
      });
      // With no failure at all, the comparison with the dump taken before would never have run.
      EXPECT_GT(failures, 0);
      if (round == 0) // leave the column there with another list for the second round
        trvhierarchy::StoreHierarchy(*db, 2, {"White-tailed deer LOAEL"});
    }
    // A different list is left behind, so the next mode cannot pass on names that were already
    // there.
    trvhierarchy::StoreHierarchy(*db, 2, {"White-tailed deer LOAEL"});
  }
}

} // namespace
