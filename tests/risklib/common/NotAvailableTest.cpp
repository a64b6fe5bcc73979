#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "risklib/custom/CustomAnalysis.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "risklib/humanhealth/SingleToxicologicalRelink.h"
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
      {"HumanHealthTable.ShowTabularPRGs", "The PRG table is not available yet.",
       [](dao::Database &) {
         plova::Create<HumanHealthTable>()->ShowTabularPRGs("", "", "");
         return false;
       }},
      {"HumanHealthTable.ShowTabularScreen", "The PRG screen table is not available yet.",
       [](dao::Database &) {
         plova::Create<HumanHealthTable>()->ShowTabularScreen("", "", "");
         return false;
       }},
      {"HumanHealthTable.ShowTabularRisk", "The risk table is not available yet.",
       [](dao::Database &) {
         plova::Create<HumanHealthTable>()->ShowTabularRisk("", "", "");
         return false;
       }},
      {"HumanHealthRiskSetup.ShowRiskWizard", "The human health risk set-up is not available yet.",
       [](dao::Database &) {
         auto setup = plova::Create<HumanHealthRiskSetup>();
         setup->RiskIsNowSetup = true;
         setup->ShowRiskWizard();
         return setup->RiskIsNowSetup;
       }},
      {"SingleToxicologicalRelink.ShowRelinkOptions",
       "Rematching a toxicological profile is not available yet.",
       [](dao::Database &) {
         auto relink = plova::Create<SingleToxicologicalRelink>();
         relink->ReplacementWasSelected = true;
         relink->ShowRelinkOptions();
         return relink->ReplacementWasSelected;
       }},
      {"HumanHealth.SetHumanHealthExposureParameters",
       "Editing the scenario parameters is not available yet.",
       [](dao::Database &db) {
         plova::Create<HumanHealth>()->SetHumanHealthExposureParameters(db, 2, "", "");
         return false;
       }},
      {"CustomScreen.ShowScreeningResults", "The custom screen table is not available yet.",
       [](dao::Database &) {
         plova::Create<CustomScreen>()->ShowScreeningResults("", "");
         return false;
       }},
      {"ViewCustomValues.ShowValues", "The custom values table is not available yet.",
       [](dao::Database &) {
         plova::Create<ViewCustomValues>()->ShowValues("", "");
         return false;
       }},
      {"CustomAnalysis.SetupACustomAnalysis", "Setting up a custom analysis is not available yet.",
       [](dao::Database &db) {
         long names = 0, cas = 1;
         std::string name, created = "leftover";
         bool ok = true;
         plova::Create<CustomAnalysis>()->SetupACustomAnalysis(db, "General Indexes", names, cas, name,
                                                               created, ok);
         return ok || !created.empty();
       }},
      {"CustomAnalysis.DeleteAnalysis", "Deleting a custom analysis is not available yet.",
       [](dao::Database &db) {
         bool ok = true;
         plova::Create<CustomAnalysis>()->DeleteAnalysis(db, "X", ok);
         return ok;
       }},
      {"CustomAnalysis.SingleMatch", "Rematching a contaminant of a custom analysis is not available yet.",
       [](dao::Database &db) {
         bool selected = true;
         std::string name, cas;
         long row = 0;
         plova::Create<CustomAnalysis>()->SingleMatch("Rematch", db, "X", 0, -1, selected, name, cas, row);
         return selected;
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
