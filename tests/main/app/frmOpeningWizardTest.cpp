/*
 * Runs the opening wizard as a modal window and checks the four values ShowTheForm hands back.
 * RunWizard points KOVA4_HOME at a scratch folder, fills it with empty project files and queues
 * the test's action, which then runs inside the wizard's own event loop. The values come back as
 * an Outcome, whose starting contents show what the wizard left unwritten. Tests that reach a file
 * dialog or a message install a ScriptedResponder first, which supplies the answers and records
 * what was asked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QApplication>
#include <QTimer>

#include "main/app/frmOpeningWizard.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

// The starting name "<unset>" separates a wizard that never wrote the name from one that wrote an
// empty name. Both cases occur in the tests below.
struct Outcome {
  bool createNew = false;
  std::string file = "<unset>";
  bool doNotShow = false;
  bool canceled = false;
};

// Opens the wizard on a program folder holding the given project files, lets `act` work
// the window once it is shown, and returns what ShowTheForm gave back.
Outcome RunWizard(const std::vector<std::string> &projects,
                  const std::function<void(frmOpeningWizard &)> &act, std::string *folderOut = nullptr) {
  // The environment belongs to the whole process, so the old value is kept and put back after the
  // run.
  const QByteArray old = qgetenv("KOVA4_HOME");
  const std::string folder = kova::test::MakeScratchFolder("wizard");
  qputenv("KOVA4_HOME", QByteArray::fromStdString(folder));
  for (const std::string &name : projects) {
    // Opening for writing is enough to create the file. It stays empty, as the wizard is only
    // asked to list names here.
    QFile f(QString::fromStdString(folder + "/" + name));
    f.open(QIODevice::WriteOnly);
  }
  Outcome outcome;
  {
    // The inner block destroys the wizard before the old program folder is put back.
    frmOpeningWizard wizard;
    // A zero timer fires once an event loop runs, which is inside ShowTheForm. The act has to end
    // the wizard, or ShowTheForm would not return. With the wizard as context object the call is
    // dropped if the window is gone.
    QTimer::singleShot(0, &wizard, [&] { act(wizard); });
    wizard.ShowTheForm(outcome.createNew, outcome.file, outcome.doNotShow, outcome.canceled);
    wizard.UnloadTheForm();
  }
  qputenv("KOVA4_HOME", old);
  if (folderOut)
    *folderOut = folder;
  return outcome;
}

} // namespace

TEST(frmOpeningWizard, OkOnTheFirstListedFile) {
  std::string folder;
  const Outcome o = RunWizard(
      {"b.kvd", "a.kvd", "notes.txt"},
      [](frmOpeningWizard &w) {
        // Two of the three files are listed, as notes.txt is no project file. b.kvd was created
        // first, yet OK without a selection returns a.kvd, so the list is in name order.
        EXPECT_EQ(w.lstFileListBox->count(), 2);
        EXPECT_TRUE(w.optOpenExistingFile->isChecked());
        EXPECT_TRUE(w.lstFileListBox->isEnabled());
        EXPECT_EQ(modDatabaseOperations::HelpContextOf(*w.cmdOK), 6004);
        w.cmdOK->click();
      },
      &folder);
  EXPECT_FALSE(o.canceled);
  EXPECT_FALSE(o.createNew);
  EXPECT_EQ(o.file, folder + "/a.kvd");
}

// Enter presses OK, never Browse, whichever option is selected and wherever the focus was put.
TEST(frmOpeningWizard, EnterPressesOk) {
  for (bool createNew : {false, true}) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    std::string folder;
    const Outcome o = RunWizard(
        {"a.kvd"},
        [&](frmOpeningWizard &w) {
          if (createNew)
            w.optNew->click();
          // The key goes where the analyst's typing goes: the widget that holds the focus.
          QWidget *target = w.focusWidget() ? w.focusWidget() : &w;
          // sendEvent delivers at once, so the wizard has already reacted to press and release
          // when its visibility is tested below.
          QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
          QApplication::sendEvent(target, &press);
          QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
          QApplication::sendEvent(target, &release);
          // Closing turns an ignored key into a failed check on canceled instead of a run that
          // never ends.
          if (w.isVisible())
            w.close(); // Enter did nothing: end the run as a cancel
        },
        &folder);
    EXPECT_TRUE(responder.dialogs().empty()) << "Enter opened the file dialog of Browse";
    EXPECT_FALSE(o.canceled) << createNew;
    EXPECT_EQ(o.createNew, createNew);
    // The name is compared for an existing file only, since the wizard does not write it for a new
    // one.
    if (!createNew)
      EXPECT_EQ(o.file, folder + "/a.kvd");
  }
}

TEST(frmOpeningWizard, EmptyFolderGivesAnEmptyName) {
  // OK on an empty list is not a cancel: the name is written, as an empty string, and no longer
  // reads "<unset>".
  const Outcome o = RunWizard({}, [](frmOpeningWizard &w) { w.cmdOK->click(); });
  EXPECT_FALSE(o.canceled);
  EXPECT_FALSE(o.createNew);
  EXPECT_EQ(o.file, "");
}

TEST(frmOpeningWizard, CreateNewLeavesTheNameUnwrittenEvenAfterBrowse) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueOpenFile("/elsewhere/site.kvd");
  const Outcome o = RunWizard({"a.kvd"}, [](frmOpeningWizard &w) {
    w.optNew->click();
    EXPECT_FALSE(w.lstFileListBox->isEnabled());
    // No OK follows: the file chosen in Browse ends the wizard by itself. The choice of a new file
    // still wins, so the browsed name is dropped.
    w.cmdBrowse->click();
  });
  EXPECT_TRUE(o.createNew);
  EXPECT_FALSE(o.canceled);
  EXPECT_EQ(o.file, "<unset>");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].filter, "KOVA (.kvd)|*.kvd|All Files (*.*)|*.*|");
}

TEST(frmOpeningWizard, BrowseChoosesAnyFileAndCancelledBrowseKeepsTheWindow) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The answers are used up in order: the first Browse is cancelled and the second gets the file.
  responder.queueDialogCancel();
  responder.queueOpenFile("/elsewhere/site.kvd");
  const Outcome o = RunWizard({}, [](frmOpeningWizard &w) {
    w.cmdBrowse->click();
    EXPECT_TRUE(w.isVisible());
    w.cmdBrowse->click();
  });
  EXPECT_FALSE(o.canceled);
  // The path comes back as chosen, without the program folder in front of it.
  EXPECT_EQ(o.file, "/elsewhere/site.kvd");
}

TEST(frmOpeningWizard, CloseBoxAndCloseButtonCancelButKeepTheCheckBox) {
  for (bool useCloseBox : {true, false}) {
    const Outcome o = RunWizard({"a.kvd"}, [&](frmOpeningWizard &w) {
      w.chkDoNotShowMeThis->setChecked(true);
      if (useCloseBox)
        w.close();
      else
        w.cmdClose->click();
    });
    // A caller has to read doNotShow even when canceled is true, because the check box counts for
    // both ways of closing.
    EXPECT_TRUE(o.canceled) << useCloseBox;
    EXPECT_TRUE(o.doNotShow) << useCloseBox;
  }
}

TEST(frmOpeningWizard, DoubleClickOpensTheEntry) {
  std::string folder;
  const Outcome o = RunWizard(
      {"a.kvd", "b.kvd"},
      [](frmOpeningWizard &w) {
        // Row 1 is b.kvd, not the default first entry, so the result shows that the current row
        // was used. The handler is called directly in place of a mouse event.
        w.lstFileListBox->setCurrentRow(1);
        w.lstFileListBox_DblClick();
      },
      &folder);
  EXPECT_FALSE(o.canceled);
  EXPECT_EQ(o.file, folder + "/b.kvd");
}

TEST(frmOpeningWizard, TutorialNotice) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::string folder;
  RunWizard(
      {},
      [](frmOpeningWizard &w) {
        w.cmdTutorial->click();
        // The notice leaves the wizard open, so the act has to close it.
        w.cmdClose->click();
      },
      &folder);
  // value(0) gives an empty string when no prompt was shown, so a missing notice fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(responder.promptTexts().value(0).toStdString(),
            "A short tutorial called QuickStart is available and is found in the directory " + folder +
                " as an Adobe PDF. We recommend this tutorial for all KOVA users.");
  // The guide and the sample data it imports are where the notice says.
  for (const char *name : {"QuickStart.pdf", "QuickStartSamples.csv"}) {
    QFile placed(QString::fromStdString(folder + "/" + name));
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly)) << name;
    // The size rules out an empty placeholder, and "%PDF-" is the signature at the start of a PDF
    // file.
    EXPECT_GT(placed.size(), 500) << name;
    if (std::string(name).ends_with(".pdf")) {
      EXPECT_TRUE(placed.read(5) == "%PDF-") << name;
    }
  }
}

TEST(frmOpeningWizard, LongFoldersAreShortenedToFiftyCharacters) {
  const std::string drive = "C:\\" + std::string(57, 'd');
  ASSERT_EQ(drive.size(), 60u);
  EXPECT_EQ(frmOpeningWizard::ShortenedFolderText(drive), "C:\\ ... " + drive.substr(60 - 42));
  // Here the length is 14 + 50 = 64. The head "/ ... " takes 6, so the last 44 characters stay and
  // the sum is 50 again.
  const std::string unix = "/home/analyst/" + std::string(50, 'x');
  const std::string shown = frmOpeningWizard::ShortenedFolderText(unix);
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown, "/ ... " + unix.substr(unix.size() - 44));
  // Exactly 50 characters still fit, so the text comes back unchanged and without dots.
  EXPECT_EQ(frmOpeningWizard::ShortenedFolderText(std::string(50, 'y')), std::string(50, 'y'));
}
