// After a project is loaded: the first medium and contaminant, the analysis type it opens on,
// and the offer to set up the MARSSIM data analysis of locked designs still waiting for it in a
// project with data.
#include <gtest/gtest.h>

#include <memory>

#include "main/app/AppWindows.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace {

// Checks what follows a load by putting prepared records and windows into the current session and
// calling the project routines directly. The session is shared by the whole program, so the
// fixture keeps the media, designs and project kind it finds and puts them back afterwards. The
// windows installed here either count the offers of the set-up or throw from them, which shows
// whether ShowFirstItemAfterLoad made the offer and what it lets through. The last test has no
// fixture: it asks AnalysisTypeTheProjectOpensOn for its choice and restores the session itself.
class CountingWindows : public kova::ProgramWindows {
public:
  explicit CountingWindows(long &offers) : mOffers(offers) {}
  void OfferMARSSIMDataAnalysisSetup() override { ++mOffers; }

private:
  // Refers to the fixture's counter, because the windows are handed over on installing and the
  // test reads the count from outside; the counter must outlive any call to them.
  long &mOffers;
};

// The offer's set-up meets the error given: a failed store or another run-time error.
class FailingOfferWindows : public kova::ProgramWindows {
public:
  explicit FailingOfferWindows(bool failedStore) : mFailedStore(failedStore) {}
  void OfferMARSSIMDataAnalysisSetup() override {
    // Both failures carry the same number and text, so the exception's type alone tells a failed
    // store from another error.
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
    // Copies of the shared pointers keep the earlier records alive while the session holds the new
    // ones.
    kept = {kova::CurrentSession().Records().mediaData, kova::CurrentSession().Records().marssimSampleDesigns,
            kova::CurrentSession().ProjectKind()};
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  }
  void TearDown() override {
    // The project kind is skipped here because it is set through a function and cannot be tied as
    // a reference.
    std::tie(kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Records().marssimSampleDesigns, std::ignore) = kept;
    kova::CurrentSession().SetProjectKind(std::get<2>(kept));
    app::InstallAppWindows(kova::CurrentSession());
  }
  void AddDesign(bool locked, bool remind) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    // The count is taken before the design is added, so the first one is named "Unit 1".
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
  // Each row after the first changes one condition of the offered case, so its 0 can be put down
  // to that condition.
  const Case cases[] = {
      {"data and a locked design to remind", 1, true, true, 1},
      {"a site without data", 2, true, true, 0},
      {"the reminder already given up", 1, true, false, 0},
      {"a design never locked", 1, false, true, 0},
  };
  for (const Case &c : cases) {
    // A new collection for each case: the first row's design would otherwise still call for the
    // offer in the later ones.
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
  // The same design still stands for this second half. No exception would also be seen if no offer
  // were made, so it is the first half that shows the offer is reached.
  kova::InstallProgramWindows(std::make_unique<FailingOfferWindows>(false));
  EXPECT_NO_THROW(modGlobalizedRoutines::ShowFirstItemAfterLoad());
}

// The analysis type the file keeps is the one the project opens on when it is set up and offered
// for the medium the open shows first (the first available); else the open starts on General.
TEST(AnalysisTypeTheProjectOpensOnTest, TheKeptAnalysisWhereTheOpenCanStartWithIt) {
  kova::Session &session = kova::CurrentSession();
  const auto keptTypes = session.Records().analysisTypes;
  const auto keptMedia = session.Records().mediaData;
  const long keptKind = session.ProjectKind();
  // The medium matters differently to each analysis: with media 3 and 5, a kept 2 opens on 2 but a
  // kept 3 falls back to 1, while on medium 2 the kept 3 opens on 3.
  struct Case {
    const char *what;
    long kept;
    std::vector<long> media;
    long kind;
    long opensOn;
  } cases[] = {
      {"human health on soil", 2, {2}, 1, 2},
      {"human health, groundwater first", 2, {3, 5}, 1, 2},
      {"ecological, groundwater first", 3, {3, 5}, 1, 1},
      {"ecological on soil", 3, {2}, 1, 3},
      {"the DCGL screens", 4, {2}, 1, 4},
      {"a custom analysis", 6, {2}, 1, 6},
      {"a custom analysis on a prior only", 6, {8}, 1, 1},
      {"the MARSSIM data analysis", 5, {2}, 1, 1},
      {"an analysis not set up", 7, {2}, 1, 1},
      {"an analysis the project lacks", 9, {2}, 1, 1},
      {"no analysis", 0, {2}, 1, 1},
      {"a site without data", 2, {}, 1, 1},
      {"a prior file", 2, {2}, 2, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto types = std::make_shared<clsAnalysisTypes>();
    types->setNumber(7);
    // Analysis 7 is left without set-up and 9 lies beyond the number given, so those two cases
    // fall back to 1 for different reasons.
    for (long a = 1; a <= 6; ++a)
      types->setSetup(a, true);
    auto media = std::make_shared<clsMediaData>();
    for (long m : c.media)
      media->setMediaIsAvailable(m, true);
    session.Records().analysisTypes = types;
    session.Records().mediaData = media;
    session.SetProjectKind(c.kind);
    EXPECT_EQ(modGlobalizedRoutines::AnalysisTypeTheProjectOpensOn(session, c.kept), c.opensOn);
  }
  // Restored by hand at the end, so the loop uses EXPECT: a failed ASSERT would return before this
  // and leave the test's records in the session.
  session.Records().analysisTypes = keptTypes;
  session.Records().mediaData = keptMedia;
  session.SetProjectKind(keptKind);
}

} // namespace
