/*
 * Shows the rows of a record set in an editable grid, checks the cells and writes the rows back
 * when the analyst submits them or moves on to another contaminant. ShowEditor prepares and loads
 * the grid and then runs the window modally; the database, the record set and the lists of
 * contaminants must be set before it. The grid's model, the checks and the write-back share
 * mCells, while mLoadedRows and mLoadedKeys tie each grid row to the stored row it came from.
 * Methods here count rows and columns from 1, whereas model indexes and the entries of Combo1
 * count from 0.
 */
#include "main/ui/data/frmDataEditor.h"

#include "main/data/DataEditorChecks.h"
#include "main/data/SampleText.h"
#include "main/data/WorkingCopyRefusal.h"
#include "main/project/ProjectFileErrors.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/data/DataEditorModel.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr long kHelpContext = 1020;
constexpr int kPaintIntervalMs = 50;
constexpr const char *kLastRowMessage = "You must have at one sample value. If you wish to eliminate a "
                                        "contaminant from further consideration, use "
                                        "the contaminant manager under the tools menu.";

using forms::Twips;

// Why the rows could not be written back: a disk or a folder that refused the write is named
// (the data are not at fault then); any other error may come from what the cells still hold.
std::string UpdateFailureMessage(const std::string &description, long number,
                                 const std::string &workingCopy) {
  const std::string start = "An error occurred (" + description + ") while updating the dataset. ";
  const std::string unchanged = "The data set was not changed.";
  // The number is 0 when the failure was not a vbrt::RtError, so then only the description can
  // tell a refused write from a data error.
  const std::string refusal =
      modDataManagerFunctions::WorkingCopyRefusal(description, number, workingCopy, "submit again");
  if (!refusal.empty())
    return start + refusal + " " + unchanged;
  return start + "This is likely due to errors that may still exist in your data set. " + unchanged;
}

// Lengthens the list as far as the index needs, with zero or empty values in the gap, and ignores
// a negative index. Storing at index 3 of an empty list gives four elements, of which 0 to 2 hold
// defaults. Lists filled from index 1 therefore have one element more than they have entries.
template <class T> void Put(std::vector<T> &list, long index, const T &value) {
  if (index < 0)
    return;
  if (index >= static_cast<long>(list.size()))
    list.resize(static_cast<std::size_t>(index) + 1);
  list[static_cast<std::size_t>(index)] = value;
}

// Paints a widget again at most every 50 ms while a long loop runs on the window's thread;
// no event is handled meanwhile, so the analyst cannot act on a half-done window.
class Painter {
public:
  // The interval runs from the end of the last repaint, so a slow repaint does not use it up. The
  // first call paints at once because the timer is not valid yet, and the argument now skips the
  // wait.
  void Paint(QWidget *widget, bool now = false) {
    if (!widget || !widget->isVisible())
      return;
    if (!now && mTimer.isValid() && mTimer.elapsed() < kPaintIntervalMs)
      return;
    widget->repaint();
    mTimer.start();
  }

private:
  QElapsedTimer mTimer;
};

// The first status panel of the window.
class StatusPanelProgress : public dataeditor::EditorProgress {
public:
  explicit StatusPanelProgress(QLabel &panel) : mPanel(panel) {}
  void Status(const std::string &text) override {
    mPanel.setText(QString::fromStdString(text));
    // The closing text is painted without regard to the interval. If it came within 50 ms of the
    // text before it, it would otherwise stay unseen until the event loop runs again.
    mPainter.Paint(mPanel.window(), text == "Finished" || text == "Finished.");
  }

private:
  QLabel &mPanel;
  Painter mPainter;
};

// The status panel and the data editor's progress window with its caption.
class ProgressWindowProgress : public StatusPanelProgress {
public:
  ProgressWindowProgress(QLabel &panel, const char *caption) : StatusPanelProgress(panel) {
    mWindow.setWindowTitle(caption);
    mWindow.lblMessage->setText("0%");
    mWindow.Progress->setRange(0, 100);
    mWindow.Progress->setValue(0);
    mWindow.setWindowModality(Qt::ApplicationModal);
    mWindow.show();
    // The events of the window system must run once for the new window to appear, since the work
    // that follows holds the thread. The analyst's input is left waiting in the queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // Unloading in the destructor takes the window away also when an exception ends the work.
  ~ProgressWindowProgress() override { mWindow.UnloadTheForm(); }
  void Percent(double percent) override {
    mWindow.lblMessage->setText(QString::fromStdString(modDatabaseOperations::PercentText(percent) + "%"));
    // The bar takes whole numbers from 0 to 100 only: 57.9 shows as 57 and 103.2 as 100. The label
    // gets the number unclamped.
    mWindow.Progress->setValue(static_cast<int>(std::clamp(percent, 0.0, 100.0)));
    mPainter.Paint(&mWindow, percent >= 100);
  }

private:
  frmDataEditorProgressForm mWindow;
  // A painter of its own, apart from the one of the base class, so that a status text just painted
  // does not hold back the next percentage.
  Painter mPainter;
};

} // namespace

// Builds the widgets, joins their signals to the methods below and sets the starting values. No
// data are read here; that is left to PrepareEditor.
frmDataEditor::frmDataEditor(QWidget *parent) : QDialog(parent) {
  setObjectName("frmDataEditor");
  setWindowTitle("Data Editor");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  resize(Twips::ToPixels(12150), Twips::ToPixels(8415));

  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(Twips::ToPixels(120), Twips::ToPixels(120), Twips::ToPixels(3675),
                      Combo1->sizeHint().height());
  CheckBox1 = new QCheckBox("Automatic Error Checking", this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->move(Twips::ToPixels(3840), Twips::ToPixels(120));
  CheckBox1->adjustSize();
  lblCAS = new QLabel("CAS Number", this);
  lblCAS->setObjectName("lblCAS");
  lblCAS->move(Twips::ToPixels(6225), Twips::ToPixels(135));
  lblCAS->adjustSize();
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Twips::ToPixels(7350), Twips::ToPixels(105), Twips::ToPixels(1815),
                     Text1->sizeHint().height());
  // A wider font pushes the captions of the row on to the right, never over each other.
  StandClearOf(*lblCAS, *CheckBox1, false);
  StandClearOf(*Text1, *lblCAS, false);
  Label1 = new QLabel(dataeditor::kCellIsOk, this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet("background-color: rgb(255, 255, 192);");
  Label1->setGeometry(Twips::ToPixels(120), Twips::ToPixels(465), Twips::ToPixels(8430),
                      Twips::ToPixels(750));

  Grid = new QTableView(this);
  Grid->setObjectName("Grid");
  // The model works on the same mCells that the methods below change, so code that changes them
  // must tell it afterwards: CellsChanged when rows or contents were replaced, CellsRepainted when
  // a check has altered only the marks and notes.
  mModel = new DataEditorModel(mCells, this);
  mModel->SetNoteSource([this](long row, long col) { return NoteOf(row, col); });
  Grid->setModel(mModel);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  Grid->installEventFilter(this);

  // Holds the address of the member pointer, so that the loop can both create the button and store
  // it in its member. The top is left at 0 because resizeEvent places the buttons below the grid.
  struct ButtonPlace {
    QPushButton **button;
    const char *name, *caption;
    int left;
  };
  const ButtonPlace buttons[] = {
      {&Command1, "Command1", "Submit", 120},           {&cmdUpdate, "cmdUpdate", "Check Errors", 1680},
      {&Command3, "Command3", "Find next error", 3240}, {&cmdDelete, "cmdDelete", "Delete Record", 4800},
      {&Command2, "Command2", "Cancel", 6465},          {&cmdHelp, "cmdHelp", "Help", 8055}};
  for (const ButtonPlace &place : buttons) {
    *place.button = new QPushButton(place.caption, this);
    (*place.button)->setObjectName(place.name);
    (*place.button)
        ->setGeometry(Twips::ToPixels(place.left), 0, Twips::ToPixels(1455),
                      (*place.button)->sizeHint().height());
    // Return in the grid moves to the next cell; it never submits the data.
    (*place.button)->setAutoDefault(false);
  }
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusPanel1 = new QLabel(StatusBar1);
  StatusPanel1->setObjectName("StatusPanel1");
  StatusBar1->addWidget(StatusPanel1, 1);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1_Click(); });
  // This signal also comes when the code itself changes the index, which is why filling the list
  // and restoring a choice each set a flag that Combo1_Click tests.
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  connect(mModel, &DataEditorModel::CellEdited, this, [this](long row, long col) {
    // The cells of a row still being added are not checked one by one, as the row is checked as a
    // whole when the analyst leaves it.
    if (mvarAddingNewRow || !mAutomaticErrorChecking)
      return;
    vbrt::IgnoreErrors([&] { CheckTheCellEntry(row, col); });
  });
  connect(mModel, &DataEditorModel::NewRowStarted, this, [this] {
    mvarAddingNewRow = true;
    BehaviorWhenAddingNewData(true);
  });
  connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current, const QModelIndex &previous) {
            // Leaving the row ends the adding; moving between cells of the same row does not.
            // NewRowAdded comes before the next test because it clears mvarAddingNewRow, so the
            // same move also shows the note of the cell arrived at.
            if (mvarAddingNewRow && previous.isValid() && current.row() != previous.row())
              NewRowAdded();
            if (current.isValid() && !mvarAddingNewRow)
              ErrorMessageLabelControl(current.row() + 1, current.column() + 1);
          });
  // Put makes the roles 0 to 8 exist but leaves 0 in the ones it only passes over, so the fill is
  // needed to start them all at -1. They keep it until setPrimaryDataColumn gives them a column.
  Put(mPrimaryDataColumn, 8, -1L);
  std::fill(mPrimaryDataColumn.begin(), mPrimaryDataColumn.end(), -1L);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
  modDatabaseOperations::CentreWhenFirstShown(*this);
}

frmDataEditor::~frmDataEditor() = default;

void frmDataEditor::setPrimaryDataColumn(long role, long column) {
  Put(mPrimaryDataColumn, role, column);
}
void frmDataEditor::setFieldIndicesToSuppress(long index, long field) {
  Put(mFieldIndicesToSuppress, index, field);
}
void frmDataEditor::setContaminantNames(long index, const std::string &name) {
  Put(mContaminantNames, index, name);
}
void frmDataEditor::setChemicalIdNumbers(long index, long id) {
  Put(mChemicalIdNumbers, index, id);
}
void frmDataEditor::setCasNumbers(long index, const std::string &cas) {
  Put(mCasNumbers, index, cas);
}
// An index outside the list gives an empty text, so callers may ask for a contaminant whose number
// was not passed.
std::string frmDataEditor::CasNumbers(long index) const {
  return index >= 0 && index < static_cast<long>(mCasNumbers.size())
             ? mCasNumbers[static_cast<std::size_t>(index)]
             : std::string();
}

// The function receives the number of the row as it was loaded and the field index, not the grid's
// present row and column; NoteOf translates them.
void frmDataEditor::setCellPlaces(std::function<std::string(long, long)> places) {
  mCellPlaces = std::move(places);
}

// Only remembers the cell, counted from 1, and its note. PrepareEditor goes there after loading,
// and passes over a cell that lies outside the loaded data.
void frmDataEditor::setStartingCell(long row, long col, const std::string &note) {
  mStartRow = row;
  mStartColumn = col;
  mStartNote = note;
}

// Gives -1 for a column outside the loaded ones, and for column 0, because columns count from 1.
long frmDataEditor::FieldOfColumn(long col) const {
  return col >= 1 && col < static_cast<long>(mFields.columnToField.size())
             ? mFields.columnToField[static_cast<std::size_t>(col)]
             : -1;
}

// ---------------------------------------------------------------- set-up and loading

bool frmDataEditor::PrepareEditor() {
  mEditingWasCanceled = false;
  if (mByContaminant) {
    const char *refusal = nullptr;
    // Element 0 is not counted, as entries start at 1: three contaminants stored at 1 to 3 make a
    // list of four and a count of 3.
    const long ids = static_cast<long>(mChemicalIdNumbers.size()) - 1;
    const long names = static_cast<long>(mContaminantNames.size()) - 1;
    if (ids < 1)
      refusal = "You must first pass the chemical id numbers. Terminating . . .";
    else if (names < 1)
      refusal = "You must first pass contaminant names. Terminating . . .";
    else if (ids != names)
      refusal =
          "The number of names and the number of id numbers are unequal.  They must correspond one to one.  "
          "Terminating . . .";
    if (refusal) {
      forms::MsgBox(refusal, forms::vbOKOnly);
      // Nothing was edited: the caller must not take the unchanged copy for an edit.
      mEditingWasCanceled = true;
      return false;
    }
    // The CAS numbers are optional. The list is brought to the length of the names, so the missing
    // ones are empty and surplus ones are dropped.
    mCasNumbers.resize(mContaminantNames.size());
  }
  mvarLastErrorRow = 0;
  mvarLastErrorColumn = 0;
  // A vbrt error in a step run this way does not keep the editor from opening; a failed load does,
  // and is therefore handled separately.
  auto step = [](auto &&run) { vbrt::IgnoreErrors(run); };
  if (mByContaminant) {
    step([&] { FillContaminantList(); });
    mChemicalIdNumber = mChemicalIdNumbers[1];
    // This index counts from 0 like the entries of Combo1, while the lists of names, ids and CAS
    // numbers count from 1. Index 0 therefore goes with element 1, and every use of it on those
    // lists adds 1.
    mvarCurrentContaminantIndex = 0;
    if (!LoadDataIntoGridTellingWhy(mChemicalIdNumber, true)) {
      mEditingWasCanceled = true;
      return false;
    }
    lblCAS->show();
    Text1->show();
    Text1->setText(QString::fromStdString(CasNumbers(1)));
  } else {
    mvarFillingContaminantList = true;
    Combo1->clear();
    Combo1->addItem("All");
    mvarFillingContaminantList = false;
    Combo1->setEnabled(false);
    if (!LoadDataIntoGridTellingWhy(0, true)) {
      mEditingWasCanceled = true;
      return false;
    }
    lblCAS->hide();
    Text1->hide();
  }
  mvarSettingCheckBox = true;
  CheckBox1->setChecked(mAutomaticErrorChecking);
  mvarSettingCheckBox = false;
  // No message is given about errors found while opening; the cells are only marked.
  if (mAutomaticErrorChecking)
    step([&] { CheckWholeDataSet(false, false, true); });
  if (mStartRow >= 1 && mStartRow <= mCells.DataRowCount() && mStartColumn >= 1 &&
      mStartColumn <= mCells.DataColCount()) {
    SetCurrentCell(mStartRow, mStartColumn);
    Grid->setFocus();
    // Find next error goes on from the starting cell instead of from the top.
    mvarLastErrorRow = mStartRow;
    mvarLastErrorColumn = mStartColumn;
    // The note is set last, because making the cell current can run the handler that writes the
    // cell's own note into the label.
    Label1->setText(QString::fromStdString(mStartNote));
  }
  return true;
}

// Returns once the window is hidden, since hiding a dialog ends its exec loop; mEditingWasCanceled
// then tells how it ended. The database pointer is dropped at that point, so it must be set again
// before the editor can load once more.
void frmDataEditor::ShowEditor() {
  if (!PrepareEditor())
    return;
  setWindowModality(Qt::ApplicationModal);
  exec();
  mDatabase = nullptr;
}

void frmDataEditor::FillContaminantList() {
  // Adding the first entry to an empty box already changes its current index. Without the flag,
  // Combo1_Click would take that for a choice by the analyst.
  mvarFillingContaminantList = true;
  Combo1->clear();
  for (std::size_t k = 1; k < mContaminantNames.size(); ++k)
    Combo1->addItem(QString::fromStdString(mContaminantNames[k]));
  if (Combo1->count() > 0)
    Combo1->setCurrentIndex(0);
  mvarFillingContaminantList = false;
}

// Turns a vbrt::RtError into a message and false; other exceptions pass through to the caller.
bool frmDataEditor::LoadDataIntoGridTellingWhy(long chemicalId, bool withProgress) {
  try {
    LoadDataIntoGrid(chemicalId, withProgress);
    return true;
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("The data could not be read (" + error.Description() +
                                         "). Nothing was changed."),
                  forms::vbOKOnly);
  }
  return false;
}

// Fills mCells, mFields and mLoadedKeys from the record set, then brings the model and the row map
// into line with them. Errors are thrown on to the caller.
void frmDataEditor::LoadDataIntoGrid(long chemicalId, bool withProgress) {
  // Stays false until everything below has succeeded. UpdateRecordSet refuses to write while it is
  // false, so a partly read grid can never replace the stored rows.
  mGridIsComplete = false;
  if (!mDatabase)
    vbrt::Raise(91, "Object variable or With block variable not set");
  std::unique_ptr<dataeditor::EditorProgress> progress;
  if (withProgress)
    progress =
        std::make_unique<ProgressWindowProgress>(*StatusPanel1, "Loading data values into spreadsheet ...");
  forms::Hourglass busy;
  try {
    dataeditor::LoadDataIntoGrid(*mDatabase, mRecordSetName, chemicalId, mFieldIndicesToSuppress, mCells,
                                 mFields, progress.get(), &mLoadedKeys);
  } catch (...) {
    // After a failure the cells and captions may already be partly replaced, so the model is told
    // before the error goes on. The names start at element 1, hence the step past the first.
    mModel->SetCaptions(std::vector<std::string>(mFields.columnNames.begin() + 1, mFields.columnNames.end()));
    mModel->CellsChanged();
    throw;
  }
  // Element r holds the loaded row number, from 1, of grid row r + 1. Three rows give 1, 2, 3;
  // when the second is deleted, 1, 3 is left, so grid row 2 still leads to the key and place of
  // loaded row 3.
  mLoadedRows.resize(static_cast<std::size_t>(mCells.DataRowCount()));
  for (std::size_t r = 0; r < mLoadedRows.size(); ++r)
    mLoadedRows[r] = static_cast<long>(r) + 1;
  mModel->SetCaptions(std::vector<std::string>(mFields.columnNames.begin() + 1, mFields.columnNames.end()));
  mModel->CellsChanged();
  mGridIsComplete = true;
  Grid->resizeColumnsToContents();
  // Widths are held between 60 and 220 pixels, so that short columns stay usable and one long text
  // does not fill the window.
  for (int c = 0; c < mModel->columnCount(); ++c)
    Grid->setColumnWidth(c, std::clamp(Grid->columnWidth(c), 60, 220));
}

// ---------------------------------------------------------------- checks

void frmDataEditor::CheckTheCellEntry(long row, long col) {
  bool bad = false;
  // The value is fetched with indexes from 0, while the check itself takes the row and column from
  // 1.
  dataeditor::CheckTheCellEntry(mCells, mCells.Value(row - 1, col - 1), col, row, FieldOfColumn(col),
                                mPrimaryDataColumn, bad);
  mModel->CellsRepainted();
  const QModelIndex current = Grid->currentIndex();
  // The label belongs to the current cell, so it is left alone when another cell was checked.
  if (current.isValid() && current.row() + 1 == row && current.column() + 1 == col)
    ErrorMessageLabelControl(row, col);
}

// Checks all cells and repaints their marks. The two report arguments choose which outcome brings
// a message: the Check Errors button asks for both, the change of contaminant for errors only, and
// the opening for neither.
void frmDataEditor::CheckWholeDataSet(bool reportErrors, bool reportNoErrors, bool withProgress) {
  std::unique_ptr<dataeditor::EditorProgress> progress;
  if (withProgress)
    progress = std::make_unique<ProgressWindowProgress>(*StatusPanel1, "Checking values ...");
  else
    progress = std::make_unique<StatusPanelProgress>(*StatusPanel1);
  bool errors = false;
  {
    forms::Hourglass busy;
    dataeditor::CheckEntriesWithinARange(mCells, mPrimaryDataColumn, 1, mCells.DataRowCount(), 1,
                                         mCells.DataColCount(), mFields.columnToField, *progress, false,
                                         withProgress, errors);
  }
  // The progress window is application modal and must be gone before a message box asks for an
  // answer.
  progress.reset();
  Redraw();
  if (errors && reportErrors)
    forms::MsgBox("Errors exist in the data set. See highlighted cells.", forms::vbOKOnly);
  else if (!errors && reportNoErrors)
    forms::MsgBox("No errors exist.", forms::vbOKOnly);
}

// Returns true when an error was found. Submitting and changing the contaminant both depend on it
// before anything is written.
bool frmDataEditor::CheckAllStoppingAtFirstError() {
  StatusPanelProgress status(*StatusPanel1);
  bool errors = false;
  {
    forms::Hourglass busy;
    dataeditor::CheckEntriesWithinARange(mCells, mPrimaryDataColumn, 1, mCells.DataRowCount(), 1,
                                         mCells.DataColCount(), mFields.columnToField, status, true, false,
                                         errors);
  }
  Redraw();
  return errors;
}

void frmDataEditor::ErrorMessageLabelControl(long row, long col) {
  if (row < 1 || col < 1 || row > mCells.DataRowCount() || col > mCells.DataColCount())
    return;
  Label1->setText(QString::fromStdString(NoteOf(row, col)));
}

// Adds to the note of a failed cell the place its value came from, if a source of places was set.
// A row the analyst added has no loaded number and gets the plain note. The loaded number is used,
// not the grid row, so the place stays right after rows above were deleted.
std::string frmDataEditor::NoteOf(long row, long col) const {
  std::string note = dataeditor::NoteText(mCells, row, col, FieldOfColumn(col), mPrimaryDataColumn);
  if (!mCellPlaces || mCells.Note(row, col) != dataeditor::CellNote::Failed)
    return note;
  const long loaded = row >= 1 && row <= static_cast<long>(mLoadedRows.size())
                          ? mLoadedRows[static_cast<std::size_t>(row - 1)]
                          : 0;
  if (loaded < 1)
    return note;
  return note + " This is " + mCellPlaces(loaded, FieldOfColumn(col)) + ".";
}

void frmDataEditor::Redraw() {
  mModel->CellsRepainted();
  Grid->viewport()->update();
}

// ---------------------------------------------------------------- write-back

bool frmDataEditor::UpdateRecordSet() {
  if (!isVisible() || !mDatabase || !mGridIsComplete)
    return false;
  StatusPanelProgress status(*StatusPanel1);
  // Takes the contaminant whose rows are in the grid, which is not the one Combo1 shows while a
  // change is under way.
  const long shown = mvarCurrentContaminantIndex + 1;
  const dataeditor::ContaminantOfRows contaminant{mChemicalIdNumber,
                                                  shown < static_cast<long>(mContaminantNames.size())
                                                      ? mContaminantNames[static_cast<std::size_t>(shown)]
                                                      : "",
                                                  CasNumbers(shown), mMediaName};
  // Each row loaded is written back under its key; a row the analyst added is numbered anew.
  std::vector<std::int64_t> keys(static_cast<std::size_t>(mCells.DataRowCount()), 0);
  // Key 0 marks an added row. With loaded keys 11, 12 and 13, deleting the second row and adding
  // one gives 11, 13 and 0. This relies on added rows standing after the loaded ones.
  for (std::size_t r = 0; r < keys.size() && r < mLoadedRows.size(); ++r) {
    const long loaded = mLoadedRows[r];
    if (loaded >= 1 && loaded <= static_cast<long>(mLoadedKeys.size()))
      keys[r] = mLoadedKeys[static_cast<std::size_t>(loaded - 1)];
  }
  std::string failure;
  long number = 0;
  try {
    forms::Hourglass busy;
    dataeditor::UpdateRecordSet(mCells, mRecordSetName, *mDatabase, mPrimaryDataColumn, mFields,
                                mByContaminant ? &contaminant : nullptr, &status, &keys);
    return true;
  } catch (const vbrt::RtError &error) {
    failure = error.Description();
    number = error.Number();
  } catch (const std::exception &error) {
    failure = error.what();
  }
  StatusPanel1->setText("The data set was not changed.");
  forms::MsgBox(QString::fromStdString(UpdateFailureMessage(failure, number, mDatabase->Name())),
                forms::vbOKOnly);
  return false;
}

// ---------------------------------------------------------------- commands

void frmDataEditor::Command1_Click() {
  RemoveLastRowIfItsBlank();
  if (CheckAllStoppingAtFirstError()) {
    forms::MsgBox("Errors still exist in the data set. See highlighted cells.", forms::vbOKOnly);
    return;
  }
  // The CAS number is typed outside the grid, so it is put into the list before UpdateRecordSet
  // reads it from there.
  if (mByContaminant)
    setCasNumbers(mvarCurrentContaminantIndex + 1, Text1->text().toStdString());
  // A write-back that fails keeps the window open over the rows the table still holds
  // unchanged, so that nothing edited is lost.
  if (!UpdateRecordSet())
    return;
  Hide(false);
}

void frmDataEditor::Command2_Click() {
  Hide(true);
}

// Hiding ends the modal loop of ShowEditor but keeps the object, so the caller can still read the
// outcome.
void frmDataEditor::Hide(bool canceled) {
  mEditingWasCanceled = canceled;
  hide();
}

// The Escape key arrives here and counts as Cancel.
void frmDataEditor::reject() {
  Hide(true);
}

// The close button only hides the window and counts as Cancel. The window is really closed only
// when UnloadDataEditor has set the flag first.
void frmDataEditor::closeEvent(QCloseEvent *event) {
  if (mvarUnloadRequested) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  Hide(true);
}

void frmDataEditor::UnloadDataEditor() {
  mvarUnloadRequested = true;
  close();
}

// Stores the shown contaminant's rows before loading those of the chosen one. If the check, the
// write or the load fails, the old choice is put back in the box.
void frmDataEditor::Combo1_Click() {
  if (!mByContaminant || mvarFillingContaminantList || mvarRestoringContaminantChoice)
    return;
  const int chosen = Combo1->currentIndex();
  if (chosen < 0 || chosen == mvarCurrentContaminantIndex)
    return;
  // Setting the index sends the signal again; the flag stops this method from running a second
  // time inside itself.
  auto restore = [&] {
    mvarRestoringContaminantChoice = true;
    Combo1->setCurrentIndex(mvarCurrentContaminantIndex);
    mvarRestoringContaminantChoice = false;
  };
  if (CheckAllStoppingAtFirstError()) {
    forms::MsgBox("Errors exist in the data. See highlighted cells.", forms::vbOKOnly);
    restore();
    return;
  }
  setCasNumbers(mvarCurrentContaminantIndex + 1, Text1->text().toStdString());
  // The shown contaminant stays when its rows could not be stored.
  if (!UpdateRecordSet()) {
    restore();
    return;
  }
  const long previous = mChemicalIdNumber;
  // The box counts from 0 and the ids from 1: the third entry has index 2 and its id is in element
  // 3.
  mChemicalIdNumber = mChemicalIdNumbers.at(static_cast<std::size_t>(chosen) + 1);
  if (!LoadDataIntoGridTellingWhy(mChemicalIdNumber, false)) {
    // The rows just stored are shown again; a grid that cannot be reloaded stays unwritable.
    mChemicalIdNumber = previous;
    restore();
    vbrt::IgnoreErrors([&] { LoadDataIntoGrid(mChemicalIdNumber, false); });
    return;
  }
  // Changed only after the load succeeded. Until then the write-back and restore need the index of
  // the contaminant still shown.
  mvarCurrentContaminantIndex = chosen;
  Text1->setText(QString::fromStdString(CasNumbers(chosen + 1)));
  if (mAutomaticErrorChecking)
    CheckWholeDataSet(true, false, false);
}

void frmDataEditor::cmdUpdate_Click() {
  CheckWholeDataSet(true, true, false);
}

void frmDataEditor::CheckBox1_Click() {
  if (mvarSettingCheckBox)
    return;
  mAutomaticErrorChecking = CheckBox1->isChecked();
  if (mAutomaticErrorChecking)
    CheckWholeDataSet(true, true, false);
}

// Searches on from the last position, which FindNextError moves to the cell it finds. When nothing
// is left, the position goes back to the top whatever the answer, so after No the next press
// starts there. In data without errors, each Yes leads to the same question again.
void frmDataEditor::Command3_Click() {
  for (;;) {
    if (dataeditor::FindNextError(mCells, mvarLastErrorRow, mvarLastErrorColumn)) {
      SetCurrentCell(mvarLastErrorRow, mvarLastErrorColumn);
      Grid->setFocus(); // the analyst types the right value into the cell found
      return;
    }
    const int answer = forms::MsgBox(
        "No errors found from this point on. Would you like to start at the top and search some more?",
        forms::vbYesNo);
    mvarLastErrorRow = 0;
    mvarLastErrorColumn = 0;
    if (answer != forms::vbYes)
      return;
  }
}

// Takes the cell counted from 1. Changing the current cell also runs the handler that shows its
// note.
void frmDataEditor::SetCurrentCell(long row, long col) {
  const QModelIndex index = mModel->index(static_cast<int>(row - 1), static_cast<int>(col - 1));
  Grid->setCurrentIndex(index);
  Grid->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

bool frmDataEditor::RowsMayBeDeleted(long count) {
  // The shown data (one contaminant's samples in per-contaminant mode) keeps one row at least.
  if (mCells.DataRowCount() <= 1 || count >= mCells.DataRowCount()) {
    forms::MsgBox(kLastRowMessage, forms::vbOKOnly);
    return false;
  }
  return true;
}

// Removes the rows, counted from 1, from the cells and from mLoadedRows together. If the two fell
// out of step, later rows would be written back under the wrong keys.
void frmDataEditor::DeleteRows(const std::vector<long> &rows) {
  if (rows.empty() || !RowsMayBeDeleted(static_cast<long>(rows.size())))
    return;
  const QModelIndex current = Grid->currentIndex();
  mCells.DeleteRows(rows);
  std::vector<long> gone(rows);
  // Erasing from the bottom up leaves the positions still to be erased unmoved. For rows 2 and 4
  // of 1 to 5 it leaves 1, 3, 5; from the top down, the second step would take 5 instead of 4.
  // Duplicates are dropped because a repeated number would take out a further row.
  std::sort(gone.begin(), gone.end(), std::greater<>());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  // Rows the analyst added lie beyond the end of mLoadedRows and have no entry to erase.
  for (long row : gone)
    if (row >= 1 && row <= static_cast<long>(mLoadedRows.size()))
      mLoadedRows.erase(mLoadedRows.begin() + (row - 1));
  mModel->CellsChanged();
  // The cursor keeps its row number, or goes to the new last row when that number no longer
  // exists.
  if (current.isValid())
    SetCurrentCell(std::min<long>(current.row() + 1, mCells.DataRowCount()), current.column() + 1);
}

void frmDataEditor::cmdDelete_Click() {
  // The set counts a row once however many of its cells are selected. Grid rows beyond the data
  // are passed over, and with nothing selected the row of the current cell is taken.
  std::set<long> rows;
  for (const QModelIndex &index : Grid->selectionModel()->selectedIndexes())
    if (index.row() < mCells.DataRowCount())
      rows.insert(index.row() + 1);
  if (rows.empty() && Grid->currentIndex().isValid() && Grid->currentIndex().row() < mCells.DataRowCount())
    rows.insert(Grid->currentIndex().row() + 1);
  vbrt::IgnoreErrors([&] { DeleteRows(std::vector<long>(rows.begin(), rows.end())); });
}

// Removes one blank row at most. When it is the only row, DeleteRows keeps it and shows its
// message instead.
void frmDataEditor::RemoveLastRowIfItsBlank() {
  const long last = mCells.DataRowCount();
  if (last < 1 || !mCells.RowIsBlank(last - 1))
    return;
  SetCurrentCell(last, 1);
  DeleteRows({last});
}

// While a row is half entered, submitting, checking, deleting and changing the contaminant are
// blocked; Cancel and Find next error stay available. The contaminant box is enabled again only in
// per-contaminant mode.
void frmDataEditor::BehaviorWhenAddingNewData(bool adding) {
  Command1->setEnabled(!adding);
  cmdUpdate->setEnabled(!adding);
  CheckBox1->setEnabled(!adding);
  cmdDelete->setEnabled(!adding);
  Combo1->setEnabled(!adding && mByContaminant);
  StatusPanel1->setText(adding ? "Adding a new row: move to another row when it is complete." : "");
}

void frmDataEditor::NewRowAdded() {
  mvarAddingNewRow = false;
  BehaviorWhenAddingNewData(false);
  if (!mAutomaticErrorChecking)
    return;
  StatusPanelProgress status(*StatusPanel1);
  bool errors = false;
  // The row just completed is the last one, so only that row is checked.
  const long last = mCells.DataRowCount();
  dataeditor::CheckEntriesWithinARange(mCells, mPrimaryDataColumn, last, last, 1, mCells.DataColCount(),
                                       mFields.columnToField, status, false, false, errors);
  Redraw();
}

// ---------------------------------------------------------------- clipboard

void frmDataEditor::CopyFromGrid() {
  const QModelIndexList selected = Grid->selectionModel()->selectedIndexes();
  if (selected.isEmpty())
    return;
  // The limits start crossed over, so that the first cell within the data sets both ends of each
  // range.
  long row1 = mCells.DataRowCount(), row2 = 1, col1 = mCells.DataColCount(), col2 = 1;
  for (const QModelIndex &index : selected) {
    if (index.row() >= mCells.DataRowCount())
      continue;
    row1 = std::min<long>(row1, index.row() + 1);
    row2 = std::max<long>(row2, index.row() + 1);
    col1 = std::min<long>(col1, index.column() + 1);
    col2 = std::max<long>(col2, index.column() + 1);
  }
  if (row1 > row2 || col1 > col2)
    return;
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(dataeditor::RangeText(mCells, row1, col1, row2, col2)));
}

// Pastes from the current cell on, or from the first cell when there is none, and then checks the
// rows touched. This check runs even when automatic checking is off.
void frmDataEditor::PasteAndCheck() {
  const QModelIndex current = Grid->currentIndex();
  const long row = current.isValid() ? current.row() + 1 : 1;
  const long col = current.isValid() ? current.column() + 1 : 1;
  long firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
  bool pasted = false;
  vbrt::IgnoreErrors([&] {
    const auto lines = dataeditor::SplitClipboardText(QGuiApplication::clipboard()->text().toStdString());
    if (lines.empty())
      return;
    if (!dataeditor::PasteIntoCells(mCells, lines, row, col, firstRow, lastRow, firstCol, lastCol)) {
      forms::MsgBox(dataeditor::kPasteTooWide, forms::vbOKOnly);
      return;
    }
    pasted = true;
  });
  // Done even when the paste failed, as an error may have come after some cells were already
  // filled.
  mModel->CellsChanged();
  if (current.isValid())
    SetCurrentCell(row, col);
  if (!pasted)
    return;
  StatusPanelProgress status(*StatusPanel1);
  bool errors = false;
  // The rows pasted into are checked across all columns, not only the columns that were pasted.
  dataeditor::CheckEntriesWithinARange(mCells, mPrimaryDataColumn, firstRow, lastRow, 1,
                                       mCells.DataColCount(), mFields.columnToField, status, false, false,
                                       errors);
  Redraw();
}

// Takes copy and paste before the grid sees them. Returning true ends the handling; otherwise the
// table view would act on the key itself, and its own copy takes just the current cell.
bool frmDataEditor::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Grid && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy)) {
      CopyFromGrid();
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      PasteAndCheck();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- layout

void frmDataEditor::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (isMinimized())
    return;
  const int comboTop = Combo1->y();
  const int comboHeight = Combo1->height();
  const int statusHeight = StatusBar1->sizeHint().height();
  const int gridTop = comboTop + 4 * comboHeight;
  const int buttonHeight = Command1->height();
  const int gridHeight = std::max(0, height() - comboTop - 6 * comboHeight - statusHeight -
                                         std::max(0, buttonHeight - 2 * comboHeight) - Twips::ToPixels(50));
  Grid->setGeometry(0, gridTop, width(), gridHeight);
  for (QPushButton *button : {Command1, cmdUpdate, Command3, cmdDelete, Command2, cmdHelp})
    button->move(button->x(), gridTop + gridHeight + Twips::ToPixels(50));
  StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
}
