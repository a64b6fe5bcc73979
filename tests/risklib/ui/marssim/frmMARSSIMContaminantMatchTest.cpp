/*
 * These tests drive the window that pairs a file's contaminants with the choices of a list. Fill
 * sets up the contaminants and choices, then Show runs a script of clicks while the modal window
 * is open and makes sure it closes. Row 1 holds the contaminants that were matched and row 0 those
 * that were not; registering moves one from its row to the list, and unregistering brings it back.
 * What was registered is read from the window after it has closed.
 */
#include "risklib/ui/marssim/frmMARSSIMContaminantMatch.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

// Positions in the window's button array Command1. They must follow the order of that array, or
// the tests press the wrong buttons.
enum { kRegister = 0, kRegisterAll = 1, kNext = 2, kUnregister = 3, kCancel = 4 };

struct Contaminant {
  const char *name, *cas;
  // The row is 1 for a matched contaminant and 0 for one without a match. The recommendation is
  // the number of a choice, counted from 1, or -1 for none.
  long row, recommendation;
};

// Three choices: Cs-137, Sr-90, Am-241 (CAS 14596-10-2).
void Fill(frmMARSSIMContaminantMatch &window, const std::vector<Contaminant> &contaminants) {
  // The lists grow when they are set and do not shrink by themselves, so what an earlier use left
  // behind is cleared first.
  window.ClearAndResetAllRegistrationProperties();
  window.setNumberOfContaminantsToMatch(static_cast<long>(contaminants.size()));
  window.setNumberOfMatchupChoices(3);
  for (size_t i = 0; i < contaminants.size(); ++i) {
    // The window counts contaminants from 1, the vector from 0.
    const long n = static_cast<long>(i) + 1;
    window.setContaminantNamesToBeRegistered(n, contaminants[i].name);
    window.setCASNumbersForContaminantNamesToBeRegistered(n, contaminants[i].cas);
    window.setSmartMatchResults(n, contaminants[i].row);
    window.setSmartMatchIndexRecommendations(n, contaminants[i].recommendation);
  }
  const char *choices[3] = {"Cs-137", "Sr-90", "Am-241"};
  for (long k = 1; k <= 3; ++k)
    window.setContaminantMatchUpChoices(k, choices[k - 1]);
  // Only the third choice gets a CAS number, so the tests see both forms of a registered line:
  // \"Cs-137 ()\" and \"Am-241 (14596-10-2)\".
  window.setCasNumbersForContaminantMatchUpChoices(3, "14596-10-2");
}

class ContaminantMatchTest : public ::testing::Test {
protected:
  void Show(const std::function<void()> &script) {
    kova::test::WhileShown(
        window,
        [&] {
          script();
          // A script may end with the window still open, and ShowModal would then not return. The
          // window is cancelled here, which adds a prompt to the responder's record.
          if (window.isVisible()) {
            // Cancel asks before it closes, so the Yes must be waiting before the click.
            responder.queueMessage(forms::vbYes);
            window.Command1[kCancel]->click();
          }
        },
        [&] { window.ShowModal(); });
  }
  QStringList Lines() const {
    QStringList lines;
    for (int k = 0; k < window.List1->count(); ++k)
      lines << window.List1->item(k)->text();
    return lines;
  }
  // The window is declared last and so is destroyed first, while the responder is still in force.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  frmMARSSIMContaminantMatch window;
};

TEST_F(ContaminantMatchTest, EveryContaminantMatchedShowsTheMatchedRowWithItsRecommendation) {
  // The name \"sr-90\" differs from the choice in case. It is shown as it was given, while the
  // recommendation 2 selects \"Sr-90\".
  Fill(window, {{"Cs-137", "10045-97-3", 1, 1}, {"sr-90", "", 1, 2}});
  Show([&] {
    EXPECT_EQ(window.windowTitle(), "Contaminant Identification Results");
    EXPECT_FALSE(window.Combo1[0]->isEnabled()) << "row 0 is empty";
    EXPECT_EQ(window.Combo1[0]->count(), 0);
    EXPECT_EQ(window.CurrentRow(), 1);
    EXPECT_EQ(window.Combo1[1]->currentText(), "Cs-137");
    EXPECT_EQ(window.Combo2[1]->currentText(), "Cs-137");
    // This entry takes position 0, so choice 1 stands at position 1 and the numbers of choices and
    // positions agree.
    EXPECT_EQ(window.Combo2[1]->itemText(0), "(None)");
    EXPECT_TRUE(window.Command1[kRegister]->isEnabled());
    EXPECT_TRUE(window.Command1[kRegisterAll]->isEnabled());
    window.Command1[kRegister]->click();
    EXPECT_EQ(Lines(), QStringList{"Cs-137 (10045-97-3) as Cs-137 ()"});
    EXPECT_EQ(window.Combo1[1]->currentText(), "sr-90");
    EXPECT_EQ(window.Combo2[1]->currentText(), "Sr-90") << "the next contaminant's recommendation";
    window.Command1[kRegister]->click();
    // The last contaminant of the row is gone: the row is cleared and disabled.
    EXPECT_FALSE(window.Combo1[1]->isEnabled());
    EXPECT_EQ(window.Combo2[1]->count(), 0);
    EXPECT_FALSE(window.Command1[kRegister]->isEnabled()) << "nothing is left to register";
    EXPECT_FALSE(window.Command1[kRegisterAll]->isEnabled());
    // With nothing left to register Next closes the window without a question, as the empty list
    // of prompts shows below.
    window.Command1[kNext]->click();
  });
  EXPECT_TRUE(window.CompletedRegistration());
  EXPECT_TRUE(window.OfficiallyRegistered(1) && window.OfficiallyRegistered(2));
  EXPECT_EQ(window.RegisteredContaminantIndex(1), 1);
  EXPECT_EQ(window.RegisteredContaminantIndex(2), 2);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ContaminantMatchTest, WithoutMatchesRowZeroNeedsAChoiceAndRegisterAllStaysOff) {
  Fill(window, {{"Arsenic", "7440-38-2", 0, -1}, {"Lead", "7439-92-1", 0, -1}});
  Show([&] {
    EXPECT_FALSE(window.Combo1[1]->isEnabled());
    EXPECT_EQ(window.CurrentRow(), 0);
    EXPECT_EQ(window.Combo2[0]->currentText(), "(None)");
    EXPECT_FALSE(window.Command1[kRegister]->isEnabled());
    EXPECT_FALSE(window.Command1[kRegisterAll]->isEnabled());
    window.Command1[kNext]->click();
    EXPECT_TRUE(window.isVisible()) << "nothing registered";
    window.Combo2[0]->setCurrentIndex(3);
    // Qt sends this signal for a user's choice but not for setCurrentIndex, so the test sends it
    // itself to let the window update its buttons.
    emit window.Combo2[0]->activated(3);
    EXPECT_TRUE(window.Command1[kRegister]->isEnabled());
    EXPECT_FALSE(window.Command1[kRegisterAll]->isEnabled()) << "never in row 0";
    window.Command1[kRegister]->click();
    EXPECT_EQ(Lines(), QStringList{"Arsenic (7440-38-2) as Am-241 (14596-10-2)"});
    // One registration is enough for Next; Lead stays unregistered and the window still closes as
    // completed.
    window.Command1[kNext]->click();
  });
  // The single message comes from the first Next, pressed while nothing was registered.
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must register at least one contaminant."});
  EXPECT_TRUE(window.CompletedRegistration());
  EXPECT_EQ(window.RegisteredContaminantIndex(1), 3);
  EXPECT_FALSE(window.OfficiallyRegistered(2));
}

TEST_F(ContaminantMatchTest, RegisterAllTakesTheRecommendationsAndUnregisterRefillsTheRow) {
  Fill(window, {{"Cs-137", "10045-97-3", 1, 1}, {"Arsenic", "", 0, -1}, {"Sr-90", "", 1, 2}});
  Show([&] {
    window.Command1[kRegisterAll]->click();
    // Arsenic is passed over because it stands in row 0 without a recommendation. The other two
    // leave row 1 empty.
    EXPECT_EQ(Lines(), (QStringList{"Cs-137 (10045-97-3) as Cs-137 ()", "Sr-90 () as Sr-90 ()"}));
    EXPECT_EQ(window.CurrentRow(), 0) << "the row that still holds contaminants";
    window.List1->item(1)->setSelected(true);
    window.Command1[kUnregister]->click();
    EXPECT_EQ(Lines(), QStringList{"Cs-137 (10045-97-3) as Cs-137 ()"});
    // The emptied row's match list is refilled as name (CAS) entries, at the same positions.
    EXPECT_EQ(window.Combo2[1]->itemText(3), "Am-241 (14596-10-2)");
    // Sr-90 is back in its row with its recommendation, choice 2, selected again.
    EXPECT_EQ(window.Combo2[1]->currentIndex(), 2);
    EXPECT_EQ(window.Combo2[0]->itemText(3), "Am-241") << "the other rows keep their entries";
    window.Command1[kNext]->click();
  });
  // An unregistered contaminant gives -1, which differs from the 0 given for a number beyond the
  // end of the list.
  EXPECT_EQ(window.RegisteredContaminantIndex(3), -1);
  EXPECT_FALSE(window.OfficiallyRegistered(3));
}

TEST_F(ContaminantMatchTest, CancelAsksAndTheCloseBoxNeverClosesByItself) {
  Fill(window, {{"Cs-137", "", 1, 1}});
  Show([&] {
    window.Command1[kRegister]->click();
    // Each answer serves one question, so it is queued just before the click or close that asks.
    responder.queueMessage(forms::vbNo);
    window.Command1[kCancel]->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Lines().size(), 1) << "No keeps every registration";
    responder.queueMessage(forms::vbNo);
    window.close();
    EXPECT_TRUE(window.isVisible());
    responder.queueMessage(forms::vbYes);
    window.close();
  });
  // The registration made before the cancel does not count as completed.
  EXPECT_FALSE(window.CompletedRegistration());
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Are you sure you want to terminate matching operations now?",
                         "Are you sure you want to terminate matching operations now?",
                         "Are you sure you want to terminate matching operations now?"}));
  EXPECT_EQ(responder.prompts()[0].title, "KOVA");
}

TEST_F(ContaminantMatchTest, ListsGrowOnALetBeyondTheirEndAndGiveEmptyBeyondIt) {
  // No count was set before, so setting the third name is what raises the count to 3.
  window.setContaminantNamesToBeRegistered(3, "U-238");
  EXPECT_EQ(window.NumberOfContaminantsToMatch(), 3);
  EXPECT_EQ(window.ContaminantNamesToBeRegistered(3), "U-238");
  EXPECT_EQ(window.ContaminantNamesToBeRegistered(9), "");
  EXPECT_FALSE(window.OfficiallyRegistered(9));
  EXPECT_EQ(window.RegisteredContaminantIndex(9), 0);
  window.setNumberOfContaminantsToMatch(0);
  EXPECT_EQ(window.NumberOfContaminantsToMatch(), 3) << "a count of 0 is ignored";
}

TEST_F(ContaminantMatchTest, ClickingTheNoMatchLabelMakesItsRowCurrent) {
  Fill(window, {{"Cs-137", "", 1, 1}});
  Show([&] {
    EXPECT_EQ(window.CurrentRow(), 1);
    // A label has no click method, so a press of the left button is built by hand.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The event is handled before sendEvent returns, so the row can be checked in the next line.
    QApplication::sendEvent(window.Label1[2], &press);
    EXPECT_EQ(window.CurrentRow(), 0);
    // Row 0 holds no contaminant here, so making it current leaves nothing to register, and both
    // buttons go off.
    EXPECT_FALSE(window.Command1[kRegister]->isEnabled());
    EXPECT_FALSE(window.Command1[kRegisterAll]->isEnabled());
  });
}

} // namespace
