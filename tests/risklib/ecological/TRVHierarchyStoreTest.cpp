// The TRV hierarchy is kept in a column of its own, made when it is first stored.
#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ecological/TRVHierarchyStore.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"

namespace {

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

} // namespace
