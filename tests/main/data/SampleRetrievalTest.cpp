/*
 * Reads samples back from small projects imported from CSV text and compares the resulting arrays
 * with values worked out by hand. The arrays count from 1, with a filler at element 0; single
 * samples come first, followed by one element for each duplicate group. Groups exist only after
 * they have been numbered in the project, so tests that expect them number them before retrieving.
 * The duplicates record carries the averaging options into a retrieval and brings back the group
 * number of each element. A scripted responder takes the message boxes, which lets tests check
 * what the analyst was told.
 */
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace modDatabaseOperations;

namespace {

// What one retrieval gives back. The count starts at -1 so that a retrieval that never sets it
// can't be mistaken for one that found no samples, which gives 0.
struct Retrieval {
  SampleArrays s;
  long count = -1;
  bool canceled = false;
};

// The duplicates record is the caller's and is changed by the call: its options go in, and
// afterwards DuplicateID(k) belongs to element k of the arrays. Tests that check group numbers
// therefore look at the same object they passed.
Retrieval Retrieve(datatest::Project &p, long contaminant, const clsQueryParameters &q,
                   clsDuplicatesData &dups) {
  Retrieval r;
  RetrieveContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, contaminant, q, r.s, r.count,
                          p.roles, p.fieldNames, kova::NoFeedback(), r.canceled);
  return r;
}

// Numbers the duplicate groups in the project's own tables, which the retrieval later reads. The
// search runs without bounds, so the numbering doesn't depend on the box a test sets afterwards.
// Its results are dropped here, and a test that relies on the groups checks their effect itself.
// Callers put a responder in place first, because the search can warn about the duplicates it
// finds.
void NumberGroups(datatest::Project &p) {
  std::vector<bool> found;
  bool ok = false;
  modDuplicates::SearchForDuplicates(*p.db, p.mediaRecord, p.numberOfContaminants, p.roles, p.fieldNames,
                                     p.threeD, found, datatest::UnboundedQuery(), false, ok,
                                     kova::NoFeedback());
}

TEST(RetrieveContaminantData, SinglesFirstThenOneElementPerGroup) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p =
      datatest::BuildProject(datatest::WriteFile("three.csv", "Easting,Northing,Name,Value,Lab\n"
                                                              "1,1,Lead,2,A\n5,5,Lead,3,B\n1,1,Lead,4,C\n"),
                             "three");
  NumberGroups(p);
  clsDuplicatesData dups;
  // Under these two settings the element of a group takes the mean of its members' values.
  dups.setDuplicateReductionOption(0);
  dups.setValueOption(1);
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setLabelField("lab"); // the field's own spelling is looked up
  Retrieval r = Retrieve(p, 1, q, dups);
  // Three samples give two elements: the single at 5, 5 and one for the pair at 1, 1. The single
  // comes first although a member of the pair stands before it in the file.
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.s.RecordIds[1], 2);
  EXPECT_EQ(r.s.Eastings[1], 5.0);
  EXPECT_EQ(r.s.Labels[1], "B");
  // A group stands for several rows, so it has no record key of its own and holds 0.
  EXPECT_EQ(r.s.RecordIds[2], 0);
  EXPECT_EQ(r.s.Values[2], 3.0); // average of 2 and 4 (the non-detect option leaves detects alone)
  // The members carry the labels A and C; labels that differ are replaced by the three asterisks.
  EXPECT_EQ(r.s.Labels[2], "***");
  EXPECT_EQ(dups.DuplicateID(2), 1);
  EXPECT_EQ(dups.DuplicateID(1), 0);

  std::vector<std::string> labels;
  bool canceled = false;
  // The labels read on their own must fall on the same elements as the samples read above, since
  // the two results are matched only by position.
  RetrieveLabeledContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, 1, q, labels, p.roles,
                                 p.fieldNames, kova::NoFeedback(), canceled);
  EXPECT_EQ(labels, (std::vector<std::string>{"", "B", "***"}));
}

// Every array of a retrieval, worked out from the rows: the box leaves out the sample east of
// it, the one north of it and the other contaminant; the singles come first in table order,
// non-detects halved; then each duplicate group as its average at its place, by group number.
// Values are read from their imported text to the same doubles.
TEST(RetrieveContaminantData, TheArraysOfSinglesAndGroupsUnderTheBox) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p = datatest::BuildProject(datatest::WriteFile("arrays.csv", "Easting,Northing,Name,Value,Detect,Lab\n"
                                                                    "1,1,Lead,10,1,A\n"
                                                                    "5,5,Lead,0.1,0,B\n"
                                                                    "1,1,Lead,30,0,C\n"
                                                                    "9,2,Lead,40,1,D\n"
                                                                    "3,3,Lead,12.345678901234567,1,E\n"
                                                                    "8,6,Lead,70,1,G\n"
                                                                    "8,6,Lead,2.5e-3,0,G\n"
                                                                    "2,6,Lead,1E+2,1,K\n"
                                                                    "4,7.5,Lead,5,1,L\n"
                                                                    "7,7,Zinc,60,1,F\n"),
                                  "arrays");
  NumberGroups(p);
  // Option 1 halves non-detects. It is stored in the project, not in the query, so it has to be
  // written before the retrieval.
  WriteNonDetectOption(*p.db, 1);
  const long first = datatest::DuplicateIdOf(*p.db, 1), second = datatest::DuplicateIdOf(*p.db, 6);
  // These checks make sure the set-up produced two separate groups, with samples 1 and 3 in one
  // and 6 and 7 in the other. Without them a failure of the numbering would look like a failure of
  // the retrieval.
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_NE(first, second);
  ASSERT_EQ(datatest::DuplicateIdOf(*p.db, 3), first);
  ASSERT_EQ(datatest::DuplicateIdOf(*p.db, 7), second);
  clsDuplicatesData dups;
  dups.setDuplicateReductionOption(0);
  dups.setValueOption(1);
  clsQueryParameters q = datatest::UnboundedQuery();
  // The bounds are inclusive: the pair at easting 8 stays in a box that ends at 8.0. The sample at
  // easting 9 and the one at northing 7.5 fall out, which leaves seven Lead samples: three singles
  // and two pairs, hence a count of 5.
  q.setBeginningX(0.5);
  q.setEndingX(8.0);
  q.setEndingY(7.0);
  q.setLabelField("Lab");
  Retrieval r = Retrieve(p, 1, q, dups);
  ASSERT_EQ(r.count, 5);
  EXPECT_FALSE(r.canceled);
  // Group of samples 1 and 3: (10 + 30 / 2) / 2, a detect; of 6 and 7: (70 + 0.0025 / 2) / 2.
  struct Group {
    double easting, northing, value;
    std::string label;
    long id;
  };
  // Group a works out as (10 + 15) / 2 = 12.5 and group b as (70 + 0.00125) / 2 = 35.000625. The
  // non-detect is halved before the mean is taken, not after. Both members of b are labelled G, so
  // that label is kept. Groups are returned by number, and the numbers are read from the project,
  // so the two are swapped if b has the lower one.
  Group a{1, 1, (10.0 + 30.0 / 2.0) / 2.0, "***", first}, b{8, 6, (70.0 + 2.5e-3 / 2.0) / 2.0, "G", second};
  if (second < first)
    std::swap(a, b);
  // The keys 2, 5 and 8 are the rows at 5, 5 and 3, 3 and 2, 6, in the order of the file.
  EXPECT_EQ(r.s.RecordIds, (std::vector<long>{0, 2, 5, 8, 0, 0}));
  EXPECT_EQ(r.s.Eastings, (std::vector<double>{0, 5, 3, 2, a.easting, b.easting}));
  EXPECT_EQ(r.s.Northings, (std::vector<double>{0, 5, 3, 6, a.northing, b.northing}));
  EXPECT_EQ(r.s.Depths, (std::vector<double>{0, 0, 0, 0, 0, 0}));
  // The expected values are written as the same arithmetic on the same literals, so the doubles
  // can be compared for exact equality.
  EXPECT_EQ(r.s.Values, (std::vector<double>{0, 0.1 / 2.0, 12.345678901234567, 100, a.value, b.value}));
  // The first false is the filler and the second is the single with value 0.1. Each group has one
  // detect and one non-detect and counts as a detect.
  EXPECT_EQ(r.s.Detects, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_EQ(r.s.Labels, (std::vector<std::string>{"", "B", "E", "K", a.label, b.label}));
  for (long j = 1; j <= 3; ++j)
    EXPECT_EQ(dups.DuplicateID(j), 0) << j;
  EXPECT_EQ(dups.DuplicateID(4), a.id);
  EXPECT_EQ(dups.DuplicateID(5), b.id);
}

TEST(RetrieveContaminantData, NoSamplesGivesTheMessageAndKeepsLabels) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p = datatest::BuildProject(
      datatest::WriteFile("none.csv", "Easting,Northing,Name,Value\n1,1,Lead,2\n"), "none");
  clsDuplicatesData dups;
  clsQueryParameters q = datatest::UnboundedQuery();
  // The box begins at easting 50, past the only sample at 1, so the query matches nothing.
  q.setBeginningX(50);
  Retrieval r;
  // Labels from an earlier retrieval are put in place so that clearing or resizing them would
  // show.
  r.s.Labels = {"", "old"};
  RetrieveContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, 1, q, r.s, r.count, p.roles,
                          p.fieldNames, kova::NoFeedback(), r.canceled);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.s.Labels, (std::vector<std::string>{"", "old"}));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front().toStdString(),
            "No data was found for the given contaminant under the current data query choices.");
}

// A project opened on a query that leaves the contaminant no sample reads its labels and its
// samples: the analyst is told once, by the samples' retrieval.
TEST(RetrieveContaminantData, TheLabelsOfNoSamplesAreReadWithoutASecondMessage) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p = datatest::BuildProject(
      datatest::WriteFile("nolabels.csv", "Easting,Northing,Name,Value,Lab\n1,1,Lead,2,A\n"), "nolabels");
  clsDuplicatesData dups;
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setLabelField("Lab");
  q.setBeginningX(50);
  std::vector<std::string> labels{"", "old"};
  bool canceled = false;
  RetrieveLabeledContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, 1, q, labels, p.roles,
                                 p.fieldNames, kova::NoFeedback(), canceled);
  EXPECT_FALSE(canceled);
  EXPECT_EQ(labels, (std::vector<std::string>{"", "old"}));
  // The retrieval of labels stays silent. The message checked further down comes from the
  // retrieval of samples alone, so it appears once in the whole sequence.
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  Retrieval r = Retrieve(p, 1, q, dups);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"No data was found for the given contaminant under the current data query choices."});
}

TEST(RetrieveContaminantData, NonDetectOptionsZeroHalfFull) {
  auto p = datatest::BuildProject(datatest::WriteFile("nd.csv", "Easting,Northing,Name,Value,Detect\n"
                                                                "1,1,Lead,10,0\n2,2,Lead,10,1\n"),
                                  "nd");
  clsDuplicatesData dups;
  const double expected[3] = {0.0, 5.0, 10.0};
  for (long option = 0; option <= 2; ++option) {
    // The option is changed between retrievals of the same project, so each retrieval has to read
    // it afresh. The non-detect of 10 becomes 0, 5 and 10 in turn, while the detect stays at 10.
    WriteNonDetectOption(*p.db, option);
    Retrieval r = Retrieve(p, 1, datatest::UnboundedQuery(), dups);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.s.Values[1], expected[option]) << option;
    EXPECT_FALSE(r.s.Detects[1]);
    EXPECT_EQ(r.s.Values[2], 10.0);
    EXPECT_TRUE(r.s.Detects[2]);
  }
  // Without a Detect column every sample counts as a detect. Option 0, which would turn a
  // non-detect into 0, therefore leaves the 10 as it is.
  auto noDetect = datatest::BuildProject(
      datatest::WriteFile("nodetect.csv", "Easting,Northing,Name,Value\n1,1,Lead,10\n"), "nodetect");
  WriteNonDetectOption(*noDetect.db, 0);
  Retrieval r = Retrieve(noDetect, 1, datatest::UnboundedQuery(), dups);
  EXPECT_TRUE(r.s.Detects[1]);
  EXPECT_EQ(r.s.Values[1], 10.0);
}

TEST(RetrieveContaminantData, EveryRoleIsReadFromItsOwnColumnWhateverTheColumnOrder) {
  // No two number columns share a value, so a role read from the wrong column shows at once. The
  // column Extra stands between Northing and Easting to catch reading by position.
  auto p = datatest::BuildProject(datatest::WriteFile("order.csv",
                                                      "Lab,Value,Detect,Name,Depth,Northing,Extra,Easting\n"
                                                      "A,7,1,Lead,3,20,99,10\nB,8,0,Lead,4,21,98,11\n"),
                                  "order");
  WriteNonDetectOption(*p.db, 2); // non-detects keep their full value
  clsDuplicatesData dups;
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setLabelField("Lab");
  Retrieval r = Retrieve(p, 1, q, dups);
  ASSERT_EQ(r.count, 2);
  EXPECT_LT(r.s.RecordIds[1], r.s.RecordIds[2]);
  EXPECT_EQ(r.s.Eastings, (std::vector<double>{0, 10, 11}));
  EXPECT_EQ(r.s.Northings, (std::vector<double>{0, 20, 21}));
  EXPECT_EQ(r.s.Depths, (std::vector<double>{0, 3, 4}));
  EXPECT_EQ(r.s.Values, (std::vector<double>{0, 7, 8}));
  EXPECT_EQ(r.s.Detects, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(r.s.Labels, (std::vector<std::string>{"", "A", "B"}));
}

TEST(RetrieveContaminantData, BoxAndDateRangeWithTheWholeLastDay) {
  auto p = datatest::BuildProject(datatest::WriteFile("dates.csv", "Easting,Northing,Name,Value,Time\n"
                                                                   "1,1,Lead,1,2020-01-01\n"
                                                                   "2,2,Lead,2,2020-01-15 18:30\n"
                                                                   "3,3,Lead,3,2020-01-16\n"
                                                                   "50,50,Lead,4,2020-01-10\n"),
                                  "dates");
  clsDuplicatesData dups;
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setEndingX(10);
  q.setQueryByDate(true);
  // The start is read month first, as January 2; read as February 1 it would leave out every
  // sample. The end covers all of January 15, so the sample of 18:30 stays and the one dated the
  // 16th is out. The sample of January 10 fits the dates but lies at easting 50, beyond the box.
  q.setStartingDate("1/2/2020");
  q.setEndingDate("2020-01-15");
  Retrieval r = Retrieve(p, 1, q, dups);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.s.Values[1], 2.0);
}

TEST(RetrieveContaminantData, PooledLocationsWithLabels) {
  auto p = datatest::BuildProject(datatest::WriteFile("pool.csv", "Easting,Northing,Name,Value,Media,Lab\n"
                                                                  "1,1,Lead,5,SO,A\n1,1,Zinc,6,SO,B\n"
                                                                  "2,2,Lead,7,SO,C\n2,2,Zinc,8,SO,C\n"
                                                                  "3,3,Lead,9,GW,D\n"),
                                  "pool");
  clsDuplicatesData dups;
  dups.setNumberOfData(1);
  // A recognisable number is planted here so that the check after the retrieval can tell whether
  // it was overwritten.
  dups.setDuplicateID(1, 42);
  p.mediaRecord.setMediaId(2);
  clsQueryParameters q = datatest::UnboundedQuery();
  q.setLabelField("Lab");
  // A number past the last contaminant asks for pooled data. Two soil places remain, and the
  // groundwater sample at 3, 3 is left out. At 1, 1 the labels A and B differ and give asterisks,
  // while at 2, 2 both samples say C.
  Retrieval r = Retrieve(p, p.numberOfContaminants + 2, q, dups);
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.s.Labels[1], "***");
  EXPECT_EQ(r.s.Labels[2], "C");
  // A pooled element stands for a place shared by several contaminants, so it carries no value, no
  // detect and no record key.
  EXPECT_EQ(r.s.Values[1], 0.0);
  EXPECT_FALSE(r.s.Detects[1]);
  EXPECT_EQ(r.s.RecordIds[2], 0);
  EXPECT_EQ(dups.DuplicateID(1), 42); // the pooled path leaves the duplicates record alone
  // Excluding Zinc takes its samples out of the pooled query.
  CreateContaminantsCurrentlyIncludedTable(*p.db, {false, true, false, true});
  r = Retrieve(p, p.numberOfContaminants + 2, q, dups);
  ASSERT_EQ(r.count, 2);
  // With Zinc left out, only the Lead sample labelled A remains at 1, 1, so its label appears
  // instead of the asterisks. The place at 2, 2 still has its Lead sample, which is why the count
  // stays 2.
  EXPECT_EQ(r.s.Labels[1], "A");
}

TEST(RetrieveContaminantDataWithExtent, SpreadIn3DAndSamplesAtLocations) {
  auto p = datatest::BuildProject(datatest::WriteFile("spread.csv", "Easting,Northing,Depth,Name,Value\n"
                                                                    "1,1,0,Lead,1\n1,1,5,Lead,2\n"
                                                                    "2,3,1,Zinc,1\n4,5,2,Zinc,2\n"),
                                  "spread");
  ASSERT_TRUE(p.threeD);
  clsDuplicatesData dups;
  SampleArrays s;
  long count = 0;
  // Before each of the two calls the flag is set to the opposite of the expected answer, so a call
  // that leaves it untouched fails.
  bool spread = true, canceled = false;
  const clsQueryParameters query = datatest::UnboundedQuery();
  const SampleSource source{p.mediaRecord, dups, p.numberOfContaminants, query, p.fieldNames, p.roles};
  RetrieveContaminantDataWithExtent(*p.db, source, 1, s, count, true, spread, kova::NoFeedback(), canceled);
  EXPECT_FALSE(spread); // a vertical line
  spread = false;
  RetrieveContaminantDataWithExtent(*p.db, source, 2, s, count, true, spread, kova::NoFeedback(), canceled);
  EXPECT_TRUE(spread);
  std::vector<bool> at;
  // The locations count from 1 like the samples. The first, at 1, 1 and depth 5, matches only the
  // deeper Lead sample, so depth takes part in the comparison. The second matches nothing. The
  // marks follow the order of the samples, not that of the locations.
  const std::vector<double> eastings{0, 1, 9}, northings{0, 1, 9}, depths{0, 5, 9};
  RetrieveContaminantDataAtLocations(*p.db, source, 1, count, s, at, true, spread,
                                     {eastings, northings, depths}, kova::NoFeedback(), canceled);
  EXPECT_EQ(at, (std::vector<bool>{false, false, true}));
}

TEST(RetrieveContaminantDataAtLocations, MarksOnlySamplesExactlyAtALocation) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p = datatest::BuildProject(datatest::WriteFile("exact.csv", "Easting,Northing,Depth,Name,Value\n"
                                                                   "0,0,0,Lead,1\n1,1,0,Lead,2\n"
                                                                   "2,2,0,Lead,3\n3,3,0,Lead,4\n"),
                                  "exact");
  clsDuplicatesData dups;
  SampleArrays s;
  long count = 0;
  bool spread = false, canceled = false;
  std::vector<bool> at;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // -0 is the place 0; a hair beside 1 is not 1; a location that is no number is no place; 3
  // is listed twice.
  const clsQueryParameters query = datatest::UnboundedQuery();
  const SampleSource source{p.mediaRecord, dups, p.numberOfContaminants, query, p.fieldNames, p.roles};
  const std::vector<double> eastings{0, -0.0, std::nextafter(1.0, 2.0), nan, 3, 3};
  const std::vector<double> northings{0, 0, 1, 2, 3, 3}, depths{0, 0, 0, 0, 0, 0};
  RetrieveContaminantDataAtLocations(*p.db, source, 1, count, s, at, true, spread,
                                     {eastings, northings, depths}, kova::NoFeedback(), canceled);
  ASSERT_EQ(count, 4);
  // The expected marks are built from the eastings that came back, so the test doesn't depend on
  // the order of the samples. Only the samples at 0 and 3 should be marked; element 0 stays false.
  std::vector<bool> expected(5, false);
  for (long k = 1; k <= count; ++k)
    expected[static_cast<size_t>(k)] =
        s.Eastings[static_cast<size_t>(k)] == 0 || s.Eastings[static_cast<size_t>(k)] == 3;
  EXPECT_EQ(at, expected);
  // A fixed count is checked as well, because the expected marks come from the retrieval's own
  // result. The place listed twice still marks one sample.
  EXPECT_EQ(std::count(at.begin(), at.end(), true), 2);
}

// A damaged project holds a text, nothing or an infinite number where a sample's number
// belongs. Reading the sample, alone, in a duplicate group or in the pooled data, fails with an
// error that names the sample (its TableIndexer) and the field, so the analyst can tell where
// the project is damaged; no sample is left out without a word.
TEST(RetrieveContaminantData, AFieldWithoutItsNumberIsNamedWithItsSample) {
  // One way to damage one sample. The literal goes into the SQL text as it is, so texts bring
  // their own quotes and NULL has none. The number 1e400 lies past the largest double, about
  // 1.8e308, and is read back as infinite.
  struct Case {
    const char *what;
    const char *field;
    const char *stored; // SQL literal put into the field
    double valueOfTheRow;
    const char *reading; // "Lead" or "pooled"
    const char *says;
  } cases[] = {
      {"text in a single's easting", "Easting", "'abc'", 10, "Lead", "holds \"abc\" in its field Easting"},
      {"text in a group member's value", "Value", "'n/a'", 30, "Lead", "holds \"n/a\" in its field Value"},
      {"nothing in a group member's northing", "Northing", "NULL", 20, "Lead",
       "holds nothing in its field Northing"},
      {"text in a detect flag", "Detect", "'yes'", 10, "Lead", "holds \"yes\" in its field Detect"},
      {"text in a pooled sample", "Northing", "'x'", 40, "pooled", "holds \"x\" in its field Northing"},
      {"text in a depth", "Depth", "'deep'", 20, "Lead", "holds \"deep\" in its field Depth"},
      {"a number beyond a double", "Easting", "1e400", 10, "Lead",
       "holds an infinite number in its field Easting"},
  };
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto p = datatest::BuildProject(datatest::WriteFile("damaged.csv",
                                                        "Easting,Northing,Depth,Name,Value,Detect,Media\n"
                                                        "1,1,0,Lead,10,1,SO\n"
                                                        "5,5,0,Lead,20,1,SO\n"
                                                        "5,5,0,Lead,30,0,SO\n"
                                                        "7,7,0,Zinc,40,1,SO\n"),
                                    "damaged");
    // The groups are numbered while the project is still intact, so the samples with values 20 and
    // 30 are read as members of a group and the one with 10 as a single.
    NumberGroups(p);
    // The row is found by its value, which differs for each sample. This has to happen before the
    // damage, since one case overwrites that very value; from then on the key identifies the row.
    auto row = p.db->OpenRecordset("SELECT TableIndexer FROM [Selected Data] WHERE [Value] = ?",
                                   {dao::Value(c.valueOfTheRow)}, dao::dbOpenSnapshot);
    ASSERT_FALSE(row->Eof()) << c.what;
    const std::string key = row->Fields(0).Value().AsString();
    row->Close();
    p.db->Execute(std::string("UPDATE [Selected Data] SET [") + c.field + "] = " + c.stored +
                  " WHERE TableIndexer = " + key);
    clsDuplicatesData dups;
    dups.setValueOption(1);
    std::string description;
    try {
      p.mediaRecord.setMediaId(2);
      // The damaged Zinc sample of value 40 isn't part of Lead's samples, so its case goes through
      // the pooled data.
      Retrieve(p, std::string(c.reading) == "pooled" ? p.numberOfContaminants + 2 : 1,
               datatest::UnboundedQuery(), dups);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const vbrt::RtError &e) {
      description = e.Description();
    }
    // The key in the message must be that of the damaged row. For the pair at 5, 5 this tells the
    // damaged member from the intact one, which naming only the group or the place would not do.
    EXPECT_NE(description.find("The sample with TableIndexer " + key + " in Selected Data " + c.says),
              std::string::npos)
        << c.what << ": " << description;
  }
}

} // namespace
