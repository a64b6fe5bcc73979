// Reading one contaminant's samples, or a pooled entry's sample locations, from
// Selected Data under the current data query.
#include "main/core/ExactPlace.h"
#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/DataTableSupport.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"

#include "main/data/DataWindowSeams.h"
#include "main/data/SampleSetReading.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <unordered_set>

namespace modDatabaseOperations {

namespace {

// Calls `f` with each array of the samples but their labels.
template <class F> void ForEachNumberArray(SampleArrays &s, F f) {
  f(s.RecordIds);
  f(s.Eastings);
  f(s.Northings);
  f(s.Depths);
  f(s.Values);
  f(s.Detects);
}

void Resize(SampleArrays &s, long count, bool withLabels) {
  // Samples are numbered from 1 and place 0 stays unused, so 3 samples take 4 places. A negative
  // count is treated as 0 and still leaves place 0, which the callers' index arithmetic relies on.
  const std::size_t size = static_cast<std::size_t>(std::max(0L, count)) + 1;
  ForEachNumberArray(s, [&](auto &a) { a.assign(size, {}); });
  if (withLabels)
    s.Labels.assign(size, std::string());
}

// The singles (samples outside every duplicate group) in table order, reading only the
// columns the retrieval uses: the roles' fields are those at the roles' positions in the
// table (error 3265 for a position without a field).
void ReadSingles(dao::Database &db, const SampleQueryClause &clause, const std::vector<long> &roles,
                 const std::string &labelField, long nonDetectOption, SampleArrays &read) {
  const dao::FieldCollection &fields = db.TableDefs("Selected Data").Fields();
  // A role's position counts the table's fields from 1, while the collection counts from 0, hence
  // the subtraction. A role missing from the list altogether throws from at().
  auto field = [&](int role) {
    return ", [Selected Data]." + BracketName(fields[static_cast<int>(roles.at(role)) - 1].Name());
  };
  // The detection column is optional: a position below 1 means the table has none, and then each
  // sample counts as detected.
  const bool hasDetect = roles.at(kRoleDetect) >= 1, hasLabel = !labelField.empty();
  std::string select = "Select [Selected Data].TableIndexer" + field(kRoleEasting) + field(kRoleNorthing) +
                       field(kRoleDepth) + field(kRoleValue);
  if (hasDetect)
    select += field(kRoleDetect);
  if (hasLabel)
    select += ", [Selected Data]." + BracketName(labelField);
  // The condition is appended with AND, so the clause's text must already hold a WHERE.
  // DuplicateID 0 marks the samples outside every group; the others are reduced later by
  // ResolveDuplicateGroups, so taking them here would count them twice.
  dao::QueryReader rows(db,
                        select + " from [Selected Data] " + clause.Text +
                            " AND [Selected Data].DuplicateID = 0 ORDER BY [Selected Data].TableIndexer",
                        clause.Params);
  // Columns 0 to 4 are the indexer, the three coordinates and the value. Detection, when selected,
  // takes 5 and moves the label to 6.
  const int labelColumn = hasDetect ? 6 : 5;
  // Each row appends to all seven arrays, the label included even when it is empty, so that one
  // index means the same sample everywhere. The arrays must arrive holding just their unused place
  // 0; the first row then lands at 1.
  while (rows.Next()) {
    read.RecordIds.push_back(static_cast<long>(rows.Get(0).AsLong()));
    read.Eastings.push_back(NumberOf(rows.Get(1)));
    read.Northings.push_back(NumberOf(rows.Get(2)));
    read.Depths.push_back(NumberOf(rows.Get(3)));
    const double value = NumberOf(rows.Get(4));
    const bool detect = hasDetect ? modDuplicates::DetectFlag(rows.Get(5)) : true;
    // The option is applied while reading, so Values holds the adjusted number and the raw one is
    // not kept.
    read.Values.push_back(modDuplicates::ApplyNonDetectOption(value, detect, nonDetectOption));
    read.Detects.push_back(detect);
    read.Labels.push_back(hasLabel ? modDuplicates::LabelText(rows.Get(labelColumn)) : std::string());
  }
}

// Every sample of the set holds a number in each field the retrievals read. A damaged
// project (a text or nothing where a number belongs) would otherwise lose the sample to the
// data query's box without a word, or fail later without saying where.
void CheckSampleNumbers(dao::Database &db, const SampleQueryClause &set, const std::vector<long> &roles,
                        const std::vector<std::string> &names) {
  // Only roles with a column are checked, so a table without a detection field passes. The list
  // also fixes the column order of the query below.
  std::vector<std::string> fields;
  for (int role : {kRoleEasting, kRoleNorthing, kRoleDepth, kRoleValue, kRoleDetect})
    if (roles.at(static_cast<std::size_t>(role)) >= 1)
      fields.push_back(RoleFieldName(roles, names, role));
  std::string select = "Select [Selected Data].TableIndexer";
  for (const auto &field : fields)
    select += ", [Selected Data]." + BracketName(field);
  dao::QueryReader rows(db, select + " from [Selected Data] " + set.Text, set.Params);
  while (rows.Next())
    for (std::size_t c = 0; c < fields.size(); ++c)
      CheckSampleNumber(rows.Get(static_cast<int>(c) + 1), rows.Get(0), fields[c]);
}

// A pooled entry's distinct sample locations in coordinate order; the label of a location
// whose samples are labelled differently is "***".
void RetrievePooledLocations(dao::Database &db, const SampleQueryClause &clause, const std::string &e,
                             const std::string &n, const std::string &z, const std::string &labelField,
                             SampleArrays &s, long &count) {
  std::string select = "Select " + e + ", " + n + ", " + z;
  if (!labelField.empty())
    select += ", [Selected Data]." + BracketName(labelField);
  // The clause's text follows From directly here, where the queries for a single contaminant name
  // the table first, so the clause of a pooled entry has to bring its own source. The sort is
  // needed by the loop below, which compares a row with the last location only.
  auto rs = db.OpenRecordset(select + " From " + clause.Text + " ORDER BY " + e + ", " + n + ", " + z,
                             clause.Params, dao::dbOpenSnapshot);
  std::vector<std::tuple<double, double, double, std::string>> locations;
  while (!rs->Eof()) {
    double x = NumberOf(rs->Fields(0).Value()), y = NumberOf(rs->Fields(1).Value()),
           d = NumberOf(rs->Fields(2).Value());
    std::string label = labelField.empty() ? std::string() : modDuplicates::LabelText(rs->Fields(3).Value());
    if (!locations.empty() && std::get<0>(locations.back()) == x && std::get<1>(locations.back()) == y &&
        std::get<2>(locations.back()) == d) {
      // Labels A, A, B at one place give A, A and then "***". A further label C differs from "***"
      // and sets it again, so the mark stays once it is set.
      if (!labelField.empty() && label != std::get<3>(locations.back()))
        std::get<3>(locations.back()) = "***";
    } else {
      locations.emplace_back(x, y, d, label);
    }
    rs->MoveNext();
  }
  rs->Close();
  count = static_cast<long>(locations.size());
  // Sized with labels, so nothing of an earlier retrieval remains. Only coordinates and labels are
  // filled afterwards; record ids, values and detects keep their default contents, because a
  // pooled location stands for no single measurement.
  Resize(s, count, true);
  for (std::size_t i = 0; i < locations.size(); ++i)
    std::tie(s.Eastings[i + 1], s.Northings[i + 1], s.Depths[i + 1], s.Labels[i + 1]) = locations[i];
}

// The singles read come first in the samples, then `count - t` places for the groups.
void TakeSingles(SampleArrays &read, long count, SampleArrays &s) {
  // The arrays are moved out of the reading, so the number of singles must be taken from it before
  // this call. The resize then keeps places 1 to t and adds default places behind them for the
  // groups.
  s = std::move(read);
  const std::size_t size = static_cast<std::size_t>(count) + 1;
  ForEachNumberArray(s, [&](auto &a) { a.resize(size); });
  s.Labels.resize(size);
}

// Each non-zero duplicate group reduced to one sample after the `t` singles, its group and
// the reduction applied noted; stops at a cancel.
void ResolveDuplicateGroups(dao::Database &db, const SampleQueryClause &clause, clsDuplicatesData &duplicates,
                            const std::vector<long> &groups, long t, const std::vector<long> &roles,
                            const std::vector<std::string> &names, const std::string &labelField,
                            long nonDetectOption, SampleArrays &s, kova::Feedback &feedback, bool &canceled) {
  // Place 0 of the group list is unused, as in the sample arrays, so the groups run from 1 to u.
  const long u = static_cast<long>(groups.size()) - 1;
  // Only the resolution of duplicate groups takes long enough to show its progress.
  const bool resolving = u > 1;
  if (resolving) {
    feedback.SetText("Resolving duplicate values...");
    feedback.SetMaximum(static_cast<double>(u));
  }
  // With 4 singles and the groups 0, 7, 9 the zero is skipped, group 7 becomes sample 5 and group
  // 9 sample 6. The index j moves only for a non-zero group, which keeps it in step with the count
  // Retrieve worked out the same way.
  long j = t;
  for (long k = 1; k <= u; ++k) {
    if (resolving && k % 5 == 0)
      feedback.SetProgress(static_cast<double>(k));
    // Progress is shown at every fifth group, but a cancel is looked for at each one, since a
    // single group costs its own queries. After a cancel the places beyond j keep their defaults,
    // so the caller has to test the flag before using the samples.
    if (resolving && feedback.IsCanceled()) {
      canceled = true;
      feedback.SetMaximum(0);
      return;
    }
    const long group = groups[static_cast<std::size_t>(k)];
    if (group == 0)
      continue;
    ++j;
    const auto e = static_cast<std::size_t>(j);
    long applied = 0;
    std::shared_ptr<dao::Recordset> members;
    modDuplicates::BuildDuplicateGroupQuery(db, clause, duplicates.DuplicateReductionOption(), group, roles,
                                            names, applied, members);
    double value = 0;
    bool detect = false;
    modDuplicates::ResolveDuplicateGroup(*members, duplicates.ValueOption(), roles, nonDetectOption, names,
                                         labelField, s.Eastings[e], s.Northings[e], s.Depths[e], value,
                                         s.Labels[e], detect);
    members->Close();
    s.Values[e] = value;
    s.Detects[e] = detect;
    // A reduced sample comes from a group rather than from one row of the table, so it carries no
    // record id.
    s.RecordIds[e] = 0;
    // Both notes are filed under the sample's number j, not the group's place k, so they can be
    // looked up from the sample arrays.
    duplicates.setDuplicateID(j, group);
    duplicates.setDuplicateResolvementID(j, applied);
  }
  if (resolving)
    feedback.SetMaximum(0);
}

// The contaminant's samples under the data query read step by step, after their numbers were
// checked: the count, the duplicate groups and the singles, each its own query.
SampleSetReading ReadSampleSetInSteps(dao::Database &db, const SampleQueryClause &clause,
                                      const std::vector<long> &roles, const std::string &labelField,
                                      long nonDetectOption) {
  SampleSetReading reading;
  auto counter = db.OpenRecordset("Select Count(*) from [Selected Data] " + clause.Text, clause.Params,
                                  dao::dbOpenSnapshot);
  reading.total = static_cast<long>(counter->Fields(0).Value().AsLong());
  counter->Close();
  // Groups and singles stay empty here, without even their place 0, so the total must be tested
  // before their sizes are used, as Retrieve does.
  if (reading.total == 0)
    return reading;
  modDuplicates::ReadDuplicateIDs(db, clause, reading.groups);
  // Gives each array its unused place 0, on which ReadSingles builds when it appends.
  Resize(reading.singles, 0, true);
  ReadSingles(db, clause, roles, labelField, nonDetectOption, reading.singles);
  return reading;
}

// The shared body of the retrievals; labels of a single contaminant without samples keep
// their old contents. A contaminant without samples under the query is told of when
// tellNoSamples holds.
void Retrieve(dao::Database &db, const clsMediaData &media, clsDuplicatesData &duplicates,
              long numberOfContaminants, long contaminantNumber, const clsQueryParameters &query,
              SampleArrays &s, long &count, const std::vector<long> &roles,
              const std::vector<std::string> &names, kova::Feedback &feedback, bool &canceled,
              bool tellNoSamples) {
  const long nonDetectOption = ReadNonDetectOption(db);
  std::string labelField;
  // The name is taken from the table's own field, and an empty labelField tells all the steps
  // below that no labels are wanted.
  if (modDuplicates::UsesLabelField(query.LabelField()))
    labelField = db.TableDefs("Selected Data").Fields(query.LabelField()).Name();
  const SampleQueryClause set = SampleSetClause(media, numberOfContaminants, contaminantNumber, roles, names);
  // One contaminant is first tried with a single reading of its set. If that yields nothing, the
  // numbers are checked and the samples read step by step. A pooled entry skips the first way and
  // so always has its numbers checked.
  std::optional<SampleSetReading> reading;
  if (contaminantNumber <= numberOfContaminants)
    reading = ReadSampleSetOnce(db, set, query, roles, names, labelField, nonDetectOption);
  // The check runs over the whole set, before the data query narrows it, because a damaged
  // coordinate could drop a sample from the narrowed rows and so go unseen.
  if (!reading)
    CheckSampleNumbers(db, set, roles, names);
  const SampleQueryClause clause =
      BuildSampleQueryClause(media, numberOfContaminants, contaminantNumber, query, roles, names);
  // Numbers above the count of contaminants stand for pooled entries: with 12 contaminants, 13 is
  // pooled. This path leaves the duplicates data untouched and has no point at which it can be
  // canceled.
  if (contaminantNumber > numberOfContaminants) {
    const std::string e = "[Selected Data]." + BracketName(RoleFieldName(roles, names, kRoleEasting));
    const std::string n = "[Selected Data]." + BracketName(RoleFieldName(roles, names, kRoleNorthing));
    const std::string z = "[Selected Data]." + BracketName(RoleFieldName(roles, names, kRoleDepth));
    RetrievePooledLocations(db, clause, e, n, z, labelField, s, count);
    return;
  }
  if (!reading)
    reading = ReadSampleSetInSteps(db, clause, roles, labelField, nonDetectOption);
  if (reading->total == 0) {
    if (tellNoSamples)
      modDatabaseOperations::CurrentImportWindows().ShowMessage(
          "No data was found for the given contaminant under the current data query choices.");
    std::vector<std::string> keep = s.Labels;
    Resize(s, 0, false);
    s.Labels = keep;
    count = 0;
    return;
  }
  const std::vector<long> &groups = reading->groups;
  const long u = static_cast<long>(groups.size()) - 1;
  SampleArrays &read = reading->singles;
  // Taken now because TakeSingles empties these arrays. The subtraction leaves out the unused
  // place 0.
  const long t = static_cast<long>(read.RecordIds.size()) - 1;
  // The group list may contain 0, which stands for the singles already read, so only the other
  // groups add a sample: 4 singles with the groups 0, 7, 9 give a count of 6.
  long nonZeroGroups = 0;
  for (long k = 1; k <= u; ++k)
    nonZeroGroups += groups[static_cast<std::size_t>(k)] != 0;
  count = t + nonZeroGroups;
  // The number of data is set before ResolveDuplicateGroups files its notes under sample numbers
  // up to this count.
  duplicates.setNumberOfData(count);
  TakeSingles(read, count, s);
  ResolveDuplicateGroups(db, clause, duplicates, groups, t, roles, names, labelField, nonDetectOption, s,
                         feedback, canceled);
}

} // namespace

// The canceled flag is only ever raised on this path and never cleared, so it must come in false.
// The count is already the full number of samples when a cancel stops the groups halfway.
void RetrieveContaminantData(dao::Database &db, const clsMediaData &media, clsDuplicatesData &duplicates,
                             long numberOfContaminants, long contaminantNumber,
                             const clsQueryParameters &query, SampleArrays &samples, long &count,
                             const std::vector<long> &primaryDataColumns,
                             const std::vector<std::string> &fieldNames, kova::Feedback &feedback,
                             bool &canceled) {
  Retrieve(db, media, duplicates, numberOfContaminants, contaminantNumber, query, samples, count,
           primaryDataColumns, fieldNames, feedback, canceled, true);
}

void RetrieveLabeledContaminantData(dao::Database &db, const clsMediaData &media,
                                    clsDuplicatesData &duplicates, long numberOfContaminants,
                                    long contaminantNumber, const clsQueryParameters &query,
                                    std::vector<std::string> &labels,
                                    const std::vector<long> &primaryDataColumns,
                                    const std::vector<std::string> &fieldNames, kova::Feedback &feedback,
                                    bool &canceled) {
  SampleArrays own;
  // The caller's labels go in first, since a contaminant without samples leaves the labels as they
  // were; the assignment at the end then hands the same ones back.
  own.Labels = labels;
  long count = 0;
  // Only the labels are wanted: the retrieval of the samples themselves tells the analyst
  // when the query leaves none, once.
  Retrieve(db, media, duplicates, numberOfContaminants, contaminantNumber, query, own, count,
           primaryDataColumns, fieldNames, feedback, canceled, false);
  labels = own.Labels;
}

void RetrieveContaminantDataWithExtent(dao::Database &db, const SampleSource &source, long contaminantNumber,
                                       SampleArrays &samples, long &count, bool threeD, bool &spreadIn3D,
                                       kova::Feedback &feedback, bool &canceled) {
  RetrieveContaminantData(db, source.media, source.duplicates, source.numberOfContaminants, contaminantNumber,
                          source.query, samples, count, source.primaryDataColumns, source.fieldNames,
                          feedback, canceled);
  // Without samples there is no smallest or largest value to look at, so spreadIn3D keeps whatever
  // the caller put in it. Set it beforehand if that case matters.
  if (canceled || count <= 0)
    return;
  auto spread = [&](const std::vector<double> &v) {
    // The range starts at 1 because the unused place 0 holds a zero: with all eastings at 500 it
    // would pass for a second value and feign a spread.
    auto [lo, hi] = std::minmax_element(v.begin() + 1, v.begin() + 1 + count);
    return *lo != *hi;
  };
  // Each direction in which all samples share one coordinate takes a dimension away. In 3D,
  // samples all at depth 5 leave 3 - 1 = 2 and the answer is false; without threeD the number
  // starts at 2, so the answer is false whatever the samples.
  int dimensions = threeD ? 3 : 2;
  dimensions -= !spread(samples.Eastings);
  dimensions -= !spread(samples.Northings);
  if (threeD)
    dimensions -= !spread(samples.Depths);
  spreadIn3D = dimensions == 3;
}

void RetrieveContaminantDataAtLocations(dao::Database &db, const SampleSource &source, long contaminantNumber,
                                        long &count, SampleArrays &samples, std::vector<bool> &atLocation,
                                        bool threeD, bool &spreadIn3D,
                                        const LocationCoordinates &locationLists, kova::Feedback &feedback,
                                        bool &canceled) {
  const std::vector<double> &locationEastings = locationLists.eastings;
  const std::vector<double> &locationNorthings = locationLists.northings;
  const std::vector<double> &locationDepths = locationLists.depths;
  SampleArrays own = samples;
  RetrieveContaminantDataWithExtent(db, source, contaminantNumber, own, count, threeD, spreadIn3D, feedback,
                                    canceled);
  // Only the numbers are replaced. The caller's labels are put back over the ones just read, so
  // they need not match the new samples in number or order.
  std::vector<std::string> labels = samples.Labels;
  samples = own;
  samples.Labels = labels;
  // A cancel leaves atLocation as it came in, although samples and count have already changed.
  if (canceled)
    return;
  // Runs parallel to the sample arrays, with its own unused place 0, and is sized even when no
  // samples were found.
  atLocation.assign(static_cast<std::size_t>(std::max(0L, count)) + 1, false);
  // The shortest of the three lists sets the limit, so a place is built only where all three
  // coordinates exist. The lists too count from 1, and their place 0 is left out.
  const std::size_t locations =
      std::min({locationEastings.size(), locationNorthings.size(), locationDepths.size()});
  // One hash table of the places, so that many samples against many locations stays linear.
  std::unordered_set<kova::ExactPlace, kova::ExactPlaceHash> places;
  places.reserve(locations);
  for (std::size_t l = 1; l < locations; ++l)
    places.insert({locationEastings[l], locationNorthings[l], locationDepths[l]});
  for (long i = 1; i <= count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Depth is part of the place looked up whether or not threeD holds, so the location lists need
    // depths in 2D as well.
    atLocation[k] = places.contains({samples.Eastings[k], samples.Northings[k], samples.Depths[k]});
  }
}

} // namespace modDatabaseOperations
