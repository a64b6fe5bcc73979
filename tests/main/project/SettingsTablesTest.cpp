// Create -> write -> read of the key-and-value settings tables, and the rules for files that
// lack a table or a row.
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// The fixture adds no members. It gives these tests a suite name of their own, while the helpers
// for databases, rows and contents come from the shared project test support.
class SettingsTablesTest : public ProjectTest {};

// The parts are cut off from the right: the revision follows the last dot, the minor number stands
// between the last two dots, and the major number needs a space before it. So "4.1.50" still gives
// 1 and 50 but a major of 0, "Version 4.50" gives just the revision 50, and "Version 4" has no dot
// and gives three zeros. A trailing dot, as in "Version 4.1.", leaves an empty revision that reads
// as 0.
TEST(ParseVersionStringTest, ReadsTheTextFromItsEnd) {
  struct Case {
    std::string text;
    long major, minor, revision;
  } cases[] = {
      {"Version 4.1.50", 4, 1, 50}, {"Version 4.50", 0, 0, 50},         {"4.1.50", 0, 1, 50},  {"", 0, 0, 0},
      {"Version 4.1.", 4, 1, 0},    {"Version 10.20.300", 10, 20, 300}, {"Version 4", 0, 0, 0}};
  for (const auto &c : cases) {
    // Starting at -1 shows that the zeros expected for unreadable parts are written by the parser
    // and not left over from the caller.
    long major = -1, minor = -1, revision = -1;
    ParseVersionString(c.text, major, minor, revision);
    EXPECT_EQ(major, c.major) << c.text;
    EXPECT_EQ(minor, c.minor) << c.text;
    EXPECT_EQ(revision, c.revision) << c.text;
  }
}

TEST_F(SettingsTablesTest, VersionRowIsAppendedOnlyForANewRelease) {
  auto db = NewDatabase("v.kvd");
  CreateVersionTable(*db, "Version 4.1.8");
  // The text equals the stored one, so the table must still hold the single row that the create
  // wrote.
  UpdateVersionTable(*db, "Version 4.1.8");
  EXPECT_EQ(Rows(*db, "SELECT [Version], [TableIndexer] FROM [Version]"), (Table{{"Version 4.1.8", "1"}}));
  UpdateVersionTable(*db, "Version 4.1.50");
  // The second call with the same new text must add nothing: the rows end at indexer 2, not 3.
  UpdateVersionTable(*db, "Version 4.1.50");
  EXPECT_EQ(Rows(*db, "SELECT [Version], [TableIndexer] FROM [Version] ORDER BY [TableIndexer]"),
            (Table{{"Version 4.1.8", "1"}, {"Version 4.1.50", "2"}}));
}

TEST_F(SettingsTablesTest, FileTypeRoundTripAndMissingTable) {
  auto db = NewDatabase("f.kvd");
  long kind = 0;
  // Both variables start with values that differ from the expected 1 and true, so the read has to
  // set them even though it finds no table.
  bool hasData = false;
  // A file written before the table existed holds sample data: the caller hears so too.
  ReadFileType(*db, kind, hasData);
  EXPECT_EQ(kind, 1);
  EXPECT_TRUE(hasData);
  // The read has also made the missing table. Kind and flag share the one column: row 1 holds the
  // kind and row 2 the flag, with -1 for true.
  EXPECT_EQ(Rows(*db, "SELECT [File Type] FROM [KOVA File Type] ORDER BY [TableIndexer]"),
            (Table{{"1"}, {"-1"}}));
  // Both values differ from the ones just read, so the second read can't pass on leftovers in the
  // caller's variables.
  WriteFileType(*db, 2, false);
  ReadFileType(*db, kind, hasData);
  EXPECT_EQ(kind, 2);
  EXPECT_FALSE(hasData);
}

TEST_F(SettingsTablesTest, DuplicateOptionsRoundTripEveryCode) {
  auto db = NewDatabase("d.kvd");
  bool ok = false;
  // The two codes go into rows 1 and 2 in the order of the arguments, which the query below checks
  // before the loop overwrites them.
  CreateDuplicateOptionsTable(*db, 1, 0, ok);
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Duplicate Options] ORDER BY [TableIndexer]"),
            (Table{{"Duplicate Reduction", "1"}, {"Value Option", "0"}}));
  // Four reduction codes times three value codes make twelve passes over the same table. Each
  // write replaces the pair of the pass before, so a write that left one row alone would show in
  // the next read.
  for (long reduction = 0; reduction <= 3; ++reduction)
    for (long value = 0; value <= 2; ++value) {
      // A new record on each pass keeps a value read earlier from standing in for one that this
      // read failed to set.
      clsDuplicatesData out, in;
      out.setDuplicateReductionOption(reduction);
      out.setValueOption(value);
      WriteDuplicateOptions(*db, out, ok);
      ASSERT_TRUE(ok);
      ReadDuplicateOptions(*db, in, ok);
      ASSERT_TRUE(ok);
      EXPECT_EQ(in.DuplicateReductionOption(), reduction);
      EXPECT_EQ(in.ValueOption(), value);
    }
}

TEST_F(SettingsTablesTest, DuplicateOptionsWithoutTheTableFailToTheCaller) {
  auto db = NewDatabase("d.kvd");
  clsDuplicatesData record;
  // The flag starts as true so that the check after the call proves the reader cleared it before
  // the error left the function.
  bool ok = true;
  EXPECT_THROW(ReadDuplicateOptions(*db, record, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  // The failed read left the flag false, so it is set again; otherwise the check after the writer
  // would pass without the writer touching it.
  ok = true;
  EXPECT_THROW(WriteDuplicateOptions(*db, record, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
}

TEST_F(SettingsTablesTest, EnvironmentSettingsRoundTrip) {
  auto db = NewDatabase("e.kvd");
  // The four values differ from those of the write below, for example a multiplier of 1 against
  // 0.5. A write that skipped a row would therefore show up in the read.
  CreateEnvironmentSettingsTable(*db, 1, true, 1e-6, 1);
  WriteEnvironmentSettings(*db, 0.5, false, 1e-5, 0.1);
  clsPictureProperties picture;
  clsRiskParameters risk;
  // The stored flag is false by now, so starting at true makes the read prove itself.
  bool registered = true;
  ReadEnvironmentSettings(*db, picture, registered, risk);
  EXPECT_DOUBLE_EQ(picture.RadiusMultiplier(), 0.5);
  EXPECT_DOUBLE_EQ(risk.TargetRisk(), 1e-5);
  EXPECT_DOUBLE_EQ(risk.TargetIndex(), 0.1);
  EXPECT_FALSE(registered);
  // Only "Value" changed; the descriptions stay as created.
  EXPECT_EQ(Rows(*db, "SELECT [Description] FROM [Environment Settings] ORDER BY [TableIndexer]"),
            (Table{{"Radius Multiplier"},
                   {"Target Zida"},
                   {"Target Health Index"},
                   {"Show Only Registered Contaminants"}}));
}

TEST_F(SettingsTablesTest, EnvironmentSettingsWithoutRowFour) {
  auto db = NewDatabase("e.kvd");
  CreateEnvironmentSettingsTable(*db, 2, false, 1e-4, 3);
  // Row 4 holds the flag for showing only registered contaminants. Without it the table looks like
  // one that was written before that setting existed.
  db->Execute("DELETE FROM [Environment Settings] WHERE [TableIndexer] = 4");
  clsPictureProperties picture;
  clsRiskParameters risk;
  // The table was created with false and the variable is false too, so the true expected below can
  // only be the reader's default for a missing row 4.
  bool registered = false;
  ReadEnvironmentSettings(*db, picture, registered, risk);
  EXPECT_TRUE(registered);
  // The missing row does not stop the other three from being read: the multiplier is the 2 given
  // at creation.
  EXPECT_DOUBLE_EQ(picture.RadiusMultiplier(), 2);
  // The next save rebuilds the table with four rows of the current values.
  WriteEnvironmentSettings(*db, 7, false, 1e-3, 2);
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer] FROM [Environment Settings] ORDER BY [TableIndexer]"),
            (Table{{"1"}, {"2"}, {"3"}, {"4"}}));
  // The flag was true before this call and is false after it, which shows that the rebuilt row 4
  // holds the value of the save and not the default for a missing row.
  ReadEnvironmentSettings(*db, picture, registered, risk);
  EXPECT_DOUBLE_EQ(picture.RadiusMultiplier(), 7);
  EXPECT_FALSE(registered);
}

TEST_F(SettingsTablesTest, EnvironmentSettingsMissingTableIsMadeFromTheCurrentState) {
  auto db = NewDatabase("e.kvd");
  clsPictureProperties picture;
  picture.setRadiusMultiplier(3);
  clsRiskParameters risk;
  risk.setTargetRisk(2e-6);
  risk.setTargetIndex(4);
  bool registered = true;
  // With no table to read, the reader takes what its arguments hold and stores that in a new
  // table. The values must therefore come back unchanged, and the caller has to fill the objects
  // before the call.
  ReadEnvironmentSettings(*db, picture, registered, risk);
  EXPECT_DOUBLE_EQ(picture.RadiusMultiplier(), 3);
  EXPECT_DOUBLE_EQ(risk.TargetRisk(), 2e-6);
  EXPECT_DOUBLE_EQ(risk.TargetIndex(), 4);
  EXPECT_TRUE(registered);
  // A read can thus change the file. Code that needs an untouched database must not call this
  // reader on one that lacks the table.
  EXPECT_TRUE(HasTable(*db, "Environment Settings"));
}

// The human-health risk scenario of the QuickStart's chapter 7 with the total of ingestion and
// dermal: nonradionuclides (2), carcinogens (1), residential (1), the total (9), the adult (2).
clsRiskParameters TotalOfIngestionAndDermal() {
  // The values are chosen so that nearly each one differs from an unset scenario, which ScenarioOf
  // shows as 0, 0, 0, 1, 0 when the pathway is 1.
  clsRiskParameters risk;
  risk.setRadId(2);
  risk.setCarcId(1);
  risk.setScenarioId(1);
  risk.setPathwayId(9);
  risk.setAgeId(2);
  // The number of components is set together with slots 1 and 2, which count from 1. The codes 1
  // and 3 end up in a single row as the text "1 3".
  risk.setNumberOfComponentPathways(2);
  risk.setComponentPathways(1, 1);
  risk.setComponentPathways(2, 3);
  return risk;
}

// The scenario as its rows give it: analyte type, carcinogen type, land use, pathway, age and the
// component pathways.
std::vector<long> ScenarioOf(const clsRiskParameters &risk) {
  // The first five places follow table rows 6 to 10 in order, so row r stands at index r - 6. The
  // components come after them, which makes the length vary: the total above gives 2, 1, 1, 9, 2,
  // 1, 3, and a scenario without components ends after five values.
  std::vector<long> scenario = {risk.RadId(), risk.CarcId(), risk.ScenarioId(), risk.PathwayId(),
                                risk.AgeId()};
  for (long i = 1; i <= risk.NumberOfComponentPathways(); ++i)
    scenario.push_back(risk.ComponentPathways(i));
  return scenario;
}

TEST_F(SettingsTablesTest, TheAnalysisTypeAndTheRiskScenarioFollowTheFourSettings) {
  auto db = NewDatabase("e.kvd");
  CreateEnvironmentSettingsTable(*db, 1, true, 1e-6, 1);
  // The table has just rows 1 to 4 at this point. The call has to add rows 5 to 11, one for the
  // analysis type and six for the scenario.
  WriteAnalysisTypeAndRiskScenario(*db, 2, TotalOfIngestionAndDermal());
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [Description], [Value] FROM [Environment Settings] WHERE "
                      "[TableIndexer] >= 5 ORDER BY [TableIndexer]"),
            (Table{{"5", "Analysis Type", "2"},
                   {"6", "Human Health Analyte Type", "2"},
                   {"7", "Human Health Carcinogen Type", "1"},
                   {"8", "Human Health Land Use", "1"},
                   {"9", "Human Health Pathway", "9"},
                   {"10", "Human Health Age", "2"},
                   {"11", "Human Health Component Pathways", "1 3"}}));
  long analysis = 1;
  clsRiskParameters risk;
  // Row 2 of the table holds 1e-6. A target of 2e-6 that survives the read shows that this reader
  // leaves the target rows to ReadEnvironmentSettings.
  risk.setTargetRisk(2e-6);
  ReadAnalysisTypeAndRiskScenario(*db, analysis, risk);
  EXPECT_EQ(analysis, 2);
  EXPECT_EQ(ScenarioOf(risk), (std::vector<long>{2, 1, 1, 9, 2, 1, 3}));
  EXPECT_EQ(risk.TargetRisk(), 2e-6) << "the targets are rows 2 and 3";
  // The four settings written again leave the choices as they are.
  WriteEnvironmentSettings(*db, 0.5, false, 1e-5, 0.1);
  // Eleven rows are the four settings plus the seven choices. A writer that rebuilt the table with
  // four rows would lose the choices here.
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Environment Settings]"), (Table{{"11"}}));

  // General and no scenario again: the table goes back to its form without the choices, which
  // an open reads from its reset values as General and no scenario.
  clsRiskParameters none;
  // Pathway 1 with zeros elsewhere is the state that counts as no scenario, so together with
  // analysis type 1 there is nothing left to store.
  none.setPathwayId(1);
  WriteAnalysisTypeAndRiskScenario(*db, 1, none);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Environment Settings] WHERE [TableIndexer] >= 5"), (Table{{"0"}}));
  long reopened = 1;
  // The reader finds no rows 5 to 11 and keeps what it is given. The reset values must therefore
  // be in place before the call, as the pathway of 1 is here.
  clsRiskParameters reset;
  reset.setPathwayId(1);
  ReadAnalysisTypeAndRiskScenario(*db, reopened, reset);
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(ScenarioOf(reset), (std::vector<long>{0, 0, 0, 1, 0}));
}

// A table of an older release holds rows 1 to 4: it reads as General with no scenario chosen (what
// was given stays) and a save of those leaves it as it was; another choice gives it the rows.
TEST_F(SettingsTablesTest, AnOlderTableGainsTheChoicesOnlyForAnotherChoice) {
  auto db = NewDatabase("e.kvd");
  CreateEnvironmentSettingsTable(*db, 1, true, 1e-6, 1);
  // The snapshot is taken before the first read, so the comparison below covers both the read and
  // the write that follows it.
  const auto before = Content(*db);
  long analysis = 1;
  clsRiskParameters risk;
  risk.setPathwayId(1);
  ReadAnalysisTypeAndRiskScenario(*db, analysis, risk);
  EXPECT_EQ(analysis, 1);
  EXPECT_EQ(ScenarioOf(risk), (std::vector<long>{0, 0, 0, 1, 0}));
  WriteAnalysisTypeAndRiskScenario(*db, analysis, risk);
  EXPECT_EQ(Content(*db), before);
  // Another analysis type is enough to add the rows, even with no scenario chosen. Land use in row
  // 8 and the component list in row 11 are then stored as "0", so an empty list still has a text
  // of its own.
  for (const long other : {2L, 6L}) {
    SCOPED_TRACE(other);
    auto older = NewDatabase("older" + std::to_string(other) + ".kvd");
    CreateEnvironmentSettingsTable(*older, 1, true, 1e-6, 1);
    WriteAnalysisTypeAndRiskScenario(*older, other, risk);
    EXPECT_EQ(Rows(*older, "SELECT [Value] FROM [Environment Settings] WHERE [TableIndexer] IN (5, 8, 11)"),
              (Table{{std::to_string(other)}, {"0"}, {"0"}}));
  }
  auto scenarioOnly = NewDatabase("scenario.kvd");
  CreateEnvironmentSettingsTable(*scenarioOnly, 1, true, 1e-6, 1);
  // The opposite case: the analysis type stays 1 and the scenario alone makes the writer add the
  // seven rows.
  WriteAnalysisTypeAndRiskScenario(*scenarioOnly, 1, TotalOfIngestionAndDermal());
  EXPECT_EQ(Rows(*scenarioOnly, "SELECT COUNT(*) FROM [Environment Settings]"), (Table{{"11"}}));
  // The choice undone: the table is as it was before it, as the file that never held it.
  WriteAnalysisTypeAndRiskScenario(*scenarioOnly, 1, risk);
  // The snapshot comes from another file, yet the two can be compared because both tables were
  // created with the same arguments.
  EXPECT_EQ(Content(*scenarioOnly), before);
}

// A value that is no code of its choice (a word, a fraction, a code outside the window's list, a
// component that is no pathway) leaves what was given; the rows beside it are read.
TEST_F(SettingsTablesTest, AChoiceThatIsNoCodeOfItsListLeavesWhatWasGiven) {
  // Each case damages one row. Among the lists for row 11, "1 9" holds the total's code in place
  // of a component, the longest has nine entries, and "1,3" has a comma where the stored form has
  // a space. One bad entry makes the whole list count as unreadable: the 1 in "1 9" is not kept.
  struct Case {
    long row;
    const char *value;
  } cases[] = {{5, "x"},
               {5, "0"},
               {5, "2.5"},
               {6, "4"},
               {7, "-1"},
               {8, "6"},
               {9, "10"},
               {10, "3"},
               {11, "1 9"},
               {11, "a"},
               {11, "1 2 3 4 5 6 7 8 1"},
               {11, "1,3"}};
  // The counter gives each case a database file of its own, so no damage carries over to the next
  // one.
  int made = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.value);
    auto db = NewDatabase("damaged" + std::to_string(++made) + ".kvd");
    CreateEnvironmentSettingsTable(*db, 1, true, 1e-6, 1);
    // Type 3 differs from the 1 that the reader is given below. The result then tells whether row
    // 5 was read or left alone.
    WriteAnalysisTypeAndRiskScenario(*db, 3, TotalOfIngestionAndDermal());
    db->Execute("UPDATE [Environment Settings] SET [Value] = ? WHERE [TableIndexer] = ?",
                {dao::Value(std::string(c.value)), dao::Value(c.row)});
    long analysis = 1;
    clsRiskParameters given;
    given.setPathwayId(1);
    ReadAnalysisTypeAndRiskScenario(*db, analysis, given);
    // This is what an undamaged table would give. The branch below puts the given value back in
    // the place that belongs to the damaged row.
    std::vector<long> expected = {2, 1, 1, 9, 2, 1, 3};
    const std::vector<long> none = {0, 0, 0, 1, 0};
    // Damage to row 11 drops both components, because the given scenario has none, and five values
    // remain. Rows 6 to 10 map to index 0 to 4: a bad row 9 changes index 3 from 9 back to 1. Row
    // 5 is not part of the scenario, so for it the list stays whole.
    if (c.row == 11)
      expected.resize(5);
    else if (c.row >= 6)
      expected[static_cast<size_t>(c.row - 6)] = none[static_cast<size_t>(c.row - 6)];
    EXPECT_EQ(analysis, c.row == 5 ? 1 : 3);
    EXPECT_EQ(ScenarioOf(given), expected);
    db->Close();
  }
}

// The arguments of one read, preset so that an untouched one can be recognized: -1 for the
// numbers, and true for the two flags that a new table stores as false.
struct Misc {
  double radius = -1;
  long n = -1, paper = -1, newSamples = -1;
  bool simulated = false, initial = false, onlySelected = true, overburden = true;
  long scale = -1;
};
// The percentile flag lives in the parameter collection and not in Misc, so the collection is
// passed beside it and tests set that flag there.
void ReadMisc(dao::Database &db, Misc &m, colGeospatialParameters &g) {
  ReadMiscellaneousSettings(db, m.radius, m.n, m.paper, m.newSamples, m.simulated, m.initial, m.onlySelected,
                            m.overburden, g, m.scale);
}

TEST_F(SettingsTablesTest, MiscellaneousRoundTripAndNewTableDefaults) {
  auto db = NewDatabase("m.kvd");
  CreateMiscellaneousTable(*db);
  Misc m;
  colGeospatialParameters g;
  // A new table stores this flag as false. Setting it first makes the check below depend on the
  // read.
  g.setUseSamePercentileValueForAllContaminants(true);
  ReadMisc(*db, m, g);
  EXPECT_DOUBLE_EQ(m.radius, 1);
  EXPECT_EQ(m.n, -1); // empty row 2 keeps the caller's value
  EXPECT_EQ(m.paper, 2);
  EXPECT_EQ(m.newSamples, 3);
  EXPECT_FALSE(m.simulated);
  EXPECT_TRUE(m.initial);
  EXPECT_FALSE(m.onlySelected);
  EXPECT_FALSE(m.overburden);
  EXPECT_FALSE(g.UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(m.scale, 1) << "a new project decides block by block";

  // Every argument differs from what the new table holds, for example radius 2.5 against 1 and
  // paper 1 against 2, so a row that was skipped would be noticed. The sample count of -999 also
  // checks that a negative number survives as text.
  WriteMiscellaneousSettings(*db, 2.5, 12, 1, -999, true, false, true, true, true, 2);
  // A second Misc starts from the presets again, so values of the first read can't satisfy these
  // checks.
  Misc back;
  ReadMisc(*db, back, g);
  EXPECT_DOUBLE_EQ(back.radius, 2.5);
  EXPECT_EQ(back.n, 12);
  EXPECT_EQ(back.paper, 1);
  EXPECT_EQ(back.newSamples, -999);
  EXPECT_TRUE(back.simulated);
  EXPECT_FALSE(back.initial);
  EXPECT_TRUE(back.onlySelected);
  EXPECT_TRUE(back.overburden);
  EXPECT_TRUE(g.UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(back.scale, 2);
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 10"),
            (Table{{"Decision Framework Scale", "2"}}));

  // This writer changes row 2 alone. The radius in row 1 must still be the 2.5 of the full write.
  WriteNumberOfContaminants(*db, 40);
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 2"), (Table{{"40"}}));
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 1"), (Table{{"2.5"}}));
}

TEST_F(SettingsTablesTest, MiscellaneousOlderFileWithoutRowsSevenToTen) {
  auto db = NewDatabase("m.kvd");
  CreateMiscellaneousTable(*db);
  // Rows 7 to 10 hold the two flags for selected data and overburden, the percentile flag and the
  // decision scale.
  db->Execute("DELETE FROM [Miscellaneous] WHERE [TableIndexer] > 6");
  Misc m;
  colGeospatialParameters g;
  g.setUseSamePercentileValueForAllContaminants(true);
  ReadMisc(*db, m, g);
  // A missing row is not treated like an empty one: these flags are set to false and the scale to
  // 1, whatever the caller had, while an empty row 2 keeps the caller's number.
  EXPECT_FALSE(m.onlySelected);
  EXPECT_FALSE(m.overburden);
  EXPECT_FALSE(g.UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(m.scale, 1);
  // The block scale, which the file already means without the row, does not add it: a look at
  // an older project leaves its file as it was.
  WriteMiscellaneousSettings(*db, 1, 0, 2, 3, false, true, true, false, true, 1);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Miscellaneous] WHERE [TableIndexer] = 10"), (Table{{"0"}}));
  WriteMiscellaneousSettings(*db, 1, 0, 2, 3, false, true, true, false, true, 2);
  // The same write again must update the rows that the first one added. If it appended instead,
  // the query below would list more than four rows.
  WriteMiscellaneousSettings(*db, 1, 0, 2, 3, false, true, true, false, true, 2);
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Miscellaneous] WHERE [TableIndexer] > 6 ORDER BY "
                      "[TableIndexer]"),
            (Table{{"Use Only Selected Data For Interpolation", "-1"},
                   {"Calculate Remedial Overburden", "0"},
                   {"Use kriging percentile everywhere", "-1"},
                   {"Decision Framework Scale", "2"}}));
}

TEST_F(SettingsTablesTest, MiscellaneousWithoutTheTable) {
  auto db = NewDatabase("m.kvd");
  Misc m;
  colGeospatialParameters g;
  g.setUseSamePercentileValueForAllContaminants(true);
  ReadMisc(*db, m, g);
  // Without the table the numbers stay at their presets, but the flags of rows 7 to 9 and the
  // scale still get their defaults. A caller must therefore hold usable numbers before it reads.
  EXPECT_DOUBLE_EQ(m.radius, -1);
  EXPECT_EQ(m.n, -1);
  EXPECT_FALSE(m.onlySelected);
  EXPECT_FALSE(m.overburden);
  EXPECT_FALSE(g.UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(m.scale, 1);
  // The read above did not create the table, and the writer doesn't either: it raises. This
  // differs from the environment settings, where both calls make a missing table.
  EXPECT_THROW(WriteMiscellaneousSettings(*db, 1, 0, 2, 3, false, true, true, false, true, 1), vbrt::RtError);
}

TEST_F(SettingsTablesTest, MiscellaneousReadsWordsAndNumbersAsFlags) {
  auto db = NewDatabase("m.kvd");
  CreateMiscellaneousTable(*db);
  // Words count in any of the letter cases listed, and a number counts as true unless it is 0, so
  // "2" is true just like the "-1" that the writer stores.
  struct Case {
    const char *text;
    bool expected;
  } cases[] = {{"True", true}, {"FALSE", false}, {"-1", true}, {"0", false}, {"2", true}, {"true", true}};
  for (const auto &c : cases) {
    // Row 5 holds the simulated flag. One table serves all cases because each update replaces the
    // text of the case before.
    db->Execute("UPDATE [Miscellaneous] SET [Value] = ? WHERE [TableIndexer] = 5", {dao::Value(c.text)});
    Misc m;
    // Starting from the opposite value makes a read that leaves the flag alone fail, whichever
    // result is expected.
    m.simulated = !c.expected;
    colGeospatialParameters g;
    ReadMisc(*db, m, g);
    EXPECT_EQ(m.simulated, c.expected) << c.text;
  }
}

TEST_F(SettingsTablesTest, CreatingMiscellaneousTwiceFailsAndKeepsTheTable) {
  auto db = NewDatabase("m.kvd");
  CreateMiscellaneousTable(*db);
  // A new table has an empty row 2, so the 5 marks this table: if the failing create had replaced
  // it, the number would be gone.
  WriteNumberOfContaminants(*db, 5);
  EXPECT_THROW(CreateMiscellaneousTable(*db), vbrt::RtError);
  EXPECT_EQ(Rows(*db, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 2"), (Table{{"5"}}));
}

} // namespace

namespace {

// Every writer of a settings table, failed at each of its writes in turn: the settings are
// stored whole, or the writer raises and the database is exactly as before.
TEST_F(SettingsTablesTest, EveryFailedWriteOfASettingsWriterKeepsTheDatabase) {
  using Step = std::function<void(dao::Database &)>;
  // An empty preparation, for the cases in which the writer has to make its table from nothing.
  const Step nothing = [](dao::Database &) {};
  const Step environment = [](dao::Database &db) { CreateEnvironmentSettingsTable(db, 2, false, 1e-4, 3); };
  const Step fileType = [](dao::Database &db) { CreateFileTypeTable(db, 2, false); };
  // Each case has a label, a step that prepares the database and the writer whose writes are made
  // to fail. The prepared values differ from the written ones, so a write that was only half
  // undone would change the contents. Some lambdas capture the steps above by reference, which
  // holds because the cases are run before this function returns.
  const std::vector<TableWriterCase> cases = {
      {"CreateEnvironmentSettingsTable", environment,
       [](dao::Database &db) { CreateEnvironmentSettingsTable(db, 1, true, 1e-6, 1); }},
      {"WriteEnvironmentSettings", environment,
       [](dao::Database &db) { WriteEnvironmentSettings(db, 0.5, true, 1e-5, 0.1); }},
      {"WriteEnvironmentSettings, row 4 missing",
       [&](dao::Database &db) {
         // The four-row table is made first and then loses row 4, which leads the writer into
         // rebuilding the table rather than updating its rows.
         environment(db);
         db.Execute("DELETE FROM [Environment Settings] WHERE [TableIndexer] = 4");
       },
       [](dao::Database &db) { WriteEnvironmentSettings(db, 0.5, true, 1e-5, 0.1); }},
      {"WriteEnvironmentSettings, no table", nothing,
       [](dao::Database &db) { WriteEnvironmentSettings(db, 0.5, true, 1e-5, 0.1); }},
      {"WriteAnalysisTypeAndRiskScenario, rows added", environment,
       [](dao::Database &db) { WriteAnalysisTypeAndRiskScenario(db, 2, TotalOfIngestionAndDermal()); }},
      {"WriteAnalysisTypeAndRiskScenario, rows kept",
       [&](dao::Database &db) {
         environment(db);
         // The choices are already stored when the writer under test runs, so it starts from
         // eleven rows instead of four.
         WriteAnalysisTypeAndRiskScenario(db, 2, TotalOfIngestionAndDermal());
       },
       [](dao::Database &db) {
         clsRiskParameters none;
         WriteAnalysisTypeAndRiskScenario(db, 1, none);
       }},
      {"CreateVersionTable", [](dao::Database &db) { CreateVersionTable(db, "Version 4.1.8"); },
       [](dao::Database &db) { CreateVersionTable(db, "Version 4.1.50"); }},
      {"CreateFileTypeTable", fileType, [](dao::Database &db) { CreateFileTypeTable(db, 1, true); }},
      {"WriteFileType", fileType, [](dao::Database &db) { WriteFileType(db, 1, true); }},
      {"WriteFileType, row 2 missing",
       [&](dao::Database &db) {
         fileType(db);
         db.Execute("DELETE FROM [KOVA File Type] WHERE [TableIndexer] = 2");
       },
       [](dao::Database &db) { WriteFileType(db, 1, true); }},
      {"WriteFileType, no table", nothing, [](dao::Database &db) { WriteFileType(db, 1, true); }},
      {"WriteMiscellaneousSettings", [](dao::Database &db) { CreateMiscellaneousTable(db); },
       [](dao::Database &db) {
         WriteMiscellaneousSettings(db, 2.5, 12, 1, 4, true, false, true, true, true, 2);
       }},
      {"WriteMiscellaneousSettings, an older file without rows 7 to 10",
       [](dao::Database &db) {
         // Removing rows 7 to 10 makes the writer add rows as well as update them, so a failure
         // can fall between the two kinds of write.
         CreateMiscellaneousTable(db);
         db.Execute("DELETE FROM [Miscellaneous] WHERE [TableIndexer] > 6");
       },
       [](dao::Database &db) {
         WriteMiscellaneousSettings(db, 2.5, 12, 1, 4, true, false, true, true, true, 2);
       }},
      {"CreateDuplicateOptionsTable",
       [](dao::Database &db) {
         // The flag is there for the signature. The case is judged by the error raised and by the
         // contents of the database.
         bool ok = false;
         CreateDuplicateOptionsTable(db, 0, 1, ok);
       },
       [](dao::Database &db) {
         bool ok = false;
         CreateDuplicateOptionsTable(db, 1, 0, ok);
       }},
  };
  ExpectEveryWriterKeepsTheDatabase(cases);
}

// A file type table that lost a row is made anew by the next write, with both rows.
TEST_F(SettingsTablesTest, FileTypeWithoutARowIsMadeAnewByTheNextWrite) {
  auto db = NewDatabase("t.kvd");
  CreateFileTypeTable(*db, 2, false);
  // Row 2 holds the data flag. The write must bring it back with the new value, -1 for true, and
  // also change the kind in row 1 from 2 to 1.
  db->Execute("DELETE FROM [KOVA File Type] WHERE [TableIndexer] = 2");
  WriteFileType(*db, 1, true);
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [File Type] FROM [KOVA File Type] ORDER BY [TableIndexer]"),
            (Table{{"1", "1"}, {"2", "-1"}}));
}

} // namespace
