/*
 * Stores polygon levels as one text column per level, keeps their captions in a second table, and
 * reads both back. A column holds three cells for the level (name, shape count, locks), then for
 * each shape a block of kBlockRows cells followed by four coordinates per segment. LevelColumn
 * lays this out, and ReadLevel and ReadShape take it apart by position alone, so a change on one
 * side needs the same change on the other. Writing runs inside a transaction, while reading keeps
 * what it can of a damaged table.
 */
#include "main/project/PolygonLevelTables.h"

#include "main/core/clsPolygonLevel.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

constexpr const char *kLevels = "Polygon Levels";
constexpr const char *kCaptions = "Polygon Captions";
constexpr const char *kKey = "TableIndexer";
constexpr long kBlockRows = 15; // name, exclude, style, grouped, segment count, 10 comments

using Column = std::vector<dao::Value>;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can give for bytes above 127.
std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Whether the database accepts `name` as a column of "Polygon Levels" beside its key.
bool UsableColumnName(const std::string &name) {
  if (name.empty() || name.size() > 64 || name.front() == ' ')
    return false;
  for (unsigned char c : name)
    if (c < 32 || c == '.' || c == '!' || c == '`' || c == '[' || c == ']' || c == '<' || c == '>')
      return false;
  // SQLite uses rowid, oid and _rowid_ as built-in names for a row's number; the key's name is
  // already taken in the table.
  const std::string lower = LowerAscii(name);
  return lower != "rowid" && lower != "oid" && lower != "_rowid_" && lower != LowerAscii(kKey);
}

// An empty text becomes a Null cell that still takes up its row, so the cells below keep their
// places. CellText turns it back into an empty text.
void AppendText(Column &column, const std::string &text) {
  column.push_back(text.empty() ? dao::Value() : dao::Value(text));
}

// One level's column, top to bottom.
Column LevelColumn(const clsPolygonLevel &level) {
  // A level with one shape of 2 segments gives 3 + 15 + 2 * 4 = 26 cells; a level without shapes
  // gives 3.
  Column column;
  const colPolygons &shapes = *level.CollectionOfPolygonsAtThisLevel();
  AppendText(column, level.Name());
  column.emplace_back(NumberText(shapes.Count()));
  column.emplace_back(NumberText(level.NumberOfLocks()));
  for (const auto &shape : shapes) {
    AppendText(column, shape->Name());
    column.emplace_back(FlagText(shape->Exclude()));
    column.emplace_back(NumberText(shape->Style()));
    column.emplace_back(FlagText(shape->Grouped()));
    column.emplace_back(NumberText(shape->NumberOfLines()));
    for (long item = 1; item <= 10; ++item)
      AppendText(column, shape->MetaData(item));
    for (long k = 1; k <= shape->NumberOfLines(); ++k)
      for (double value : {shape->FirstX(k), shape->FirstY(k), shape->SecondX(k), shape->SecondY(k)})
        column.emplace_back(RoundTripNumberText(value));
  }
  return column;
}

void WriteLevels(dao::Database &db, const colPolygonLevels &levels) {
  std::vector<FieldSpec> fields;
  std::vector<Column> columns;
  long position = 0;
  size_t rows = 0;
  for (const auto &level : levels) {
    fields.push_back({PolygonLevelColumnName(level->Name(), ++position), dao::dbText});
    columns.push_back(LevelColumn(*level));
    // The sum of the column lengths, so at least the longest: columns of 26 and 3 cells make 29
    // rows. Where a column has ended, its cell is left unset.
    rows += columns.back().size();
  }
  // The key comes last so that field c belongs to level c. The loop below and ReadColumns both
  // count on this.
  fields.push_back({kKey, dao::dbLong});
  CreateKeyedTable(db, kLevels, fields);
  // Each row is written once with every level's cell of that row.
  auto rs = OpenKeyed(db, kLevels);
  for (size_t row = 0; row < rows; ++row) {
    rs->AddNew();
    for (size_t c = 0; c < columns.size(); ++c)
      if (row < columns[c].size() && !columns[c][row].IsNull())
        rs->Fields(static_cast<int>(c)).SetValue(columns[c][row]);
    rs->Set(kKey, static_cast<long>(row + 1));
    rs->Update();
  }
  rs->Close();
}

void WriteCaptions(dao::Database &db, colPolygonLevels *levels) {
  // The table is made even without levels, so it then exists with no rows.
  MakeKeyedTableAnew(db, kCaptions, {{"Caption", dao::dbText}, {"Name", dao::dbText}}, "Name", "Name");
  if (!levels || levels->Count() == 0)
    return;
  auto rs = OpenKeyed(db, kCaptions, "Name");
  for (const auto &level : *levels) {
    // The missing caption is filled in on the level itself, so saving can change the collection in
    // memory.
    if (level->Caption().empty())
      level->setCaption(level->Name());
    rs->AddNew();
    rs->Set("Name", level->Name());
    rs->Set("Caption", level->Caption());
    rs->Update();
  }
  rs->Close();
}

// The cells of every level column by row (row 1 first); rows the key does not number
// 1..count are left out.
std::vector<Column> ReadColumns(dao::Database &db, long &levelCount) {
  auto rs = OpenKeyed(db, kLevels);
  const int fieldCount = rs->Fields().Count();
  // The fields before the key are the levels: a key at index 3 means three of them. If no field
  // has that name, the search ends at -1 and the count is 0.
  int key = fieldCount - 1;
  while (key >= 0 && LowerAscii(rs->Fields(key).Name()) != LowerAscii(kKey))
    --key;
  levelCount = std::max(0, key);
  const long rows = CountRecords(rs.get());
  std::vector<Column> columns(static_cast<size_t>(levelCount),
                              Column(static_cast<size_t>(std::max(0L, rows))));
  if (rows <= 0)
    return columns;
  rs->MoveFirst();
  while (!rs->Eof()) {
    // A Null key counts as row 0 and is passed over like any number outside 1 to `rows`. Cells
    // that no record fills stay Null.
    const dao::Value number = rs->Fields(key).Value();
    const long row = number.IsNull() ? 0 : static_cast<long>(number.AsLong());
    if (row >= 1 && row <= rows)
      for (long c = 0; c < levelCount; ++c)
        columns[static_cast<size_t>(c)][static_cast<size_t>(row - 1)] =
            rs->Fields(static_cast<int>(c)).Value();
    rs->MoveNext();
  }
  rs->Close();
  return columns;
}

std::string CellText(const Column &column, size_t row) {
  return column[row].IsNull() ? std::string() : column[row].AsString();
}

// Reads the shape whose block starts at `row`; gives the row after it, or 0 when the block
// does not fit in the column or a cell cannot be read.
size_t ReadShape(const Column &column, size_t row, colPolygons &shapes) {
  // Below the end of a column its cells hold no value; the flags, the style and the count
  // of a shape always hold one.
  if (row + kBlockRows > column.size())
    return 0;
  for (size_t cell = row + 1; cell <= row + 4; ++cell)
    if (column[cell].IsNull())
      return 0;
  auto shape = std::make_shared<clsPolygonStructure>();
  long segments = 0;
  const bool read = vbrt::IgnoreErrors([&] {
    shape->setName(CellText(column, row));
    shape->setExclude(TextToBool(column[row + 1]));
    shape->setStyle(TextToLong(column[row + 2]));
    shape->setGrouped(TextToBool(column[row + 3]));
    segments = TextToLong(column[row + 4]);
  });
  // A count from the file sizes nothing beyond the rows the column holds.
  const size_t first = row + kBlockRows;
  // Dividing the space left avoids a product that a huge count could overflow. In a column of 26
  // cells with the block at index 3, `first` is 18 and (26 - 18) / 4 allows 2 segments.
  if (!read || segments < 0 || static_cast<size_t>(segments) > (column.size() - first) / 4)
    return 0;
  // Item 1 lies at row + 5, after the five property cells, and item 10 at row + 14, the last cell
  // of the block.
  for (long item = 1; item <= 10; ++item)
    shape->setMetaData(item, CellText(column, row + 4 + static_cast<size_t>(item)));
  shape->SetNumberOfLinesUpFront(segments);
  const bool coordinates = vbrt::IgnoreErrors([&] {
    for (long k = 1; k <= segments; ++k) {
      const size_t at = first + 4 * static_cast<size_t>(k - 1);
      shape->setFirstX(k, TextToDouble(column[at]));
      shape->setFirstY(k, TextToDouble(column[at + 1]));
      shape->setSecondX(k, TextToDouble(column[at + 2]));
      shape->setSecondY(k, TextToDouble(column[at + 3]));
    }
  });
  if (!coordinates)
    return 0;
  // The shape joins the collection only after all its coordinates have converted, so a broken one
  // leaves nothing behind.
  shapes.AddAnExistingPolygonStructureToTheCollection(shape);
  // Blocks start at index 3 or later, so a result of 0 can only mean failure.
  return first + 4 * static_cast<size_t>(segments);
}

// The level of one column, or none when its head cannot be read.
std::shared_ptr<clsPolygonLevel> ReadLevel(const Column &column) {
  if (column.size() < 3 || CellText(column, 0).empty())
    return nullptr;
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(CellText(column, 0));
  long shapes = 0;
  // When the shape count or the number of locks does not convert, the level is still kept under
  // its name, without shapes.
  if (!vbrt::IgnoreErrors([&] {
        shapes = TextToLong(column[1]);
        level->setNumberOfLocks(TextToLong(column[2]));
      }))
    return level;
  size_t row = 3;
  // The start of a block is known only from the length of the one before it. The first shape that
  // cannot be read therefore ends the level, and the shapes before it stay.
  for (long p = 0; p < shapes && row != 0; ++p)
    row = ReadShape(column, row, *level->CollectionOfPolygonsAtThisLevel());
  return level;
}

} // namespace

// A level "A.1" at position 3 gets the column "<Level 3>". This cannot clash with another level's
// own name, because UsableColumnName refuses "<". The real name is not lost, as ReadLevel takes it
// from the column's first cell.
std::string PolygonLevelColumnName(const std::string &levelName, long position) {
  return UsableColumnName(levelName) ? levelName : "<Level " + std::to_string(position) + ">";
}

// Without levels the old table is dropped and no new one made, which ReadPolygonLevels takes as an
// empty collection.
void SavePolygonLevels(dao::Database &db, colPolygonLevels *levels) {
  Transaction transaction;
  DropTableIfExists(db, kLevels);
  if (levels && levels->Count() > 0) {
    WriteLevels(db, *levels);
    WriteCaptions(db, levels);
  }
  transaction.Commit();
}

void SavePolygonCaptions(dao::Database &db, colPolygonLevels *levels) {
  Transaction transaction;
  WriteCaptions(db, levels);
  transaction.Commit();
}

void ReadPolygonLevels(dao::Database &db, std::shared_ptr<colPolygonLevels> &levels) {
  // The caller's collection is replaced at once, so each early return below leaves it empty and
  // not with levels from before.
  levels = std::make_shared<colPolygonLevels>();
  db.TableDefs().Refresh();
  if (!db.TableDefs().Find(kLevels))
    return;
  long levelCount = 0;
  std::vector<Column> columns;
  if (!vbrt::IgnoreErrors([&] { columns = ReadColumns(db, levelCount); }))
    return;
  for (const Column &column : columns) {
    // A column without a level name is skipped, and of two columns with the same level name the
    // first is kept.
    auto level = ReadLevel(column);
    if (level && !levels->Contains(level->Name()))
      levels->AddExistingPolygonLevel(level);
  }
  ReadPolygonCaptions(db, *levels);
}

void ReadPolygonCaptions(dao::Database &db, colPolygonLevels &levels) {
  if (levels.Count() == 0)
    return;
  // Each caption starts as the level's name, so a missing table, a missing row or a failed read
  // still leaves one.
  for (const auto &level : levels)
    level->setCaption(level->Name());
  db.TableDefs().Refresh();
  if (!db.TableDefs().Find(kCaptions)) {
    // A failed write reaches the load, which then fails as a whole.
    SavePolygonCaptions(db, &levels);
    return;
  }
  // An error ends the whole loop; the levels not yet reached keep their names as captions.
  vbrt::IgnoreErrors([&] {
    auto rs = OpenKeyed(db, kCaptions, "Name");
    for (const auto &level : levels) {
      if (!SeekRow(*rs, dao::Value(level->Name())))
        continue;
      const std::string caption = rs->Fields("Caption").Value().AsString();
      level->setCaption(caption.empty() ? level->Name() : caption);
    }
    rs->Close();
  });
}

} // namespace modDatabaseOperations
