#include "main/ui/data/frmContaminantMatch.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// New: 1 Lead (Matched, choice 1), 2 Zinc (Matched, choice 2), 3 Tin (Partial, choice 3), 4 Ozone (No Match).
void Fill(frmContaminantMatch &w) {
  w.ClearAndResetAllRegistrationProperties();
  w.setNumberOfContaminantsToMatch(4);
  w.setNumberOfMatchupChoices(3);
  const char *names[] = {"Lead", "Zinc", "Tin", "Ozone"};
  const long classes[] = {2, 2, 1, 0}, recommended[] = {1, 2, 3, 0};
  for (long i = 1; i <= 4; ++i) {
    w.setContaminantNamesToBeRegistered(i, names[i - 1]);
    w.setCASNumbersForContaminantNamesToBeRegistered(i, "");
    w.setSmartMatchResults(i, classes[i - 1]);
    w.setSmartMatchIndexRecommendations(i, recommended[i - 1]);
  }
  const char *choices[] = {"Lead", "Zinc", "Tin"};
  for (long k = 1; k <= 3; ++k) {
    w.setContaminantMatchUpChoices(k, choices[k - 1]);
    w.setCasNumbersForContaminantMatchUpChoices(k, "1");
  }
  w.InitialFormSetup();
}

TEST(frmContaminantMatch, RegisterAllEmptiesTheRowAndMovesOn) {
  frmContaminantMatch w;
  Fill(w);
  EXPECT_EQ(w.CurrentRow(), 2); // opens at "Matched"
  EXPECT_EQ(w.Combo1[2]->count(), 2);
  EXPECT_EQ(w.Combo2[2]->currentText(), "Lead (1)");
  EXPECT_TRUE(w.Command1[1]->isEnabled());
  w.Command1[1]->click();
  EXPECT_EQ(w.List1->count(), 2);
  EXPECT_EQ(w.List1->item(0)->text(), "Lead () as Lead (1)");
  EXPECT_EQ(w.CurrentRow(), 1);
  EXPECT_FALSE(w.Combo1[2]->isEnabled());
  EXPECT_EQ(w.Combo2[2]->count(), 0);
  // The No Match row: Register only once an existing contaminant is chosen, Register All never.
  w.Command1[0]->click(); // registers Tin to its recommendation
  EXPECT_EQ(w.CurrentRow(), 0);
  EXPECT_FALSE(w.Command1[0]->isEnabled());
  EXPECT_FALSE(w.Command1[1]->isEnabled());
  w.Combo2[0]->setCurrentIndex(2);
  w.ControlRegisterButtons();
  EXPECT_TRUE(w.Command1[0]->isEnabled());
  w.Command1[0]->click();
  EXPECT_EQ(w.CurrentRow(), -1); // every row empty
  EXPECT_TRUE(w.OfficiallyRegistered(4));
  EXPECT_EQ(w.RegisteredContaminantIndex(4), 2);
  // Unregister Lead: the emptied Matched row comes back with its choices once.
  w.List1->item(0)->setSelected(true);
  w.Command1[3]->click();
  EXPECT_FALSE(w.OfficiallyRegistered(1));
  EXPECT_EQ(w.CurrentRow(), 2);
  EXPECT_EQ(w.Combo2[2]->count(), 4);
}

// The marker beside the rows stands on the row the analyst works in, following it from row to
// row; once every row is empty it is hidden and no row stays highlighted.
TEST(frmContaminantMatch, TheMarkerStandsOnTheCurrentRow) {
  frmContaminantMatch w;
  w.show();
  Fill(w);
  const auto onRow = [&w](int row) {
    w.layout()->activate();
    const QRect box = w.Combo2[static_cast<std::size_t>(row)]->geometry();
    const int middle = w.Picture1->geometry().center().y();
    return w.Picture1->isVisible() && middle >= box.top() && middle <= box.bottom();
  };
  EXPECT_TRUE(onRow(2));
  EXPECT_FALSE(onRow(0));
  w.Command1[1]->click(); // Register All on "Matched": on to "Partial Match"
  ASSERT_EQ(w.CurrentRow(), 1);
  EXPECT_TRUE(onRow(1));
  w.Command1[0]->click(); // registers Tin: on to "No Match"
  ASSERT_EQ(w.CurrentRow(), 0);
  EXPECT_TRUE(onRow(0));
  w.Combo2[0]->setCurrentIndex(2);
  w.ControlRegisterButtons();
  w.Command1[0]->click(); // every row empty
  ASSERT_EQ(w.CurrentRow(), -1);
  EXPECT_FALSE(w.Picture1->isVisible());
  // No row is highlighted as the one worked in.
  for (int r = 0; r <= 2; ++r)
    EXPECT_FALSE(w.Label1[static_cast<std::size_t>(2 + r)]->styleSheet().contains("rgb(0, 0, 255)")) << r;
}

TEST(frmContaminantMatch, CancelNeedsConfirmationAndReportsNoResult) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmContaminantMatch w;
  Fill(w);
  responder.queueMessage(forms::vbNo);
  w.Command1[4]->click();
  EXPECT_TRUE(w.CompletedRegistration());
  responder.queueMessage(forms::vbYes);
  w.Command1[4]->click();
  EXPECT_FALSE(w.CompletedRegistration());
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            "Are you sure you want to terminate matching operations now?");
}

TEST(frmContaminantMatch, PropertiesGrowAndReadEmptyBeyondTheEnd) {
  frmContaminantMatch w;
  EXPECT_EQ(w.NumberOfContaminantsToMatch(), 0);
  w.setNumberOfContaminantsToMatch(0);
  EXPECT_EQ(w.NumberOfContaminantsToMatch(), 0);
  w.setContaminantNamesToBeRegistered(3, "x");
  EXPECT_EQ(w.NumberOfContaminantsToMatch(), 3);
  EXPECT_EQ(w.ContaminantNamesToBeRegistered(9), "");
  EXPECT_FALSE(w.OfficiallyRegistered(9));
  EXPECT_EQ(w.RegisteredContaminantIndex(9), 0);
}

} // namespace
