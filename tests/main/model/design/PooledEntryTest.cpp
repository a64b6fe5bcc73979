// A pooled entry under the estimate-ranking designs is ranked on the pooled risk map of its
// pooled contaminants: without that pooled run both designs refuse and keep the earlier
// picture instead of ranking the entry as if it were one contaminant.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/DesignEngines.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// The designs take the current contaminant, the contaminant count and the design settings from the
// session, which outlives a test. The fixture saves all three before changing them and puts them
// back at the end.
class PooledEntry : public RowOfBlocks<4> {
protected:
  PooledEntry() {
    kept = {kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Contaminants().count,
            kova::CurrentSession().Records().sampleDesignParameters};
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    // With two contaminants, number 3 is past the last of them and stands for the pooled entry,
    // while number 2 is an ordinary contaminant.
    kova::CurrentSession().Contaminants().count = 2;
    results.requiredNumberOfSamples = 1;
    results.newSampleEastings = {0.0, 42.0};
    results.blockValues = {0.0, 7.0};
  }
  ~PooledEntry() override {
    kova::CurrentSession().SetCurrentContaminant(std::get<0>(kept));
    // The first element is ignored because the current contaminant is restored through its setter;
    // tie needs something it can assign to.
    std::tie(std::ignore, kova::CurrentSession().Contaminants().count,
             kova::CurrentSession().Records().sampleDesignParameters) = kept;
  }
  std::tuple<long, long, std::shared_ptr<clsSampleDesignParameters>> kept;
};

TEST_F(PooledEntry, EstimateRankingDesignsRefuseAPooledEntryWithoutItsPooledRunAndRankAContaminant) {
  for (long type : {1L, 14L}) {
    kova::CurrentSession().SetCurrentContaminant(3);
    f.errors.Reset();
    std::optional<long> returned;
    // True is returned although the design refuses, so the return value does not mean success. The
    // refusal is read from the error report.
    EXPECT_TRUE(design::RunDesignEngine(type, f.Inputs(), results, returned, f.errors));
    EXPECT_EQ(f.errors.ErrorID(), -1) << type;
    EXPECT_EQ(f.errors.ErrorDescription(), "The pooled contaminants of this entry have not been chosen.")
        << type;
    EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0})) << type;
    EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0})) << type;

    // The same inputs now run on an ordinary contaminant, which shows that the pooled entry caused
    // the refusal and not the setup.
    kova::CurrentSession().SetCurrentContaminant(2);
    f.errors.Reset();
    EXPECT_TRUE(design::RunDesignEngine(type, f.Inputs(), results, returned, f.errors));
    EXPECT_EQ(f.errors.ErrorID(), 0) << type << ": " << f.errors.ErrorDescription();
    EXPECT_EQ(NewPoints(results).size(), 1u) << type;
    // The successful run replaced the earlier picture, so it is put back for the next design type
    // to be checked against.
    results.newSampleEastings = {0.0, 42.0};
    results.blockValues = {0.0, 7.0};
  }
}

} // namespace
