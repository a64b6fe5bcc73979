// The MARSSIM naming dialog, the import warning, the reminder and the contaminant matchup:
// their messages, answers and what they store or change.
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/ui/design/frmMARSSIMDataAnalysisMatchup.h"
#include "main/ui/design/frmMARSSIMDesignReminder.h"
#include "main/ui/design/frmMARSSIMDesignReport.h"
#include "main/ui/design/frmNameYourMARSSIMDesign.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// These tests run modal dialogs without a user. Each posts a zero-delay timer before the dialog
// opens, the timer's code types and clicks once the dialog's event loop is running, and when the
// call returns the test checks the outputs and the collections. Message boxes take their answers
// from a queue in the shared responder, which also records the texts shown, so answers must be
// queued before the click that asks. The naming fixture keeps its database, collections and
// outputs between runs within one test, so a second run sees what the first one stored.
std::shared_ptr<clsMARSSIMSampleDesign> Design(const std::string &name, bool locked) {
  auto d = std::make_shared<clsMARSSIMSampleDesign>();
  d->setName(name);
  d->setMARSSIMDesignWasLocked(locked);
  d->setRemindUserMARSSIMDesignWasLocked(true);
  return d;
}

QStringList Items(const QListWidget &list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i)
    items << list.item(i)->text();
  return items;
}

// Every dialog's message boxes are answered by the script.
class MARSSIMDialogTest : public ::testing::Test {
protected:
  // The scope holds a reference to the responder, so the responder is declared first and is
  // destroyed last.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

class NameYourMARSSIMDesignTest : public MARSSIMDialogTest {
protected:
  void SetUp() override {
    db =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("marssimname") + "/p.kvd");
    auto layers = std::make_shared<clsLayerDesign>();
    layers->setName("Survey layers");
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(1);
    layers->AddExistingLayer(layer);
    layerDesigns.Add(layers);
    current.setLayerDesign(layers);
    // Samples are counted from 1 and slot 0 is only a filler, so one sample takes two entries per
    // vector; here the sample lies at 4, 5, 6.
    current.SetSampleDesign(1, {0, 4}, {0, 5}, {0, 6});
  }
  // Runs the dialog with `steps` typed and clicked once it shows.
  void Run(const std::function<void(frmNameYourMARSSIMDesign &)> &steps) {
    // The lambda may capture locals by reference because ShowTheForm does not return until the
    // dialog is closed.
    frmNameYourMARSSIMDesign dialog;
    QTimer::singleShot(0, &dialog, [&] {
      steps(dialog);
      // A refused name leaves the dialog open. Without this cancel ShowTheForm would not return
      // and the test would hang.
      if (dialog.isVisible())
        dialog.cmdCancel->click();
    });
    dialog.ShowTheForm(db, designs, current, layerDesigns, levels, locked, lockedName);
  }
  std::shared_ptr<dao::Database> db;
  colMARSSIMSampleDesigns designs;
  clsMARSSIMSampleDesign current;
  colLayerDesigns layerDesigns;
  colPolygonLevels levels;
  // Both outputs start with values that a cancelled dialog must overwrite, so a dialog that forgot
  // to write them would be noticed.
  bool locked = true;
  std::string lockedName = "stale";
};

TEST_F(NameYourMARSSIMDesignTest, RefusedNamesAreToldAndNothingIsStored) {
  const QString illegal =
      "Name contains illegal characters such a period, exclamation point, accent grave(`), "
      "brackets, quotation, or leading spaces.";
  // One answer for each refusal: four names from the loop and the long one after it.
  for (int i = 0; i < 5; ++i)
    responder.queueMessage(forms::vbOK);
  Run([](frmNameYourMARSSIMDesign &d) {
    for (const char *name : {"", "(New)", " North", "North.1"}) {
      d.txtNewName->setText(name);
      d.cmdOK->click();
    }
    // Too long a name gets the same message as illegal characters, which makes it the third
    // `illegal` in the expected list.
    d.txtNewName->setText(QString(65, 'a'));
    d.cmdOK->click();
  });
  EXPECT_EQ(responder.promptTexts(), (QStringList{"You must enter a valid name.", "(New) is not valid name.",
                                                  illegal, illegal, illegal}));
  EXPECT_FALSE(locked);
  EXPECT_EQ(lockedName, "");
  EXPECT_EQ(designs.Count(), 0);
  // The one left is the layer design from SetUp; a refused name must not leave a copy behind.
  EXPECT_EQ(layerDesigns.Count(), 1);
}

// The samples table takes the design's name plus " Sample Results", which is 15 characters, so a
// 49-letter name gives a table name of 64.
TEST_F(NameYourMARSSIMDesignTest, OkStoresALockedDesignAndGivesItsName) {
  // The longest name whose samples table can still be named.
  const std::string name(49, 'n');
  Run([&](frmNameYourMARSSIMDesign &d) {
    d.txtNewName->setText(QString::fromStdString(name));
    d.cmdOK->click();
  });
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(locked);
  EXPECT_EQ(lockedName, name);
  ASSERT_EQ(designs.Count(), 1);
  EXPECT_TRUE(designs.Item(1L)->MARSSIMDesignWasLocked());
  ASSERT_EQ(layerDesigns.Count(), 2);
  // Searching backwards from position 0 can only match at the start, so this checks the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(layerDesigns.Item(2L)->Name().rfind("MARSSIM Layer ID ", 0), 0u);
  EXPECT_TRUE(layerDesigns.Item(2L)->HideFromList());
  // The row is already in the database when the dialog returns; no separate save of the project is
  // needed for it.
  auto rs = db->OpenRecordset("SELECT COUNT(*) AS N FROM [MARSSIM Design Names]", dao::dbOpenSnapshot);
  EXPECT_EQ(rs->Fields("N").Value().AsDouble(), 1);
}

TEST_F(NameYourMARSSIMDesignTest, AnExistingNameIsReplacedOnlyAfterOk) {
  auto old = Design("North", false);
  old->setLayerDesign(layerDesigns.Item(1L));
  designs.Add(old);
  responder.queueMessage(forms::vbCancel);
  Run([](frmNameYourMARSSIMDesign &d) {
    EXPECT_EQ(Items(*d.lstCurrentNames), QStringList{"North"});
    d.lstCurrentNames->setCurrentRow(0);
    // Setting the row from code is not a mouse click, so the handler is called by hand to bring
    // the name into the text box.
    d.lstCurrentNames_Click();
    EXPECT_EQ(d.txtNewName->text(), "North");
    d.cmdOK->click();
  });
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"North already exists as a MARSSIM Sample design. Do you want to replace it?"});
  // Pointers are compared: after Cancel the collection still holds the very same object.
  EXPECT_EQ(designs.Item("North"), old);
  EXPECT_FALSE(locked);

  responder.queueMessage(forms::vbOK);
  Run([](frmNameYourMARSSIMDesign &d) {
    d.txtNewName->setText("North");
    d.cmdOK->click();
  });
  EXPECT_TRUE(locked);
  EXPECT_EQ(designs.Count(), 1);
  // The count stays at 1 but the object is another one, so the old design is replaced and not
  // edited in place.
  EXPECT_NE(designs.Item("North"), old);
}

TEST_F(NameYourMARSSIMDesignTest, ANameDifferingOnlyInLetterCaseIsRefused) {
  designs.Add(Design("North", true));
  // Only OK is queued: a name that differs in case is turned down outright, with no offer to
  // replace the held one.
  responder.queueMessage(forms::vbOK);
  Run([](frmNameYourMARSSIMDesign &d) {
    d.txtNewName->setText("NORTH");
    d.cmdOK->click();
  });
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"NORTH differs from the MARSSIM Sample design North only in letter case. Please choose "
                  "another name."});
  EXPECT_EQ(designs.Count(), 1);
  EXPECT_FALSE(locked);
}

TEST_F(MARSSIMDialogTest, ImportWarningListsLockedAndUnlockedDesignsAndAnswersTheButton) {
  colMARSSIMSampleDesigns designs;
  designs.Add(Design("B", true));
  designs.Add(Design("A", true));
  designs.Add(Design("C", false));
  for (const bool proceedWanted : {false, true}) {
    frmMARSSIMDesignReport dialog;
    EXPECT_EQ(dialog.windowTitle(), "MARSSIM Designs");
    // Starts as the opposite of the expected answer, so the check passes only if the dialog writes
    // it.
    bool proceed = !proceedWanted;
    QTimer::singleShot(0, &dialog, [&] {
      // The designs appear in the order they were added, not sorted by name.
      EXPECT_EQ(Items(*dialog.lstLockedDesigns), (QStringList{"B", "A"}));
      EXPECT_EQ(Items(*dialog.lstUnlockedDesigns), QStringList{"C"});
      (proceedWanted ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    dialog.ShowTheForm(designs, proceed);
    EXPECT_EQ(proceed, proceedWanted);
  }
}

TEST_F(MARSSIMDialogTest, AnImportIntoASiteWithoutDesignsIsNotQuestioned) {
  colMARSSIMSampleDesigns none;
  // No timer is posted for these two calls. Both a null and an empty collection must answer true
  // without opening the warning, which would otherwise wait for a click.
  EXPECT_TRUE(design::ConfirmImportWithMARSSIMDesigns(nullptr));
  EXPECT_TRUE(design::ConfirmImportWithMARSSIMDesigns(&none));
  colMARSSIMSampleDesigns designs;
  designs.Add(Design("A", true));
  QTimer::singleShot(0, [] {
    // The function creates the dialog itself, so the test has to look for it among the
    // application's top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *report = qobject_cast<frmMARSSIMDesignReport *>(w); report && report->isVisible())
        report->cmdCancel->click();
  });
  EXPECT_FALSE(design::ConfirmImportWithMARSSIMDesigns(&designs));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(MARSSIMDialogTest, ReminderYesNoAndDontRemindMeAnymore) {
  colMARSSIMSampleDesigns designs;
  designs.Add(Design("Locked", true));
  designs.Add(Design("Open", false));
  const struct {
    const char *button;
    bool answer;
  } cases[] = {{"cmdYes", true}, {"cmdNo", false}};
  for (const auto &c : cases) {
    frmMARSSIMDesignReminder dialog;
    bool answer = !c.answer;
    // The button is found by its object name, which lets one table cover both buttons.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>(c.button)->click(); });
    dialog.ShowTheForm(designs, answer);
    EXPECT_EQ(answer, c.answer) << c.button;
    // Neither Yes nor No ends the reminders. The count is 1, not 2, because "Open" has its
    // reminder flag set but is not locked.
    EXPECT_EQ(designs.NumberOfLockedDesignReminders(), 1) << c.button;
  }
  frmMARSSIMDesignReminder dialog;
  bool answer = true;
  responder.queueMessage(forms::vbOK);
  QTimer::singleShot(0, &dialog, [&] { dialog.cmdDonNotRemindMeAnymore->click(); });
  dialog.ShowTheForm(designs, answer);
  EXPECT_FALSE(answer);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{
                "If later you wish to set the MARSSIM data analysis up, simply choose MARSSIM from under the "
                "Setup menu in the main window."});
  EXPECT_EQ(designs.NumberOfLockedDesignReminders(), 0);
  EXPECT_FALSE(designs.Item("Locked")->RemindUserMARSSIMDesignWasLocked());
  // Only locked designs are touched.
  EXPECT_TRUE(designs.Item("Open")->RemindUserMARSSIMDesignWasLocked());
}

TEST_F(MARSSIMDialogTest, MatchupOkSkipDoubleClickAndConfirmedCancel) {
  // Entry 0 is a filler and is not listed, so list row 0 is position 1 and row 2 ("Radium") is
  // expected back as 3.
  const std::vector<std::string> names{"", "Arsenic", "Lead", "Radium"};
  struct Case {
    const char *what;
    std::function<void(frmMARSSIMDataAnalysisMatchup &)> act;
    long selected;
    bool ok, skipped;
  };
  const std::vector<Case> cases = {
      {"OK without a click takes the first", [](auto &d) { d.cmdOK->click(); }, 1, true, false},
      {"click then OK",
       [](auto &d) {
         d.lstSoilContaminants->setCurrentRow(2);
         d.lstSoilContaminants_Click();
         d.cmdOK->click();
       },
       3, true, false},
      {"double click",
       [](auto &d) {
         d.lstSoilContaminants->setCurrentRow(1);
         d.lstSoilContaminants_DblClick();
       },
       2, true, false},
      {"skip keeps the position passed", [](auto &d) { d.cmdSkip->click(); }, 9, true, true},
      {"cancel answered No stays, then Yes",
       [](auto &d) {
         d.lstSoilContaminants->setCurrentRow(2);
         d.lstSoilContaminants_Click();
         d.Command1->click();
         EXPECT_TRUE(d.isVisible());
         d.Command1->click();
       },
       9, false, false},
  };
  for (const Case &c : cases) {
    responder.clear();
    // The script is chosen by the first word of the label, so renaming the cancel case would leave
    // its prompts without answers.
    if (std::string(c.what).find("cancel") == 0) {
      responder.queueMessage(forms::vbNo);
      responder.queueMessage(forms::vbYes);
    }
    frmMARSSIMDataAnalysisMatchup dialog;
    EXPECT_EQ(dialog.windowTitle(), "Choose  Soil Contaminant ");
    // 9 lies outside the valid positions 1 to 3, so an unchanged value can be told from a chosen
    // one.
    long selected = 9;
    bool ok = !c.ok, skipped = !c.skipped;
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_EQ(dialog.lblExplanation->text(), "North lot");
      EXPECT_EQ(Items(*dialog.lstSoilContaminants), (QStringList{"Arsenic", "Lead", "Radium"}));
      c.act(dialog);
    });
    dialog.ShowTheForm("North lot", names, selected, ok, skipped);
    EXPECT_EQ(selected, c.selected) << c.what;
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(skipped, c.skipped) << c.what;
  }
  // These are the No and the Yes prompt of the cancel case, which runs last, after the final
  // clear.
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

} // namespace
