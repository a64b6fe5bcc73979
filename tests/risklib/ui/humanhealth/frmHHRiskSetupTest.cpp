// The matching results page of the human-health set-up filled as the processing fills it:
// the texts of its boxes and of the registered list, its buttons, and what it gives back.
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ModalScript.h"

namespace {

using HHSetupMatching::MatchRequest;

// Benzene matched to row 1, Chromium partly matched to row 3, Mercury not matched; the
// choices are the first three profiles of tox_ok.mdb.
MatchRequest Request(bool onlyNoMatch = false) {
  MatchRequest request;
  request.names = {"", "Benzene", "Chromium", "Mercury"};
  request.casNumbers = {"", "71432", "7440473", ""};
  request.kinds = onlyNoMatch ? std::vector<long>{0, 0, 0, 0} : std::vector<long>{0, 2, 1, 0};
  request.recommendations = {0, 1, 3, -1};
  request.choiceNames = {"", "Benzene", "Chromium III", "Chromium VI"};
  request.choiceCasNumbers = {"", "71432", "7440473", "7440473"};
  return request;
}

QStringList Items(const QComboBox &box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i)
    items << box.itemText(i);
  return items;
}

class frmHHRiskSetupTest : public ::testing::Test {
protected:
  // Shows the page for the request and lets `act` work on it while it is shown.
  HHSetupMatching::MatchAnswer Show(const MatchRequest &request, std::function<void(frmHHRiskSetup &)> act) {
    script.On("frmHHRiskSetup", [act](QWidget &w) { act(static_cast<frmHHRiskSetup &>(w)); });
    frmHHRiskSetup page;
    page.Fill(request);
    page.ShowModal();
    return page.Answer();
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(frmHHRiskSetupTest, BoxesAndTheRegisteredListShowNamesWithTheirCasNumbers) {
  QStringList matched, choices, registered;
  const auto answer = Show(Request(), [&](frmHHRiskSetup &page) {
    EXPECT_EQ(page.windowTitle(), "Contaminant Identification Results");
    matched = Items(*page.Combo1[2]);
    choices = Items(*page.Combo2[2]);
    // The partial match: Chromium registered to its recommendation, Chromium VI.
    page.Combo1[1]->activated(0);
    page.Command1[0]->click();
    for (int i = 0; i < page.List1->count(); ++i)
      registered << page.List1->item(i)->text();
    page.Command1[2]->click();
  });
  EXPECT_EQ(matched, QStringList{"Benzene (71432)"});
  EXPECT_EQ(choices,
            (QStringList{"(None)", "Benzene (71432)", "Chromium III (7440473)", "Chromium VI (7440473)"}));
  EXPECT_EQ(registered, QStringList{"Chromium (7440473) as Chromium VI (7440473)"});
  ASSERT_TRUE(answer.completed);
  EXPECT_EQ(answer.registered, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(answer.chosenRows, (std::vector<long>{0, 0, 3, 0}));
}

TEST_F(frmHHRiskSetupTest, OnlyUnmatchedContaminantsNeverOfferRegisterAllAndNextWantsARegistration) {
  bool registerAllOffered = true;
  const auto answer = Show(Request(true), [&](frmHHRiskSetup &page) {
    registerAllOffered = page.Command1[1]->isEnabled();
    EXPECT_FALSE(page.Command1[0]->isEnabled());
    page.Command1[2]->click();
    EXPECT_EQ(responder.promptTexts(), QStringList{"You must register at least one contaminant."});
    // Choose Benzene for the shown contaminant, register it, take it back, register it to
    // Chromium III, then go on.
    page.Combo2[0]->setCurrentIndex(1);
    page.Combo2[0]->activated(1);
    page.Command1[0]->click();
    EXPECT_FALSE(page.Command1[1]->isEnabled());
    page.List1->selectAll();
    page.Command1[3]->click();
    page.Combo2[0]->setCurrentIndex(2);
    page.Combo2[0]->activated(2);
    page.Command1[0]->click();
    page.Command1[2]->click();
  });
  EXPECT_FALSE(registerAllOffered);
  ASSERT_TRUE(answer.completed);
  // The first contaminant, taken back, is shown first again and registered to row 2; the others
  // were never registered.
  EXPECT_EQ(answer.registered, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(answer.chosenRows, (std::vector<long>{0, 2, 0, 0}));
}

TEST_F(frmHHRiskSetupTest, AnUnregisteredContaminantReportsMinusOneAndAnUntouchedOneZero) {
  frmHHRiskSetup page;
  page.Fill(Request());
  page.setOfficiallyRegistered(1, true);
  page.setRegisteredContaminantIndex(1, 1);
  page.InitialFormSetup();
  page.List1->selectAll();
  page.Command1[3]->click();
  EXPECT_FALSE(page.OfficiallyRegistered(1));
  EXPECT_EQ(page.RegisteredContaminantIndex(1), -1);
  EXPECT_FALSE(page.OfficiallyRegistered(3));
  EXPECT_EQ(page.RegisteredContaminantIndex(3), 0);
}

} // namespace
