// After a project is loaded: the first medium and contaminant, and the offer to set up the
// MARSSIM data analysis of locked designs still waiting for it in a project with data.
#include <gtest/gtest.h>

#include <memory>

#include "main/app/AppWindows.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace {

class CountingWindows : public kova::ProgramWindows {
public:
  explicit CountingWindows(long &offers) : mOffers(offers) {}
  void OfferMARSSIMDataAnalysisSetup() override { ++mOffers; }

private:
  long &mOffers;
};

// The offer's set-up meets the error given: a failed store or another run-time error.
class FailingOfferWindows : public kova::ProgramWindows {
public:
  explicit FailingOfferWindows(bool failedStore) : mFailedStore(failedStore) {}
  void OfferMARSSIMDataAnalysisSetup() override {
    const vbrt::RtError error(3043, "Disk or network error.", "DAO.Database");
    if (mFailedStore)
      throw kova::StoreFailure(error);
    throw error;
  }

private:
  bool mFailedStore;
};

class ProjectLoadOffer : public ::testing::Test {
protected:
  void SetUp() override {
    kova::InstallProgramWindows(std::make_unique<CountingWindows>(offers));
    kept = {kova::CurrentSession().Records().mediaData, kova::CurrentSession().Records().marssimSampleDesigns,
            kova::CurrentSession().ProjectKind()};
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  }
  void TearDown() override {
    std::tie(kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Records().marssimSampleDesigns, std::ignore) = kept;
    kova::CurrentSession().SetProjectKind(std::get<2>(kept));
    app::InstallAppWindows(kova::CurrentSession());
  }
  void AddDesign(bool locked, bool remind) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setName("Unit " +
                    std::to_string(kova::CurrentSession().Records().marssimSampleDesigns->Count() + 1));
    design->setMARSSIMDesignWasLocked(locked);
    design->setRemindUserMARSSIMDesignWasLocked(remind);
    kova::CurrentSession().Records().marssimSampleDesigns->Add(design);
  }
  long offers = 0;
  std::tuple<std::shared_ptr<clsMediaData>, std::shared_ptr<colMARSSIMSampleDesigns>, long> kept;
};

TEST_F(ProjectLoadOffer, OnlyAProjectWithDataAndALockedDesignAwaitingItsReminderIsOfferedTheSetUp) {
  struct Case {
    const char *name;
    long kind;
    bool locked, remind;
    long offered;
  };
  const Case cases[] = {
      {"data and a locked design to remind", 1, true, true, 1},
      {"a site without data", 2, true, true, 0},
      {"the reminder already given up", 1, true, false, 0},
      {"a design never locked", 1, false, true, 0},
  };
  for (const Case &c : cases) {
    kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
    AddDesign(c.locked, c.remind);
    kova::CurrentSession().SetProjectKind(c.kind);
    offers = 0;
    modGlobalizedRoutines::ShowFirstItemAfterLoad();
    EXPECT_EQ(offers, c.offered) << c.name;
  }
}

TEST_F(ProjectLoadOffer, AFailedStoreOfTheOfferedSetUpReachesTheLoadWhileOtherErrorsArePassedOver) {
  AddDesign(true, true);
  kova::CurrentSession().SetProjectKind(1);
  kova::InstallProgramWindows(std::make_unique<FailingOfferWindows>(true));
  try {
    modGlobalizedRoutines::ShowFirstItemAfterLoad();
    ADD_FAILURE() << "the failed store of the set-up was passed over";
  } catch (const kova::StoreFailure &failure) {
    EXPECT_EQ(failure.Number(), 3043);
  }
  kova::InstallProgramWindows(std::make_unique<FailingOfferWindows>(false));
  EXPECT_NO_THROW(modGlobalizedRoutines::ShowFirstItemAfterLoad());
}

} // namespace
