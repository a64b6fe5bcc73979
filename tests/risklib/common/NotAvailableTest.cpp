#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "tests/support/TestHome.h"

namespace {

// Every public class of the library that is not built yet: what a call shows, and whether
// the call reported completion through its out flags (which it never may).
struct StandInCase {
  const char *member;
  const char *message;
  std::function<bool(dao::Database &)> call; // true when the call reported that it completed
};

TEST(LibraryStandInsTest, EachSaysTheFeatureIsNotAvailableAndNeverReportsCompletion) {
  auto db =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("standins") + "/p.kvd");
  const StandInCase cases[] = {
      {"HumanHealthRiskSetup.ShowRiskWizard", "The human health risk set-up is not available yet.",
       [](dao::Database &) {
         auto setup = plova::Create<HumanHealthRiskSetup>();
         setup->RiskIsNowSetup = true;
         setup->ShowRiskWizard();
         return setup->RiskIsNowSetup;
       }},
      {"HumanHealth.SetHumanHealthExposureParameters",
       "Editing the scenario parameters is not available yet.",
       [](dao::Database &db) {
         plova::Create<HumanHealth>()->SetHumanHealthExposureParameters(db, 2, "", "");
         return false;
       }},
  };
  for (const StandInCase &c : cases) {
    SCOPED_TRACE(c.member);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    EXPECT_FALSE(c.call(*db));
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
  }
}

} // namespace

namespace {

struct RecordFake {
  long id = 0;
  std::string description;
  void setErrorID(long value) { id = value; }
  void setErrorDescription(const std::string &value) { description = value; }
};

TEST(NotAvailableHelper, OneTextAndOneErrorNumberThatIsNotTheCancel) {
  EXPECT_EQ(plova::NotAvailableText("Estimation"), "Estimation is not available yet.");
  EXPECT_EQ(plova::NotAvailableText("Creating a prior data set", "no prior was made"),
            "Creating a prior data set is not available yet; no prior was made.");
  RecordFake record;
  plova::RefuseNotAvailable(record, "The sign test");
  EXPECT_EQ(record.id, 1);
  EXPECT_NE(record.id, -1) << "-1 is the analyst's cancel";
  EXPECT_EQ(record.description, "The sign test is not available yet.");
}

} // namespace
