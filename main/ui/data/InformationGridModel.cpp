/*
 * Serves one of several row sources to Qt views as a single table, with mKind deciding which
 * source the counts, cells and captions come from. A Show method swaps in its rows and the kind
 * between beginResetModel and endResetModel, so attached views drop their old indexes and read the
 * table again. The pointer behind the kind on show must not be null, because the counts and cells
 * go through it without a test.
 */
#include "main/ui/data/InformationGridModel.h"

#include "platform/vbrt/Format.h"

#include <QBrush>
#include <QColor>

namespace {

constexpr const char *kNewSampleCaptions[3] = {"New Easting", "New Northing", "New Depth"};

} // namespace

int InformationGridModel::rowCount(const QModelIndex &parent) const {
  // Cells of a table have no children, so a valid parent answers 0; a view walking the model as a
  // tree would otherwise find the whole grid again below a cell.
  if (parent.isValid())
    return 0;
  switch (mKind) {
  case infogrid::GridKind::NewSamples:
    return static_cast<int>(mNewSamples.Count());
  case infogrid::GridKind::Blocks:
    return static_cast<int>(mBlocks->Count());
  case infogrid::GridKind::Samples:
    return static_cast<int>(mSamples->Count());
  case infogrid::GridKind::GraphPoints:
    return static_cast<int>(mGraphPoints->Count());
  case infogrid::GridKind::Empty:
    break;
  }
  return 0;
}

int InformationGridModel::columnCount(const QModelIndex &parent) const {
  if (parent.isValid())
    return 0;
  switch (mKind) {
  case infogrid::GridKind::NewSamples:
    return 3;
  case infogrid::GridKind::Blocks:
    return static_cast<int>(infogrid::BlockRows::kColumns);
  case infogrid::GridKind::Samples:
    return static_cast<int>(mSamples->Columns());
  case infogrid::GridKind::GraphPoints:
    return static_cast<int>(mGraphPoints->Columns());
  case infogrid::GridKind::Empty:
    break;
  }
  return 0;
}

QVariant InformationGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const long row = index.row(), column = index.column();
  if (role == Qt::ForegroundRole) {
    // The row is checked against the count before Blue is asked, and the other kinds fall through
    // to the view's default colour.
    if (mKind == infogrid::GridKind::Samples && row < mSamples->Count() && mSamples->Blue(row))
      return QBrush(QColor(0, 0, 255));
    return {};
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  QVariant value;
  switch (mKind) {
  case infogrid::GridKind::NewSamples:
    value = mNewSamples.Cell(row, column);
    break;
  case infogrid::GridKind::Blocks:
    value = mBlocks->Cell(row, column);
    break;
  case infogrid::GridKind::GraphPoints:
    value = mGraphPoints->Cell(row, column);
    break;
  case infogrid::GridKind::Samples: {
    if (row >= mSamples->Count())
      return {};
    // The values behind the shown texts: a number of a column of numbers goes into a workbook
    // as a number, not as its text.
    const std::string_view text = mSamples->Text(row, column);
    // In a numeric column the text "12.5" leaves as the number 12.5 for EditRole and as the text
    // itself for DisplayRole. Text that fails IsNumeric stays text, so CDbl is not handed it.
    if (role == Qt::EditRole && mSamples->Numeric(column) && vbrt::IsNumeric(text))
      return vbrt::CDbl(text);
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  case infogrid::GridKind::Empty:
    break;
  }
  // Doubles become text for display alone; EditRole gets the bare double, and values of other
  // types pass unchanged in both roles.
  if (role == Qt::DisplayRole && value.typeId() == QMetaType::Double)
    return QString::fromStdString(vbrt::GeneralNumber(value.toDouble()));
  return value;
}

QVariant InformationGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  switch (mKind) {
  case infogrid::GridKind::NewSamples:
    // The range test keeps the section inside the three captions of the array.
    return section >= 0 && section < 3 ? QVariant(kNewSampleCaptions[section]) : QVariant();
  case infogrid::GridKind::Blocks:
    return QString(infogrid::BlockRows::Caption(section));
  case infogrid::GridKind::Samples:
    return section >= 0 && section < mSamples->Columns() ? QString::fromStdString(mSamples->Caption(section))
                                                         : QVariant();
  case infogrid::GridKind::GraphPoints:
    return QString::fromStdString(mGraphPoints->Caption(section));
  case infogrid::GridKind::Empty:
    break;
  }
  return {};
}

void InformationGridModel::ShowNothing() {
  beginResetModel();
  mKind = infogrid::GridKind::Empty;
  // Releasing the rows also makes Samples() and GraphPoints() answer null.
  mBlocks.reset();
  mSamples.reset();
  mGraphPoints.reset();
  endResetModel();
}

void InformationGridModel::ShowNewSamples(infogrid::NewSampleRows rows) {
  beginResetModel();
  mNewSamples = std::move(rows);
  // With no new samples the kind falls back to Empty, so the grid has 0 columns and no captions
  // instead of three captions over no rows.
  mKind = mNewSamples.Count() >= 1 ? infogrid::GridKind::NewSamples : infogrid::GridKind::Empty;
  endResetModel();
}

void InformationGridModel::ShowBlocks(std::unique_ptr<infogrid::BlockRows> rows) {
  beginResetModel();
  mBlocks = std::move(rows);
  mKind = infogrid::GridKind::Blocks;
  endResetModel();
}

void InformationGridModel::ShowSamples(std::unique_ptr<infogrid::SampleRows> rows) {
  beginResetModel();
  mSamples = std::move(rows);
  mKind = infogrid::GridKind::Samples;
  endResetModel();
}

void InformationGridModel::ShowGraphPoints(std::unique_ptr<infogrid::GraphPointRows> rows) {
  beginResetModel();
  mGraphPoints = std::move(rows);
  mKind = infogrid::GridKind::GraphPoints;
  endResetModel();
}
