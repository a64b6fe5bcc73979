#pragma once
// What the information grid lists of the picture last drawn: the new sample locations of a
// sample design, the samples of the current contaminant with every stored field, or the
// value of every included block of the estimation grid. The rows are gathered once; the
// cells of a block row are worked out from the block's number when they are shown, so a
// grid of a million blocks takes a few bytes a row.
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGraphStructure.h"
#include "main/data/DataEditorCells.h"
#include "main/data/modDatabaseOperations.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace infogrid {

enum class GridKind { Empty, NewSamples, Samples, Blocks, GraphPoints };
// The kind of grid a picture content is listed in.
GridKind KindOfPictureContent(long pictureContent);

inline constexpr double kNotEstimated = -1e20;

// Called every 5th step of a fill with the step number; false when the analyst has cancelled.
using StepReport = std::function<bool(long step)>;

// The new sample locations: one row per location, "New Easting", "New Northing" and "New
// Depth" (1-based lists; a depth list that is shorter leaves its cells empty).
struct NewSampleRows {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0};
  long Count() const { return static_cast<long>(eastings.size()) - 1; }
  QVariant Cell(long row, long column) const;
};

// The estimation grid as the block rows need it.
struct BlockGeometry {
  long nx = 0, ny = 0, layers = 0;
  double x0 = 0, y0 = 0, dx = 0, dy = 0;
  std::vector<double> vertical{0.0}; // the layers' vertical interpolation points, 1-based
};

// The included blocks, layer by layer, within a layer row by row (south to north), within a
// row column by column: "Row", "Column", "Layer", "Easting", "Northing", "Vertical" (block
// centres) and "Value" ("Not Estimated" for a block without a value).
class BlockRows {
public:
  static constexpr long kColumns = 7;
  static const char *Caption(long column);
  // Walks every block (values and flags 1-based by block number, the number being
  // nx*ny*(layer-1) + nx*(row-1) + column). False when `report` says the analyst cancelled.
  [[nodiscard]] bool Fill(const BlockGeometry &geometry, const std::vector<double> &values,
                          const std::vector<bool> &included, const StepReport &report);
  long Count() const { return static_cast<long>(mBlocks.size()); }
  // The block number of a row.
  long Block(long row) const { return static_cast<long>(mBlocks.at(static_cast<std::size_t>(row))); }
  QVariant Cell(long row, long column) const;

private:
  BlockGeometry mGeometry;
  std::vector<std::uint32_t> mBlocks; // number of each row's block
  std::vector<double> mValues;        // its value
};

// The points of a graph picture, read from the description the graph was drawn from: the lags
// of a variogram's experimental directions ("Direction" with the legend name of the direction's
// points, "Lag", the distance, the variogram value and "Pairs"), or each point of a cost curve;
// the values are captioned with the graph's axis titles. A graph without points keeps the reason.
class GraphPointRows {
public:
  // The lags of the lines the variogram draws as points (its model curves are lines).
  void FillVariogramLags(const clsGraphStructure &graph);
  // The points of the curve.
  void FillCurvePoints(const clsGraphStructure &graph);
  long Count() const { return static_cast<long>(mRows.size()); }
  long Columns() const { return static_cast<long>(mCaptions.size()); }
  std::string Caption(long column) const;
  QVariant Cell(long row, long column) const;
  // Why the graph has no point to list (empty while it has some).
  const std::string &WhyNone() const { return mWhyNone; }

private:
  std::vector<std::string> mCaptions;
  std::vector<std::vector<QVariant>> mRows;
  std::string mWhyNone;
};

// The samples of the picture as one table of texts: every field of "Selected Data" but the
// four that follow the import's columns, one row per included sample. A row that stands for
// a resolved group of duplicate samples shows "*****" in blue in the fields that the group
// has no single value of; a file made from the grid holds there the value every member of the
// group has in that field, or nothing.
class SampleRows {
public:
  // The picture's samples (1-based lists) and what a group's row shows.
  struct Source {
    long count = 0;
    const std::vector<long> *recordIds = nullptr;
    const std::vector<double> *eastings = nullptr, *northings = nullptr, *depths = nullptr, *values = nullptr;
    const std::vector<bool> *included = nullptr;
    const clsDuplicatesData *duplicates = nullptr; // by sample number
    std::vector<long> primaryDataColumns;
    bool threeD = false;
    long contaminant = 0;
    std::string contaminantName;
    // Where the group's members are found (a file then holds what they share); without them
    // the marked cells are empty in a file.
    const clsMediaData *media = nullptr;
    const clsQueryParameters *query = nullptr;
    long numberOfContaminants = 0;
    const std::vector<std::string> *fieldNames = nullptr;
  };
  enum class End { Done, Canceled, MissingSample };

  // The captions of the shown fields of "Selected Data" and no row yet.
  void Start(dao::Database &db);
  // The rows of a single contaminant's samples, found by their record ids in one pass over
  // the table. MissingSample (with the id in `missing`) when a sample's row is not in the
  // table any more (its rows have been stored anew since the picture was drawn).
  End FillSamples(dao::Database &db, const Source &source, const StepReport &report, long &missing);
  // A row added by the pooled retrieval (cells from 0); gives its number.
  long AddRow();
  void SetCell(long row, long column, const std::string &text);
  void SetBlue(long row);
  // What a file holds in a cell of a group's row that shows the mark.
  void SetFileText(long row, long column, const std::string &text);

  long Count() const { return mCells.DataRowCount(); }
  long Columns() const { return static_cast<long>(mCaptions.size()); }
  const std::string &Caption(long column) const { return mCaptions.at(static_cast<std::size_t>(column)); }
  std::string_view Text(long row, long column) const { return mCells.Value(row, column); }
  // The text of the cell in a file made from the grid: the shown text, but never the mark of
  // a group's row.
  std::string_view FileText(long row, long column) const;
  // Whether the column holds numbers: a number field of "Selected Data", or the field a
  // coordinate, the value or the detect flag was imported into (which the import may have
  // made a text field).
  bool Numeric(long column) const;
  void MarkNumericRoles(const std::vector<long> &primaryDataColumns);
  bool Blue(long row) const { return mBlue.at(static_cast<std::size_t>(row)); }

  // What a press on a row opens: its duplicate group and its contaminant, by row from 0.
  clsDuplicatesData &RowDuplicates() { return mDuplicates; }
  std::vector<long> &RowContaminants() { return mRowContaminants; }

private:
  std::vector<std::string> mCaptions;
  std::vector<bool> mNumeric;
  dataeditor::DataEditorCells mCells;
  std::vector<bool> mBlue;
  std::map<std::pair<long, long>, std::string> mFileTexts; // by row and column
  clsDuplicatesData mDuplicates;
  std::vector<long> mRowContaminants;
};

// The rows of the retrieval of all contaminants at points, taken into a sample table.
class SampleRowsPointGrid : public modDatabaseOperations::PointInformationGrid {
public:
  explicit SampleRowsPointGrid(SampleRows &rows) : mRows(rows) {}
  long AddRow() override { return mRows.AddRow(); }
  void SetCell(long row, long column, const std::string &text) override {
    mRows.SetCell(row, column - 1, text);
  }
  void SetCellColor(long row, long, unsigned, unsigned, unsigned blue) override {
    if (blue > 0)
      mRows.SetBlue(row);
  }
  void SetFileText(long row, long column, const std::string &text) override {
    mRows.SetFileText(row, column - 1, text);
  }

private:
  SampleRows &mRows;
};

} // namespace infogrid
