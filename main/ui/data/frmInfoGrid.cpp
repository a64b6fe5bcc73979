/*
 * Fills a read-only grid with the data behind the current picture (samples, new samples, blocks or
 * graph points) and lets the analyst print, copy, export or report it. ShowInformation takes a
 * Source from the session with ProgramSource, and InformationRetrieval picks the kind of rows from
 * its picture content, builds them and hands them to mModel. The window is shown only if that
 * succeeded and gave rows. The Source stays in mSource, because pressing a row of a duplicate
 * group needs the same database, media and query again. The toolbar reads its cells through the
 * grid view, so it delivers what the grid shows, apart from the duplicate cells in a file.
 */
#include "main/ui/data/frmInfoGrid.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/clsMapStructure.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportServices.h"
#include "main/ui/GridPrinting.h"
#include "main/ui/MainToolBarPictures.h"
#include "main/ui/TableViewGridSource.h"
#include "main/ui/data/InformationGridModel.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/plot/PicturePrinting.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/NotAvailable.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

namespace {

constexpr const char *kLoading = "Loading Values...";
constexpr int kPumpIntervalMs = 50;

// The progress window's update at every 5th step, shown and asked for a cancel at most
// every 50 ms: a million blocks would otherwise spend more time in the event pump than in
// the work.
class ThrottledSteps {
public:
  explicit ThrottledSteps(frmSingleProgress &progress) : mProgress(progress) { mTimer.start(); }
  // True tells the fill to go on, false to stop. Between two updates it answers true without
  // asking, so a cancel takes effect at the first step after the interval has passed.
  bool operator()(long step) {
    if (mTimer.elapsed() < kPumpIntervalMs)
      return true;
    // The timer restarts before the window is updated, so the time the update takes counts towards
    // the next interval.
    mTimer.restart();
    mProgress.UpdateTheForm(kLoading, step, "");
    return !mProgress.ProcessWasCanceled();
  }

private:
  frmSingleProgress &mProgress;
  QElapsedTimer mTimer;
};

// GridCellPressed reacts for these picture contents alone; for any other a press on a cell does
// nothing.
bool OpensDuplicates(long pictureContent) {
  return pictureContent == 1 || pictureContent == 7 || pictureContent == 18 || pictureContent == 19 ||
         pictureContent == 20;
}

// Reads a list without trusting the index: a negative one, or one past the end, gives the empty
// value of the type. Index 3 of a list of three names gives "", and of three numbers gives 0.
template <class T> T At(const std::vector<T> &list, long index) {
  return index >= 0 && index < static_cast<long>(list.size()) ? T(list[static_cast<std::size_t>(index)])
                                                              : T{};
}

// The grid as a comma-delimited file holds it: as shown, except the cells a duplicate group's
// row marks, which hold the value every member of the group has there, or nothing.
class FileCells : public TableViewGridSource {
public:
  FileCells(const QTableView &view, const InformationGridModel &model)
      : TableViewGridSource(view), mModel(model) {}
  // Takes the file's text for rows that hold samples; rows past the sample count and grids of
  // another kind fall back to the text shown.
  std::string CellText(long row, long column) const override {
    const infogrid::SampleRows *samples = mModel.Samples();
    if (mModel.Kind() == infogrid::GridKind::Samples && samples && row < samples->Count())
      return std::string(samples->FileText(row, column));
    return TableViewGridSource::CellText(row, column);
  }

private:
  const InformationGridModel &mModel;
};

} // namespace

// Gathers what the retrieval needs in one place, so that InformationRetrieval itself works from
// any Source. Most members are plain pointers to objects the session goes on owning. They are used
// again while the window is open, so those objects must outlive the use of the Source.
frmInfoGrid::Source frmInfoGrid::ProgramSource() {
  using namespace modGlobalVariables;
  Source s;
  s.pictureContent = glPictureContent;
  s.chemicalId = kova::CurrentSession().CurrentContaminant();
  s.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  s.threeD = kova::CurrentSession().Settings().dataAre3D;
  s.threeDFramework = kova::CurrentSession().Settings().threeDFramework;
  s.sampleCount = kova::CurrentSession().NumberOfData();
  s.analyte = &kova::CurrentSession().Analyte();
  s.contaminantNames = &kova::CurrentSession().Contaminants().names;
  s.primaryDataColumns = kova::CurrentSession().DataColumns().primary;
  s.columnNames = &kova::CurrentSession().DataColumns().names;
  s.duplicates = kova::CurrentSession().Records().duplicatesData.get();
  s.db = kova::CurrentSession().ProjectDatabase().get();
  s.media = kova::CurrentSession().Records().mediaData.get();
  s.query = kova::CurrentSession().Records().queryParameters.get();
  // The settings collection is keyed by the contaminant's number written as text, so contaminant 3
  // is looked up under "3".
  const std::string key = std::to_string(kova::CurrentSession().CurrentContaminant());
  // A contaminant without settings lists no blocks.
  if (const auto &settings = kova::CurrentSession().Records().geospatialParameters)
    vbrt::IgnoreErrors([&] { s.geospatial = settings->Item(key).get(); });
  s.contaminantIncluded = &kova::CurrentSession().Contaminants().included;
  s.contaminantsOfMedium = &kova::CurrentSession().Contaminants().ofMedium;
  if (kova::CurrentSession().Records().mediaData)
    s.contaminantsOfThisMedium = At(kova::CurrentSession().Contaminants().countPerMedium,
                                    kova::CurrentSession().Records().mediaData->MediaId());
  if (const std::shared_ptr<clsMapStructure> map = plot::CurrentMapDescription(); map && map->SamplesDrawn)
    s.samplesDrawn = &*map->SamplesDrawn;
  s.graph = kova::CurrentSession().Records().graphStructure.get();
  return s;
}

frmInfoGrid::frmInfoGrid(QWidget *parent) : QDialog(parent) {
  using forms::Twips;
  setObjectName("frmInfoGrid");
  setWindowTitle("Database Retrieval");
  // The dialog gets minimize and maximize buttons like a main window, which is why resizeEvent has
  // to deal with a minimized state.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  resize(Twips::ToPixels(9600), Twips::ToPixels(6000));
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  struct Button {
    const char *key, *caption, *picture;
  };
  const Button buttons[] = {{"PrintTool", "Print", "PrintImage"},
                            {"CopyToFloppyTool", "Copy to File", "CopyToFile"},
                            {"AddToReport", "Add to Report", ""},
                            {"copy", "Copy To Clipboard", "CopyImage"},
                            {"excel", "Export to Excel", ""}};
  // The keys given here are the ones Toolbar1_ButtonClick compares with; a key changed in one
  // place must be changed in the other.
  for (const Button &b : buttons) {
    QAction *action = Toolbar1->AddButton(b.key, b.caption, forms::FormsToolBar::ButtonStyle::Default, {},
                                          MainToolBarPictures::Picture(b.picture));
    action->setToolTip(b.caption);
  }
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key); });
  Grid = new QTableView(this);
  Grid->setObjectName("Grid");
  mModel = new InformationGridModel(this);
  Grid->setModel(mModel);
  // Fixed rows share one height, taken from the font, so a long list needs no measuring row by
  // row.
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(Grid, &QTableView::pressed, this,
          [this](const QModelIndex &index) { GridCellPressed(index.row(), index.column()); });
  modDatabaseOperations::CentreWhenFirstShown(*this);
}

frmInfoGrid::~frmInfoGrid() = default;

// Returns true after the analyst has closed the window, and false when it was never shown because
// the retrieval did not finish or gave no rows.
bool frmInfoGrid::ShowInformation() {
  QAction *addToReport = Toolbar1->Button("AddToReport");
  const bool canWrite = results::CurrentReportServices().CanWriteInformationGrid();
  // The button is greyed when the report service cannot write grids, and its tooltip then says so
  // in place of the caption.
  addToReport->setEnabled(canWrite);
  if (!canWrite)
    addToReport->setToolTip(QString::fromStdString(plova::NotAvailableText("Adding the grid to a report")));
  bool ok = false;
  InformationRetrieval(ProgramSource(), ok);
  // The order matters: the message about an empty list comes only after a finished retrieval, so
  // an analyst who canceled is not told that there is nothing to list.
  if (!ok || SaidThereIsNothingToList())
    return false;
  exec();
  return true;
}

// Both a test and a message: it returns true only after telling the analyst. Graph points may
// bring their own reason for being empty, which replaces the general sentence.
bool frmInfoGrid::SaidThereIsNothingToList() const {
  if (mModel->DataRowCount() > 0)
    return false;
  const infogrid::GraphPointRows *points = mModel->GraphPoints();
  forms::MsgBox(points && !points->WhyNone().empty()
                    ? QString::fromStdString(points->WhyNone())
                    : QString("There is nothing to list for the picture shown."),
                forms::vbOKOnly);
  return true;
}

namespace {

// The new samples of the picture, with at least the unused place 0.
infogrid::NewSampleRows NewSampleRowsOf(const CurrentAnalyteData *analyte) {
  infogrid::NewSampleRows rows;
  if (analyte) {
    // An error while the lists are copied is passed over, and what was copied before it is kept.
    vbrt::IgnoreErrors([&] {
      rows.eastings = analyte->newSampleEastings;
      rows.northings = analyte->newSampleNorthings;
      rows.depths = analyte->newSampleDepths;
    });
  }
  if (rows.eastings.empty())
    rows.eastings.assign(1, 0.0);
  return rows;
}

// The include flags of the samples listed: those included that the picture draws.
std::vector<bool> ListedSamples(const frmInfoGrid::Source &source, const std::vector<bool> &included) {
  // With no record of the samples drawn, the include flags alone decide.
  if (!source.samplesDrawn)
    return included;
  // Starts with nothing listed, so a sample needs both to be drawn and to be included. With
  // samples 1 and 3 included and 1 and 2 drawn, only sample 1 is listed. Drawn numbers outside the
  // flags are skipped.
  std::vector<bool> listed(included.size(), false);
  for (const long i : *source.samplesDrawn)
    if (i >= 0 && i < static_cast<long>(included.size()))
      listed[static_cast<std::size_t>(i)] = included[static_cast<std::size_t>(i)];
  return listed;
}

// One row per included contaminant of the medium at each selected point of a pooled entry;
// false when the retrieval was cancelled.
bool FillPooledRows(const frmInfoGrid::Source &source, const CurrentAnalyteData *analyte,
                    infogrid::SampleRows *rows, frmSingleProgress &progress) {
  // The rows are filled through this adapter, while the row duplicates and row contaminants go
  // straight into the same SampleRows. The pointers of the source are followed here without a
  // test, so InformationRetrieval checks them before the call.
  infogrid::SampleRowsPointGrid grid(*rows);
  const modDatabaseOperations::SampleSource samples{
      *source.media, rows->RowDuplicates(), source.numberOfContaminants,
      *source.query, *source.columnNames,   source.primaryDataColumns};
  const modDatabaseOperations::MediumContaminants contaminants{
      source.contaminantsOfThisMedium, *source.contaminantIncluded, *source.contaminantsOfMedium,
      *source.contaminantNames};
  const std::vector<bool> listed = ListedSamples(source, analyte->dataIncluded);
  const modDatabaseOperations::SelectedPoints points{
      source.sampleCount, listed, {analyte->sampleEastings, analyte->sampleNorthings, analyte->sampleDepths}};
  return modDatabaseOperations::RetrieveValuesOfAllContaminants(
      *source.db, source.threeD, source.threeDFramework, samples, contaminants, points,
      rows->RowContaminants(), grid, progress);
}

// The samples of one contaminant; false when the analyst cancelled or a sample is gone (said).
bool FillContaminantRows(const frmInfoGrid::Source &source, const CurrentAnalyteData *analyte,
                         infogrid::SampleRows *rows, frmSingleProgress &progress) {
  infogrid::SampleRows::Source samples;
  samples.count = source.sampleCount;
  samples.recordIds = &analyte->sampleRecordIds;
  samples.eastings = &analyte->sampleEastings;
  samples.northings = &analyte->sampleNorthings;
  samples.depths = &analyte->sampleDepths;
  samples.values = &analyte->sampleValues;
  // Kept in a named variable because the next line stores its address, which has to stay valid
  // until FillSamples has returned.
  const std::vector<bool> listed = ListedSamples(source, analyte->dataIncluded);
  samples.included = &listed;
  samples.duplicates = source.duplicates;
  samples.primaryDataColumns = source.primaryDataColumns;
  samples.threeD = source.threeD;
  samples.contaminant = source.chemicalId;
  // A number without a name in the list gives an empty name.
  samples.contaminantName = source.contaminantNames ? At(*source.contaminantNames, source.chemicalId) : "";
  samples.media = source.media;
  samples.query = source.query;
  samples.numberOfContaminants = source.numberOfContaminants;
  samples.fieldNames = source.columnNames;
  progress.ShowTheForm(kLoading, 0, source.sampleCount, "", false);
  // FillSamples puts the number of the sample it could not find here, for the message below.
  long missing = 0;
  const infogrid::SampleRows::End end =
      rows->FillSamples(*source.db, samples, ThrottledSteps(progress), missing);
  // The progress window goes away before the result is looked at, so it is closed on every outcome
  // and does not stand beside the message.
  progress.UnloadTheForm();
  if (end == infogrid::SampleRows::End::Canceled)
    return false;
  if (end == infogrid::SampleRows::End::MissingSample) {
    forms::MsgBox(QString::fromStdString(
                      "The samples have been stored anew since the picture was drawn: the sample numbered " +
                      std::to_string(missing) +
                      " is not in the project any more. Draw the picture again to list its samples."),
                  forms::vbOKOnly);
    return false;
  }
  return true;
}

// The blocks, layers and spacing of the picture's grid definition.
infogrid::BlockGeometry BlockGeometryOf(const frmInfoGrid::Source &source) {
  // Without settings or a grid definition the geometry is returned as constructed, and without
  // layers only the horizontal part is set.
  infogrid::BlockGeometry geometry;
  if (source.geospatial && source.geospatial->GridDefinition()) {
    const clsGridDefinition &grid = *source.geospatial->GridDefinition();
    geometry.nx = grid.NumberOfX();
    geometry.ny = grid.NumberOfY();
    geometry.x0 = grid.Xbegin();
    geometry.y0 = grid.Ybegin();
    geometry.dx = grid.XSize();
    geometry.dy = grid.YSize();
    if (const auto &layers = source.geospatial->Layers()) {
      geometry.layers = layers->Count();
      // Layers are keyed from "1" up to their count. A missing key still adds an entry of 0.0, so
      // that the entry at l - 1 belongs to layer l: with layer 2 of 3 missing, the third height
      // stays in third place.
      for (long l = 1; l <= geometry.layers; ++l) {
        const std::string key = std::to_string(l);
        geometry.vertical.push_back(layers->Contains(key) ? layers->Item(key)->VerticalInterpolationPoint()
                                                          : 0.0);
      }
    }
  }
  return geometry;
}

} // namespace

void frmInfoGrid::InformationRetrieval(const Source &source, bool &ok) {
  // Stays false until the last line, so each early return below reports a retrieval that did not
  // finish.
  ok = false;
  // Kept for GridCellPressed, which must work with the source the rows came from and not with
  // whatever the session holds later.
  mSource = source;
  frmSingleProgress progress("Loading");
  setWindowTitle("Information Retrieval");
  // The old rows go first; new ones reach the model only when they are complete, so a canceled or
  // failed retrieval leaves an empty grid and not a partial one.
  mModel->ShowNothing();
  const CurrentAnalyteData *analyte = source.analyte;
  switch (infogrid::KindOfPictureContent(source.pictureContent)) {
  case infogrid::GridKind::NewSamples: {
    infogrid::NewSampleRows rows = NewSampleRowsOf(analyte);
    mModel->ShowNewSamples(std::move(rows));
    break;
  }
  case infogrid::GridKind::Samples: {
    // Leaving the switch here still ends with ok true and no rows, which ShowInformation answers
    // with the message that there is nothing to list.
    if (!source.db || !analyte)
      break;
    auto rows = std::make_unique<infogrid::SampleRows>();
    rows->Start(*source.db);
    rows->MarkNumericRoles(source.primaryDataColumns);
    // A number above the count of contaminants stands for a pooled entry: with 5 contaminants, 5
    // lists the samples of one contaminant and 6 a row for each included contaminant of the
    // medium.
    if (source.chemicalId > source.numberOfContaminants) {
      // These are the pointers FillPooledRows follows; if one is missing the retrieval ends with
      // ok false and without a message.
      if (!source.media || !source.query || !source.contaminantIncluded || !source.contaminantsOfMedium ||
          !source.contaminantNames || !source.columnNames)
        return;
      if (!FillPooledRows(source, analyte, rows.get(), progress))
        return;
    } else if (!FillContaminantRows(source, analyte, rows.get(), progress)) {
      return;
    }
    mModel->ShowSamples(std::move(rows));
    break;
  }
  case infogrid::GridKind::Blocks: {
    auto rows = std::make_unique<infogrid::BlockRows>();
    infogrid::BlockGeometry geometry = BlockGeometryOf(source);
    // The total of the progress bar is the number of blocks: 50 by 40 in 3 layers makes 6000
    // steps.
    progress.ShowTheForm(kLoading, 0, geometry.nx * geometry.ny * geometry.layers, "", false);
    // Empty lists for a source without an analyte, so that Fill can be called in the same way in
    // both cases.
    static const std::vector<double> noValues;
    static const std::vector<bool> noBlocks;
    const bool filled = rows->Fill(geometry, analyte ? analyte->blockValues : noValues,
                                   analyte ? analyte->blockIncluded : noBlocks, ThrottledSteps(progress));
    // Closed before the result is tested, so a cancel does not leave the progress window behind.
    progress.UnloadTheForm();
    if (!filled)
      return;
    mModel->ShowBlocks(std::move(rows));
    break;
  }
  case infogrid::GridKind::GraphPoints: {
    auto rows = std::make_unique<infogrid::GraphPointRows>();
    // Content 5 lists variogram lags, and the other contents of this kind list curve points.
    // Without a graph the rows go to the model unfilled.
    if (source.graph && source.pictureContent == 5)
      rows->FillVariogramLags(*source.graph);
    else if (source.graph)
      rows->FillCurvePoints(*source.graph);
    mModel->ShowGraphPoints(std::move(rows));
    break;
  }
  case infogrid::GridKind::Empty:
    break;
  }
  // Comes after the model has its rows, since the widths are taken from the contents.
  Grid->resizeColumnsToContents();
  ok = true;
}

// Opens the window with the members of a duplicate group for the row pressed. The column plays no
// part beyond having to be valid.
void frmInfoGrid::GridCellPressed(int row, int column) {
  if (!OpensDuplicates(mSource.pictureContent) || row < 0 || column < 0)
    return;
  infogrid::SampleRows *samples = mModel->Samples();
  // The model may hold rows of another kind or none, and the source may lack a pointer that the
  // call below follows; the press is then ignored.
  if (!samples || row >= samples->Count() || !mSource.db || !mSource.media || !mSource.query ||
      !mSource.columnNames)
    return;
  // A row has a duplicate group only if its ID is above 0; an ordinary sample opens nothing.
  if (samples->RowDuplicates().DuplicateID(row) <= 0)
    return;
  try {
    modDatabaseOperations::SampleQueryClause clause;
    frmShowDuplicateData window(this);
    window.ShowDuplicateData(*mSource.db, row, *mSource.media, mSource.numberOfContaminants,
                             At(samples->RowContaminants(), row), *mSource.query, mSource.primaryDataColumns,
                             *mSource.columnNames, samples->RowDuplicates(), clause);
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") occurred while showing the duplicate samples."),
                  forms::vbOKOnly);
  }
}

void frmInfoGrid::Toolbar1_ButtonClick(const QString &key) {
  // Stops each button on an empty grid, so the export below is not asked for a last row of -1.
  if (SaidThereIsNothingToList())
    return;
  // Hands out the cells as shown. The file export builds a FileCells instead, because the marked
  // cells of a duplicate group read differently there.
  const TableViewGridSource grid(*Grid);
  try {
    if (key == "PrintTool")
      Print();
    else if (key == "CopyToFloppyTool")
      modMiscellaneousCode::WriteGridToCSVFile(FileCells(*Grid, *mModel));
    else if (key == "excel")
      modMiscellaneousCode::ExportGridToExcel(grid, 0, mModel->DataRowCount() - 1, 0,
                                              mModel->DataColCount() - 1);
    else if (key == "copy")
      modMiscellaneousCode::CopyGridToClipboard(grid);
    else if (key == "AddToReport")
      AddToReport();
  } catch (const vbrt::RtError &error) {
    // A failed action is told to the analyst and the window stays open with its rows.
    forms::MsgBox(QString::fromStdString(error.Description()), forms::vbOKOnly);
  }
}

void frmInfoGrid::Print() {
  const TableViewGridSource grid(*Grid);
  // Errors are handled here and not left to Toolbar1_ButtonClick. RtError comes first so that its
  // own description is shown; other standard exceptions get a fixed sentence.
  try {
    plotprinting::PrintOnThePrinterOrIntoAPdf("Grid",
                                              [&grid](QPrinter &printer) { ui::PrintGrid(grid, &printer); });
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString(error.Description()), forms::vbOKOnly);
  } catch (const std::exception &) {
    forms::MsgBox("An error occurred while printing.", forms::vbOKOnly);
  }
}

void frmInfoGrid::AddToReport() {
  results::ReportServices &services = results::CurrentReportServices();
  // Null when the session has no report collection; a null result leads to the message that no
  // report is active.
  const std::shared_ptr<clsHTMLReport> report =
      kova::CurrentSession().Records().htmlReports
          ? kova::CurrentSession().Records().htmlReports->CurrentHTMLReport()
          : nullptr;
  // Called before the report is tested, so that it is paired with the update call at the end
  // whether or not there is a report and whether or not the grid was written.
  services.PrepareCurrentlyLoadedReportForOutsideControl();
  if (!report) {
    forms::MsgBox("There is no Active Report.", forms::vbOKOnly);
  } else if (services.WriteInformationGridToReport(*report, TableViewGridSource(*Grid))) {
    forms::MsgBox("Update Successful.", forms::vbOKOnly);
  } else {
    forms::MsgBox("An Error Occurred while updating the report.  Error: the grid's table was not written.",
                  forms::vbOKOnly);
  }
  services.UpdateTheReportAfterAnExternalSourceHasModified();
}

void frmInfoGrid::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // A minimized window has no useful size, so the controls keep their places until it is restored.
  if (isMinimized())
    return;
  // The controls are placed by hand: the toolbar takes its preferred height across the full width
  // and the grid gets the rest. With a window 400 high and a toolbar of 30, the grid is 370 high;
  // in a window lower than the toolbar it is 0 and not negative.
  const int top = Toolbar1->sizeHint().height();
  Toolbar1->setGeometry(0, 0, width(), top);
  Grid->setGeometry(0, top, width(), std::max(0, height() - top));
}
