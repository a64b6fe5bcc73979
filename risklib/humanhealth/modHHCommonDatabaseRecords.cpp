// The recordset helpers of the human-health parameter tables: fields found by name,
// records counted, the field-to-column maps of the grid editors, and the small file and
// value helpers beside them.
#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/Variant.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/common/modMain.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace modHHCommonDatabase {

namespace {

// The messages of the editors' helpers carry no title of their own.
void Say(const std::string &text) {
  plova::Tell({text, false, std::nullopt});
}

bool Holds(const std::vector<long> &list, long value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Raises error 9 for a position outside 0 to fieldCount - 1; the catch block of
// MapRecordsetFieldsToGrid turns it into a message.
void RequireField(long field, long fieldCount) {
  if (field < 0 || field >= fieldCount)
    vbrt::Raise(9);
}

} // namespace

long CountFixedFields(const std::vector<long> &fixedFields) {
  return static_cast<long>(
      std::count_if(fixedFields.begin(), fixedFields.end(), [](long f) { return f >= 0; }));
}

long FieldIndexInRecordset(const dao::Recordset &records, const std::string &fieldName) {
  return modDatabaseRoutines::FieldIndexInRecordset(records, fieldName);
}

long CountRecords(dao::Recordset *records) {
  return records ? modMain::CountRecords(*records) : 0;
}

std::string FileNameFromPath(const std::string &path) {
  return modFileFunctions::FileNameFromPath(path);
}

void MapRecordsetFieldsToGrid(long fieldCount, const std::vector<long> &fixedFields,
                              const std::vector<long> &hiddenFields, long hiddenMarker,
                              std::vector<long> &fieldToColumn, std::vector<long> &columnToField,
                              bool &success) {
  success = false;
  const long fixedCount = CountFixedFields(fixedFields);
  // Takes as many leading entries as there are non-negative ones, so entries below 0 belong at the
  // end of the list: {3, 1, -1} gives {3, 1}.
  const std::vector<long> fixed(fixedFields.begin(), fixedFields.begin() + fixedCount);
  for (long f : fixed)
    if (Holds(hiddenFields, f)) {
      Say("User is requesting a field to be both hidden and fixed at the same time. This is not allowed.");
      return;
    }
  try {
    for (long f : fixed)
      RequireField(f, fieldCount);
    for (long f : hiddenFields)
      RequireField(f, fieldCount);
    // The maps are built in local vectors and moved out at the end, so a refused or failed call
    // leaves the caller's maps unchanged.
    std::vector<long> toColumn(static_cast<size_t>(fieldCount));
    // Columns below fixedCount are kept for the fixed fields, and the rest are handed out in field
    // order. With 5 fields, fixed {3, 1}, hidden {0} and marker -1, toColumn becomes {-1, 1, 2, 0,
    // 3} and toField {3, 1, 2, 4}.
    long nextFree = fixedCount;
    for (long f = 0; f < fieldCount; ++f) {
      if (Holds(hiddenFields, f))
        toColumn[static_cast<size_t>(f)] = hiddenMarker;
      else if (const auto at = std::find(fixed.begin(), fixed.end(), f); at != fixed.end())
        toColumn[static_cast<size_t>(f)] = static_cast<long>(at - fixed.begin());
      else
        toColumn[static_cast<size_t>(f)] = nextFree++;
    }
    // A field listed twice as fixed gets the column of its first place, so the column of its
    // second place keeps -1, meaning no field.
    std::vector<long> toField(static_cast<size_t>(std::max(0L, nextFree)), -1);
    for (long f = fieldCount - 1; f >= 0; --f)
      if (const long c = toColumn[static_cast<size_t>(f)]; c != hiddenMarker && c >= 0 && c < nextFree)
        toField[static_cast<size_t>(c)] = f;
    fieldToColumn = std::move(toColumn);
    columnToField = std::move(toField);
    success = true;
  } catch (const vbrt::RtError &error) {
    Say("An error (" + error.Description() +
        ") has occurred while processing the recordset information. Terminating . . .");
  }
}

vbrt::Variant MaximumOfTwoVariants(const vbrt::Variant &first, const vbrt::Variant &second) {
  // A tie, or a pair for which Compare gives no order, returns the first value.
  const std::optional<int> order = vbrt::Compare(second, first);
  return order && *order > 0 ? second : first;
}

void CountCsvColumns(const std::string &path, long &columnCount) {
  // Cleared so that the error raised below reports the failure of this open and not an older one.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    vbrt::RaiseFileError(errno, path, "modHHCommonDatabase");
  std::string line;
  std::getline(file, line);
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  long commas = 0;
  // A doubled quote inside a quoted value flips the state twice and so changes nothing:
  // a,"b,""c""",d has 2 counted commas and gives 3 columns.
  bool quoted = false;
  for (char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      ++commas;
  }
  columnCount = commas + 1;
}

} // namespace modHHCommonDatabase
