// The program's data management windows as the analyst meets them: a bad cell of an import
// opens the data editor on that cell, and the import goes on with the corrected rows; the
// main window's edit of a contaminant's samples goes through the data editor into the
// project's samples.
#include "main/ui/data/ProgramDataManagementWindows.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/DataEditorChecks.h"
#include "main/ui/data/frmDataEditor.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using projecttest::Rows;
using Table = std::vector<std::vector<std::string>>;

class DataManagementWindowsTest : public projecttest::ProjectTest {};

TEST_F(DataManagementWindowsTest, ABadCellOfAnImportIsMendedInTheEditorAndTheImportGoesOn) {
  QString note;
  int row = -1, column = -1;
  kova::test::AnswerNextModal<frmDataEditor>([&](frmDataEditor &editor) {
    note = editor.Label1->text();
    row = editor.Grid->currentIndex().row();
    column = editor.Grid->currentIndex().column();
    EXPECT_EQ(editor.Cells().Background(2, 6), dataeditor::CellBackground::Red);
    // As the analyst types it into the cell.
    editor.Grid->model()->setData(editor.Grid->currentIndex(), "7.5", Qt::EditRole);
    EXPECT_EQ(editor.Cells().Background(2, 6), dataeditor::CellBackground::White);
    editor.Command1->click();
  });
  CreateProjectWithData(dir + "/mended.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Lead,7439-92-1,5,5,0,seven,1,SO,12/31/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n");
  EXPECT_TRUE(note.startsWith("Numerical values are expected for contaminant measurements."))
      << note.toStdString();
  EXPECT_TRUE(note.contains("This is on line 3 of the file samples.csv, column 6 (Value)."))
      << note.toStdString();
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 5);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Name], [Easting], [Value] FROM [Selected Data] ORDER BY [ChemicalId], [Easting]"),
            (Table{{"Lead", "0", "5"}, {"Lead", "5", "7.5"}, {"Zinc", "10", "3"}}));
}

// A key typed where the analyst's typing goes: the window's focus widget.
void Type(frmDataEditor &editor, int key, const QString &text) {
  QWidget *target = editor.focusWidget() ? editor.focusWidget() : &editor;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Every bad cell of an import names its line and column of the file, not only the first, and
// the cell Find next error selects takes what the analyst types.
TEST_F(DataManagementWindowsTest, EveryBadCellOfAnImportNamesItsPlaceAndTheFoundCellTakesTyping) {
  QStringList notes;
  QString typedDetect;
  kova::test::AnswerNextModal<frmDataEditor>([&](frmDataEditor &editor) {
    notes << editor.Label1->text();
    for (int k = 0; k < 3; ++k) {
      // The button takes the focus as a click of the mouse gives it.
      editor.Command3->setFocus();
      editor.Command3->click();
      notes << editor.Label1->text();
      if (k == 1) { // the Detect cell: typed as the analyst types it
        Type(editor, Qt::Key_1, "1");
        Type(editor, Qt::Key_Return, "\r");
        QApplication::processEvents(); // the cell takes the typed text once the line edit closes
        typedDetect = QString::fromStdString(std::string(editor.Cells().Value(3, 6)));
      }
    }
    // With the first row deleted, the rows below keep their places in the file.
    editor.Grid->setCurrentIndex(editor.Grid->model()->index(0, 0));
    editor.Grid->selectRow(0);
    editor.cmdDelete->click();
    editor.ErrorMessageLabelControl(3, 9);
    notes << editor.Label1->text();
    editor.Command2->click();
  });
  StartCreatingProjectWithData(dir + "/notes.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                                   "Lead,7439-92-1,5,5,0,seven,1,SO,12/31/2020\n"
                                                   "Zinc,,10,0,x,3,0,GW,3/1/2020\n"
                                                   "Zinc,,12,0,0,3,2,GW,\n");
  ASSERT_EQ(notes.size(), 5);
  EXPECT_TRUE(notes[0].contains("This is on line 3 of the file samples.csv, column 6 (Value)."))
      << notes[0].toStdString();
  EXPECT_EQ(notes[1].toStdString(),
            "Depth coordinates has a non numerical or empty value. This is on line 4 of "
            "the file samples.csv, column 5 (Depth).");
  EXPECT_EQ(notes[2].toStdString(),
            "Values of 0 (non-detect) and 1 (detect) are expected for detection "
            "qualifiers. This is on line 5 of the file samples.csv, column 7 (Detect).");
  EXPECT_EQ(notes[3].toStdString(),
            "Date value is empty. This is on line 5 of the file samples.csv, column 9 (Date).");
  EXPECT_EQ(notes[4], notes[3]);
  EXPECT_EQ(typedDetect, "1");
}

TEST_F(DataManagementWindowsTest, EditingSampledDataGoesThroughTheEditorIntoTheSamples) {
  CreateProjectWithData(dir + "/edited.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                             "Zinc,,10,0,0,3,0,GW,3/1/2020\n");
  kova::CurrentSession().SetCurrentContaminant(1);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  QString shownContaminant;
  kova::test::AnswerNextModal<frmDataEditor>([&](frmDataEditor &editor) {
    shownContaminant = editor.Combo1->currentText();
    QAbstractItemModel &model = *editor.Grid->model();
    model.setData(model.index(0, 3), "50", Qt::EditRole); // Value of the first sample
    editor.Grid->setCurrentIndex(model.index(1, 0));
    editor.Grid->selectRow(1);
    editor.cmdDelete->click();
    editor.Command1->click();
  });
  frmTheMainForm::DefaultInstance().RunCommand("mnuEditData");
  EXPECT_EQ(shownContaminant, "Lead");
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Name], [Easting], [Value] FROM [Selected Data] ORDER BY [ChemicalId], [Easting]"),
            (Table{{"Lead", "0", "50"}, {"Zinc", "10", "3"}}));
  // The picture's samples are retrieved again: the edited one among them.
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), 1);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues.at(1), 50.0);
}

// The QuickStart samples' editor submitted as it opened, for a contaminant and for the soil's
// pooled entry: the samples keep their keys and every value, the project is as saved, and File >
// Close asks nothing.
TEST_F(DataManagementWindowsTest, ASubmitOfTheEditorAsItOpenedChangesNothingAndCloseAsksNothing) {
  long leadRows = 0;
  const std::string path = dir + "/submitted.kvd";
  CreateProjectWithData(path, QuickStartRows(leadRows));
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const std::string everyField = "SELECT * FROM [Selected Data] ORDER BY [TableIndexer]";
  const Table samples = Rows(db, everyField);
  const std::vector<std::string> before = projecttest::Content(db);
  const long soilPooled = kova::CurrentSession().Contaminants().count + 2;
  for (const long contaminant : {1L, soilPooled}) {
    SCOPED_TRACE(contaminant);
    kova::CurrentSession().SetCurrentContaminant(contaminant);
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    bool shown = false;
    kova::test::AnswerNextModal<frmDataEditor>([&](frmDataEditor &editor) {
      shown = true;
      editor.Command1->click();
    });
    responder.clear();
    frame.RunCommand("mnuEditData");
    ASSERT_TRUE(shown);
    EXPECT_EQ(responder.promptTexts().join("|").toStdString(), "");
    EXPECT_EQ(Rows(db, everyField), samples);
    EXPECT_EQ(projecttest::Content(db), before);
  }
  responder.clear();
  frame.RunCommand("CloseMenu");
  EXPECT_EQ(responder.promptTexts().join("|").toStdString(), "") << "Close asked";
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
}

TEST_F(DataManagementWindowsTest, TheDataCommandsAreOfferedOnceAProjectHoldsSamples) {
  CreateProjectWithData(dir + "/offered.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n");
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.ControlMenuAndToolBarPropertiesOfMainForm();
  for (const char *name : {"mnuEditData", "mnuAddANewContaminant"})
    EXPECT_TRUE(frame.MenuItem(name)->isEnabled()) << name;
}

} // namespace
