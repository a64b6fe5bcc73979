/*
 * Fills a window that pairs two lists of names and works it through its buttons without showing
 * it. Prepare takes the names offered as partners first and the names to be matched second, both
 * with an unused entry 0. The pairing is indexed by the name to be matched and holds the partner's
 * index, 0 standing for no match. The buttons move names between the combo boxes and the list of
 * accepted matches, and Finish hands back the pairing, the accepted flags and whether the user
 * ended with Done.
 */
#include "main/ui/data/frmFieldMatching.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QStringList Lines(QListWidget *list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i)
    lines << list->item(i)->text();
  return lines;
}

TEST(frmFieldMatching, AcceptAllTakesEveryProposedPartner) {
  frmFieldMatching w;
  std::vector<long> pairing{0, 1, 2, 3};
  std::vector<bool> accepted(4, false);
  w.Prepare({"", "EASTING", "northing", "lead"}, {"", "Easting", "Northing", "Lead"}, pairing, accepted);
  EXPECT_EQ(w.cmbSecondSetOfNames->currentText(), "EASTING"); // the first name opens with its partner
  EXPECT_FALSE(w.cmdDone->isEnabled());
  // Takes the three proposals at once, which empties the first combo box; Done is enabled from
  // then on.
  w.cmdAcceptAll->click();
  EXPECT_EQ(Lines(w.lstAcceptedMatches), (QStringList{"Easting-EASTING", "Northing-northing", "Lead-lead"}));
  EXPECT_EQ(w.cmbFirstSetOfNames->count(), 0);
  EXPECT_TRUE(w.cmdDone->isEnabled());
  EXPECT_FALSE(w.cmdAccept->isEnabled());
  EXPECT_FALSE(w.cmdAcceptAll->isEnabled());
  EXPECT_FALSE(w.cmbSecondSetOfNames->isEnabled());
  w.cmdDone->click();
  bool ok = false;
  w.Finish(pairing, accepted, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(accepted, (std::vector<bool>{false, true, true, true}));
}

TEST(frmFieldMatching, NoMatchUnacceptAndRematchQuestion) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmFieldMatching w;
  // Three names against two partners: Easting is proposed with X, Northing and Notes with nothing.
  std::vector<long> pairing{0, 1, 0, 0};
  w.Prepare({"", "X", "Y"}, {"", "Easting", "Northing", "Notes"}, pairing, {false, false, false, false});
  // Northing with X, although Easting was proposed with X: the question, then Yes.
  w.cmbFirstSetOfNames->setCurrentIndex(1);
  w.cmbSecondSetOfNames->setCurrentIndex(1);
  responder.queueMessage(forms::vbYes);
  w.cmdAccept->click();
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(), "Easting is currently matched to X. You can rematch X "
                                                      "to Northing but Easting will be set to (No Match). "
                                                      "Do you wish to continue?");
  EXPECT_EQ(Lines(w.lstAcceptedMatches), QStringList{"Northing-X"});
  EXPECT_EQ(w.cmbSecondSetOfNames->currentText(), "(No Match)"); // Easting lost its partner
  // Notes with "(No Match)".
  w.cmbFirstSetOfNames->setCurrentIndex(1);
  w.cmbSecondSetOfNames->setCurrentIndex(0);
  w.cmdAccept->click();
  EXPECT_EQ(Lines(w.lstAcceptedMatches), (QStringList{"Northing-X", "Notes- No Match"}));
  // Unaccept Northing: X is offered again.
  w.lstAcceptedMatches->setCurrentRow(0);
  w.SetEnabledProperties(); // as a click on the list does
  w.cmdUnaccept->click();
  EXPECT_EQ(Lines(w.lstAcceptedMatches), QStringList{"Notes- No Match"});
  // The two partners X and Y, and the "(No Match)" entry at index 0.
  EXPECT_EQ(w.cmbSecondSetOfNames->count(), 3);
  w.cmdResetAll->click();
  EXPECT_TRUE(Lines(w.lstAcceptedMatches).isEmpty());
  EXPECT_EQ(w.cmbSecondSetOfNames->currentText(), "X"); // the proposal handed in
  w.cmdCancel->click();
  // Starts as true, so the false below must come from Finish. After Cancel the pairing equals the
  // one handed in, despite the rematch in between.
  bool ok = true;
  std::vector<bool> accepted(4, false);
  w.Finish(pairing, accepted, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(pairing, (std::vector<long>{0, 1, 0, 0}));
}

} // namespace
