#include "main/data/modDuplicates.h"

#include "main/core/clsQueryParameters.h"
#include "main/data/clsDuplicatesData.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

std::vector<long> DuplicateIds(dao::Database &db) {
  auto rs =
      db.OpenRecordset("Select DuplicateID from [Selected Data] Order by TableIndexer", dao::dbOpenSnapshot);
  std::vector<long> ids;
  while (!rs->Eof()) {
    ids.push_back(static_cast<long>(rs->Fields(0).Value().AsLong()));
    rs->MoveNext();
  }
  return ids;
}

void Search(datatest::Project &p, bool threeD, std::vector<bool> &found, bool &ok) {
  modDuplicates::SearchForDuplicates(*p.db, p.mediaRecord, p.numberOfContaminants, p.roles, p.fieldNames,
                                     threeD, found, datatest::UnboundedQuery(), false, ok);
}

TEST(SearchForDuplicates, GroupNumberIsThePositionOfTheFirstMember) {
  std::string csv = "Easting,Northing,Name,Value\n";
  for (int i = 1; i <= 10; ++i) {
    bool member = i == 2 || i == 5 || i == 9;
    csv += std::to_string(member ? 5 : 100 + i) + "," + std::to_string(member ? 5 : 200 + i) + ",Lead," +
           std::to_string(i) + "\n";
  }
  csv += "5,5,Zinc,1\n"; // same place, other contaminant: no duplicate of Lead
  auto p = datatest::BuildProject(datatest::WriteFile("groups.csv", csv), "groups");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<bool> found;
  bool ok = false;
  Search(p, false, found, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(DuplicateIds(*p.db), (std::vector<long>{0, 2, 0, 0, 2, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(found, (std::vector<bool>{false, true, false}));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().startsWith(
      "Your data set has duplicate values (multiple sample values"));
}

TEST(SearchForDuplicates, DepthCountsOnlyFor3DAndCoordinatesCompareExactly) {
  // 0.1 + 0.2 and 0.30000000000000004 are the same double; 0.3 is not.
  auto p = datatest::BuildProject(datatest::WriteFile("depth.csv",
                                                      "Easting,Northing,Depth,Name,Value\n"
                                                      "1,1,0,Lead,1\n1,1,5,Lead,2\n"
                                                      "0.30000000000000004,7,0,Lead,3\n0.3,7,0,Lead,4\n"),
                                  "depth");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<bool> found;
  bool ok = false;
  Search(p, false, found, ok);
  EXPECT_EQ(DuplicateIds(*p.db), (std::vector<long>{1, 1, 0, 0}));
  Search(p, true, found, ok);
  EXPECT_EQ(DuplicateIds(*p.db), (std::vector<long>{0, 0, 0, 0}));
  EXPECT_FALSE(found[1]);
  EXPECT_TRUE(responder.promptTexts().size() == 1); // the warning only after the search that found some
}

// One group of duplicates at (1,1) plus whatever rows; retrieves it with the options.
struct GroupResult {
  double value = 0;
  bool detect = false;
  long applied = -1;
};
GroupResult ResolveGroup(const std::string &rows, long rule, long valueOption, long nonDetectOption) {
  auto p = datatest::BuildProject(
      datatest::WriteFile("rule.csv", "Easting,Northing,Name,Value,Detect,Time\n" + rows), "rule");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<bool> found;
  bool ok = false;
  Search(p, false, found, ok);
  WriteNonDetectOption(*p.db, nonDetectOption);
  clsDuplicatesData dups;
  dups.setDuplicateReductionOption(rule);
  dups.setValueOption(valueOption);
  SampleArrays s;
  long count = 0;
  bool canceled = false;
  RetrieveContaminantData(*p.db, p.mediaRecord, dups, p.numberOfContaminants, 1, datatest::UnboundedQuery(),
                          s, count, p.roles, p.fieldNames, "", false, canceled);
  GroupResult r;
  if (count != 1)
    return r;
  r.value = s.Values[1];
  r.detect = s.Detects[1];
  r.applied = dups.DuplicateResolvementID(1);
  EXPECT_EQ(s.RecordIds[1], 0);
  EXPECT_EQ(dups.DuplicateID(1), 1);
  return r;
}

TEST(ResolveDuplicateGroup, RulesValueOptionsAndNonDetectOptionsByHand) {
  struct Case {
    const char *rows;
    long rule, valueOption, nonDetectOption;
    double value;
    bool detect;
    long applied;
  } cases[] = {
      // maximum, full detection limit: non-detect 5 and detect 5 give 5, a detect
      {"1,1,Lead,5,0,\n1,1,Lead,5,1,\n", 0, 0, 2, 5.0, true, 0},
      // average, half the detection limit: detect 4 and non-detect 10 (counts 5) give 4.5, a detect
      {"1,1,Lead,4,1,\n1,1,Lead,10,0,\n", 0, 1, 1, 4.5, true, 0},
      // minimum, zero: detect 3 and non-detect 8 (counts 0) give 0, a non-detect
      {"1,1,Lead,3,1,\n1,1,Lead,8,0,\n", 0, 2, 0, 0.0, false, 0},
      // only detects: the non-detect 100 is left out; "1.0" is a detect too
      {"1,1,Lead,100,0,\n1,1,Lead,2,1.0,\n1,1,Lead,6,1,\n", 1, 1, 2, 4.0, true, 1},
      // no detect in the group: every member counts, rule 0 applied
      {"1,1,Lead,4,0,\n1,1,Lead,8,0,\n", 1, 0, 2, 8.0, false, 0},
      // most recent detected: both detects of the latest day count (average 5), the later non-detect does not
      {"1,1,Lead,1,1,2020-01-01\n1,1,Lead,4,1,2020-05-01\n1,1,Lead,6,1,2020-05-01\n1,1,Lead,50,0,2020-06-"
       "01\n",
       2, 1, 2, 5.0, true, 2},
      // detected members without dates: rule 3, the latest member whatever its detection
      {"1,1,Lead,1,1,\n1,1,Lead,9,0,2020-06-01\n1,1,Lead,3,0,2020-01-01\n", 2, 0, 2, 9.0, false, 3},
      // most recent value: time of day counts
      {"1,1,Lead,7,1,2020-06-01 08:00\n1,1,Lead,3,1,2020-06-01 17:00\n", 3, 0, 2, 3.0, true, 3},
      // no member dated: every member counts, rule 0 applied
      {"1,1,Lead,7,1,\n1,1,Lead,3,1,\n", 3, 2, 2, 3.0, true, 0},
  };
  for (const Case &c : cases) {
    GroupResult r = ResolveGroup(c.rows, c.rule, c.valueOption, c.nonDetectOption);
    EXPECT_DOUBLE_EQ(r.value, c.value) << c.rows;
    EXPECT_EQ(r.detect, c.detect) << c.rows;
    EXPECT_EQ(r.applied, c.applied) << c.rows;
  }
}

TEST(ResolveDuplicateGroup, LabelsAgreeOrBecomeStars) {
  EXPECT_EQ(modDuplicates::LabelText(dao::Value(std::string(99, 'a'))), std::string(99, 'a'));
  EXPECT_EQ(modDuplicates::LabelText(dao::Value(std::string(100, 'a'))), "(Too long to plot)");
  EXPECT_EQ(modDuplicates::LabelText(dao::Value()), "");
  EXPECT_FALSE(modDuplicates::UsesLabelField("(None)"));
  EXPECT_FALSE(modDuplicates::UsesLabelField("Plotted Value"));
  EXPECT_TRUE(modDuplicates::UsesLabelField("Lab"));
}

TEST(clsDuplicatesData, ExplanationsAndPerItemLists) {
  clsDuplicatesData d;
  EXPECT_EQ(d.DuplicateResolvementExplanation(0), "All values were used.");
  EXPECT_EQ(d.DuplicateResolvementExplanation(3),
            "Most recent sample date was used regardless of detection.");
  d.setNumberOfData(2);
  d.setDuplicateID(2, 7);
  EXPECT_EQ(d.DuplicateID(2), 7);
  d.setNumberOfData(2); // sizing again clears
  EXPECT_EQ(d.DuplicateID(2), 0);
  EXPECT_THROW(d.DuplicateID(3), vbrt::RtError);
}

} // namespace
