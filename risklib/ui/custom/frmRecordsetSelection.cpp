/*
 * Fills a list with the table names of one database file and shows the start of the chosen table
 * in a grid beside it. ListTables opens the file into mDatabase, and PreviewSelected reads from
 * that open handle, so it must stay open while the window is in use. The answer travels in
 * mTableName: OK stores the current entry, while Cancel or a file without tables leaves it empty.
 * Set the database name before launching, read the table name after that, and finish with
 * UnloadTheForm, which closes the file.
 */
#include "risklib/ui/custom/frmRecordsetSelection.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// Bounds the preview both ways: at most this many records and this many fields.
constexpr int kPreviewSize = 10;
const char *const kNoTables = "There are no tables in this database.  Terminating import.";

QString Text(const std::string &text) {
  return QString::fromStdString(text);
}

// The engine's own tables; the comparison is case-sensitive, a shorter name is compared whole.
bool IsEngineTable(const std::string &name) {
  return name.compare(0, 4, "MSys") == 0;
}

// Resets the pointer to the arrow: every waiting pointer set before goes.
void NormalPointer() {
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

} // namespace

frmRecordsetSelection::frmRecordsetSelection(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmRecordsetSelection");
  setWindowTitle("Select a Recordset");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(10800), forms::Twips::ToPixels(5040));
  setClosePolicy(ClosePolicy::RefuseSilently);
  Label1 = PlaceInTwips(new QLabel(this), 120, 0, 9855, 375);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  List1 = PlaceInTwips(new QListWidget(this), 90, 480, 3840, 3765);
  List1->setObjectName("List1");
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 3960, 480, 6735, 3735);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  cmdOk = PlaceInTwips(new QPushButton("OK", this), 675, 4515, 1170, 375);
  cmdOk->setObjectName("cmdOk");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3000, 4560, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 5280, 4560, 1170, 375);
  cmdCancel->setObjectName("cmdCancel");
  connect(List1, &QListWidget::itemClicked, this, [this] { PreviewSelected(); });
  // With no current entry OK stores an empty name, which PickTableFromDatabase reports as nothing
  // picked.
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    mTableName = List1->currentItem() ? List1->currentItem()->text().toStdString() : std::string();
    HideWithOk();
  });
  // The name is cleared because setTableName or an earlier OK may have left one that would pass
  // for a choice.
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mTableName.clear();
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

frmRecordsetSelection::~frmRecordsetSelection() = default;

// Answers whether there is a table to choose. An error from opening the file is not caught here,
// and as the opening comes first, the list then still holds its former entries.
bool frmRecordsetSelection::ListTables(bool informationIcon) {
  // An analyst's file is read, never written: opened read-only.
  mDatabase = dao::DBEngine().OpenDatabase(mDatabaseName, false, true);
  List1->clear();
  for (const auto &table : mDatabase->TableDefs())
    if (!IsEngineTable(table->Name()))
      List1->addItem(Text(table->Name()));
  if (List1->count() == 0) {
    if (informationIcon)
      plova::Inform(kNoTables);
    else
      forms::MsgBox(kNoTables, forms::vbOKOnly);
    // An empty name tells the caller that nothing was picked, even if one had been set beforehand.
    mTableName.clear();
    hide();
    return false;
  }
  Label1->setText(Text("Select a table from " + mDatabaseName +
                       ".  When you choose a table, KOVA will show you a preview of the table content on the "
                       "right."));
  NormalPointer();
  // Selecting a row in code does not raise itemClicked, so the first preview has to be asked for
  // explicitly.
  List1->setCurrentRow(0);
  PreviewSelected();
  return true;
}

void frmRecordsetSelection::LaunchDatabasePreviewForm() {
  if (ListTables(false))
    ShowModal();
}

// The answer of ListTables is dropped: with tables present, list and preview are filled and
// mTableName keeps its value; without tables it is cleared.
void frmRecordsetSelection::LaunchDatabasePreviewFormMARSSIM() {
  ListTables(true);
}

void frmRecordsetSelection::UnloadTheForm() {
  // An error while closing is swallowed so that the handle is still released and the window still
  // unloaded. Without an open database just the unloading remains.
  if (mDatabase)
    vbrt::IgnoreErrors([&] { mDatabase->Close(); });
  mDatabase.reset();
  Unload();
}

void frmRecordsetSelection::PreviewSelected() {
  if (!mDatabase || !List1->currentItem())
    return;
  bool success = false;
  ObtainPreviewOfRecordSet(*mDatabase, List1->currentItem()->text().toStdString(), *MSFlexGrid1, success);
}

// Copies the records into memory first and sizes the grid afterwards, since the number of rows is
// known only once reading stops. Errors other than RtError pass through to the caller.
void frmRecordsetSelection::ObtainPreviewOfRecordSet(dao::Database &database, const std::string &table,
                                                     forms::FlexGrid &grid, bool &success) {
  success = false;
  grid.Clear();
  try {
    auto records = database.OpenRecordset(table);
    const int fields = records->Fields().Count();
    // Only whether there are more than ten records matters: no walk through the whole table.
    std::vector<std::vector<QString>> rows;
    // A table with 4 fields gives 4 columns, one with 25 gives 10.
    const int columns = std::min(fields, kPreviewSize);
    for (; !records->Eof() && static_cast<int>(rows.size()) < kPreviewSize; records->MoveNext()) {
      std::vector<QString> row;
      for (int c = 0; c < columns; ++c) {
        const dao::Value value = records->Fields(c).Value();
        // A Null field becomes an empty cell and is not converted to text.
        row.push_back(value.IsNull() ? QString() : Text(value.AsString()));
      }
      rows.push_back(std::move(row));
    }
    // A table without records leaves the grid cleared, yet success still becomes true because the
    // table could be read.
    if (!rows.empty() && fields > 0) {
      // The fixed rows and columns are dropped before resizing and the heading row is fixed
      // afterwards, so the fixed part does not exceed the grid's size in between. With 3 records
      // the grid gets 4 rows, row 0 for the names.
      grid.SetFixedRows(0);
      grid.SetFixedCols(0);
      grid.SetRows(static_cast<int>(rows.size()) + 1);
      grid.SetCols(columns);
      grid.SetFixedRows(1);
      for (int c = 0; c < columns; ++c)
        grid.SetTextMatrix(0, c, Text(records->Fields(c).Name()));
      for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < columns; ++c)
          grid.SetTextMatrix(r + 1, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    }
    records->Close();
    success = true;
  } catch (const vbrt::RtError &) {
    // An error may strike when the grid is partly filled, so it is emptied again; success is still
    // false because it is set last.
    grid.Clear();
  }
}
