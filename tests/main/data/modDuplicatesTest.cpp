#include "main/data/modDuplicates.h"
#include "main/core/Feedback.h"

#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/DataWindowSeams.h"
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
                                     threeD, found, datatest::UnboundedQuery(), false, ok,
                                     kova::NoFeedback());
}

// The messages of one search that succeeds; `found` gets the contaminants found with duplicates.
QStringList SearchTelling(datatest::Project &p, bool threeD, std::vector<bool> *found = nullptr) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<bool> ignored;
  bool ok = false;
  Search(p, threeD, found ? *found : ignored, ok);
  EXPECT_TRUE(ok);
  return responder.promptTexts();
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
  std::vector<bool> found;
  const QStringList told = SearchTelling(p, false, &found);
  EXPECT_EQ(DuplicateIds(*p.db), (std::vector<long>{0, 2, 0, 0, 2, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(found, (std::vector<bool>{false, true, false}));
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told.front().startsWith(
      "Your data set has duplicate values (multiple sample values found at the same location for the same "
      "contaminant): Lead: 3 samples at 1 location."))
      << told.front().toStdString();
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

// Three contaminants in interleaved file order; Selected Data holds them grouped: Lead
// (TableIndexer 1-8), Zinc (9-12), Copper (13-14). Lead's second sample loses its easting,
// every stored number is stale (99), and two are Null.
const char *const kMixedSamples = "Easting,Northing,Depth,Name,Value\n"
                                  "1,1,0,Lead,1\n"
                                  "1,1,0,Zinc,1\n"
                                  "2,2,0,Lead,2\n"
                                  "1,1,5,Lead,3\n"
                                  "5,5,0,Zinc,2\n"
                                  "7,7,0,Copper,1\n"
                                  "-0,3,0,Lead,4\n"
                                  "0,3,0,Lead,5\n"
                                  "5,5,0,Zinc,3\n"
                                  "1,1,0,Lead,6\n"
                                  "8,8,0,Copper,2\n"
                                  "4,4,0,Lead,7\n"
                                  "5,5,1,Zinc,4\n"
                                  "4,4,-0,Lead,8\n";

datatest::Project MixedProject() {
  auto p = datatest::BuildProject(datatest::WriteFile("mixed.csv", kMixedSamples), "mixed");
  p.db->Execute("UPDATE [Selected Data] SET DuplicateID = 99");
  p.db->Execute("UPDATE [Selected Data] SET DuplicateID = NULL WHERE TableIndexer = 3 OR TableIndexer = 13");
  p.db->Execute("UPDATE [Selected Data] SET Easting = NULL WHERE TableIndexer = 2");
  return p;
}

std::vector<std::string> StoredIds(dao::Database &db) {
  auto rs =
      db.OpenRecordset("Select DuplicateID from [Selected Data] Order by TableIndexer", dao::dbOpenSnapshot);
  std::vector<std::string> ids;
  for (; !rs->Eof(); rs->MoveNext()) {
    dao::Value v = rs->Fields(0).Value();
    ids.push_back(v.IsNull() ? "null" : v.AsString());
  }
  return ids;
}

// Numbers the listed contaminants one record set at a time, the way the callers of
// AssignDuplicateIDs open them.
std::vector<bool> NumberThroughRecordsets(datatest::Project &p, const std::vector<long> &contaminants,
                                          bool threeD) {
  std::vector<bool> found(contaminants.size() + 1, false);
  for (std::size_t i = 0; i < contaminants.size(); ++i) {
    auto rs = OpenSampleRecordset(*p.db, p.mediaRecord, p.numberOfContaminants, contaminants[i],
                                  datatest::UnboundedQuery(), p.roles, p.fieldNames);
    bool any = false;
    modDuplicates::AssignDuplicateIDs(*rs, threeD, p.roles, p.fieldNames, any);
    rs->Close();
    found[i + 1] = any;
  }
  return found;
}

TEST(SearchForDuplicates, LeavesTheTableAsTheRecordsetNumberingDoes) {
  struct Case {
    bool threeD;
    std::vector<std::string> ids;
  } cases[] = {
      // Lead without its coordinate-less second sample: positions 1..7; (1,1) at 1, 2, 5;
      // (0,3) at 3, 4; (4,4) at 6, 7. Zinc (5,5) from position 2. Copper has no group.
      {false, {"1", "99", "1", "3", "3", "1", "6", "6", "0", "2", "2", "2", "null", "0"}},
      // With depth, Lead's third sample and Zinc's last stand alone; an untouched Null stays.
      {true, {"1", "99", "null", "3", "3", "1", "6", "6", "0", "2", "2", "0", "null", "0"}},
  };
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto reference = MixedProject();
    auto searched = MixedProject();
    ASSERT_EQ(reference.numberOfContaminants, 3);
    ASSERT_EQ(reference.names[1], "Lead");
    const std::vector<bool> expectedFound = NumberThroughRecordsets(reference, {1, 2, 3}, c.threeD);
    std::vector<bool> found;
    bool ok = false;
    modDuplicates::SearchForDuplicates(*searched.db, searched.mediaRecord, searched.numberOfContaminants,
                                       searched.roles, searched.fieldNames, c.threeD, found,
                                       datatest::UnboundedQuery(), false, ok, kova::NoFeedback());
    EXPECT_TRUE(ok);
    EXPECT_EQ(StoredIds(*searched.db), c.ids) << "3D " << c.threeD;
    EXPECT_EQ(datatest::DumpTable(*searched.db, "Selected Data"),
              datatest::DumpTable(*reference.db, "Selected Data"))
        << "3D " << c.threeD;
    EXPECT_EQ(found, expectedFound);
    EXPECT_EQ(found, (std::vector<bool>{false, true, true, false}));
  }
}

// The warning says how many samples at how many locations of each contaminant, counted by hand
// from kMixedSamples (the stale numbers 99 do not count): in two dimensions Lead has (1,1) x3,
// (0,3) x2 and (4,4) x2, Zinc (5,5) x3; in three, Lead (1,1,0), (0,3,0) and (4,4,0) x2 each, Zinc
// (5,5,0) x2; Copper none. It tells where the locations are shown.
TEST(SearchForDuplicates, TheWarningCountsTheDuplicatesOfEachContaminantAndSaysWhereToSeeThem) {
  for (bool threeD : {false, true}) {
    auto p = MixedProject();
    const QStringList told = SearchTelling(p, threeD);
    ASSERT_EQ(told.size(), 1);
    const std::string said = told.front().toStdString();
    const std::string counts = threeD ? "Lead: 6 samples at 3 locations; Zinc: 2 samples at 1 location."
                                      : "Lead: 7 samples at 3 locations; Zinc: 3 samples at 1 location.";
    EXPECT_NE(said.find("for the same contaminant): " + counts), std::string::npos) << said;
    EXPECT_EQ(said.find("Copper"), std::string::npos) << said;
    EXPECT_NE(said.find("a blue row at its end; a click on that row opens the Duplicate Data window"),
              std::string::npos)
        << said;
  }
}

// Past ten contaminants the warning names the first ten and counts the others.
TEST(SearchForDuplicates, TheWarningNamesTenContaminantsAndCountsTheRest) {
  std::string csv = "Easting,Northing,Name,Value\n";
  for (int c = 1; c <= 12; ++c)
    for (int k = 0; k < 2; ++k)
      csv += "3,4,C" + std::to_string(100 + c) + "," + std::to_string(k + 1) + "\n";
  auto p = datatest::BuildProject(datatest::WriteFile("twelve.csv", csv), "twelve");
  const QStringList told = SearchTelling(p, false);
  ASSERT_EQ(told.size(), 1);
  const std::string said = told.front().toStdString();
  EXPECT_NE(said.find("C110: 2 samples at 1 location; and 2 other contaminants."), std::string::npos) << said;
  EXPECT_EQ(said.find("C111"), std::string::npos) << said;
}

TEST(FindContaminantsWithDuplicates, NumbersOnlyTheListedContaminantsAsTheRecordsetsDo) {
  auto reference = MixedProject();
  auto searched = MixedProject();
  const std::vector<bool> expectedFound = NumberThroughRecordsets(reference, {3, 1}, false);
  std::vector<bool> found;
  modDuplicates::FindContaminantsWithDuplicates(*searched.db, searched.mediaRecord,
                                                searched.numberOfContaminants, {0, 3, 1}, searched.roles,
                                                searched.fieldNames, false, found);
  // Zinc keeps its stale numbers.
  EXPECT_EQ(StoredIds(*searched.db), (std::vector<std::string>{"1", "99", "1", "3", "3", "1", "6", "6", "99",
                                                               "99", "99", "99", "null", "0"}));
  EXPECT_EQ(datatest::DumpTable(*searched.db, "Selected Data"),
            datatest::DumpTable(*reference.db, "Selected Data"));
  EXPECT_EQ(found, expectedFound);
  EXPECT_EQ(found, (std::vector<bool>{false, false, true}));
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
                          s, count, p.roles, p.fieldNames, kova::NoFeedback(), canceled);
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

namespace {

struct SeamGuard {
  ~SeamGuard() { RestoreImportWindows(); }
};

TEST(SearchForDuplicates, AFailedWriteStoresNoNumberAndIsReported) {
  std::string csv = "Easting,Northing,Name,Value\n";
  for (int i = 1; i <= 24; ++i)
    csv += std::to_string(i % 4) + ",1," + (i % 2 ? "Lead" : "Zinc") + "," + std::to_string(i) + "\n";
  const std::string path = datatest::WriteFile("probe-duplicates.csv", csv);
  // A project whose samples are not numbered yet.
  auto unnumbered = [&] {
    datatest::Project p = datatest::BuildProject(path, "probe-duplicates");
    p.db->Execute("UPDATE [Selected Data] SET DuplicateID = 0");
    return p;
  };
  datatest::DatabaseDump complete;
  {
    SeamGuard guard;
    CurrentImportWindows().ShowMessage = [](const std::string &) {};
    datatest::Project p = unnumbered();
    std::vector<bool> found;
    bool ok = false;
    Search(p, false, found, ok);
    ASSERT_TRUE(ok);
    complete = datatest::DumpDatabase(*p.db);
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 1000, [&](datatest::FaultProbe &probe) {
      SeamGuard guard;
      std::vector<std::string> messages;
      CurrentImportWindows().ShowMessage = [&](const std::string &text) { messages.push_back(text); };
      datatest::Project p = unnumbered();
      const auto before = datatest::DumpDatabase(*p.db);
      std::vector<bool> found;
      bool ok = false;
      probe.Arm();
      Search(p, false, found, ok);
      probe.Disarm();
      const std::string what = probe.What();
      if (ok) {
        EXPECT_EQ(datatest::DumpDatabase(*p.db), complete) << what;
      } else {
        EXPECT_EQ(datatest::DumpDatabase(*p.db), before) << what;
        ASSERT_FALSE(messages.empty()) << what;
        EXPECT_EQ(messages.back(),
                  "An error (Disk or network error.) occurred while searching for duplicates.")
            << what;
        EXPECT_EQ(found, std::vector<bool>(found.size(), false)) << what;
      }
    });
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

} // namespace
