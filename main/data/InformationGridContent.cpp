/*
 * Gathers the rows of the information grid from the picture's lists, its graph or the "Selected
 * Data" table, and answers for single cells by row and column from 0. Block rows keep just a block
 * number and a value and work out the rest on demand, while graph and sample rows are stored in
 * full. A sample table needs Start before its rows, since Start sets the columns and empties the
 * cells. FillSamples then adds the rows in sample order and fills the stored ones by a single pass
 * over the table.
 */
#include "main/data/InformationGridContent.h"

#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/Format.h"

#include <optional>
#include <unordered_map>

namespace infogrid {

namespace {

constexpr const char *kSelectedData = "Selected Data";
// "DuplicateID", "ChemicalId", "ContaminantIsIncluded" and "TableIndexer" follow the
// imported columns and are not listed.
constexpr int kBookkeepingFields = 4;
using modDuplicates::kGroupMarker;

// A missing list, or an index outside it, gives the type's zero value (0, 0.0 or false). Callers
// rely on this: a sample or block without an included flag counts as left out, and one without a
// record id is treated as a group.
template <class T> T At(const std::vector<T> *list, long index) {
  return list && index >= 0 && index < static_cast<long>(list->size())
             ? T((*list)[static_cast<std::size_t>(index)])
             : T{};
}

} // namespace

// A content without a case of its own falls to Empty, so a new kind of picture lists nothing until
// its number is added here.
GridKind KindOfPictureContent(long pictureContent) {
  switch (pictureContent) {
  case 13:
  case 42:
    return GridKind::NewSamples;
  case 1:
  case 7:
  case 18:
  case 19:
  case 20:
  case 32:
  case 36:
    return GridKind::Samples;
  case 5:
  case 12:
  case 40:
    return GridKind::GraphPoints;
  case 8:
  case 9:
  case 10:
  case 14:
  case 17:
  case 23:
  case 24:
  case 25:
  case 26:
  case 27:
  case 28:
  case 29:
  case 30:
  case 31:
  case 33:
  case 37:
  case 39:
    return GridKind::Blocks;
  default:
    return GridKind::Empty;
  }
}

QVariant NewSampleRows::Cell(long row, long column) const {
  const std::vector<double> *lists[3] = {&eastings, &northings, &depths};
  if (column < 0 || column > 2)
    return {};
  // Element 0 of each list is unused, so row 0 reads element 1. With eastings {0, 500, 600} there
  // are two rows, and row 1 gives 600. A shorter depth list leaves just its own cells empty.
  const std::vector<double> &list = *lists[column];
  if (row + 1 >= static_cast<long>(list.size()))
    return {};
  return list[static_cast<std::size_t>(row + 1)];
}

const char *BlockRows::Caption(long column) {
  static const char *const captions[kColumns] = {"Row",      "Column",   "Layer", "Easting",
                                                 "Northing", "Vertical", "Value"};
  return column >= 0 && column < kColumns ? captions[column] : "";
}

// On a cancel the rows gathered so far stay in place, so the result must be checked before they
// are shown as the whole grid.
bool BlockRows::Fill(const BlockGeometry &geometry, const std::vector<double> &values,
                     const std::vector<bool> &included, const StepReport &report) {
  mGeometry = geometry;
  mBlocks.clear();
  mValues.clear();
  long k = 0;
  for (long l = 1; l <= geometry.layers; ++l)
    for (long j = 1; j <= geometry.ny; ++j)
      for (long i = 1; i <= geometry.nx; ++i) {
        ++k;
        const long index = (l - 1) * geometry.nx * geometry.ny + (j - 1) * geometry.nx + i;
        // The step counts excluded blocks too, so a cancel is noticed even in a long stretch that
        // adds no row.
        if (k % 5 == 0 && report && !report(k))
          return false;
        if (!At(&included, index))
          continue;
        mBlocks.push_back(static_cast<std::uint32_t>(index));
        mValues.push_back(At(&values, index));
      }
  return true;
}

// Reverses the numbering used by Fill. With nx 4 and ny 3, block 18 becomes index 17: layer 17 /
// 12 + 1 = 2, row 5 / 4 + 1 = 2 and column 17 % 4 + 1 = 2.
QVariant BlockRows::Cell(long row, long column) const {
  if (row < 0 || row >= Count())
    return {};
  const long index = static_cast<long>(mBlocks[static_cast<std::size_t>(row)]) - 1;
  const long perLayer = mGeometry.nx * mGeometry.ny;
  const long layer = index / perLayer + 1;
  const long gridRow = index % perLayer / mGeometry.nx + 1;
  const long gridColumn = index % mGeometry.nx + 1;
  switch (column) {
  case 0:
    return static_cast<int>(gridRow);
  case 1:
    return static_cast<int>(gridColumn);
  case 2:
    return static_cast<int>(layer);
  case 3:
    // Half a cell is added to reach the centre: column 2 with x0 100 and dx 10 gives 10 + 100 + 5
    // = 115.
    return (gridColumn - 1) * mGeometry.dx + mGeometry.x0 + mGeometry.dx / 2;
  case 4:
    return (gridRow - 1) * mGeometry.dy + mGeometry.y0 + mGeometry.dy / 2;
  case 5:
    return layer < static_cast<long>(mGeometry.vertical.size())
               ? QVariant(mGeometry.vertical[static_cast<std::size_t>(layer)])
               : QVariant();
  case 6: {
    const double value = mValues[static_cast<std::size_t>(row)];
    // The comparison is exact, so a value must be the very constant kNotEstimated to be shown as
    // text.
    return value == kNotEstimated ? QVariant(QStringLiteral("Not Estimated")) : QVariant(value);
  }
  default:
    return {};
  }
}

namespace {

// A value column's caption: the graph's axis title, or what the column holds when it has none.
std::string AxisCaption(const std::string &title, const char *otherwise) {
  return title.empty() ? std::string(otherwise) : title;
}

} // namespace

// Takes the lines of type 0 and skips the others. The flag tells a graph without any such line
// from one whose lines have no values, because each case has its own explanation.
void GraphPointRows::FillVariogramLags(const clsGraphStructure &graph) {
  mCaptions = {"Direction", "Lag", AxisCaption(graph.XAxisTitle, "Distance"),
               AxisCaption(graph.YAxisTitle, "Value"), "Pairs"};
  mRows.clear();
  bool directions = false;
  for (long line = 1; line <= graph.NumberOfLines(); ++line) {
    if (graph.LineType(line) != 0)
      continue;
    directions = true;
    const QString name = QString::fromStdString(graph.LegendName(line));
    for (long j = 1; j <= graph.NumberOfValues(line); ++j)
      mRows.push_back({name, static_cast<int>(j), graph.XValues(line, j), graph.YValues(line, j),
                       static_cast<int>(graph.PairCount(line, j))});
  }
  if (!directions)
    mWhyNone = "The variogram picture shows the correlation model only: no direction of the experimental "
               "variogram is chosen, so there are no lags to list.";
  else if (mRows.empty())
    mWhyNone = "No lag of the variogram's directions has a pair of samples, so there are no lags to list.";
  else
    mWhyNone.clear();
}

void GraphPointRows::FillCurvePoints(const clsGraphStructure &graph) {
  mCaptions = {AxisCaption(graph.XAxisTitle, "X"), AxisCaption(graph.YAxisTitle, "Y")};
  mRows.clear();
  // Just the first line is read; a graph without lines leaves the table empty and the reason set.
  if (graph.NumberOfLines() >= 1)
    for (long j = 1; j <= graph.NumberOfValues(1); ++j)
      mRows.push_back({graph.XValues(1, j), graph.YValues(1, j)});
  mWhyNone = mRows.empty() ? "The curve of the picture has no points to list." : "";
}

std::string GraphPointRows::Caption(long column) const {
  return column >= 0 && column < Columns() ? mCaptions[static_cast<std::size_t>(column)] : std::string();
}

QVariant GraphPointRows::Cell(long row, long column) const {
  if (row < 0 || row >= Count() || column < 0 || column >= Columns())
    return {};
  return mRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void SampleRows::Start(dao::Database &db) {
  // The table's definition may have changed since the collection was last read, and the captions
  // must match its present fields.
  db.TableDefs().Refresh();
  const dao::TableDef &def = db.TableDefs(kSelectedData);
  mCaptions.clear();
  mNumeric.clear();
  // The bookkeeping fields are left out by position, so they must stay the last four: a table of
  // 10 fields shows 6 columns. A shown column therefore has the same number as its field, which
  // FillSamples relies on when it copies cells.
  for (int f = 0; f < def.Fields().Count() - kBookkeepingFields; ++f) {
    mCaptions.push_back(def.Fields()[f].Name());
    const int type = def.Fields()[f].Type();
    // The range of DAO type numbers from dbByte to dbDouble takes in the integer, currency and
    // floating-point types, and leaves out yes/no, date and text fields.
    mNumeric.push_back(type >= dao::dbByte && type <= dao::dbDouble);
  }
  mCells.Reset(0, static_cast<long>(mCaptions.size()));
  mBlue.clear();
  mFileTexts.clear();
  mRowContaminants.assign(1, 0);
}

bool SampleRows::Numeric(long column) const {
  return column >= 0 && column < static_cast<long>(mNumeric.size()) &&
         mNumeric[static_cast<std::size_t>(column)];
}

// Call this after Start, which rebuilds the flags from the field types. The columns in the list
// count from 1, so an entry of 0 becomes -1 and is skipped. Flags are only ever set here, not
// cleared.
void SampleRows::MarkNumericRoles(const std::vector<long> &primaryDataColumns) {
  using namespace modDatabaseOperations;
  for (const int role : {kRoleEasting, kRoleNorthing, kRoleDepth, kRoleValue, kRoleDetect}) {
    const long column = role < static_cast<int>(primaryDataColumns.size())
                            ? primaryDataColumns[static_cast<std::size_t>(role)] - 1
                            : -1;
    if (column >= 0 && column < static_cast<long>(mNumeric.size()))
      mNumeric[static_cast<std::size_t>(column)] = true;
  }
}

long SampleRows::AddRow() {
  mCells.AppendRow({});
  mBlue.push_back(false);
  const long row = mCells.DataRowCount() - 1;
  // The contaminant list is kept at least one element longer than the rows; new elements hold 0
  // until the caller sets them.
  if (static_cast<long>(mRowContaminants.size()) <= row + 1)
    mRowContaminants.resize(static_cast<std::size_t>(row) + 2, 0);
  return row;
}

void SampleRows::SetCell(long row, long column, const std::string &text) {
  // A column outside the table is ignored, which lets FillSamples pass -1 for a role that has no
  // column.
  if (column >= 0 && column < Columns())
    mCells.SetValue(row, column, text);
}

void SampleRows::SetBlue(long row) {
  mBlue.at(static_cast<std::size_t>(row)) = true;
}

void SampleRows::SetFileText(long row, long column, const std::string &text) {
  mFileTexts[{row, column}] = text;
}

std::string_view SampleRows::FileText(long row, long column) const {
  const std::string_view shown = Text(row, column);
  // The stored file text replaces the mark alone. A group's cell that shows a real value, such as
  // its easting, is written as shown, and so is an asterisk text in a row that is not blue.
  if (!Blue(row) || shown != kGroupMarker)
    return shown;
  // A marked cell without a stored text gives an empty view, so the mark itself never reaches a
  // file.
  const auto found = mFileTexts.find({row, column});
  return found == mFileTexts.end() ? std::string_view() : std::string_view(found->second);
}

namespace {

// What a file holds in the marked cells of a group's row: the values all its members share.
// `clause`: the clause that finds the members, built by the first group's row for them all.
void TakeTheSharedValues(dao::Database &db, const SampleRows::Source &source,
                         std::optional<modDatabaseOperations::SampleQueryClause> &clause, long group,
                         long row, SampleRows &rows) {
  // Without the media, the query or the field names, or with a group number below 1, no text is
  // stored and the marked cells come out empty in a file.
  if (!source.media || !source.query || !source.fieldNames || group <= 0)
    return;
  if (!clause)
    clause = modDatabaseOperations::BuildSampleQueryClause(*source.media, source.numberOfContaminants,
                                                           source.contaminant, *source.query,
                                                           source.primaryDataColumns, *source.fieldNames);
  const std::vector<dao::Value> shared = modDuplicates::SharedMemberValues(
      db, *clause, group, source.primaryDataColumns, *source.fieldNames, static_cast<int>(rows.Columns()));
  for (long c = 0; c < rows.Columns(); ++c) {
    const dao::Value &value = shared[static_cast<std::size_t>(c)];
    // Texts are stored for every column, including those that show a value; FileText picks out the
    // marked ones. A Null becomes an empty text.
    rows.SetFileText(row, c, value.IsNull() ? std::string() : value.AsString());
  }
}

} // namespace

SampleRows::End SampleRows::FillSamples(dao::Database &db, const Source &source, const StepReport &report,
                                        long &missing) {
  long included = 0;
  for (long i = 1; i <= source.count; ++i)
    included += At(source.included, i) ? 1 : 0;
  // Both lists are sized by the included samples, not by the source count, because they are
  // indexed by grid row: with samples 1 and 3 of 3 included, sample 3 is row 1.
  mDuplicates.setNumberOfData(included);
  mRowContaminants.assign(static_cast<std::size_t>(included) + 1, 0);
  auto roleColumn = [&](int role) {
    const long column = role < static_cast<int>(source.primaryDataColumns.size())
                            ? source.primaryDataColumns[static_cast<std::size_t>(role)]
                            : -1;
    return column - 1;
  };
  // The rows in sample order; the stored samples' fields are filled by one pass over the
  // table afterwards.
  std::unordered_map<long, std::vector<long>> wanted;
  std::optional<modDatabaseOperations::SampleQueryClause> membersClause; // the same for every group
  for (long i = 1; i <= source.count; ++i) {
    if (i % 5 == 0 && report && !report(i))
      return End::Canceled;
    if (!At(source.included, i))
      continue;
    const long row = AddRow();
    mRowContaminants[static_cast<std::size_t>(row)] = source.contaminant;
    const long id = At(source.recordIds, i);
    if (id >= 1) {
      // One record id can be wanted by several rows; each of them gets the same cells.
      wanted[id].push_back(row);
      continue;
    }
    // The mark goes into every cell first, and the known values then overwrite it. In the other
    // order the name, coordinates and value would be lost.
    for (long c = 0; c < Columns(); ++c)
      SetCell(row, c, kGroupMarker);
    SetBlue(row);
    SetCell(row, roleColumn(modDatabaseOperations::kRoleName), source.contaminantName);
    SetCell(row, roleColumn(modDatabaseOperations::kRoleEasting),
            vbrt::GeneralNumber(At(source.eastings, i)));
    SetCell(row, roleColumn(modDatabaseOperations::kRoleNorthing),
            vbrt::GeneralNumber(At(source.northings, i)));
    if (source.threeD)
      SetCell(row, roleColumn(modDatabaseOperations::kRoleDepth), vbrt::GeneralNumber(At(source.depths, i)));
    SetCell(row, roleColumn(modDatabaseOperations::kRoleValue), vbrt::GeneralNumber(At(source.values, i)));
    if (source.duplicates) {
      // The group's ids move from the sample number, counted from 1, to the grid row, counted from
      // 0.
      mDuplicates.setDuplicateID(row, source.duplicates->DuplicateID(i));
      mDuplicates.setDuplicateResolvementID(row, source.duplicates->DuplicateResolvementID(i));
      TakeTheSharedValues(db, source, membersClause, source.duplicates->DuplicateID(i), row, *this);
    }
  }
  if (!wanted.empty()) {
    const int key = db.TableDefs(kSelectedData).Fields().IndexOf("TableIndexer");
    dao::QueryReader rows(db, "SELECT * FROM [Selected Data]");
    std::string_view text;
    while (rows.Next() && !wanted.empty()) {
      const dao::Value id = rows.Get(key);
      const auto found = id.IsNull() ? wanted.end() : wanted.find(static_cast<long>(id.AsLong()));
      if (found == wanted.end())
        continue;
      for (long c = 0; c < Columns(); ++c)
        if (rows.GetText(static_cast<int>(c), text))
          for (const long row : found->second)
            mCells.SetValue(row, c, text);
      // Removing a found id lets the pass stop once nothing is wanted, and leaves behind exactly
      // the ids that have no row in the table.
      wanted.erase(found);
    }
    rows.Close();
  }
  if (!wanted.empty()) {
    missing = wanted.begin()->first;
    // An unordered map has no dependable order, so the smallest missing id is sought to report the
    // same one each time.
    for (const auto &entry : wanted)
      missing = std::min(missing, entry.first);
    return End::MissingSample;
  }
  return End::Done;
}

} // namespace infogrid
