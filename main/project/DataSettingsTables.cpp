// "Time Intervals", "Soft Data Support" and "Primary Columns".
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/DateTime.h"

#include <cmath>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {
// The order counts: CreateTimeIntervalsTable and ReadTimeIntervals pair key i with the i-th date
// text, and WriteTimeIntervalLimits takes keys 0 and 1 as the two limits. The texts are also the
// stored row keys, so a changed word makes the rows of existing projects unfindable.
const char *const kIntervalKeys[] = {"Minimum Starting Date", "Maximum Ending Date", "Current Starting Date",
                                     "Current Ending Date"};
// The row of a query by date whose dates alone do not tell it from a query over all dates, with
// the line of the query: a range the analyst added or the "(All)" range.
const char *const kQueryByDateKey = "Query By Date";
const char *const kOverTheAnalystsRange = "Added Range";
const char *const kOverAllDates = "All Dates";
const char *const kRoleWords[] = {"Name",  "CAS",    "Easting", "Northing", "Depth",
                                  "Value", "Detect", "Media",   "Time"};
} // namespace

// Four rows are written, or five when the optional holds a value. An optional without a value
// writes no query row, and ReadTheQueryByDate then returns an empty optional as well.
void CreateTimeIntervalsTable(dao::Database &db, const std::string &minimumStart,
                              const std::string &maximumEnd, const std::string &currentStart,
                              const std::string &currentEnd, std::optional<bool> byDateOverTheAnalystsRange) {
  const std::string *texts[] = {&minimumStart, &maximumEnd, &currentStart, &currentEnd};
  // The dates of the current query are kept whole or not at all: a failed write raises and
  // leaves the previous table.
  Transaction tx;
  MakeKeyedTableAnew(db, "Time Intervals", {{"Intervals", dao::dbText, true}, {"TableIndexer", dao::dbText}});
  auto rs = OpenKeyed(db, "Time Intervals");
  const auto add = [&](const std::string &text, const char *key) {
    rs->AddNew();
    rs->Set("Intervals", text);
    rs->Set("TableIndexer", key);
    rs->Update();
  };
  for (int i = 0; i < 4; ++i)
    add(*texts[i], kIntervalKeys[i]);
  if (byDateOverTheAnalystsRange)
    add(*byDateOverTheAnalystsRange ? kOverTheAnalystsRange : kOverAllDates, kQueryByDateKey);
  rs->Close();
  tx.Commit();
}

// Gives three answers: true for the analyst's range, false for the range over all dates, and no
// value when the row is absent or holds another text. Callers have to test for a value before they
// use the flag.
std::optional<bool> ReadTheQueryByDate(dao::Database &db) {
  auto rs = OpenKeyed(db, "Time Intervals");
  std::optional<bool> overTheAnalystsRange;
  // A row that holds neither line is read as no row.
  if (SeekRow(*rs, kQueryByDateKey)) {
    const std::string over = rs->Fields("Intervals").Value().AsString();
    if (over == kOverTheAnalystsRange || over == kOverAllDates)
      overTheAnalystsRange = over == kOverTheAnalystsRange;
  }
  rs->Close();
  return overTheAnalystsRange;
}

// A date's number has the day in its whole part and the time in its fraction, so floor drops the
// time: 45000.25 and 45000.75 both become 45000 and count as the same day. The IsDate tests come
// first so that CDate gets only texts that are dates; two equal texts that are no dates give
// false.
bool SameDay(const std::string &a, const std::string &b) {
  return vbrt::IsDate(a) && vbrt::IsDate(b) && std::floor(vbrt::CDate(a)) == std::floor(vbrt::CDate(b));
}

// Edits rows that must already exist, and a missing one raises before the commit. The current
// dates and the query row are left alone.
void WriteTimeIntervalLimits(dao::Database &db, const std::string &minimumStart,
                             const std::string &maximumEnd) {
  // Both limits or neither: one limit alone would describe a date range the data never had.
  Transaction tx;
  auto rs = OpenKeyed(db, "Time Intervals");
  SeekRowOrRaise(*rs, kIntervalKeys[0]);
  rs->Edit();
  rs->Set("Intervals", minimumStart);
  rs->Update();
  SeekRowOrRaise(*rs, kIntervalKeys[1]);
  rs->Edit();
  rs->Set("Intervals", maximumEnd);
  rs->Update();
  rs->Close();
  tx.Commit();
}

// A missing row raises out of the loop with ok still false. The texts before that row have been
// overwritten by then, so the caller can use the four only when ok is true.
void ReadTimeIntervals(dao::Database &db, std::string &minimumStart, std::string &maximumEnd,
                       std::string &currentStart, std::string &currentEnd, bool &ok) {
  ok = false;
  std::string *texts[] = {&minimumStart, &maximumEnd, &currentStart, &currentEnd};
  auto rs = OpenKeyed(db, "Time Intervals");
  for (int i = 0; i < 4; ++i) {
    SeekRowOrRaise(*rs, kIntervalKeys[i]);
    *texts[i] = rs->Fields("Intervals").Value().AsString();
  }
  rs->Close();
  ok = true;
}

// The values are taken from index 1, so the vector needs numberOfContaminants + 1 elements: three
// contaminants read elements 1 to 3 of four. With a shorter vector, at() throws before the commit
// is reached.
void CreateSoftDataSupportTable(dao::Database &db, long numberOfContaminants, const std::vector<long> &values,
                                bool &ok) {
  ok = false;
  Transaction tx;
  MakeKeyedTableAnew(db, "Soft Data Support",
                     {{"TableIndexer", dao::dbLong}, {"Soft Data Index", dao::dbLong}});
  auto rs = db.OpenRecordset("Soft Data Support", dao::dbOpenTable);
  for (long i = 1; i <= numberOfContaminants; ++i) {
    rs->AddNew();
    rs->Set("Soft Data Index", values.at(static_cast<size_t>(i)));
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

// Unlike ReadTimeIntervals, this reader tolerates gaps. With 3 contaminants the vector gets 15
// elements, 0 to 14, all 0; only elements 1 to 3 can then take a stored value.
void ReadSoftDataSupport(dao::Database &db, long numberOfContaminants, std::vector<long> &values, bool &ok) {
  ok = false;
  values.assign(static_cast<size_t>(std::max(0L, numberOfContaminants) + 12), 0L);
  std::shared_ptr<dao::Recordset> rs;
  if (vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Soft Data Support"); })) {
    for (long i = 1; i <= numberOfContaminants; ++i) {
      // Errors are caught per row, so one unreadable value leaves its own element at 0 and the
      // rows after it are still read.
      vbrt::IgnoreErrors([&] {
        if (SeekRow(*rs, i))
          values[static_cast<size_t>(i)] = static_cast<long>(rs->Fields("Soft Data Index").Value().AsLong());
      });
    }
    rs->Close();
  }
  ok = true;
}

void SavePrimaryColumns(dao::Database &db, const std::vector<long> &columns) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Primary Columns",
                     {{"Primary Column ID", dao::dbLong},
                      {"Description", dao::dbText, true},
                      {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "Primary Columns");
  for (size_t i = 0; i < columns.size(); ++i) {
    rs->AddNew();
    rs->Set("Primary Column ID", columns[i]);
    // The list has nine words for indexes 0 to 8. Index 2 gives "Easting" in row 3, while index 9
    // and above get an empty description.
    rs->Set("Description", i < std::size(kRoleWords) ? kRoleWords[i] : "");
    rs->Set("TableIndexer", static_cast<long>(i + 1));
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

// When the table cannot be opened or has no rows, the count is 0 and the vector keeps what it
// held, so the count decides whether the columns may be used.
void ReadPrimaryColumns(dao::Database &db, std::vector<long> &columns, long &count) {
  count = 0;
  std::shared_ptr<dao::Recordset> rs;
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Primary Columns"); }))
    return;
  count = std::max(0L, CountRecords(rs.get()));
  if (count > 0) {
    columns.assign(static_cast<size_t>(count), 0L);
    // Rows are sought by number, which undoes the shift of SavePrimaryColumns: row 1 fills element
    // 0. Field 0 is "Primary Column ID", so that field has to stay first in the table's
    // definition. A row that is missing or fails leaves its 0.
    for (long i = 0; i < count; ++i) {
      vbrt::IgnoreErrors([&] {
        if (SeekRow(*rs, i + 1))
          columns[static_cast<size_t>(i)] = static_cast<long>(rs->Fields(0).Value().AsLong());
      });
    }
  }
  rs->Close();
}

} // namespace modDatabaseOperations
