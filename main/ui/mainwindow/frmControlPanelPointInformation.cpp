// The point information grid under the step labels.
#include "main/ui/mainwindow/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/frmControlPanelSupport.h"

#include "main/core/clsDuplicatesData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/GridCellAtPoint.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "main/ui/data/frmShowPooledDataPointInformation.h"
#include "platform/dao/Database.h"

using namespace modGlobalVariables;
using namespace panelsupport;

namespace {

const QColor kBlue(0, 0, 255);
// Points under this medium still count as hits and are still put in the selection, but
// ShowSinglePointID writes neither grid rows nor a label for them.
constexpr long kGeobayesianMedium = 8;

// The program's own windows are built on first use and live until the program ends, so a reference
// to them stays valid.
frmControlPanel::PointWindows &ProgramPointWindows() {
  static frmControlPanel::PointWindows windows;
  return windows;
}
// Null means that the program's own windows are in use. The pointer does not own what it points
// to.
frmControlPanel::PointWindows *gPointWindows = nullptr;

frmControlPanel::PointWindows &PointWindowsInUse() {
  return gPointWindows ? *gPointWindows : ProgramPointWindows();
}

// Callers pass sample, field and role numbers straight in. An index outside the list gives the
// type's empty value (0, or an empty text) instead of reading past the end: in a list of 3
// entries, index 2 gives the last one and index 3 gives T{}.
template <class T> T At(const std::vector<T> &list, long index) {
  return index >= 0 && index < static_cast<long>(list.size()) ? list[static_cast<size_t>(index)] : T{};
}

// The layer of the current layer design that the pictures show; none for data without layers.
const clslayer *CurrentLayer() {
  if (!kova::CurrentSession().Records().layers)
    return nullptr;
  const long id = kova::CurrentSession().Records().layers->CurrentLayerID();
  // An id outside 1 to Count gives null, which InLayer takes as no restriction on depth.
  return id >= 1 && id <= kova::CurrentSession().Records().layers->Count()
             ? kova::CurrentSession().Records().layers->Item(id).get()
             : nullptr;
}

bool InLayer(const clslayer *layer, double depth) {
  if (!layer)
    return true;
  // The upper limit belongs to the next layer, so a sample on a shared boundary is listed once:
  // with layers 0 to 2 and 2 to 4, a depth of 2 lies in the second only.
  if (std::abs(layer->ZMaximum() - layer->ZMinimum()) != 0)
    return layer->ZMinimum() <= depth && depth < layer->ZMaximum();
  // A layer without thickness would hold nothing under the half-open test, so it takes every depth
  // from its minimum on: with both limits at 0, a depth of 3 is in.
  return depth >= layer->ZMinimum();
}

QString NumberText(double value) {
  return QString::fromStdString(vbrt::CStr(value));
}

} // namespace

void frmControlPanel::PointWindows::ShowDuplicateData(long sampleIndex) {
  // The call below dereferences all four records, so without any one of them no window opens and
  // nothing is reported.
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().queryParameters || !kova::CurrentSession().Records().duplicatesData)
    return;
  modDatabaseOperations::SampleQueryClause clause;
  frmShowDuplicateData window;
  window.ShowDuplicateData(
      *kova::CurrentSession().ProjectDatabase(), sampleIndex, *kova::CurrentSession().Records().mediaData,
      kova::CurrentSession().Contaminants().count, kova::CurrentSession().CurrentContaminant(),
      *kova::CurrentSession().Records().queryParameters, kova::CurrentSession().DataColumns().primary,
      kova::CurrentSession().DataColumns().names, *kova::CurrentSession().Records().duplicatesData, clause);
}

void frmControlPanel::PointWindows::ShowPooledDataPoint(double easting, double northing, double depth) {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().queryParameters || !kova::CurrentSession().Records().duplicatesData)
    return;
  frmShowPooledDataPointInformation::Point point;
  // The point carries plain pointers into the session's records, which must stay in place until
  // the window call returns.
  point.db = kova::CurrentSession().ProjectDatabase().get();
  point.threeDimensional = kova::CurrentSession().Settings().dataAre3D;
  point.threeDimensionalFramework = kova::CurrentSession().Settings().threeDFramework;
  point.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  point.importColumnNames = &kova::CurrentSession().DataColumns().names;
  // A medium id outside the list counts as 0 contaminants.
  point.numberOfMediaContaminants = At(kova::CurrentSession().Contaminants().countPerMedium,
                                       kova::CurrentSession().Records().mediaData->MediaId());
  point.contaminantIsIncluded = &kova::CurrentSession().Contaminants().included;
  point.mediaTypeContaminants = &kova::CurrentSession().Contaminants().ofMedium;
  point.media = kova::CurrentSession().Records().mediaData.get();
  point.query = kova::CurrentSession().Records().queryParameters.get();
  point.primaryDataColumn = kova::CurrentSession().DataColumns().primary;
  point.x = easting;
  point.y = northing;
  // Without the 3D framework the depth passed in is dropped and 0 is used.
  point.z = kova::CurrentSession().Settings().threeDFramework ? depth : 0.0;
  point.contaminantNames = &kova::CurrentSession().Contaminants().names;
  point.duplicates = kova::CurrentSession().Records().duplicatesData.get();
  frmShowPooledDataPointInformation window;
  bool ok = false;
  window.ShowPooledDataPointNew(point, ok);
}

// Hands back the previous setting so that a caller can put it back later; null returns to the
// program's own windows. Ownership is not taken, so the object must outlive its use here.
frmControlPanel::PointWindows *frmControlPanel::SetPointWindows(PointWindows *windows) {
  PointWindows *previous = gPointWindows;
  gPointWindows = windows;
  return previous;
}

namespace {

// The table takes ownership of the new item and deletes the one it replaces. Blue is more than
// decoration: PointInformationCellPressed opens a window only for a cell whose text has exactly
// this colour.
void PointCell(QTableWidget &grid, long row, int column, const QString &text, bool blue = false) {
  auto *item = new QTableWidgetItem(text);
  if (blue)
    item->setForeground(kBlue);
  grid.setItem(static_cast<int>(row), column, item);
}

// The role (name, easting, northing, depth or value) of the 1-based field, -1 for another.
int RoleOfField(const std::vector<long> &roles, long field) {
  // A role's slot holds the 1-based number of its field. A missing slot reads as 0 and so matches
  // no field, and if two roles name the same field the first in this order wins.
  for (int role : {0, 2, 3, 4, 5})
    if (At(roles, role) == field)
      return role;
  return -1;
}

// The point information grid's rows of the points under the pointer.
struct PointRows {
  QTableWidget &grid;
  const CurrentAnalyteData &state;
  long fields;
  const std::vector<std::string> &names;
  const std::vector<long> &roles;
  bool pooled;
  // When false, the writers touch no cell and only work out the text for the label.
  bool updateGrid;
};

// A point with no single row behind it (a duplicate group or a pooled entry); gives the
// value shown for it. `r` is the last row written.
QString WriteCombinedPoint(const PointRows &rows, long j, long &r) {
  QString shown;
  // No single row stands behind the point: its value cells are blue and open the
  // window of the samples behind it.
  if (rows.updateGrid) {
    for (long k = 1; k <= rows.fields; ++k) {
      ++r;
      // The fallback for a field on which the samples behind the point may differ; the cases below
      // replace it where the session holds one value for the point.
      QString value = rows.pooled ? "Pooled" : "*****";
      switch (RoleOfField(rows.roles, k)) {
      case 0:
        value = QString::fromStdString(
            At(kova::CurrentSession().Contaminants().names, kova::CurrentSession().CurrentContaminant()));
        break;
      case 2:
        value = NumberText(At(rows.state.sampleEastings, j));
        break;
      case 3:
        value = NumberText(At(rows.state.sampleNorthings, j));
        break;
      case 5:
        value = rows.pooled ? "Pooled" : NumberText(At(rows.state.sampleValues, j));
        break;
      case 4:
        // Without depths the field keeps the fallback text rather than showing a 0 that nobody
        // measured.
        if (rows.state.depthsPresent)
          value = NumberText(At(rows.state.sampleDepths, j));
        break;
      default:
        break;
      }
      PointCell(rows.grid, r, 0, QString::fromStdString(At(rows.names, k)));
      PointCell(rows.grid, r, 1, value, true);
    }
  }
  // The plotted value takes the row after the last field. Without a grid update the counter moves
  // by this one step only, which is harmless because no cell is written.
  ++r;
  shown = rows.pooled && (glPictureContent == 1 || glPictureContent == 7)
              ? QString("Pooled")
              : NumberText(At(rows.state.plottedValues, j));
  if (rows.updateGrid) {
    PointCell(rows.grid, r, 0, "Plotted Value");
    PointCell(rows.grid, r, 1, shown, true);
  }
  return shown;
}

// A point of one sample: its row of the project under the current query; gives the value
// shown for it. `r` is the last row written.
QString WriteSamplePoint(const PointRows &rows, const clsMediaData &media, long j, long &r) {
  QString shown;
  std::shared_ptr<dao::Recordset> record;
  // Without a database or query parameters the record stays null, and the point is listed like one
  // the query does not select.
  if (kova::CurrentSession().ProjectDatabase() && kova::CurrentSession().Records().queryParameters)
    record = modDatabaseOperations::OpenSampleRecordByIndex(
        *kova::CurrentSession().ProjectDatabase(), media, kova::CurrentSession().Contaminants().count,
        kova::CurrentSession().CurrentContaminant(), At(rows.state.sampleRecordIds, j),
        *kova::CurrentSession().Records().queryParameters, rows.roles, rows.names);
  // A sample that the current query no longer selects lists its field names only.
  const bool hasRow = record && !record->Eof();
  if (rows.updateGrid) {
    for (long k = 1; k <= rows.fields; ++k) {
      ++r;
      PointCell(rows.grid, r, 0, QString::fromStdString(At(rows.names, k)));
      if (hasRow) {
        // Recordset fields count from 0 while the names count from 1, so name k belongs to field k
        // - 1.
        const dao::Value value = record->Fields(static_cast<int>(k - 1)).Value();
        if (!value.IsNull())
          PointCell(rows.grid, r, 1, QString::fromStdString(value.AsString()));
      }
    }
  }
  ++r;
  // The plotted value comes from the session's analyte data, not from the record, so it appears
  // even when the query gives no row.
  shown = NumberText(At(rows.state.plottedValues, j));
  if (rows.updateGrid) {
    PointCell(rows.grid, r, 0, "Plotted Value");
    PointCell(rows.grid, r, 1, shown);
  }
  if (record)
    record->Close();
  return shown;
}

} // namespace

void frmControlPanel::ShowSinglePointID(float &x, float &y, double &eastingTolerance,
                                        double &northingTolerance, clsMediaData &media,
                                        InformationLabel &label, bool &updateGrid, bool &found) {
  CurrentAnalyteData &state = kova::CurrentSession().Analyte();
  QTableWidget &grid = *grdPointInformation;
  // This runs on every call, and the unique connection keeps one press from calling the handler
  // several times.
  connect(&grid, &QTableWidget::cellPressed, this, &frmControlPanel::PointInformationCellPressed,
          Qt::UniqueConnection);

  // The samples under the pointer: the search box around each sample is taken in single
  // precision, as the pointer position is.
  found = false;
  std::vector<long> hits;
  const clslayer *layer = CurrentLayer();
  for (long j = 1; j <= kova::CurrentSession().NumberOfData(); ++j) {
    if (!InLayer(layer, At(state.sampleDepths, j)))
      continue;
    const double easting = At(state.sampleEastings, j);
    const double northing = At(state.sampleNorthings, j);
    // With a tolerance of 0 and an easting of 0.1, the pointer's single precision 0.1 is slightly
    // larger than the double 0.1 and would miss; narrowing the edges makes them equal.
    const float west = static_cast<float>(easting - eastingTolerance);
    const float east = static_cast<float>(easting + eastingTolerance);
    const float south = static_cast<float>(northing - northingTolerance);
    const float north = static_cast<float>(northing + northingTolerance);
    if (west <= x && x <= east && south <= y && y <= north) {
      hits.push_back(j);
      found = true;
    }
  }

  const long fields = kova::CurrentSession().DataColumns().count;
  const auto &names = kova::CurrentSession().DataColumns().names;
  const auto &roles = kova::CurrentSession().DataColumns().primary;
  const bool pooled = PooledEntry();
  if (found && updateGrid) {
    grid.setColumnCount(2);
    // Each point takes a block of its fields, one plotted value row and one blank row, below a
    // single heading row. With 3 fields and 2 points that is 2 * 5 + 1 = 11 rows: the blocks start
    // at rows 1 and 6. PointInformationCellPressed relies on this layout.
    grid.setRowCount(static_cast<int>(static_cast<long>(hits.size()) * (fields + 2) + 1));
    grid.clearContents();
    grid.setItem(0, 0, new QTableWidgetItem("Field"));
    grid.setItem(0, 1, new QTableWidgetItem("Value"));
  }
  const PointRows rows{grid, state, fields, names, roles, pooled, updateGrid};
  long r = 0;
  for (const long j : hits) {
    if (media.MediaId() == kGeobayesianMedium)
      continue;
    QString shown;
    // A record id below 1 means that no single project row stands behind the point.
    if (At(state.sampleRecordIds, j) < 1 || pooled) {
      shown = WriteCombinedPoint(rows, j, r);
    } else {
      shown = WriteSamplePoint(rows, media, j, r);
    }
    // There is one label for all hits, so the last point written decides its text. The height's
    // magnitude is used so that a negative height does not turn the offset round.
    label.Move(x + 0.1 * label.Width(), y + 0.1 * std::abs(label.Height()));
    label.SetCaption(shown);
    label.Show();
    // Leaves the blank row that ends the point's block.
    ++r;
  }

  // Without a grid update the selection must stay too, because it has to match the blocks still
  // listed in the grid.
  if (!updateGrid)
    return;
  if (!found) {
    grid.clearContents();
    state.selectedPoints.assign(1, 0);
  } else {
    // Slot 0 is a filler, so that the nth block of the grid belongs to entry n of the selection.
    state.selectedPoints.assign(1, 0);
    state.selectedPoints.insert(state.selectedPoints.end(), hits.begin(), hits.end());
  }
}

void frmControlPanel::grdPointInformation_MouseDown(int, int, float x, float y) {
  long row = -1;
  long column = -1;
  // Row and column start at -1, which the press handler refuses.
  modDataManagerFunctions::GridCellAtPoint(x, y, *grdPointInformation, row, column);
  PointInformationCellPressed(static_cast<int>(row), static_cast<int>(column));
}

void frmControlPanel::PointInformationCellPressed(int row, int column) {
  QTableWidget &grid = *grdPointInformation;
  if (row < 0 || row > grid.rowCount() - 1 || column != 1)
    return;
  // The pressed cell becomes current even when it opens no window.
  grid.setCurrentCell(row, column);
  const QTableWidgetItem *item = grid.item(row, column);
  if (!item || item->foreground().color() != kBlue)
    return;
  const long block = kova::CurrentSession().DataColumns().count + 2;
  // Rounds up to the block number: with blocks of 5 rows, row 5 gives (5 + 4) / 5 = 1 and row 6
  // gives 10 / 5 = 2. The first branch differs from the formula only for the heading row 0.
  const long point = row <= block ? 1 : (row + block - 1) / block;
  const auto &selected = kova::CurrentSession().Analyte().selectedPoints;
  const long sample = At(selected, point);
  // A block without an entry in the selection reads as 0 and opens nothing.
  if (sample < 1)
    return;
  try {
    if (!PooledEntry()) {
      PointWindowsInUse().ShowDuplicateData(sample);
    } else {
      const CurrentAnalyteData &state = kova::CurrentSession().Analyte();
      PointWindowsInUse().ShowPooledDataPoint(At(state.sampleEastings, sample),
                                              At(state.sampleNorthings, sample),
                                              state.depthsPresent ? At(state.sampleDepths, sample) : 0.0);
    }
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("An error (" + e.Description() +
                                         ") occurred while showing the samples of the point."),
                  forms::vbOKOnly);
  }
}

void frmControlPanel::ShowPolygonMetaData(const std::string &name, long style,
                                          const std::vector<std::string> &metaData) {
  QTableWidget &grid = *grdPointInformation;
  // The grid is shared with the point listing. None of the cells written here is blue, so pressing
  // them opens no sample window, although the selected points are kept.
  grid.clear();
  grid.setRowCount(13);
  grid.setColumnCount(2);
  auto cell = [&grid](int row, int col, const QString &text) {
    grid.setItem(row, col, new QTableWidgetItem(text));
  };
  cell(0, 0, "Name");
  cell(0, 1, QString::fromStdString(name));
  cell(1, 0, "Style");
  // The empty first entry lets the style number index the names directly; a style outside 1 to 3
  // leaves its cell unset.
  static const char *const kStyles[] = {"", "Polygon", "Ellipse", "Rectangle"};
  if (style >= 1 && style <= 3)
    cell(1, 1, kStyles[style]);
  cell(2, 0, "Comments");
  for (int i = 1; i <= 10; ++i) {
    cell(2 + i, 0, QString::number(i));
    const std::string line =
        static_cast<size_t>(i) < metaData.size() ? metaData[static_cast<size_t>(i)] : std::string();
    cell(2 + i, 1, QString::fromStdString(line));
  }
}
