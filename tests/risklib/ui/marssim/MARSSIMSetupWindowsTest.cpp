// The small windows of the MARSSIM set-up: the file name, the column definitions and the
// name clash.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/frmColumnDefinitionsForCustomAnalysis.h"
#include "risklib/ui/custom/frmCustomAnalysisNameAlreadyExists.h"
#include "risklib/ui/custom/frmCustomAnalysisStartup.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisNameAlreadyExists.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisStartup.h"
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

// The folder is made at the first call and then shared by the tests of this file, so the files
// they write there need different names.
std::string Folder() {
  static const std::string folder = kova::test::MakeScratchFolder("setupwindows");
  return folder;
}

TEST(MARSSIMFileNameWindow, TheFilesKindAndNameDecideTheAnalysisName) {
  // The stream is a temporary that is closed at the end of the statement, so the file is complete
  // before a window reads it.
  std::ofstream(Folder() + "/a.b.csv") << "Radionuclide,DCGLw\nCs-137,11\n";
  std::ofstream(Folder() + "/abc") << "Radionuclide,DCGLw\nCs-137,11\n";
  auto database = kova::test::ScratchProject("setupdb");
  database->Execute("CREATE TABLE MARSSIM (Radionuclide TEXT, DCGLw REAL)");
  database->Execute("INSERT INTO MARSSIM (Radionuclide, DCGLw) VALUES ('Cs-137', 11)");
  const std::string databasePath = database->Name();
  const struct {
    std::string path;
    // A file with the extension csv and one without an extension both count as type 3, the
    // database as type 1.
    long type;
    // The name of a text file ends at its first period, so \"a.b.csv\" gives \"a\" and not
    // \"a.b\". A database gives the name of its table, and only a database has a table to import.
    const char *name, *table;
  } cases[] = {{Folder() + "/a.b.csv", 3, "a", ""},
               {Folder() + "/abc", 3, "abc", ""},
               {databasePath, 1, "MARSSIM", "MARSSIM"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    frmMARSSIMAnalysisFileName window;
    EXPECT_TRUE(window.txtFileName->text().endsWith("/marssim.mdb"));
    // ShowTheForm blocks until the window closes, so the script has to run while it is shown. An
    // accepted file closes the page on Next.
    kova::test::WhileShown(
        window,
        [&] {
          window.txtFileName->setText(QString::fromStdString(c.path));
          window.cmdNext->click();
        },
        [&] { window.ShowTheForm(); });
    EXPECT_FALSE(window.Canceled());
    EXPECT_EQ(window.FileType(), c.type);
    EXPECT_EQ(window.AnalysisName(), c.name);
    EXPECT_EQ(window.ImportTableName(), c.table);
    EXPECT_EQ(window.DataFileName(), c.path);
    EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmdNext), 5010);
  }
}

// A file the set-up would refuse (a names line without values, a database without the table
// MARSSIM or without a row of it, a value the MARSSIM windows cannot take) keeps the page open on
// it, saying why.
TEST(MARSSIMFileNameWindow, AFileTheSetUpWouldRefuseKeepsThePageOpenOnIt) {
  // Three text files, each with one fault: no line of values, a word in the DCGLw column, and no
  // DCGLw column at all.
  std::ofstream(Folder() + "/names.csv") << "Radionuclide,CAS,DCGLw\n";
  std::ofstream(Folder() + "/lots.csv") << "Radionuclide,CAS,DCGLw\nArsenic,7440-38-2,lots\n";
  std::ofstream(Folder() + "/no-dcglw.csv") << "Radionuclide,CAS\nArsenic,7440-38-2\n";
  // The databases stay open in these variables for the whole test, and their names serve as the
  // paths typed in below.
  auto withoutTable = kova::test::ScratchProject("setup-no-table");
  auto withoutRow = kova::test::ScratchProject("setup-no-row");
  withoutRow->Execute("CREATE TABLE MARSSIM (Radionuclide TEXT)");
  auto negative = kova::test::ScratchProject("setup-negative");
  negative->Execute("CREATE TABLE MARSSIM (Radionuclide TEXT, DCGLw REAL)");
  negative->Execute("INSERT INTO MARSSIM (Radionuclide, DCGLw) VALUES ('Lead', -400)");
  const struct {
    std::string path, says;
  } cases[] = {
      {Folder() + "/names.csv", "it holds only its line of column names, and no values"},
      {withoutTable->Name(), "it has no table \"MARSSIM\""},
      {withoutRow->Name(), "its table \"MARSSIM\" holds no rows"},
      {Folder() + "/lots.csv",
       "line 2 (\"Arsenic\"), the column \"DCGLw\" holds \"lots\", which is not a number"},
      {Folder() + "/no-dcglw.csv", "it has no column \"DCGLw\""},
      {negative->Name(),
       "in its table \"MARSSIM\", row 1 (\"Lead\"), the field \"DCGLw\" holds \"-400\", where only a number "
       "above 0 can be a value"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    // A new responder for each case, so that exactly one prompt can be expected.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    frmMARSSIMAnalysisFileName window;
    bool stayed = false;
    kova::test::WhileShown(
        window,
        [&] {
          window.txtFileName->setText(QString::fromStdString(c.path));
          window.cmdNext->click();
          // Noted here because the next step closes the window, after which its visibility would
          // say nothing about the refusal.
          stayed = window.isVisible();
          // The refused file leaves the page open, so the script must close it or ShowTheForm
          // would not return.
          window.close();
        },
        [&] { window.ShowTheForm(); });
    EXPECT_TRUE(stayed);
    // An assertion that ends the test, because the next line reads the first prompt and there must
    // be one.
    ASSERT_EQ(responder.promptTexts().size(), 1);
    const std::string said = responder.promptTexts()[0].toStdString();
    // Finding the text at position 0 means that the message starts with it; whatever follows the
    // reason is left open.
    EXPECT_EQ(said.rfind("The MARSSIM set-up file " + c.path + " cannot be used: " + c.says, 0), 0u) << said;
    EXPECT_EQ(window.txtFileName->text().toStdString(), c.path);
    // The typed path stays in the box for the user to correct, but it is not taken over as the
    // data file.
    EXPECT_TRUE(window.DataFileName().empty());
  }
}

TEST(MARSSIMFileNameWindow, BrowseTakesTheChosenFileAndTheCloseBoxCancels) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmMARSSIMAnalysisFileName window;
  // The answer must be queued before the click, since the dialog takes it as soon as it opens.
  responder.queueOpenFile("/data/screens.csv");
  window.cmdBrowse->click();
  EXPECT_EQ(window.txtFileName->text(), "/data/screens.csv");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_TRUE(
      responder.dialogs()[0].filter.startsWith("Microsoft Access (.mdb)|*.mdb|Comma Delimited (.csv)"));
  // Cancelling the dialog must keep the file chosen before rather than empty the box.
  responder.queueDialogCancel();
  window.cmdBrowse->click();
  EXPECT_EQ(window.txtFileName->text(), "/data/screens.csv");
  kova::test::WhileShown(
      window, [&] { window.close(); }, [&] { window.ShowTheForm(); });
  EXPECT_TRUE(window.Canceled());
}

// The column numbers count from 1 while the entries of the lists count from 0, so entry 1 gives
// column 2. The extra entry \"(none)\" after the last field gives -1.
TEST(MARSSIMColumnDefinitions, NoneForCasGivesMinusOneAndTheCloseBoxIsRefused) {
  frmMARSSIMColumnDefinitionsForAnalysis window;
  window.SetColumnFields({"Radionuclide", "CAS", "DCGLw"});
  EXPECT_EQ(window.NamesColumnIndex(), 1);
  EXPECT_EQ(window.CasNumbersColumnIndex(), 1) << "without a choice both are the first";
  EXPECT_EQ(window.cmbNames->count(), 3) << "no (none) for names";
  EXPECT_EQ(window.cmbCasNumbers->itemText(3), "(none)");
  window.cmbCasNumbers->setCurrentIndex(3);
  EXPECT_EQ(window.CasNumbersColumnIndex(), -1);
  window.cmbCasNumbers->setCurrentIndex(1);
  EXPECT_EQ(window.CasNumbersColumnIndex(), 2);
  kova::test::WhileShown(
      window,
      [&] {
        // The close box leaves the window open but still sets the cancelled flag, so a later Next
        // has to clear it.
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Canceled());
        // Entry 2 is the third field, which gives the column number 3 after the window has closed.
        window.cmbNames->setCurrentIndex(2);
        window.cmbCasNumbers->setCurrentIndex(3);
        window.cmdOk->click();
      },
      [&] { window.ShowModal(); });
  EXPECT_FALSE(window.Canceled()) << "Next > clears the flag again";
  EXPECT_EQ(window.NamesColumnIndex(), 3);
  EXPECT_EQ(window.CasNumbersColumnIndex(), -1);
}

TEST(MARSSIMNameClash, AnEmptyNameDoesNothing) {
  frmMARSSIMAnalysisNameAlreadyExists window;
  // The text box holds this placeholder until InitializeForm empties it, so a caller that shows
  // the window without that step would offer it as a name.
  EXPECT_EQ(window.txtAnalysisName->text(), "Text1");
  window.InitializeForm();
  EXPECT_EQ(window.txtAnalysisName->text(), "");
  kova::test::WhileShown(
      window,
      [&] {
        // With an empty name OK leaves the window open; the same button closes it once a name is
        // entered.
        window.cmdOk->click();
        EXPECT_TRUE(window.isVisible());
        window.txtAnalysisName->setText("Site screens");
        window.cmdOk->click();
      },
      [&] { window.ShowModal(); });
  EXPECT_FALSE(window.Canceled());
  EXPECT_EQ(window.AnalysisName(), "Site screens");
}

// The pages of the MARSSIM set-up say that they are of a MARSSIM analysis; those of the
// custom set-up stay custom ones.
TEST(MARSSIMSetupPages, AreTitledAsPagesOfAMARSSIMAnalysis) {
  frmMARSSIMAnalysisStartup startup;
  frmMARSSIMColumnDefinitionsForAnalysis columns;
  frmMARSSIMAnalysisNameAlreadyExists name;
  frmCustomAnalysisStartup customStartup;
  frmColumnDefinitionsForCustomAnalysis customColumns;
  frmCustomAnalysisNameAlreadyExists customName;
  // The windows are of six different classes, so they are held by their common base, which is
  // enough to read a title.
  const std::pair<QWidget *, const char *> pages[] = {{&startup, "MARSSIM Analysis Wizard"},
                                                      {&columns, "MARSSIM Analysis Field Definitions"},
                                                      {&name, "MARSSIM Analysis - Name already exists"},
                                                      {&customStartup, "Custom Analysis Wizard"},
                                                      {&customColumns, "Custom Analysis Field Definitions"},
                                                      {&customName, "Custom Analysis - Name already exists"}};
  for (const auto &[page, title] : pages)
    EXPECT_EQ(page->windowTitle(), title);
  // The second argument chooses the title: false says that the name is not allowed, true that it
  // already exists.
  name.setReason("The name holds a period.", false);
  EXPECT_EQ(name.windowTitle(), "MARSSIM Analysis - Name not allowed");
  // Setting the other reason on the same window shows that the title follows the latest call in
  // both directions.
  name.setReason("The name is taken.", true);
  EXPECT_EQ(name.windowTitle(), "MARSSIM Analysis - Name already exists");
  customName.setReason("The name holds a period.", false);
  EXPECT_EQ(customName.windowTitle(), "Custom Analysis - Name not allowed");
  // Only a part of the explanation is compared, so the wording around it can change without
  // failing this test.
  EXPECT_TRUE(
      customColumns.lblExplanation->text().contains("To do this, you now need to specify which field"));
  EXPECT_TRUE(customStartup.lblExplanation->text().contains(
      "against a set of guidelines that are an alternative to the human health or ecological risk results."));
}

} // namespace
