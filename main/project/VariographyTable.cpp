/*
 * Maps a variography set, eleven cutoff positions with a major and a minor direction each, onto
 * the fields of one wide table row. Creating, writing and reading all take their field names from
 * kBlocks through FieldName, so a change there reaches all three. The direction choices are
 * optional fields outside kBlocks: MakeRoomForTheDirectionChoices before a write, or
 * KeepsTheDirectionChoices before a read, tells whether withChoices may be true. Opening the
 * recordset, finding the row and saving it are left to the caller.
 */
#include "main/project/VariographyTable.h"

#include "main/core/clsVariographySet.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <cstdint>
#include <iterator>

namespace variographytable {

namespace {

// The ten kinds of direction setting, in the order of their blocks. In the first three the
// position and the direction number follow each other ("LagNumber_Cutoff_102"); in the
// others "_Direction_" stands between them ("Angle_Cutoff10_Direction_1").
struct Block {
  const char *prefix;
  bool separated;
  int type;
  double clsVariographyDirection::*member; // null for the lag number and the caption
};

// The order here sets the order of the table's fields and the meaning of the two block indexes
// below. Stored tables are read by these names, so a changed prefix would no longer find their
// fields.
const Block kBlocks[] = {
    {"LagNumber_Cutoff_", false, dao::dbLong, nullptr},
    {"LagDistance_Cutoff_", false, dao::dbDouble, &clsVariographyDirection::LagLength},
    {"LagTol_Cutoff_", false, dao::dbDouble, &clsVariographyDirection::LagTolerance},
    {"Angle_Cutoff", true, dao::dbDouble, &clsVariographyDirection::HorizontalAngle},
    {"Tolerance_Cutoff", true, dao::dbDouble, &clsVariographyDirection::HorizontalAngleTolerance},
    {"Bandwidth_Cutoff", true, dao::dbDouble, &clsVariographyDirection::HorizontalBandwidth},
    {"ZAngle_Cutoff", true, dao::dbDouble, &clsVariographyDirection::ZAngle},
    {"ZTolerance_Cutoff", true, dao::dbDouble, &clsVariographyDirection::ZAngleTolerance},
    {"ZBandwidth_Cutoff", true, dao::dbDouble, &clsVariographyDirection::ZBandwidth},
    {"Legend_Cutoff", true, dao::dbText, nullptr},
};
// Both indexes must move with their entries in kBlocks. Those two entries have a null member
// pointer, and the read and write loops test the index first so that it is never dereferenced.
constexpr size_t kLagNumberBlock = 0;
constexpr size_t kCaptionBlock = 9;

// The unseparated names stay distinct because the direction is a single digit, 1 or 2:
// "LagNumber_Cutoff_11" is position 1, direction 1, and "LagNumber_Cutoff_101" is position 10,
// direction 1.
std::string FieldName(const Block &block, long position, int direction) {
  return block.prefix + std::to_string(position) + (block.separated ? "_Direction_" : "") +
         std::to_string(direction);
}

// Tests for Null before a conversion sees the value, so an incomplete row stops the read instead
// of passing for a number or a caption.
dao::Value NotNull(const StoredRow &row, const std::string &field) {
  dao::Value value = row(field);
  if (value.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return value;
}

// Only sets fields; the row must already be in edit or add mode, and the caller's Update stores
// it.
void WriteDirection(dao::Recordset &row, long position, int number, const clsVariographyDirection &d) {
  for (size_t b = 0; b < std::size(kBlocks); ++b) {
    const Block &block = kBlocks[b];
    const std::string field = FieldName(block, position, number);
    if (b == kLagNumberBlock)
      row.Set(field, static_cast<std::int32_t>(d.LagNumber));
    else if (b == kCaptionBlock)
      row.Set(field, d.Caption);
    else
      row.Set(field, d.*block.member);
  }
}

// Assigns each member as its field is read, so a Null in a later block raises with the earlier
// members already changed. An empty caption is accepted, a Null one is not.
void ReadDirection(const StoredRow &row, long position, int number, clsVariographyDirection &d) {
  for (size_t b = 0; b < std::size(kBlocks); ++b) {
    const Block &block = kBlocks[b];
    const dao::Value value = NotNull(row, FieldName(block, position, number));
    if (b == kLagNumberBlock)
      d.LagNumber = vbrt::CLng(projecttables::TextToDouble(value));
    else if (b == kCaptionBlock)
      d.Caption = value.AsString();
    else
      d.*block.member = projecttables::TextToDouble(value);
  }
}

// "Major": what the list shows for a position whose choice was never stored.
constexpr long kMajorOnly = 0;

// "Major" is kept as an empty field, as a row stored before the table held the choices keeps
// it: one form for one choice, so that a set written again as it was leaves its row as it was.
void WriteChoices(dao::Recordset &row, const clsVariographySet &set) {
  const std::vector<std::string> &names = DirectionChoiceFieldNames();
  for (long i = 0; i <= 10; ++i) {
    // A choice of 2 is stored as 2, while 0 is stored as Null, which ReadDirections turns back
    // into 0.
    const long choice = set.Cutoff(i).DirectionIndex;
    row.Set(names[static_cast<size_t>(i)],
            choice == kMajorOnly ? dao::Value() : dao::Value(static_cast<std::int32_t>(choice)));
  }
}

bool HoldsAnotherChoiceThanMajor(const clsVariographySet &set) {
  for (long i = 0; i <= 10; ++i)
    if (set.Cutoff(i).DirectionIndex != kMajorOnly)
      return true;
  return false;
}

} // namespace

const std::vector<std::string> &FieldNames() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    // The total is 1 index field, 11 cutoff keys and 10 blocks x 11 positions x 2 directions =
    // 220, together 232.
    std::vector<std::string> list{"TableIndexer"};
    for (long i = 0; i <= 10; ++i)
      list.push_back("CutoffKey " + std::to_string(i));
    for (const Block &block : kBlocks)
      for (long i = 0; i <= 10; ++i)
        for (int j = 1; j <= 2; ++j)
          list.push_back(FieldName(block, i, j));
    return list;
  }();
  return names;
}

const std::vector<std::string> &DirectionChoiceFieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (long i = 0; i <= 10; ++i)
      list.push_back("DirectionChoice_Cutoff" + std::to_string(i));
    return list;
  }();
  return names;
}

// True only when all eleven fields are there; a table with some of them counts as one without.
bool KeepsTheDirectionChoices(dao::Database &db) {
  const dao::TableDef &def = db.TableDefs(kTableName);
  for (const std::string &name : DirectionChoiceFieldNames())
    if (!def.Fields().Find(name))
      return false;
  return true;
}

// May change the table's structure, so it has to run before the row is written with withChoices
// set to its result. A set with choice 2 at position 3 adds the fields for all positions, not just
// that one.
bool MakeRoomForTheDirectionChoices(dao::Database &db, const clsVariographySet &set) {
  if (KeepsTheDirectionChoices(db))
    return true;
  if (!HoldsAnotherChoiceThanMajor(set))
    return false;
  dao::TableDef &def = db.TableDefs(kTableName);
  // Fields already present are passed over, so a table that has only some of them is completed.
  for (const std::string &name : DirectionChoiceFieldNames())
    if (!def.Fields().Find(name))
      def.Fields().Append(def.CreateField(name, dao::dbLong));
  return true;
}

// Direction 1 in the field names is Major and 2 is Minor, as ReadDirections expects. The index
// field and the cutoff keys are not written here.
void WriteDirections(dao::Recordset &row, const clsVariographySet &set, bool withChoices) {
  for (long i = 0; i <= 10; ++i) {
    WriteDirection(row, i, 1, set.Cutoff(i).Major);
    WriteDirection(row, i, 2, set.Cutoff(i).Minor);
  }
  if (withChoices)
    WriteChoices(row, set);
}

// Without withChoices the cutoff's DirectionIndex keeps the value it came with.
void ReadDirections(const StoredRow &row, long position, bool withChoices, clsVariographyCutoff &cutoff) {
  ReadDirection(row, position, 1, cutoff.Major);
  ReadDirection(row, position, 2, cutoff.Minor);
  if (!withChoices)
    return;
  // Read without NotNull, because an empty field is a valid choice here.
  const dao::Value choice = row(DirectionChoiceFieldNames()[static_cast<size_t>(position)]);
  cutoff.DirectionIndex = choice.IsNull() ? kMajorOnly : vbrt::CLng(projecttables::TextToDouble(choice));
}

} // namespace variographytable

namespace modDatabaseOperations {

// Lists the same names in the same order as FieldNames but builds them separately, since each
// field also needs a type; a field added to one has to be added to the other.
void CreateVariographyTable(dao::Database &db) {
  using variographytable::kBlocks;
  std::vector<projecttables::FieldSpec> fields{{"TableIndexer", dao::dbLong}};
  for (long i = 0; i <= 10; ++i)
    fields.push_back({"CutoffKey " + std::to_string(i), dao::dbText});
  // An empty caption is kept as the empty text, not as Null.
  for (const auto &block : kBlocks)
    for (long i = 0; i <= 10; ++i)
      for (int j = 1; j <= 2; ++j)
        fields.push_back({variographytable::FieldName(block, i, j), block.type, block.type == dao::dbText});
  projecttables::CreateKeyedTable(db, variographytable::kTableName, fields);
}

void SetDefaultVariographyLags(clsVariographySet &set) {
  for (long i = 0; i <= 10; ++i)
    SetDefaultVariographyLagsForCutoff(set.Cutoff(i));
}

// DirectionIndex is left as it was. Parameterized has no entry in kBlocks, so reading a stored row
// does not set it either.
void SetDefaultVariographyLagsForCutoff(clsVariographyCutoff &cutoff) {
  for (clsVariographyDirection *d : {&cutoff.Major, &cutoff.Minor}) {
    d->LagNumber = -999;
    d->LagLength = d->LagTolerance = -999;
    d->Parameterized = false;
    d->HorizontalAngle = d->HorizontalAngleTolerance = d->HorizontalBandwidth = -999;
    d->ZAngle = d->ZAngleTolerance = d->ZBandwidth = -999;
    d->Caption.clear();
  }
}

} // namespace modDatabaseOperations
