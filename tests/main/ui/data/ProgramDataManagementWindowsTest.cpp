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
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ModalAnswer.h"

#include <QComboBox>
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
  EXPECT_TRUE(note.startsWith("Numerical values are expected for contaminant measurements.")) << note.toStdString();
  EXPECT_TRUE(note.contains("This is on line 3 of the file samples.csv, column 6 (Value).")) << note.toStdString();
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 5);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                 "SELECT [Name], [Easting], [Value] FROM [Selected Data] ORDER BY [ChemicalId], [Easting]"),
            (Table{{"Lead", "0", "5"}, {"Lead", "5", "7.5"}, {"Zinc", "10", "3"}}));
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

TEST_F(DataManagementWindowsTest, TheDataCommandsAreOfferedOnceAProjectHoldsSamples) {
  CreateProjectWithData(dir + "/offered.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n");
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.ControlMenuAndToolBarPropertiesOfMainForm();
  for (const char *name : {"mnuEditData", "mnuAddANewContaminant"})
    EXPECT_TRUE(frame.MenuItem(name)->isEnabled()) << name;
}

} // namespace
