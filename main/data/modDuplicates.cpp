/*
 * Finds samples of one contaminant that lie at the same location, stores a group number for each
 * in the DuplicateID field of Selected Data, and later reduces each group to one value. A search
 * names the coordinate fields once, then for each contaminant reads its samples in TableIndexer
 * order, numbers them in memory and writes back only the numbers that changed. The routines that
 * list, choose and reduce group members rely on those stored numbers, so a numbering must have run
 * before them. Numbers are positions within one contaminant's samples, so the same number recurs
 * under other contaminants and has meaning only together with the sample clause.
 */
#include "main/data/modDuplicates.h"

#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"

#include "main/core/DatabaseTransaction.h"
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/SampleText.h"
#include "main/data/modStatisticalFunctions.h"

#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <new>
#include <optional>
#include <tuple>

namespace modDuplicates {

using modDatabaseOperations::BracketName;
using modDatabaseOperations::NumberOf;
using modDatabaseOperations::RoleFieldName;
using modDatabaseOperations::SampleQueryClause;

namespace {

// Runs `work` inside one transaction of workspace 0: all of it is stored, or none (a commit
// that fails is rolled back too).
template <class Work> void InTransaction(Work work) {
  // Commit is reached whenever work returns normally, even early; only an exception skips it. Work
  // that wants its writes undone must therefore throw, not return.
  kova::DatabaseTransaction transaction;
  work();
  transaction.Commit();
}

// -0 and 0 are one location.
double Key(double x) {
  return x == 0.0 ? 0.0 : x;
}

} // namespace

std::string LabelText(const dao::Value &value) {
  // A Null field gives an empty label, the same as a field holding empty text.
  if (value.IsNull())
    return {};
  std::string text = value.kind() == dao::Value::Kind::Date
                         ? modDatabaseOperations::DateTextOfDayNumber(value.AsDouble())
                         : value.AsString();
  // The limit counts characters, not bytes: 99 characters are kept, 100 are replaced by the
  // notice.
  return vbrt::CharacterCount(text) < 100 ? text : "(Too long to plot)";
}

// A detect passes through unchanged. For a non-detect of 5, option 0 gives 0, option 1 gives 2.5,
// and every other option keeps 5.
double ApplyNonDetectOption(double value, bool detect, long nonDetectOption) {
  if (detect)
    return value;
  if (nonDetectOption == 0)
    return 0.0;
  if (nonDetectOption == 1)
    return value / 2.0;
  return value;
}

// Any non-zero number is a detect, so 1 and -1 count alike.
bool DetectFlag(const dao::Value &value) {
  return NumberOf(value) != 0.0;
}

// An empty name and the two fixed choices are not fields of the table. Callers ask here first,
// because looking such a text up as a field name would fail.
bool UsesLabelField(const std::string &labelField) {
  return !labelField.empty() && labelField != "(None)" && labelField != "Plotted Value";
}

namespace {

// One sample as the numbering sees it: its stored group number and, when it has all the
// coordinates compared, its location (-0 taken as 0).
struct DuplicateSample {
  long stored = 0;
  std::optional<std::tuple<double, double, double>> location;
};

DuplicateSample SampleOf(const dao::Value &stored, const dao::Value &x, const dao::Value &y,
                         const dao::Value &depth) {
  // The stored number is kept beside the location so that the new number can be compared with it
  // and an unchanged record left unwritten.
  DuplicateSample s{static_cast<long>(stored.AsLong()), std::nullopt};
  // A sample without coordinates cannot be compared with any other.
  if (!x.IsNull() && !y.IsNull() && !depth.IsNull())
    s.location = std::make_tuple(Key(x.AsDouble()), Key(y.AsDouble()), Key(depth.AsDouble()));
  return s;
}

// The group number of every sample, in the samples' order: the 1-based position of the
// first sample at the same location when two or more share it, 0 otherwise.
std::vector<long> GroupNumbers(const std::vector<DuplicateSample> &samples, bool &duplicatesFound) {
  // Example: five samples at locations A, B, A, B, C get 1, 2, 1, 2, 0. Coordinates are compared
  // exactly, without a tolerance, so samples a tiny distance apart are separate locations.
  duplicatesFound = false;
  // Samples with a location, sorted by location and, at one location, by position: each
  // run of equal locations is a group whose first entry is its first member.
  using Located = std::pair<std::tuple<double, double, double>, std::size_t>;
  std::vector<Located> located;
  located.reserve(samples.size());
  // Samples without a location are left out here but keep their place in the result, which stays
  // parallel to the input.
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (samples[i].location)
      located.emplace_back(*samples[i].location, i);
  std::sort(located.begin(), located.end());
  // Zero means no group, and it remains for samples without a location and for those alone at
  // theirs.
  std::vector<long> numbers(samples.size(), 0);
  // Each pass handles one run of equal locations and continues at its end, so after the sort a
  // single walk over the list finds all groups.
  for (std::size_t first = 0, end = 0; first < located.size(); first = end) {
    end = first + 1;
    while (end < located.size() && located[end].first == located[first].first)
      ++end;
    if (end - first < 2)
      continue;
    duplicatesFound = true;
    // The first member's zero-based index is raised by one because 0 is taken for samples without
    // a group.
    for (std::size_t k = first; k < end; ++k)
      numbers[located[k].second] = static_cast<long>(located[first].second + 1);
  }
  return numbers;
}

// Numbers the groups of the samples and hands every sample to `store` in order (with its
// new number, and whether that differs from the stored one) until it returns false. The
// search reports its progress per contaminant through its caller's feedback.
template <class Store>
void StoreGroupNumbers(const std::vector<DuplicateSample> &samples, bool &duplicatesFound, Store store) {
  // All numbers are worked out before the first one is stored. The duplicates flag is therefore
  // right even when store ends the loop early.
  const std::vector<long> numbers = GroupNumbers(samples, duplicatesFound);
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (!store(i, numbers[i], numbers[i] != samples[i].stored))
      break;
}

// Writes to the record the set stands on and does not move it; the caller must have positioned it
// on the right sample.
void StoreNumber(dao::Recordset &records, long number) {
  records.Edit();
  records.Set("DuplicateID", dao::Value(number));
  records.Update();
}

// What the numbering of one contaminant reads, as field names of Selected Data: the
// fields at the positions of the coordinate roles, as the record set's fields by
// position name them. Empty when a name cannot be written in a query.
struct CoordinateFields {
  std::string easting, northing, depth;
};
// Gives no value when the table, a needed role or a writable name is lacking; NumberGroups then
// takes the record set instead. That makes this a choice of path, not an error.
std::optional<CoordinateFields> CoordinateFieldsOf(dao::Database &db,
                                                   const std::vector<long> &primaryDataColumns, bool threeD) {
  const dao::TableDef *table = db.TableDefs().Find("Selected Data");
  if (!table)
    return std::nullopt;
  const dao::FieldCollection &fields = table->Fields();
  auto at = [&](int role) -> std::optional<std::string> {
    if (static_cast<std::size_t>(role) >= primaryDataColumns.size())
      return std::nullopt;
    // Roles hold positions counted from 1 while the field collection counts from 0. An entry below
    // 1, such as -1 for a role without a column, ends here as not available.
    const long column = primaryDataColumns[static_cast<std::size_t>(role)];
    if (column < 1 || column > fields.Count())
      return std::nullopt;
    try {
      // The name comes from the table's own field at that position, not from the caller's list of
      // names, so both numbering paths read the same column.
      return "[Selected Data]." + BracketName(fields[static_cast<int>(column - 1)].Name());
    } catch (const vbrt::RtError &) { // a name that cannot be written in a query
      return std::nullopt;
    }
  };
  auto e = at(modDatabaseOperations::kRoleEasting), n = at(modDatabaseOperations::kRoleNorthing);
  // In two dimensions the depth is a present but empty text. It passes the check below, and the
  // empty name later tells NumberContaminantGroups to leave depth out.
  std::optional<std::string> z = threeD ? at(modDatabaseOperations::kRoleDepth) : std::string();
  if (!e || !n || !z)
    return std::nullopt;
  return CoordinateFields{*e, *n, *z};
}

// Numbers the groups of one contaminant (1..n) under the query, reading only the fields
// the numbering needs and writing only the numbers that change: the table ends as
// AssignDuplicateIDs over OpenSampleRecordset leaves it.
void NumberContaminantGroups(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                             long contaminant, const clsQueryParameters &query,
                             const std::vector<long> &primaryDataColumns,
                             const std::vector<std::string> &fieldNames, const CoordinateFields &fields,
                             bool &duplicatesFound) {
  // The same clause serves the reading query and the writing record set. Both must select the same
  // rows in the same order, since a sample is found again only by its position.
  const SampleQueryClause clause = modDatabaseOperations::BuildSampleQueryClause(
      media, numberOfContaminants, contaminant, query, primaryDataColumns, fieldNames);
  const bool threeD = !fields.depth.empty();
  std::vector<DuplicateSample> samples;
  {
    // The inner block ends the reader before any number is written. The selected fields are
    // fetched by position: 0 is the stored number, 1 and 2 are easting and northing, and 3 is
    // depth, present only in three dimensions.
    dao::QueryReader rows(db,
                          "Select [Selected Data].DuplicateID, " + fields.easting + ", " + fields.northing +
                              (threeD ? ", " + fields.depth : std::string()) + " from [Selected Data] " +
                              clause.Text + " Order by [Selected Data].TableIndexer",
                          clause.Params);
    // Without depth every sample gets the same height 0, so only easting and northing decide
    // whether two samples share a location.
    const dao::Value flat(0.0);
    while (rows.Next())
      samples.push_back(SampleOf(rows.Get(0), rows.Get(1), rows.Get(2), threeD ? rows.Get(3) : flat));
  }
  duplicatesFound = false;
  if (samples.empty())
    return;
  // Numbers are written through a record set of the same rows, opened only when one
  // changes: the same write as the record set numbering makes.
  std::shared_ptr<dao::Recordset> records;
  // Position of the writing record set, counted like the samples from 0. It only moves forward,
  // which works because samples are handed over in ascending order.
  std::size_t at = 0;
  StoreGroupNumbers(samples, duplicatesFound, [&](std::size_t i, long number, bool changed) {
    if (!changed)
      return true;
    if (!records)
      records = db.OpenRecordset("Select [Selected Data].TableIndexer, [Selected Data].DuplicateID from "
                                 "[Selected Data] " +
                                     clause.Text + " Order by [Selected Data].TableIndexer",
                                 clause.Params, dao::dbOpenDynaset);
    // Catches up over the unchanged samples. If samples 2 and 5 change, the set moves twice for
    // the first and three times for the second.
    for (; at < i && !records->Eof(); ++at)
      records->MoveNext();
    // Running out of records before reaching the sample ends the storing, as there is no record
    // left to write to.
    if (records->Eof())
      return false;
    StoreNumber(*records, number);
    return true;
  });
  if (records)
    records->Close();
}

// Numbers the groups of one contaminant under the query: through the reader when the
// coordinate fields could be named, otherwise through the record set.
bool NumberGroups(dao::Database &db, const clsMediaData &media, long numberOfContaminants, long contaminant,
                  const clsQueryParameters &query, const std::vector<long> &primaryDataColumns,
                  const std::vector<std::string> &fieldNames, bool threeD,
                  const std::optional<CoordinateFields> &fields) {
  bool any = false;
  // Numbers above the count of contaminants are pooled entries; these go through the record set
  // even when the fields could be named.
  if (fields && contaminant <= numberOfContaminants) {
    NumberContaminantGroups(db, media, numberOfContaminants, contaminant, query, primaryDataColumns,
                            fieldNames, *fields, any);
    return any;
  }
  auto records = modDatabaseOperations::OpenSampleRecordset(db, media, numberOfContaminants, contaminant,
                                                            query, primaryDataColumns, fieldNames);
  AssignDuplicateIDs(*records, threeD, primaryDataColumns, fieldNames, any);
  records->Close();
  return any;
}

// The duplicates of one contaminant once its groups are numbered: its name, as its samples give
// it, and how many of its locations hold two samples or more, with how many samples.
struct DuplicateSummary {
  std::string name;
  long locations = 0, samples = 0;
};

DuplicateSummary SummariseGroups(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                                 long contaminant, const clsQueryParameters &query,
                                 const std::vector<long> &primaryDataColumns,
                                 const std::vector<std::string> &fieldNames) {
  // Must run after the contaminant's groups are numbered and under the same query, because it
  // counts the stored numbers instead of comparing locations again.
  const SampleQueryClause clause = modDatabaseOperations::BuildSampleQueryClause(
      media, numberOfContaminants, contaminant, query, primaryDataColumns, fieldNames);
  DuplicateSummary summary;
  const std::string name = RoleFieldName(primaryDataColumns, fieldNames, modDatabaseOperations::kRoleName);
  // Each group has its own number, so the distinct numbers above 0 count locations and the rows
  // count samples. Stored numbers 1, 2, 1, 2, 0 give 4 samples at 2 locations. Min picks one
  // spelling where the samples' names differ. The added AND relies on the clause already holding a
  // WHERE.
  dao::QueryReader rows(db,
                        "Select Count(*), Count(Distinct [Selected Data].DuplicateID), Min([Selected Data]." +
                            BracketName(name) + ") from [Selected Data] " + clause.Text +
                            " AND [Selected Data].DuplicateID > 0",
                        clause.Params);
  if (rows.Next()) {
    summary.samples = static_cast<long>(NumberOf(rows.Get(0)));
    summary.locations = static_cast<long>(NumberOf(rows.Get(1)));
    const dao::Value shown = rows.Get(2);
    summary.name = shown.IsNull() ? std::string() : shown.AsString();
  }
  // Without a name from the samples the warning still has to identify the contaminant, so its
  // number stands in.
  if (summary.name.empty())
    summary.name = "contaminant " + std::to_string(contaminant);
  return summary;
}

std::string Plural(long count, const char *one, const char *many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The warning after a search that found duplicates: how many, of which contaminants (the first
// ten by number, then how many more), and where the analyst sees them.
std::string DuplicatesWarning(const std::vector<DuplicateSummary> &found) {
  constexpr std::size_t kNamed = 10;
  std::string which;
  // Entries come in the order the search found them, which is by contaminant number. With 12
  // found, ten are written out and the line below adds "2 other contaminants".
  for (std::size_t i = 0; i < found.size() && i < kNamed; ++i)
    which += std::string(i == 0 ? "" : "; ") + found[i].name + ": " +
             Plural(found[i].samples, "sample", "samples") + " at " +
             Plural(found[i].locations, "location", "locations");
  if (found.size() > kNamed)
    which += "; and " + Plural(static_cast<long>(found.size() - kNamed), "other contaminant", "other contaminants");
  return "Your data set has duplicate values (multiple sample values found at the same location for the "
         "same contaminant): " +
         which +
         ". Each location counts as one value, reduced by the data query's rule for duplicates. The "
         "Information Retrieval window of a data plot (the Information button of the tool bar) shows each "
         "such location as a blue row at its end; a click on that row opens the Duplicate Data window with "
         "the location's samples. When large data sets have "
         "a significant number of duplicates it can significantly degrade KOVA's processing speed. If "
         "performance is significantly reduced, you'll need to resolve duplicates outside of KOVA and then "
         "re-create the KOVA file.";
}

} // namespace

void AssignDuplicateIDs(dao::Recordset &records, bool threeD, const std::vector<long> &primaryDataColumns,
                        const std::vector<std::string> &fieldNames, bool &duplicatesFound) {
  duplicatesFound = false;
  // The record set counts fields from 0, the roles from 1. The role array must reach as far as the
  // depth entry even in two dimensions, since at raises an error on a shorter one; the depth
  // position itself is used only when threeD is set.
  const int e = static_cast<int>(primaryDataColumns.at(modDatabaseOperations::kRoleEasting)) - 1;
  const int n = static_cast<int>(primaryDataColumns.at(modDatabaseOperations::kRoleNorthing)) - 1;
  const int z = static_cast<int>(primaryDataColumns.at(modDatabaseOperations::kRoleDepth)) - 1;
  (void)fieldNames;
  std::vector<DuplicateSample> samples;
  // An empty record set is at its beginning and its end at once, and MoveFirst would fail on it.
  if (!records.Eof() || !records.Bof()) {
    records.MoveFirst();
    const dao::Value flat(0.0);
    while (!records.Eof()) {
      samples.push_back(SampleOf(records.Fields("DuplicateID").Value(), records.Fields(e).Value(),
                                 records.Fields(n).Value(), threeD ? records.Fields(z).Value() : flat));
      records.MoveNext();
    }
  }
  if (samples.empty())
    return;
  // The second pass goes over the same open set, so record i is again sample i.
  records.MoveFirst();
  StoreGroupNumbers(samples, duplicatesFound, [&](std::size_t, long number, bool changed) {
    if (records.Eof())
      return false;
    if (changed)
      StoreNumber(records, number);
    // The set moves on for every sample, changed or not; moving only after a write would put later
    // numbers on the wrong records.
    records.MoveNext();
    return true;
  });
}

void SearchForDuplicates(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                         const std::vector<long> &primaryDataColumns,
                         const std::vector<std::string> &fieldNames, bool threeD,
                         std::vector<bool> &foundDuplicates, const clsQueryParameters &query,
                         bool allowCancel, bool &ok, kova::Feedback &feedback) {
  // Stays false through a cancel or an error and turns true only at the very end, whether or not
  // duplicates were found.
  ok = false;
  const std::string total = std::to_string(numberOfContaminants);
  feedback.SetText("0 contaminants of " + total + " found with duplicates.");
  feedback.SetMaximum(static_cast<double>(numberOfContaminants));
  // One flag per contaminant number with element 0 unused; a negative count is treated as 0.
  foundDuplicates.assign(static_cast<std::size_t>(std::max(0L, numberOfContaminants)) + 1, false);
  long found = 0;
  std::vector<DuplicateSummary> summaries;
  bool canceled = false;
  // The numbers are stored as one transaction; a failed write undoes them all, closes the
  // progress and is reported.
  std::string failure;
  try {
    InTransaction([&] {
      // All contaminants share the columns of Selected Data, so the names are looked up once for
      // the whole search.
      const auto fields = CoordinateFieldsOf(db, primaryDataColumns, threeD);
      for (long k = 1; k <= numberOfContaminants; ++k) {
        const bool any = NumberGroups(db, media, numberOfContaminants, k, query, primaryDataColumns,
                                      fieldNames, threeD, fields);
        foundDuplicates[static_cast<std::size_t>(k)] = any;
        found += any ? 1 : 0;
        // The summary reads numbers written a moment ago in the transaction that is still open, so
        // it has to follow NumberGroups for the same contaminant.
        if (any)
          summaries.push_back(
              SummariseGroups(db, media, numberOfContaminants, k, query, primaryDataColumns, fieldNames));
        feedback.SetText(std::to_string(found) + " contaminants of " + total + " found with duplicates.");
        feedback.SetProgress(static_cast<double>(k));
        // Cancel is looked at between contaminants, so none is left half numbered. The return ends
        // only the work and the transaction then commits: the contaminants done so far keep their
        // new numbers and flags.
        if (allowCancel && feedback.IsCanceled()) {
          canceled = true;
          return;
        }
      }
    });
  } catch (const vbrt::RtError &error) {
    failure = error.Description();
  } catch (const std::bad_alloc &) {
    failure = "there is not enough memory for the search";
  }
  feedback.SetMaximum(0);
  auto &windows = modDatabaseOperations::CurrentImportWindows();
  if (!failure.empty()) {
    // The numbers were rolled back, so flags set before the error no longer describe the table and
    // are cleared; the list keeps its length.
    foundDuplicates.assign(foundDuplicates.size(), false);
    windows.ShowMessage("An error (" + failure + ") occurred while searching for duplicates.");
    return;
  }
  if (canceled)
    return;
  if (found != 0)
    windows.ShowMessage(DuplicatesWarning(summaries));
  ok = true;
}

void FindContaminantsWithDuplicates(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                                    const std::vector<long> &contaminants,
                                    const std::vector<long> &primaryDataColumns,
                                    const std::vector<std::string> &fieldNames, bool threeD,
                                    std::vector<bool> &foundDuplicates) {
  // The box runs from -1e20 to 1e20 in all three directions, so that the analyst's own box does
  // not narrow which samples are compared.
  clsQueryParameters query;
  query.setBeginningX(-1e20);
  query.setBeginningY(-1e20);
  query.setBeginningZ(-1e20);
  query.setEndingX(1e20);
  query.setEndingY(1e20);
  query.setEndingZ(1e20);
  // The list is 1-based and the result runs parallel to it, not by contaminant number: for the
  // list 0, 7, 3 the flag at 2 belongs to contaminant 3. An empty list gives a single unused flag.
  const std::size_t u = contaminants.empty() ? 0 : contaminants.size() - 1;
  foundDuplicates.assign(u + 1, false);
  // Nothing is caught here: an error undoes the numbers of every listed contaminant and reaches
  // the caller.
  InTransaction([&] {
    const auto fields = CoordinateFieldsOf(db, primaryDataColumns, threeD);
    for (std::size_t k = 1; k <= u; ++k)
      foundDuplicates[k] = NumberGroups(db, media, numberOfContaminants, contaminants[k], query,
                                        primaryDataColumns, fieldNames, threeD, fields);
  });
}

void ReadDuplicateIDs(dao::Database &db, const SampleQueryClause &clause, std::vector<long> &groups) {
  auto records = db.OpenRecordset("Select Distinct [Selected Data].DuplicateID from [Selected Data] " +
                                      clause.Text + " ORDER BY [Selected Data].DuplicateID",
                                  clause.Params, dao::dbOpenSnapshot);
  // Element 0 is the unused one. The numbers follow in ascending order, and when some sample has
  // no group the first of them is 0, which stands for all ungrouped samples and not for one
  // location. Stored 0, 1, 1, 2 gives 0, 0, 1, 2.
  groups.assign(1, 0);
  while (!records->Eof()) {
    groups.push_back(static_cast<long>(records->Fields(0).Value().AsLong()));
    records->MoveNext();
  }
  records->Close();
}

// Rule 0 takes all members, 1 the detects, 2 the detects of the latest date with a detect, 3 the
// members of the latest date. A rule that finds nothing gives way: 2 to 3, 3 to 0, and 1 to 0. The
// rule that finally held comes back in appliedRule, and records holds the chosen members in
// TableIndexer order.
void BuildDuplicateGroupQuery(dao::Database &db, const SampleQueryClause &clause, long rule, long group,
                              const std::vector<long> &primaryDataColumns,
                              const std::vector<std::string> &fieldNames, long &appliedRule,
                              std::shared_ptr<dao::Recordset> &records) {
  if (rule < 0 || rule > 3)
    vbrt::Raise(dao::errInvalidArgument, "No duplicate reduction rule " + std::to_string(rule) + ".");
  // Parameters are matched to the question marks by order: first those of the clause, then the
  // group, then the keys added further down.
  std::vector<dao::Value> params = clause.Params;
  params.emplace_back(group);
  const std::string members =
      "SELECT * FROM [Selected Data] " + clause.Text + " AND [Selected Data].DuplicateID = ?";
  appliedRule = rule;
  records = db.OpenRecordset(members + " ORDER BY [Selected Data].TableIndexer", params, dao::dbOpenDynaset);
  if (rule == 0)
    return;

  // The members are chosen here rather than in SQL: a detect is any non-zero number
  // (not only the text "1"), and dates are compared as stored values.
  const std::string detectField =
      RoleFieldName(primaryDataColumns, fieldNames, modDatabaseOperations::kRoleDetect);
  const std::string dateField =
      RoleFieldName(primaryDataColumns, fieldNames, modDatabaseOperations::kRoleTime);
  struct Member {
    long key;
    bool detect;
    std::optional<double> date;
  };
  std::vector<Member> all;
  while (!records->Eof()) {
    // Without a detect column every member counts as a detect, and without a time column no member
    // has a date.
    Member m{static_cast<long>(records->Fields("TableIndexer").Value().AsLong()), true, std::nullopt};
    if (!detectField.empty())
      m.detect = DetectFlag(records->Fields(detectField).Value());
    if (!dateField.empty()) {
      dao::Value d = records->Fields(dateField).Value();
      if (!d.IsNull())
        m.date = d.AsDouble();
    }
    all.push_back(m);
    records->MoveNext();
  }
  // Gives no value when no member that qualifies has a date; the rules below take that as the sign
  // to fall back.
  auto latestOf = [&](bool detectedOnly) {
    std::optional<double> latest;
    for (const Member &m : all)
      if (m.date && (!detectedOnly || m.detect) && (!latest || *m.date > *latest))
        latest = m.date;
    return latest;
  };
  std::vector<long> chosen;
  // Example: a detect on day 10, a non-detect on day 12 and another detect on day 10. Rule 2 picks
  // the two detects of day 10, rule 3 the non-detect of day 12.
  if (rule == 2) {
    if (auto latest = latestOf(true)) {
      for (const Member &m : all)
        if (m.detect && m.date && *m.date == *latest)
          chosen.push_back(m.key);
    } else {
      appliedRule = 3;
    }
  }
  // Tests the applied rule, not the requested one, so that a failed rule 2 continues here. The
  // order of these blocks matters for the same reason.
  if (appliedRule == 3) {
    if (auto latest = latestOf(false)) {
      for (const Member &m : all)
        if (m.date && *m.date == *latest)
          chosen.push_back(m.key);
    } else {
      // No member has a date: every member counts.
      appliedRule = 0;
    }
  }
  if (appliedRule == 1) {
    for (const Member &m : all)
      if (m.detect)
        chosen.push_back(m.key);
    if (chosen.empty())
      appliedRule = 0;
  }
  if (appliedRule == 0) {
    // Reading the members left the set at its end; the caller gets it back on the first record.
    records->MoveFirst();
    return;
  }
  records->Close();
  std::string keys;
  // At least one key is present here, since a rule that chose none has turned into rule 0 and
  // returned. Three keys give "?, ?, ?", with their values added in the same order.
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    keys += i ? ", ?" : "?";
    params.emplace_back(chosen[i]);
  }
  records = db.OpenRecordset(members + " AND [Selected Data].TableIndexer IN (" + keys +
                                 ") ORDER BY [Selected Data].TableIndexer",
                             params, dao::dbOpenDynaset);
}

std::vector<dao::Value> SharedMemberValues(dao::Database &db, const SampleQueryClause &clause, long group,
                                           const std::vector<long> &primaryDataColumns,
                                           const std::vector<std::string> &fieldNames, int fields) {
  long applied = 0;
  std::shared_ptr<dao::Recordset> members;
  // Rule 0 gives every member, so a value counts as shared only when the whole group agrees on it.
  BuildDuplicateGroupQuery(db, clause, 0, group, primaryDataColumns, fieldNames, applied, members);
  const int count = std::min(fields, members->Fields().Count());
  // The result has the length asked for, even when the table has fewer fields; places beyond the
  // table's fields keep a default value.
  std::vector<dao::Value> shared(static_cast<std::size_t>(std::max(fields, 0)));
  std::vector<bool> differ(shared.size(), false);
  for (bool first = true; !members->Eof(); members->MoveNext(), first = false)
    for (int f = 0; f < count; ++f) {
      const auto at = static_cast<std::size_t>(f);
      dao::Value value = members->Fields(f).Value();
      // The first member sets the value and later ones are compared with it. A difference is only
      // marked, not cleared at once, because the first value is still needed for the remaining
      // comparisons.
      if (first)
        shared[at] = std::move(value);
      else if (!(value == shared[at]))
        differ[at] = true;
    }
  members->Close();
  for (std::size_t f = 0; f < shared.size(); ++f)
    if (differ[f])
      shared[f] = dao::Value();
  return shared;
}

void ResolveDuplicateGroup(dao::Recordset &records, long valueOption,
                           const std::vector<long> &primaryDataColumns, long nonDetectOption,
                           const std::vector<std::string> &fieldNames, const std::string &labelField,
                           double &easting, double &northing, double &depth, double &value,
                           std::string &label, bool &detect) {
  using namespace modDatabaseOperations;
  const bool useLabel = UsesLabelField(labelField);
  const std::string e = RoleFieldName(primaryDataColumns, fieldNames, kRoleEasting);
  const std::string n = RoleFieldName(primaryDataColumns, fieldNames, kRoleNorthing);
  const std::string z = RoleFieldName(primaryDataColumns, fieldNames, kRoleDepth);
  const std::string v = RoleFieldName(primaryDataColumns, fieldNames, kRoleValue);
  const std::string t = RoleFieldName(primaryDataColumns, fieldNames, kRoleDetect);
  // The location is taken from the first member alone, because the members of a group share it. In
  // two dimensions their depths may differ, and the first one's depth stands for the group.
  records.MoveFirst();
  easting = NumberOf(records.Fields(e).Value());
  northing = NumberOf(records.Fields(n).Value());
  depth = NumberOf(records.Fields(z).Value());
  label = useLabel ? LabelText(records.Fields(labelField).Value()) : std::string();
  // Element 0 is a placeholder, as the lists handed to the statistical functions are counted from
  // 1.
  std::vector<double> values{0.0};
  std::vector<bool> detects{false};
  while (!records.Eof()) {
    double x = NumberOf(records.Fields(v).Value());
    // Members with different labels show "***". Once set it stays, since a later label either
    // differs from it or is the same text.
    if (useLabel && LabelText(records.Fields(labelField).Value()) != label)
      label = "***";
    bool isDetect = t.empty() ? true : DetectFlag(records.Fields(t).Value());
    // The option is applied to each member before the group is reduced: a detect of 4 and a
    // non-detect of 10 under option 1 enter the reduction as 4 and 5.
    values.push_back(ApplyNonDetectOption(x, isDetect, nonDetectOption));
    detects.push_back(isDetect);
    records.MoveNext();
  }
  // Option 0 takes the maximum, 1 the average, 2 the minimum. With any other number value and
  // detect keep what the caller passed in.
  if (valueOption == 0)
    modStatisticalFunctions::MaximumDuplicateValue(values, detects, value, detect);
  else if (valueOption == 1)
    modStatisticalFunctions::AverageDuplicateValues(values, detects, value, detect);
  else if (valueOption == 2)
    modStatisticalFunctions::MinimumDuplicateValue(values, detects, value, detect);
}

} // namespace modDuplicates

namespace modDatabaseOperations {

long ReadNonDetectOption(dao::Database &db) {
  auto table = db.OpenRecordset("NonDetect Option", dao::dbOpenTable);
  // Seek works on the current index, so the index has to be set first. The option is kept in the
  // record whose key is 1.
  table->SetIndex("TableIndexer");
  table->Seek("=", 1L);
  // After a failed Seek there is no valid record to read, so a missing option raises an error here
  // and no default is assumed.
  if (table->NoMatch())
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  long option = static_cast<long>(table->Fields("Value").Value().AsLong());
  table->Close();
  return option;
}

} // namespace modDatabaseOperations
