// The data editor window over the working copy of a project's samples: its refusals of
// incomplete lists, Submit and its write-back (all or nothing, the window kept open after a
// failure), the contaminant switch, Cancel and the close box, the deletion guard, the error
// search, pasting and a row entered at the bottom.
#include "main/ui/data/frmDataEditor.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/DataEditorChecks.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/data/ControlsStandApart.h"
#include "tests/support/DatabaseProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using projecttest::Rows;
using Table = std::vector<std::vector<std::string>>;
using dataeditor::CellBackground;

// The SQL in Working and in the key queries spells this name out again, so a change here has to be
// made there as well.
constexpr const char *kTemp = "Temporary Selected Data";

// A key pressed on a widget, as the keyboard gives it.
void Press(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // sendEvent hands the key over at once instead of queueing it, so the widget has finished with
  // it when Press returns and the checks can follow directly.
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
}

// Gives each test a fresh project of four samples: two of Lead and one of Arsenic in medium SO,
// one of Zinc in GW. The usual order is Copy, SetUpEditor, Open, then clicks on the window's own
// controls; the inherited responder answers and records the message boxes, so no user is needed.
class frmDataEditorTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/edit.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                             "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                             "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    // A plain pointer that owns nothing: the session holds the database, so db is good for as long
    // as the session keeps this project open.
    db = kova::CurrentSession().ProjectDatabase().get();
    // Prompts raised while the project was made are dropped, because the tests compare the whole
    // list of prompts.
    responder.clear();
  }
  // The working copy of the soil samples (Lead is 1, Arsenic 3) in an editor set as the main
  // window sets it.
  void Copy(long chemicalId) {
    // The id chooses the rows: 1 copies Lead's two soil samples, 0 leaves the copy empty, and 5,
    // two above the count of three contaminants, takes the samples of both soil contaminants.
    bool ok = false;
    modDataManagerFunctions::CopySelectedDataToTemporaryTable(
        *db, 7, kova::CurrentSession().Contaminants().count, "SO", chemicalId, ok);
    // A failed ASSERT leaves Copy alone; the calling test records the failure and goes on.
    ASSERT_TRUE(ok);
  }
  void SetUpEditor(frmDataEditor &editor, const std::vector<std::pair<long, std::string>> &contaminants) {
    // The editor's lists count from 1, so k is raised before its first use.
    long k = 0;
    for (const auto &[id, name] : contaminants) {
      ++k;
      editor.setChemicalIdNumbers(k, id);
      editor.setContaminantNames(k, name);
      // Lead alone has a CAS number in the project's data; the other contaminants get an empty
      // one.
      editor.setCasNumbers(k, id == 1 ? "7439-92-1" : "");
    }
    editor.setKOVAFile(db);
    editor.setNumberOfDataImportColumns(9);
    editor.setAutomaticErrorChecking(true);
    editor.setMediaName("SO");
    editor.setRecordSetName(kTemp);
    // Roles count from 0 and columns from 1, so role 0 points to column 1 (Name) and role 5 to
    // column 6 (Value).
    for (long role = 0; role <= 8; ++role)
      editor.setPrimaryDataColumn(role, role + 1);
    // Fields to hide, counted from 0: 0 is Name, 1 CAS, 7 Media, and 9 to 12 follow the nine
    // imported columns. Fields 2 to 6 and 8 are left, which become grid columns 1 to 6, so a
    // change to this list shifts kEasting, kValue and kDate.
    const long hidden[] = {0, 9, 10, 11, 12, 7, 1};
    for (long k = 1; k <= 7; ++k)
      editor.setFieldIndicesToSuppress(k, hidden[k - 1]);
    editor.setByContaminant(true);
  }
  // The editor up as ShowEditor leaves it, but not modal.
  void Open(frmDataEditor &editor) {
    ASSERT_TRUE(editor.PrepareEditor());
    // show returns at once, which lets the test go on to click and read the controls; a modal wait
    // would hold it here until the window closed.
    editor.show();
  }
  // Lead's rows shown, its first value changed to 55, the messages so far cleared.
  void OpenLeadWithItsValueChanged(frmDataEditor &editor) {
    SetUpEditor(editor, {{1, "Lead"}});
    Open(editor);
    // Value and SetValue count rows and columns from 0, while Background, Note and the column
    // constants count from 1; hence the minus 1. Row 0 is the sample at Easting 0, whose stored
    // value is 5.
    editor.Cells().SetValue(0, kValue - 1, "55");
    responder.clear();
  }
  // The message of a write-back that failed for the disk of the working copy.
  std::string DiskFailure(const std::string &error, const std::string &what) const {
    // The folder is worked out from the open database, so the expected text holds wherever the
    // working copy lies.
    return "An error occurred (" + error +
           ") while updating the dataset. The disk that holds KOVA's working copy of the project (in " +
           std::filesystem::path(db->Name()).parent_path().string() + ") " + what +
           " and submit again. The data set was not changed.";
  }
  // Each row comes back as texts in the order of its key, with the value at index 3 and a true
  // flag as "-1". Name, CAS, medium and id are read too because the grid hides them and the
  // write-back has to supply them itself.
  Table Working() {
    return Rows(
        *db, "SELECT [Name], [CAS], [Easting], [Value], [Media], [ChemicalId], [ContaminantIsIncluded] FROM "
             "[Temporary Selected Data] ORDER BY [TableIndexer]");
  }
  // Grid columns of the per-contaminant editor: Easting, Northing, Depth, Value, Detect, Date.
  static constexpr long kEasting = 1, kValue = 4, kDate = 6;
  dao::Database *db = nullptr;
};

TEST_F(frmDataEditorTest, IncompleteListsAreRefusedAndTheCallerTakesThatAsACancel) {
  Copy(3 + 2);
  // The first case leaves both lists empty and still expects one prompt, so the ids are checked
  // before the names and a refusal ends the checks. The last case sets two ids against three
  // names.
  const struct {
    std::vector<long> ids;
    std::vector<std::string> names;
    const char *said;
  } cases[] = {
      {{}, {}, "You must first pass the chemical id numbers. Terminating . . ."},
      {{1}, {}, "You must first pass contaminant names. Terminating . . ."},
      {{1, 3},
       {"Lead", "Arsenic", "Zinc"},
       "The number of names and the number of id numbers are unequal.  They must correspond one to one.  "
       "Terminating "
       ". . ."},
  };
  for (const auto &c : cases) {
    responder.clear();
    // A new editor for each case, since the lists are filled entry by entry and would carry over
    // from the case before.
    frmDataEditor editor;
    SetUpEditor(editor, {});
    for (std::size_t k = 0; k < c.ids.size(); ++k)
      editor.setChemicalIdNumbers(static_cast<long>(k) + 1, c.ids[k]);
    for (std::size_t k = 0; k < c.names.size(); ++k)
      editor.setContaminantNames(static_cast<long>(k) + 1, c.names[k]);
    // ShowEditor can be called directly here because the refusal comes before any modal wait.
    editor.ShowEditor();
    EXPECT_FALSE(editor.isVisible()) << c.said;
    EXPECT_TRUE(editor.EditingWasCanceled()) << c.said;
    EXPECT_EQ(responder.promptTexts(), QStringList{c.said});
  }
}

TEST_F(frmDataEditorTest, SubmitWritesTheShownContaminantWithItsOwnNameNumberCasAndMedium) {
  Copy(1);
  // The keys are noted before the editor touches the table, as the last check compares them with
  // those found after Submit.
  const Table keys =
      Rows(*db, "SELECT [TableIndexer] FROM [Temporary Selected Data] ORDER BY [TableIndexer]");
  ASSERT_EQ(keys.size(), 2u);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  EXPECT_EQ(editor.Combo1->currentText(), "Lead");
  EXPECT_TRUE(editor.Text1->isVisible());
  EXPECT_EQ(editor.Text1->text(), "7439-92-1");
  // Changes the second row alone, from 2 to 2.5. The CAS text belongs to the contaminant and not
  // to a row, so the edit below must reach both rows.
  editor.Cells().SetValue(1, kValue - 1, "2.5");
  editor.Text1->setText("7439-92-1X");
  editor.Command1->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(editor.EditingWasCanceled());
  EXPECT_EQ(editor.CasNumbers(1), "7439-92-1X");
  EXPECT_EQ(Working(), (Table{{"Lead", "7439-92-1X", "0", "5", "SO", "1", "-1"},
                              {"Lead", "7439-92-1X", "5", "2.5", "SO", "1", "-1"}}));
  // Each row is written back under the key it was loaded with.
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer] FROM [Temporary Selected Data] ORDER BY [TableIndexer]"), keys);
}

// A row deleted in the editor goes with its key, a row added takes a key the table never gave,
// and the row left keeps its own.
TEST_F(frmDataEditorTest, ARowDeletedAndARowAddedLeaveTheOtherRowItsKey) {
  Copy(1);
  const Table before = Rows(
      *db,
      "SELECT [TableIndexer], [Easting], [Value] FROM [Temporary Selected Data] ORDER BY [TableIndexer]");
  ASSERT_EQ(before.size(), 2u);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  editor.Grid->setCurrentIndex(editor.Grid->model()->index(0, 0));
  editor.Grid->selectRow(0);
  editor.cmdDelete->click();
  ASSERT_EQ(editor.Cells().DataRowCount(), 1);
  editor.Grid->setCurrentIndex(editor.Grid->model()->index(0, 0));
  // Pasted at the one row left, the first line repeats that row's own values and the second adds a
  // new row. The six fields of a line fill the six shown columns.
  QGuiApplication::clipboard()->setText("5\t5\t0\t2\t1\t12/31/2020\r\n7\t8\t0\t3\t1\t1/5/2020\r\n");
  Press(editor.Grid, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(editor.Cells().DataRowCount(), 2);
  editor.Command1->click();
  ASSERT_FALSE(editor.isVisible()) << responder.promptTexts().join("|").toStdString();
  const Table after = Rows(
      *db,
      "SELECT [TableIndexer], [Easting], [Value] FROM [Temporary Selected Data] ORDER BY [TableIndexer]");
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], before[1]) << "the row left keeps its key";
  // Compared as numbers, because as texts "10" would come before "9".
  EXPECT_GT(std::stol(after[1][0]), std::stol(before[1][0]));
  EXPECT_EQ(after[1][1], "7");
  EXPECT_EQ(after[1][2], "3");
}

TEST_F(frmDataEditorTest, ABadCellKeepsSubmitFromWritingAndTheWindowOpen) {
  Copy(1);
  const Table before = Working();
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  // Easting must be a number. One such cell has to stop the whole Submit, so the valid row must
  // not be written either.
  editor.Cells().SetValue(0, kEasting - 1, "east");
  editor.Command1->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Errors still exist in the data set. See highlighted cells."});
  EXPECT_EQ(editor.Cells().Background(1, kEasting), CellBackground::Red);
  EXPECT_EQ(Working(), before);
}

// Repeats the Submit with a fault injected into its writes, for a fault that strikes once, one
// that stays and a full disk. After a failure the table must equal its earlier content, the window
// must stay open and the edit must still be in the grid, so that the analyst can submit again.
TEST_F(frmDataEditorTest, AWriteBackThatFailsKeepsThePreviousRowsAndTheEditsAndSaysSo) {
  Copy(1);
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent, kova::test::FaultMode::FullDisk}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 100, [&](kova::test::FaultProbe &probe) {
      // Fills the table anew for each round, so that a round which got its 55 written cannot pass
      // it on to the next.
      Copy(1);
      const auto before = projecttest::Content(*db);
      frmDataEditor editor;
      OpenLeadWithItsValueChanged(editor);
      // Armed around the click alone: the writes that prepare the round and the reads that check
      // it must not meet the fault.
      probe.Arm();
      editor.Command1->click();
      probe.Disarm();
      // The fault was not met, so this Submit ran through and must have closed the window and
      // stored the 55. The return ends this round, not the test.
      if (!probe.reached) {
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(Working()[0][3], "55");
        return;
      }
      EXPECT_TRUE(editor.isVisible()) << probe.What();
      EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
      EXPECT_EQ(editor.Cells().Value(0, kValue - 1), "55") << probe.What();
      // The injected failure is the disk's (3043, or a full disk's): the disk is named, not
      // the data blamed.
      ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What();
      EXPECT_EQ(responder.promptTexts()[0].toStdString(),
                mode == kova::test::FaultMode::FullDisk
                    ? DiskFailure("Not enough space on disk.", "is full: free some space on it")
                    : DiskFailure("Disk or network error.", "could not be written: check it"))
          << probe.What();
    });
    // Keeps the test from passing on a probe that hardly fired: more than two failures must have
    // gone through the checks above.
    EXPECT_GT(failures, 2) << kova::test::NameOf(mode);
  }
}

TEST_F(frmDataEditorTest, AFullDiskIsNamedAndTheDataAreNotBlamed) {
  Copy(1);
  const auto before = projecttest::Content(*db);
  frmDataEditor editor;
  OpenLeadWithItsValueChanged(editor);
  // With every write failing from the first on, error 3026 must reach the analyst as "Not enough
  // space on disk." The setting is not tied to db, so it is taken back with 0 right after the
  // click, before the content is read.
  dao::testing::FailEveryWriteFrom(1, 3026);
  editor.Command1->click();
  dao::testing::FailEveryWriteFrom(0);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(DiskFailure(
                                         "Not enough space on disk.", "is full: free some space on it"))});
}

// A program folder that may not be written refuses the write back: the folder is named, and
// the data, every cell of which is valid, are not blamed.
TEST_F(frmDataEditorTest, AnUnwritableProgramFolderIsNamedAndTheDataAreNotBlamed) {
  Copy(1);
  const auto before = projecttest::Content(*db);
  frmDataEditor editor;
  OpenLeadWithItsValueChanged(editor);
  dao::testing::FailEveryWriteFrom(1, dao::errReadOnly);
  editor.Command1->click();
  dao::testing::FailEveryWriteFrom(0);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(projecttest::Content(*db), before);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string told = responder.promptTexts()[0].toStdString();
  // Searched for within the prompt instead of compared with all of it, so other text may stand
  // around it. The check after it makes sure that the hint at errors in the data is not part of
  // that text.
  EXPECT_NE(told.find("KOVA's working copy of the project cannot be written in its program folder " +
                      std::filesystem::path(db->Name()).parent_path().string() +
                      ": the folder or the working copy may not be written.  Make that folder one KOVA can "
                      "write and submit again. The data set was not changed."),
            std::string::npos)
      << told;
  EXPECT_EQ(told.find("errors that may still exist"), std::string::npos) << told;
}

// Changing the combo box acts as a Submit of the shown contaminant followed by a load of the
// chosen one. A bad cell stops it before the write.
TEST_F(frmDataEditorTest, SwitchingContaminantsWritesTheShownOneBackUnlessACellIsBad) {
  Copy(3 + 2); // Lead and Arsenic, the soil samples
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}, {3, "Arsenic"}});
  Open(editor);
  ASSERT_EQ(editor.Cells().DataRowCount(), 2); // Lead's two samples
  editor.Cells().SetValue(0, kValue - 1, "bad");
  editor.Combo1->setCurrentIndex(1);
  EXPECT_EQ(editor.Combo1->currentIndex(), 0) << "the choice goes back to the shown contaminant";
  EXPECT_EQ(editor.ChemicalIdNumber(), 1);
  // One prompt exactly: setting the combo box back to Lead changes its index again, and that must
  // not start a second switch with a second message.
  EXPECT_EQ(responder.promptTexts(), QStringList{"Errors exist in the data. See highlighted cells."});

  editor.Cells().SetValue(0, kValue - 1, "8");
  editor.Combo1->setCurrentIndex(1);
  EXPECT_EQ(editor.ChemicalIdNumber(), 3);
  EXPECT_EQ(editor.Cells().DataRowCount(), 1);
  // 1 is Arsenic's stored value, which shows that the grid was loaded anew and does not still hold
  // Lead's 8.
  EXPECT_EQ(editor.Cells().Value(0, kValue - 1), "1");
  // Cancel leaves the switched-away contaminant written back.
  editor.Command2->click();
  EXPECT_TRUE(editor.EditingWasCanceled());
  // Ordered by Easting: the sample at 0 holds the 8 written by the switch, the one at 5 its old 2.
  // Cancel drops what is in the grid but does not undo an earlier write-back.
  EXPECT_EQ(
      Rows(*db, "SELECT [Value] FROM [Temporary Selected Data] WHERE [ChemicalId] = 1 ORDER BY [Easting]"),
      (Table{{"8"}, {"2"}}));
}

TEST_F(frmDataEditorTest, ASwitchWhoseWriteBackFailsKeepsTheShownContaminant) {
  Copy(3 + 2);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}, {3, "Arsenic"}});
  Open(editor);
  editor.Cells().SetValue(1, kValue - 1, "9");
  // Taken after the edit on purpose: the 9 is in the grid alone, so this content still has the
  // stored 2.
  const auto before = projecttest::Content(*db);
  kova::test::FaultProbe probe{kova::test::FaultMode::Persistent, 1};
  probe.Arm();
  editor.Combo1->setCurrentIndex(1);
  probe.Disarm();
  EXPECT_EQ(editor.Combo1->currentIndex(), 0);
  EXPECT_EQ(editor.ChemicalIdNumber(), 1);
  EXPECT_EQ(editor.Cells().Value(1, kValue - 1), "9");
  EXPECT_EQ(projecttest::Content(*db), before);
}

// Both ways out must count as a cancel, since the caller asks EditingWasCanceled and not how the
// window was closed.
TEST_F(frmDataEditorTest, TheCloseBoxAndEscapeCancel) {
  Copy(1);
  for (const bool escape : {false, true}) {
    frmDataEditor editor;
    SetUpEditor(editor, {{1, "Lead"}});
    Open(editor);
    if (escape)
      Press(&editor, Qt::Key_Escape);
    else
      editor.close();
    EXPECT_FALSE(editor.isVisible()) << escape;
    EXPECT_TRUE(editor.EditingWasCanceled()) << escape;
  }
}

TEST_F(frmDataEditorTest, TheShownContaminantKeepsOneRowAtLeast) {
  Copy(1);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  editor.Grid->selectAll();
  editor.cmdDelete->click();
  EXPECT_EQ(editor.Cells().DataRowCount(), 2) << "deleting every row is refused";
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"You must have at one sample value. If you wish to eliminate a contaminant from further "
                  "consideration, use the contaminant manager under the tools menu."});
  // Drops the selection of all rows, so that the next delete takes one row of the two and is
  // allowed.
  editor.Grid->clearSelection();
  editor.Grid->setCurrentIndex(editor.Grid->model()->index(0, 2));
  editor.Grid->selectRow(0);
  editor.cmdDelete->click();
  ASSERT_EQ(editor.Cells().DataRowCount(), 1);
  // 5 is the Easting of the second sample, so the selected first row is the one that went.
  EXPECT_EQ(editor.Cells().Value(0, 0), "5");
  // The rule holds for the last row as well: with one row left, deleting it is refused.
  editor.Grid->selectRow(0);
  editor.cmdDelete->click();
  EXPECT_EQ(editor.Cells().DataRowCount(), 1);
}

TEST_F(frmDataEditorTest, SubmittingASingleBlankRowKeepsItAndShowsItsErrors) {
  Copy(0); // the empty copy of a contaminant typed in by hand
  frmDataEditor editor;
  SetUpEditor(editor, {{0, "Copper"}});
  Open(editor);
  ASSERT_EQ(editor.Cells().DataRowCount(), 1);
  EXPECT_EQ(editor.Cells().Background(1, kEasting), CellBackground::Red) << "checked when the editor opened";
  // Opening already checked the blank row, so prompts from that check are dropped before those of
  // Submit are counted.
  responder.clear();
  editor.Command1->click();
  EXPECT_EQ(editor.Cells().DataRowCount(), 1);
  EXPECT_TRUE(editor.isVisible());
  // The order matters: first the rule that one sample must stay, then the errors in its cells. The
  // blank row survives both, and the window stays open for it to be filled in.
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("You must have at one sample value."));
  EXPECT_EQ(responder.promptTexts()[1], "Errors still exist in the data set. See highlighted cells.");
}

TEST_F(frmDataEditorTest, FindNextErrorGoesCellByCellAndAsksAgainAfterEachYes) {
  Copy(1);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  // No bad cell: the question comes again after each Yes and the search stops at No.
  responder.queueMessage(forms::vbYes);
  responder.queueMessage(forms::vbYes);
  responder.queueMessage(forms::vbNo);
  editor.Command3->click();
  EXPECT_EQ(responder.promptTexts().size(), 3);
  EXPECT_EQ(responder.promptTexts()[0],
            "No errors found from this point on. Would you like to start at the top and search some more?");

  // The two bad cells lie at the end of one row and the start of the next, so the second search
  // has to cross from column 5 of row 0 to column 0 of row 1, counted from 0.
  editor.Cells().SetValue(0, kDate - 1, ""); // the last column of row 1
  editor.Cells().SetValue(1, kEasting - 1, "");
  responder.clear();
  editor.cmdUpdate->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Errors exist in the data set. See highlighted cells."});
  responder.clear();
  editor.Command3->click();
  EXPECT_EQ(editor.Grid->currentIndex().row(), 0);
  EXPECT_EQ(editor.Grid->currentIndex().column(), kDate - 1);
  editor.Command3->click();
  EXPECT_EQ(editor.Grid->currentIndex().row(), 1)
      << "from the last column the search goes on at the next row";
  EXPECT_EQ(editor.Grid->currentIndex().column(), kEasting - 1);
  // The label explains the cell the search stopped at, here the empty Easting.
  EXPECT_EQ(editor.Label1->text(), "Easting coordinates has a non numerical or empty value.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(frmDataEditorTest, APasteAtTheLastRowAddsRowsAndChecksThem) {
  Copy(1);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  editor.Grid->setCurrentIndex(editor.Grid->model()->index(1, 0));
  // Starting at the second of two rows, the first line overwrites its Easting and Northing and the
  // second line needs a third row. The line end after "ten" adds no further row, so three rows are
  // expected.
  QGuiApplication::clipboard()->setText("7\t8\r\n9\tten\r\n");
  Press(editor.Grid, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(editor.Cells().DataRowCount(), 3);
  EXPECT_EQ(editor.Cells().Value(1, 0), "7");
  EXPECT_EQ(editor.Cells().Value(2, 1), "ten");
  EXPECT_EQ(editor.Cells().Background(3, 2), CellBackground::Red);      // "ten" is no northing
  EXPECT_EQ(editor.Cells().Background(3, kValue), CellBackground::Red); // the new row's empty value
  EXPECT_EQ(editor.Cells().Background(2, 1), CellBackground::Normal);

  // Three fields from column 4 would need columns 4, 5 and 6, counted from 0, but the grid ends at
  // 5; the paste is refused.
  editor.Grid->setCurrentIndex(editor.Grid->model()->index(0, 4));
  QGuiApplication::clipboard()->setText("1\t2\t3");
  responder.clear();
  Press(editor.Grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"From the current cell, there aren't enough columns to paste the available information."});
  editor.Grid->selectionModel()->select(
      QItemSelection(editor.Grid->model()->index(0, 0), editor.Grid->model()->index(1, 1)),
      QItemSelectionModel::ClearAndSelect);
  Press(editor.Grid, Qt::Key_C, Qt::ControlModifier);
  // The copied block holds the first two columns of two rows, with a tab between cells, a bare
  // carriage return between rows and nothing after the last.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0\t0\r7\t8");
}

TEST_F(frmDataEditorTest, ARowEnteredAtTheBottomIsCheckedWhenTheAnalystMovesOn) {
  Copy(1);
  frmDataEditor editor;
  SetUpEditor(editor, {{1, "Lead"}});
  Open(editor);
  QAbstractItemModel &model = *editor.Grid->model();
  ASSERT_EQ(model.rowCount(), 3); // two data rows and the row for new entries
  editor.Grid->setCurrentIndex(model.index(2, 0));
  // Goes through the model with the edit role, as a cell editor does; Cells().SetValue would not
  // be an entry by the analyst.
  model.setData(model.index(2, 0), "12", Qt::EditRole);
  EXPECT_TRUE(editor.AddingNewRow());
  // While the row is half entered, Submit, delete and the contaminant choice are blocked, as each
  // would act on a row not yet checked.
  EXPECT_FALSE(editor.Command1->isEnabled());
  EXPECT_FALSE(editor.cmdDelete->isEnabled());
  EXPECT_FALSE(editor.Combo1->isEnabled());
  EXPECT_EQ(editor.Cells().Background(3, 1), CellBackground::Normal) << "not checked while it is entered";
  // Moving to another row ends the entry, which runs the checks and gives the buttons back.
  editor.Grid->setCurrentIndex(model.index(0, 0));
  EXPECT_FALSE(editor.AddingNewRow());
  EXPECT_TRUE(editor.Command1->isEnabled());
  EXPECT_EQ(editor.Cells().Background(3, 2), CellBackground::Red); // its empty northing
  EXPECT_EQ(editor.Cells().Note(3, 1), dataeditor::CellNote::Ok);
}

// Set up by hand without SetUpEditor: in this mode the editor must open with no ids or names
// passed. One of the table's 13 fields is hidden, which leaves 12 columns, Name first.
TEST_F(frmDataEditorTest, AWholeTableShowsEveryColumnAndNoContaminantChoice) {
  Copy(1);
  frmDataEditor editor;
  editor.setKOVAFile(db);
  editor.setRecordSetName(kTemp);
  for (long role = 0; role <= 8; ++role)
    editor.setPrimaryDataColumn(role, role + 1);
  editor.setFieldIndicesToSuppress(1, 12); // TableIndexer
  editor.setByContaminant(false);
  editor.setAutomaticErrorChecking(false);
  Open(editor);
  EXPECT_EQ(editor.Combo1->currentText(), "All");
  EXPECT_FALSE(editor.Combo1->isEnabled());
  EXPECT_FALSE(editor.Text1->isVisible());
  EXPECT_FALSE(editor.CheckBox1->isChecked());
  EXPECT_EQ(editor.Cells().DataColCount(), 12);
  EXPECT_EQ(editor.Grid->model()->headerData(0, Qt::Horizontal).toString(), "Name");
}

// Rows that cannot be read never open an editor: its write-back would replace the stored
// rows by a partial grid. The analyst is told and the caller takes it as a cancel.
TEST_F(frmDataEditorTest, RowsThatCannotBeReadOpenNoEditorAndChangeNothing) {
  Copy(1);
  const Table before = Working();
  for (bool byContaminant : {true, false}) {
    SCOPED_TRACE(byContaminant ? "by contaminant" : "whole table");
    responder.clear();
    frmDataEditor editor;
    SetUpEditor(editor, {{1, "Lead"}});
    // Set after SetUpEditor, which chooses the per-contaminant mode and the real table; the later
    // calls override both.
    editor.setByContaminant(byContaminant);
    editor.setRecordSetName("No Such Table");
    EXPECT_FALSE(editor.PrepareEditor());
    EXPECT_TRUE(editor.EditingWasCanceled());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    // Compared by its beginning alone, as the database's own error text follows in the
    // parenthesis.
    EXPECT_TRUE(responder.promptTexts()[0].startsWith("The data could not be read ("))
        << responder.promptTexts()[0].toStdString();
    EXPECT_EQ(Working(), before);
  }
}

} // namespace

namespace {

// The controls above the grid stand side by side, each caption whole and clear of the next
// control, whatever width the font gives the captions.
TEST(frmDataEditorLayout, TheControlsAboveTheGridStandClearOfEachOther) {
  frmDataEditor editor;
  // Shown without PrepareEditor, as no data are needed; showing the window gives the controls the
  // positions that are compared.
  editor.show();
  controlsapart::ExpectStandApart(editor, {editor.Combo1, editor.CheckBox1, editor.lblCAS, editor.Text1},
                                  {editor.CheckBox1, editor.lblCAS});
}

} // namespace
