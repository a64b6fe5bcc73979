/*
 * Loads the samples of all contaminants at one point into a grid and opens the duplicate group
 * behind a pressed row. Filling collects everything in a separate row store and gives it to the
 * model only after a successful retrieval. The point description is kept as well, since a press
 * queries the database again through its pointers; what they refer to must therefore outlive the
 * window's use.
 */
#include "main/ui/data/frmShowPooledDataPointInformation.h"

#include "main/core/clsDuplicatesData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/ui/data/InformationGridModel.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

#include <QHeaderView>
#include <QTableView>

frmShowPooledDataPointInformation::frmShowPooledDataPointInformation(QWidget *parent) : QDialog(parent) {
  using forms::Twips;
  setObjectName("frmShowPooledDataPointInformation");
  setWindowTitle("Pooled Data Point");
  resize(Twips::ToPixels(8325), Twips::ToPixels(3525));
  Grid = new QTableView(this);
  Grid->setObjectName("Grid");
  mModel = new InformationGridModel(this);
  Grid->setModel(mModel);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Only the row is passed on, so a press on any column of a row has the same effect.
  connect(Grid, &QTableView::pressed, this,
          [this](const QModelIndex &index) { GridCellPressed(index.row()); });
  modDatabaseOperations::SetFormHelpContext(*this, 0);
  modDatabaseOperations::CentreWhenFirstShown(*this);
}

frmShowPooledDataPointInformation::~frmShowPooledDataPointInformation() = default;

void frmShowPooledDataPointInformation::Fill(const Point &point, bool &ok) {
  // The result stays false through the early return, so a caller sees an incomplete point as not
  // filled.
  ok = false;
  mPoint = point;
  if (!point.db || !point.media || !point.query || !point.importColumnNames || !point.contaminantIsIncluded ||
      !point.mediaTypeContaminants || !point.contaminantNames)
    return;
  auto rows = std::make_unique<infogrid::SampleRows>();
  rows->Start(*point.db);
  // The rows keep a duplicates record of their own, numbered by grid row. It takes over the
  // caller's two options so that duplicates here are resolved by the same choices; without a
  // caller's record it keeps its defaults.
  if (point.duplicates) {
    rows->RowDuplicates().setDuplicateReductionOption(point.duplicates->DuplicateReductionOption());
    rows->RowDuplicates().setValueOption(point.duplicates->ValueOption());
  }
  infogrid::SampleRowsPointGrid grid(*rows);
  frmSingleProgress progress("Loading");
  const modDatabaseOperations::SampleSource source{
      *point.media, rows->RowDuplicates(),    point.numberOfContaminants,
      *point.query, *point.importColumnNames, point.primaryDataColumn};
  const modDatabaseOperations::MediumContaminants contaminants{
      point.numberOfMediaContaminants, *point.contaminantIsIncluded, *point.mediaTypeContaminants,
      *point.contaminantNames};
  // The point lists count from 1, so entry 0 is an unselected filler and the single wanted point
  // sits at index 1. A point at x 250 gives eastings {0, 250}.
  const std::vector<bool> selected{false, true};
  const std::vector<double> eastings{0.0, point.x}, northings{0.0, point.y}, depths{0.0, point.z};
  ok = modDatabaseOperations::RetrieveValuesOfAllContaminants(
      *point.db, point.threeDimensional, point.threeDimensionalFramework, source, contaminants,
      {1, selected, {eastings, northings, depths}}, rows->RowContaminants(), grid, progress);
  // A cancelled loading shows none of the rows it had read.
  if (!ok)
    return;
  // The model takes over the rows here, and GridCellPressed gets them back through Samples().
  mModel->ShowSamples(std::move(rows));
  Grid->resizeColumnsToContents();
}

void frmShowPooledDataPointInformation::ShowPooledDataPointNew(const Point &point, bool &ok) {
  Fill(point, ok);
  if (!ok)
    return;
  setWindowModality(Qt::ApplicationModal);
  exec();
}

void frmShowPooledDataPointInformation::GridCellPressed(int row) {
  infogrid::SampleRows *rows = mModel->Samples();
  // A group number of 0 or less means the row has no duplicates to show, so the press does
  // nothing.
  if (!rows || row < 0 || row >= rows->Count() || rows->RowDuplicates().DuplicateID(row) <= 0)
    return;
  // Rows can belong to different contaminants, so the number is looked up for each row; a row
  // beyond the end of the list gets 0.
  const std::vector<long> &contaminants = rows->RowContaminants();
  const long contaminant =
      row < static_cast<long>(contaminants.size()) ? contaminants[static_cast<std::size_t>(row)] : 0;
  try {
    // A new, empty clause on each press makes the duplicate window build one for this row's
    // contaminant instead of reusing another's.
    modDatabaseOperations::SampleQueryClause clause;
    frmShowDuplicateData window(this);
    // The row serves as the data item index, which is why the rows' own duplicates record goes
    // along and not the one in mPoint.
    window.ShowDuplicateData(*mPoint.db, row, *mPoint.media, mPoint.numberOfContaminants, contaminant,
                             *mPoint.query, mPoint.primaryDataColumn, *mPoint.importColumnNames,
                             rows->RowDuplicates(), clause);
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") occurred while showing the duplicate samples."),
                  forms::vbOKOnly);
  }
}

void frmShowPooledDataPointInformation::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (!isMinimized())
    Grid->setGeometry(rect());
}
