// The estimation settings table: its layout and default rows as another program reads the
// file, the round trip of every field, the reader's defaults and its handling of Null,
// missing rows and older tables, the upgrade, and every writer under forced write failures.
#include "main/project/GeospatialParametersTable.h"
#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/StoredTableTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace projecttest;
using storedtabletest::SqliteRows;
namespace db = modDatabaseOperations;

namespace {

// Keeps the texts in the order they arrive, so that a test can compare the whole sequence of
// progress messages and not just the last one.
class TextsFeedback : public kova::Feedback {
public:
  void SetText(const std::string &text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

class GeospatialParametersTableTest : public ProjectTest {
protected:
  // Returns the database open, with the table made and no rows in it. The check is an EXPECT
  // because an ASSERT, which returns without a value, does not compile in a function that returns
  // one.
  std::shared_ptr<dao::Database> NewTable(const std::string &name) {
    auto database = NewDatabase(name);
    bool ok = false;
    db::CreateGeospatialParametersTable(*database, ok, kova::NoFeedback());
    EXPECT_TRUE(ok);
    return database;
  }
  // The path of a database made by NewDatabase or NewTable under the same name, for the helpers
  // that open the file by themselves. The tests close the database before they use it.
  std::string PathOf(const std::string &name) const { return dir + "/" + name; }
};

// A record whose every stored setting differs from the defaults and from the others.
clsGeospatialParameters DistinctSettings(double offset) {
  // The offset tells records apart: offset 0 has a major radius of 123 and 3 to 17 data, offset 2
  // has 125 and 5 to 19. Fields without the offset, such as the octant or the minor radius, are
  // the same in all of these records, so they cannot show that two rows were mixed up.
  clsGeospatialParameters s;
  s.setSearchRadiusAlongMajorAxis(123 + offset);
  s.setMinimumData(3 + static_cast<long>(offset));
  s.setMaximumData(17 + static_cast<long>(offset));
  s.setOctant(2);
  s.setMajorAxisHorizontalSearchAngle(33.5 + offset);
  s.setMajorAxisVerticalSearchAngle(-12.25);
  // 0.1 here and 1.0 / 3.0 below have no exact binary form, so a value that passed through a
  // rounded text on its way to the file would come back different.
  s.setRotationAngleAboutMajorAxis(0.1 + offset);
  s.setSearchRadiusAlongMinorAxis(61.75);
  s.setVerticalSearchRadius(1.0 / 3.0);
  s.setInverseDistancePower(2.5);
  s.setLISASearchRadius(44.125);
  s.setLISAModelChoice(3);
  s.setEstimationOption(2);
  s.setEstimationPercentile(0.9 - offset / 100);
  // The records take the sets of defaults in turn: those older files know, and others.
  using DefaultRadii = clsGeospatialParameters::DefaultRadii;
  const DefaultRadii sets[] = {
      DefaultRadii::None, DefaultRadii::Horizontal, DefaultRadii::All,
      static_cast<DefaultRadii>(long(DefaultRadii::Minor) | long(DefaultRadii::Vertical)),
      DefaultRadii::Major};
  // Offsets 0 to 4 pick the five sets in order and 5 starts over with None; records 1, 2 and 3 of
  // the round trip get Horizontal, All, and minor with vertical. The offset must not be negative,
  // as it would index before the array.
  s.setSearchRadiiDefaults(sets[static_cast<long>(offset) % 5]);
  return s;
}

// Doubles are compared with EXPECT_EQ and no tolerance on purpose, since a stored setting has to
// come back bit for bit in value. A setting added to the record needs a line here and a distinct
// value in DistinctSettings, or its round trip goes unchecked.
void ExpectSameSettings(const clsGeospatialParameters &a, const clsGeospatialParameters &b) {
  EXPECT_EQ(a.SearchRadiusAlongMajorAxis(), b.SearchRadiusAlongMajorAxis());
  EXPECT_EQ(a.MinimumData(), b.MinimumData());
  EXPECT_EQ(a.MaximumData(), b.MaximumData());
  EXPECT_EQ(a.Octant(), b.Octant());
  EXPECT_EQ(a.MajorAxisHorizontalSearchAngle(), b.MajorAxisHorizontalSearchAngle());
  EXPECT_EQ(a.MajorAxisVerticalSearchAngle(), b.MajorAxisVerticalSearchAngle());
  EXPECT_EQ(a.RotationAngleAboutMajorAxis(), b.RotationAngleAboutMajorAxis());
  EXPECT_EQ(a.SearchRadiusAlongMinorAxis(), b.SearchRadiusAlongMinorAxis());
  EXPECT_EQ(a.VerticalSearchRadius(), b.VerticalSearchRadius());
  EXPECT_EQ(a.InverseDistancePower(), b.InverseDistancePower());
  EXPECT_EQ(a.LISASearchRadius(), b.LISASearchRadius());
  EXPECT_EQ(a.LISAModelChoice(), b.LISAModelChoice());
  EXPECT_EQ(a.EstimationOption(), b.EstimationOption());
  EXPECT_EQ(a.EstimationPercentile(), b.EstimationPercentile());
  EXPECT_EQ(a.SearchRadiiDefaults(), b.SearchRadiiDefaults());
}

// Each entry is the field's name, a slash and its DAO type: 4 is Long, 7 is Double. The order is
// the table's own. The tests build older tables by cutting from the end: without the last field it
// is the table from before the radii choice, without the last three also the one from before the
// estimation fields. A field appended here shifts those cuts.
const std::vector<std::string> kFields = {"TableIndexer/4",
                                          "XBegin/7",
                                          "YBegin/7",
                                          "NumX/7",
                                          "NumY/7",
                                          "XSize/7",
                                          "YSize/7",
                                          "Radius/7",
                                          "MinimumConditioningDataToUseInInterpolation/4",
                                          "MaximumConditioningDataToUseInInterpolation/4",
                                          "Octant/4",
                                          "HorizontalNeighborhoodSearchAngle/7",
                                          "VerticalNeighborhoodSearchAngle/7",
                                          "NeighborhoodSearchRotationAngle/7",
                                          "NorthSouthSearchRadius/7",
                                          "VerticalSearchRadius/7",
                                          "InverseDistancePower/7",
                                          "Cutoff/7",
                                          "RemedialConfidenceLevel/7",
                                          "CostPerBlock/7",
                                          "PostRemediationConcentrations/7",
                                          "EcologicalDoseCriteria/7",
                                          "LISASearchRadius/7",
                                          "LISAModelChoice/4",
                                          "Density/7",
                                          "Estimation Option/4",
                                          "Estimation Percentile/7",
                                          "Default Search Radii/4"};

TEST_F(GeospatialParametersTableTest, TheNewTableHasItsTwentyEightFieldsItsKeyAndNoRow) {
  TextsFeedback feedback;
  auto database = NewDatabase("schema.kvd");
  bool ok = false;
  db::CreateGeospatialParametersTable(*database, ok, feedback);
  EXPECT_TRUE(ok);
  // Closed first, because the checks below open the file by its path, once through DAO and once
  // through SQLite, and must find the same fields in the same order both ways.
  database->Close();
  const std::string path = PathOf("schema.kvd");
  EXPECT_EQ(storedtabletest::DaoFields(path, "Geospatial Parameters"), kFields);
  std::vector<std::string> names;
  // SQLite is asked for names only, so the type is cut off at the slash: "XBegin/7" becomes
  // "XBegin".
  for (const auto &field : kFields)
    names.push_back(field.substr(0, field.find('/')));
  EXPECT_EQ(storedtabletest::SqliteColumns(path, "Geospatial Parameters"), names);
  EXPECT_EQ(storedtabletest::DaoIndexes(path, "Geospatial Parameters"),
            std::vector<std::string>{"TableIndexer(+TableIndexer) primary unique"});
  EXPECT_EQ(SqliteRows(path, "SELECT COUNT(*) FROM [Geospatial Parameters]"),
            (storedtabletest::Table{{"0"}}));
  // The texts are compared letter for letter, including the two spaces before 100%.
  EXPECT_EQ(feedback.texts, (std::vector<std::string>{"Constructing Analysis Table 0%",
                                                      "Constructing analysis tables  100%"}));
}

TEST_F(GeospatialParametersTableTest, CreatingOverAnExistingTableFailsAndKeepsItsRows) {
  auto database = NewTable("twice.kvd");
  // Two rows are put in first, so that a second creation which replaced the table by an empty one
  // would show in the content.
  db::BuildDefaultGeospatialParameters(2, *database, 0, 0, 1, 1, 0, 0);
  const auto before = Content(*database);
  // Starts as true so that the check after the call proves the failing creation cleared it; the
  // caller gets both the error and a false result.
  bool ok = true;
  EXPECT_THROW(db::CreateGeospatialParametersTable(*database, ok, kova::NoFeedback()), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(*database), before);
}

// The default rows over easting 100..300, northing 50..150, vertical 0..10, for 2 contaminants
// and the 11 pooled entries: all 13 rows the same, fields 2 to 7 empty. The vertical radius
// is the thickness of the layer the project lays over the depths (0 to 11): half of it from
// its middle to its top and bottom, and half of it more. All three radii are recorded as defaults.
TEST_F(GeospatialParametersTableTest, DefaultRowsTakeTheRangesAndTheFixedDefaults) {
  auto database = NewTable("defaults.kvd");
  db::BuildDefaultGeospatialParameters(13, *database, 100, 50, 300, 150, 0, 10);
  database->Close();
  // SELECT * gives the columns in table order, which is the order of kFields, so column c of a
  // row, expected[c] and kFields[c] belong together.
  const auto rows =
      SqliteRows(PathOf("defaults.kvd"), "SELECT * FROM [Geospatial Parameters] ORDER BY TableIndexer");
  ASSERT_EQ(rows.size(), 13u);
  for (size_t i = 0; i < rows.size(); ++i) {
    // The major radius is half the easting range, (300 - 100) / 2 = 100, and the minor one half
    // the northing range, (150 - 50) / 2 = 50. The layer is 1.1 x 10 = 11 thick, and 5.5 + 5.5
    // gives the vertical radius 11. The LISA radius stays at the unset mark -999, and the closing
    // 2 is the stored form of "all three radii are defaults".
    std::vector<std::string> expected = {std::to_string(i + 1),
                                         "<null>",
                                         "<null>",
                                         "<null>",
                                         "<null>",
                                         "<null>",
                                         "<null>",
                                         "100",
                                         "2",
                                         "20",
                                         "0",
                                         "0",
                                         "0",
                                         "0",
                                         "50",
                                         "11",
                                         "2",
                                         "0",
                                         "0",
                                         "1",
                                         "0",
                                         "0",
                                         "-999",
                                         "1",
                                         "1",
                                         "1",
                                         "0.5",
                                         "2"};
    // Reals read back as reals, whole numbers as whole numbers: compare by value.
    ASSERT_EQ(rows[i].size(), expected.size());
    // The loop covers the whole row, the empty fields too, so a default written into one of fields
    // 2 to 7 fails as surely as a wrong number does.
    for (size_t c = 0; c < expected.size(); ++c)
      if (expected[c] == "<null>")
        EXPECT_EQ(rows[i][c], "<null>") << "row " << i + 1 << " field " << kFields[c];
      else
        EXPECT_EQ(std::stod(rows[i][c]), std::stod(expected[c]))
            << "row " << i + 1 << " field " << kFields[c];
  }
}

TEST_F(GeospatialParametersTableTest, DefaultsOfOneContaminantFollowTheExtentInEitherDirection) {
  struct Case {
    double e0, n0, e1, n1, z0, z1;
    double major, minor, vertical;
  };
  // The second case is the first with its corners and depths swapped and must give the same radii,
  // so the ranges are taken without regard to sign. The fourth is a single point, where all three
  // radii are 0. In the last, 1.1 x (2.5 - 0.2) = 2.53, compared exactly.
  for (const Case &c :
       {Case{100, 50, 300, 150, 0, 10, 100, 50, 11}, Case{300, 150, 100, 50, 10, 0, 100, 50, 11},
        Case{0, 0, 1, 1, 0, 0, 0.5, 0.5, 0}, Case{-7, 2, -7, 2, 3, 3, 0, 0, 0},
        // a layer from 0.2 to 0.2 + 1.1 * 2.3 is 2.5300000000000002 thick: the default holds
        // the digits its box shows
        Case{0, 0, 2, 2, 0.2, 2.5, 1, 1, 2.53}}) {
    // The record, the dose and the cost start with values other than the defaults, so a setting
    // that the call skips keeps its old number and is found out. The same start shows further down
    // which settings the call leaves alone.
    clsGeospatialParameters s = DistinctSettings(0);
    clsRemedialDesign remedial;
    double dose = 9, cost = 9;
    bool ok = false;
    // The 4 is the contaminant whose goals in the remedial design are reset; the checks below ask
    // for the same number.
    db::SetDefaultGeospatialParameters(c.e0, c.n0, c.e1, c.n1, c.z0, c.z1, s, remedial, dose, cost, 4, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(s.SearchRadiusAlongMajorAxis(), c.major);
    EXPECT_EQ(s.SearchRadiusAlongMinorAxis(), c.minor);
    EXPECT_EQ(s.VerticalSearchRadius(), c.vertical);
    EXPECT_EQ(s.MinimumData(), 2);
    EXPECT_EQ(s.MaximumData(), 20);
    EXPECT_EQ(s.Octant(), 0);
    EXPECT_EQ(s.MajorAxisHorizontalSearchAngle(), 0);
    EXPECT_EQ(s.MajorAxisVerticalSearchAngle(), 0);
    EXPECT_EQ(s.RotationAngleAboutMajorAxis(), 0);
    EXPECT_EQ(s.InverseDistancePower(), 2);
    EXPECT_EQ(remedial.ConcentrationBasedGoal(4), 0);
    EXPECT_EQ(remedial.PostRemediationConcentration(4), 0);
    EXPECT_EQ(dose, 0);
    EXPECT_EQ(cost, 1);
    // What the defaults leave as the record holds it.
    EXPECT_EQ(s.LISASearchRadius(), 44.125);
    EXPECT_EQ(s.LISAModelChoice(), 3);
    EXPECT_EQ(s.EstimationOption(), 2);
    EXPECT_EQ(s.EstimationPercentile(), 0.9);
  }
}

TEST_F(GeospatialParametersTableTest, EveryFieldOfEveryRowComesBackExactly) {
  auto database = NewTable("roundtrip.kvd");
  colGeospatialParameters saved;
  // Contaminants count from 1, so element 0 is a filler that is not compared. The others test the
  // range: -999, the unset mark elsewhere, must come back as a plain dose, and 1e-300 and -1e20
  // would suffer in a narrower type than double.
  std::vector<double> dose = {0, 12.75, -999, 1e-300}, cost = {0, 2500, 0.1, -1e20};
  clsRemedialDesign remedial;
  for (long n = 1; n <= 3; ++n) {
    saved.Add(std::to_string(n), std::make_shared<clsGeospatialParameters>(DistinctSettings(n)));
    remedial.setConcentrationBasedGoal(n, 0.3 * n);
    remedial.setPostRemediationConcentration(n, 1e-4 / n);
  }
  remedial.setDensity(0.85);
  bool ok = false;
  db::SaveAllGeospatialParameters(*database, 3, saved, dose, remedial, cost, ok);
  ASSERT_TRUE(ok);

  // The records have to be in the collection before the read, which fills those it finds under "1"
  // to "3". The two vectors are handed over empty and are indexed by contaminant afterwards, so
  // the reader sizes them.
  colGeospatialParameters loaded;
  for (long n = 1; n <= 3; ++n)
    loaded.Add(std::to_string(n), std::make_shared<clsGeospatialParameters>());
  clsRemedialDesign back;
  std::vector<double> doseBack, costBack;
  ok = false;
  db::ReadAllGeospatialParameters(*database, 3, loaded, back, doseBack, costBack, ok);
  EXPECT_TRUE(ok);
  for (long n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ExpectSameSettings(*loaded.Item(std::to_string(n)), *saved.Item(std::to_string(n)));
    EXPECT_EQ(back.ConcentrationBasedGoal(n), remedial.ConcentrationBasedGoal(n));
    EXPECT_EQ(back.PostRemediationConcentration(n), remedial.PostRemediationConcentration(n));
    EXPECT_EQ(doseBack[static_cast<size_t>(n)], dose[static_cast<size_t>(n)]);
    EXPECT_EQ(costBack[static_cast<size_t>(n)], cost[static_cast<size_t>(n)]);
  }
  // Density is one number for the whole design although each row has a field for it.
  EXPECT_EQ(back.Density(), 0.85);
  database->Close();
  // DISTINCT folds equal rows into one and counts Nulls as equal, so a single result row proves
  // that all three rows hold 0 in the confidence level and Null in the two grid fields. The
  // settings have no place for these fields, so only the file can show them.
  EXPECT_EQ(SqliteRows(PathOf("roundtrip.kvd"),
                       "SELECT DISTINCT RemedialConfidenceLevel, XBegin, YSize FROM [Geospatial Parameters]"),
            (storedtabletest::Table{{"0", "<null>", "<null>"}}));
}

TEST_F(GeospatialParametersTableTest, TheReaderTurnsTheUnsetMarkIntoADefaultInThreeFieldsOnly) {
  struct Case {
    const char *field;
    std::function<double(const clsGeospatialParameters &)> value;
    double expected;
  };
  // Only the first three fields turn -999 into a usable default: 1, 1 and 0.5. The next three hand
  // it on as it is, so code using a radius or a maximum of data may meet -999 after a read.
  const std::vector<Case> cases = {
      {"LISAModelChoice", [](const auto &s) { return double(s.LISAModelChoice()); }, 1},
      {"Estimation Option", [](const auto &s) { return double(s.EstimationOption()); }, 1},
      {"Estimation Percentile", [](const auto &s) { return s.EstimationPercentile(); }, 0.5},
      {"LISASearchRadius", [](const auto &s) { return s.LISASearchRadius(); }, -999},
      {"Radius", [](const auto &s) { return s.SearchRadiusAlongMajorAxis(); }, -999},
      {"MaximumConditioningDataToUseInInterpolation", [](const auto &s) { return double(s.MaximumData()); },
       -999},
      // The data manager's rows: radii kept as stored, not the defaults.
      {"Default Search Radii", [](const auto &s) { return double(long(s.SearchRadiiDefaults())); }, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    auto database = NewTable(std::string("unset-") + c.field + ".kvd");
    bool ok = false;
    clsRemedialDesign remedial;
    // The row is first written whole and then gets -999 in one field, so a wrong result can only
    // come from that field. A database per case keeps the marks from adding up.
    db::WriteGeospatialParametersRow(*database, 1, 0, DistinctSettings(0), remedial, 0, ok);
    database->Execute("UPDATE [Geospatial Parameters] SET [" + std::string(c.field) + "] = -999");
    // The target's own values differ from the expected ones in the first six cases: its model
    // choice is 3, its percentile 0.85 and its major radius 128. Those results therefore come from
    // the read and are not left over.
    clsGeospatialParameters s = DistinctSettings(5);
    double dose = 0, cost = 0;
    db::ReadGeospatialParametersRow(*database, 1, s, remedial, dose, cost, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.value(s), c.expected);
  }
}

TEST_F(GeospatialParametersTableTest, ANullFieldLeavesItsTargetAsItWas) {
  auto database = NewTable("null.kvd");
  bool ok = false;
  clsRemedialDesign remedial;
  remedial.setDensity(0.5);
  // Stored are a radius of 123, octant 2, option 2, density 0.5 and cost 8, while the targets
  // below hold 128, 7, 3, 2.25 and 42. Once the stored ones are Null, the targets' numbers must
  // survive, which also rules out Null being read as 0.
  db::WriteGeospatialParametersRow(*database, 1, 7, DistinctSettings(0), remedial, 8, ok);
  database->Execute("UPDATE [Geospatial Parameters] SET [Radius] = NULL, [Octant] = NULL, [Density] = NULL, "
                    "[CostPerBlock] = NULL, [Estimation Option] = NULL");
  clsGeospatialParameters s = DistinctSettings(5);
  s.setOctant(7);
  s.setEstimationOption(3);
  clsRemedialDesign back;
  back.setDensity(2.25);
  double dose = 0, cost = 42;
  db::ReadGeospatialParametersRow(*database, 1, s, back, dose, cost, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.SearchRadiusAlongMajorAxis(), DistinctSettings(5).SearchRadiusAlongMajorAxis());
  EXPECT_EQ(s.Octant(), 7);
  EXPECT_EQ(s.EstimationOption(), 3);
  EXPECT_EQ(back.Density(), 2.25);
  EXPECT_EQ(cost, 42);
  // The fields beside them are read.
  EXPECT_EQ(s.MaximumData(), 17);
  EXPECT_EQ(dose, 7);
}

TEST_F(GeospatialParametersTableTest, AMissingRowFailsTheReadWithTheEarlierRowsRead) {
  auto database = NewTable("gap.kvd");
  // Four rows over a 10 by 10 site, which gives a major radius of 5. Row 3 is then deleted, so the
  // table still has three rows and only the key shows the gap; a reader that counted rows instead
  // of looking up keys would take row 4 for row 3.
  db::BuildDefaultGeospatialParameters(4, *database, 0, 0, 10, 10, 0, 0);
  database->Execute("DELETE FROM [Geospatial Parameters] WHERE TableIndexer = 3");
  colGeospatialParameters loaded;
  for (long n = 1; n <= 4; ++n)
    loaded.Add(std::to_string(n), std::make_shared<clsGeospatialParameters>());
  clsRemedialDesign remedial;
  std::vector<double> dose, cost;
  // Starts as true so that the false after the error is known to come from the reader.
  bool ok = true;
  EXPECT_THROW(db::ReadAllGeospatialParameters(*database, 4, loaded, remedial, dose, cost, ok),
               vbrt::RtError);
  EXPECT_FALSE(ok);
  // Records 1 and 2 are filled already when the read fails at 3, and they stay filled: a failed
  // read is not undone in memory. Record 4 keeps its initial 0 although its row exists, because
  // the read ends at the first missing key. Callers must not use the collection after a failure as
  // if it were whole.
  EXPECT_EQ(loaded.Item("1")->SearchRadiusAlongMajorAxis(), 5);
  EXPECT_EQ(loaded.Item("2")->MaximumData(), 20);
  // Nothing is made up for the missing row or the one after it.
  EXPECT_EQ(loaded.Item("3")->MaximumData(), 0);
  EXPECT_EQ(loaded.Item("4")->SearchRadiusAlongMajorAxis(), 0);
}

TEST_F(GeospatialParametersTableTest, TheDensityOfTheLastRowReadWins) {
  auto database = NewTable("density.kvd");
  bool ok = false;
  // Two rows of one table with different densities, 1.5 and 2.5. Rows are read from 1 upwards into
  // the one design, so the second overwrites the first and 2.5 remains.
  for (const auto &[n, density] : {std::pair{1L, 1.5}, std::pair{2L, 2.5}}) {
    clsRemedialDesign remedial;
    remedial.setDensity(density);
    db::WriteGeospatialParametersRow(*database, n, 0, clsGeospatialParameters(), remedial, 0, ok);
  }
  colGeospatialParameters loaded;
  loaded.Add("1", std::make_shared<clsGeospatialParameters>());
  loaded.Add("2", std::make_shared<clsGeospatialParameters>());
  clsRemedialDesign remedial;
  std::vector<double> dose, cost;
  db::ReadAllGeospatialParameters(*database, 2, loaded, remedial, dose, cost, ok);
  EXPECT_EQ(remedial.Density(), 2.5);
}

// An older table without the two estimation fields: read without failure, then upgraded.
TEST_F(GeospatialParametersTableTest, AnOlderTableReadsAndGainsTheEstimationFieldsOnce) {
  auto database = NewDatabase("older.kvd");
  std::vector<projecttables::FieldSpec> fields;
  // The fields before "Estimation Option".
  for (size_t i = 0; i + 3 < kFields.size(); ++i)
    fields.push_back(
        {kFields[i].substr(0, kFields[i].find('/')), std::stoi(kFields[i].substr(kFields[i].find('/') + 1))});
  projecttables::CreateKeyedTable(*database, "Geospatial Parameters", fields);
  // Only the key and the radius are given; the other fields are Null in both rows, so this also
  // reads a row that is almost empty.
  database->Execute("INSERT INTO [Geospatial Parameters] ([TableIndexer], [Radius]) VALUES (1, 10), (2, 20)");
  clsGeospatialParameters s;
  s.setEstimationOption(2);
  s.setEstimationPercentile(0.75);
  clsRemedialDesign remedial;
  double dose = 0, cost = 0;
  bool ok = false;
  // The two estimation fields are not in the table, and the read still succeeds: the option 2 and
  // the percentile 0.75 set above stay in the record, just as they would for a Null.
  db::ReadGeospatialParametersRow(*database, 2, s, remedial, dose, cost, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.SearchRadiusAlongMajorAxis(), 20);
  EXPECT_EQ(s.EstimationOption(), 2);
  EXPECT_EQ(s.EstimationPercentile(), 0.75);

  db::AddEstimationFieldsToGeospatialParameters(*database);
  const auto upgraded = Content(*database);
  // Run a second time because an upgrade may meet a table that already has the fields. It must
  // then change nothing: no error for a field that exists, and no resetting of stored values.
  db::AddEstimationFieldsToGeospatialParameters(*database);
  EXPECT_EQ(Content(*database), upgraded);
  database->Close();
  // All but the last field: this upgrade adds the two estimation fields and not "Default Search
  // Radii", which the table gains only when a row is written. The rows already there receive
  // option 1 and percentile 0.5, not Null.
  EXPECT_EQ(storedtabletest::DaoFields(PathOf("older.kvd"), "Geospatial Parameters"),
            std::vector<std::string>(kFields.begin(), kFields.end() - 1));
  EXPECT_EQ(SqliteRows(PathOf("older.kvd"),
                       "SELECT [Estimation Option], [Estimation Percentile] FROM [Geospatial Parameters]"),
            (storedtabletest::Table{{"1", "0.5"}, {"1", "0.5"}}));
}

// A field that differs only in letter case is not the estimation field: adding the real one
// clashes with it, and the upgrade fails whole.
TEST_F(GeospatialParametersTableTest, AnUpgradeThatClashesOnLetterCaseFailsWhole) {
  auto database = NewDatabase("clash.kvd");
  projecttables::CreateKeyedTable(*database, "Geospatial Parameters",
                                  {{"TableIndexer", dao::dbLong}, {"estimation option", dao::dbLong}});
  database->Execute("INSERT INTO [Geospatial Parameters] ([TableIndexer]) VALUES (1)");
  const auto before = Content(*database);
  // The upgrade matches names exactly and so finds no "Estimation Option", while the database
  // takes names that differ only in case as the same and refuses the field. The content compared
  // afterwards shows that nothing of the attempt remains.
  EXPECT_THROW(db::AddEstimationFieldsToGeospatialParameters(*database), vbrt::RtError);
  EXPECT_EQ(Content(*database), before);
}

TEST_F(GeospatialParametersTableTest, WritingAMissingRowAddsItAndRewritingKeepsOneRow) {
  auto database = NewTable("add.kvd");
  clsRemedialDesign remedial;
  bool ok = false;
  // Row 5 is written into an empty table: the writer adds the row for the key it is given and does
  // not need or create rows 1 to 4.
  db::WriteGeospatialParametersRow(*database, 5, 1, DistinctSettings(0), remedial, 1, ok);
  EXPECT_TRUE(ok);
  // The second write finds key 5 and replaces its values, so the radius goes from 123 to 124 and
  // there is still one row.
  db::WriteGeospatialParametersRow(*database, 5, 1, DistinctSettings(1), remedial, 1, ok);
  EXPECT_EQ(Rows(*database, "SELECT TableIndexer, Radius FROM [Geospatial Parameters]"),
            (std::vector<std::vector<std::string>>{{"5", "124"}}));
}

// The 27 fields of a file written before the radii were told apart.
void CreateTheTableOfAnOlderFile(dao::Database &database) {
  std::vector<projecttables::FieldSpec> fields;
  // i stops at 26, which leaves out only the last field, "Default Search Radii".
  for (size_t i = 0; i + 1 < kFields.size(); ++i)
    fields.push_back(
        {kFields[i].substr(0, kFields[i].find('/')), std::stoi(kFields[i].substr(kFields[i].find('/') + 1))});
  projecttables::CreateKeyedTable(database, "Geospatial Parameters", fields);
}

// An older file's radii are kept as stored (a record's choice is left as it was); its table
// gains "Default Search Radii" with the first write, which records each row's choice.
TEST_F(GeospatialParametersTableTest, AnOlderTableKeepsItsRadiiAndGainsTheirChoiceWithTheNextSave) {
  auto database = NewDatabase("before-choice.kvd");
  CreateTheTableOfAnOlderFile(*database);
  database->Execute(
      "INSERT INTO [Geospatial Parameters] ([TableIndexer], [Radius], [NorthSouthSearchRadius], "
      "[VerticalSearchRadius]) VALUES (1, 533.6, 147.7, 2.5), (2, 100, 60, 4)");
  colGeospatialParameters settings;
  settings.Add("1", std::make_shared<clsGeospatialParameters>());
  settings.Add("2", std::make_shared<clsGeospatialParameters>());
  clsRemedialDesign remedial;
  std::vector<double> dose, cost;
  bool ok = false;
  // The dose and cost vectors filled by this read are the ones handed to the save below, the way a
  // file is opened and saved again.
  db::ReadAllGeospatialParameters(*database, 2, settings, remedial, dose, cost, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(settings.Item("1")->SearchRadiiDefaults(), clsGeospatialParameters::DefaultRadii::None);
  EXPECT_EQ(settings.Item("2")->SearchRadiiDefaults(), clsGeospatialParameters::DefaultRadii::None);
  EXPECT_EQ(settings.Item("1")->SearchRadiusAlongMajorAxis(), 533.6);
  // Only the second record's choice is changed, so the saved rows must differ: 0 for the untouched
  // record and 2 for this one. Had the save given the new field one value for the whole table, one
  // of the two would be wrong.
  settings.Item("2")->setSearchRadiiDefaults(clsGeospatialParameters::DefaultRadii::All);
  db::SaveAllGeospatialParameters(*database, 2, settings, dose, remedial, cost, ok);
  ASSERT_TRUE(ok);
  database->Close();
  // The table now has all 28 fields in the order of a new one, so the later field was added at the
  // end. The radii 533.6 and 100 are still the older file's numbers: recording a choice does not
  // recompute them.
  EXPECT_EQ(storedtabletest::DaoFields(PathOf("before-choice.kvd"), "Geospatial Parameters"), kFields);
  EXPECT_EQ(SqliteRows(PathOf("before-choice.kvd"), "SELECT [TableIndexer], [Radius], [Default Search Radii] "
                                                    "FROM [Geospatial Parameters] ORDER BY 1"),
            (storedtabletest::Table{{"1", "533.6", "0"}, {"2", "100", "2"}}));
}

// "Default Search Radii" as it is stored for each set of radii that follow the site: older files'
// 0, 1 and 2 keep their meaning, the other sets are 8 plus 1 (major), 2 (minor) and 4 (vertical);
// each set is read back as written. A vertical radius that older files of 1 kept as the analyst's
// and that is no distance (a flat site's 0, or -999) is read as following the site; rows of other
// sets keep theirs (a prior's row of zeros, the data manager's -999).
TEST_F(GeospatialParametersTableTest, EachSetOfDefaultRadiiIsStoredAndReadBackAVerticalZeroFollowing) {
  using DefaultRadii = clsGeospatialParameters::DefaultRadii;
  // Builds sets that have no name of their own from bits: 1 major, 2 minor, 4 vertical. set(5) is
  // major with vertical and is stored as 8 + 5 = 13; set(6) is minor with vertical and is stored
  // as 14.
  const auto set = [](long bits) { return static_cast<DefaultRadii>(bits); };
  const struct {
    DefaultRadii defaults;
    double vertical;
    const char *stored;
    DefaultRadii read;
  } cases[] = {
      {DefaultRadii::None, 2.5, "0", DefaultRadii::None},
      {DefaultRadii::Horizontal, 2.5, "1", DefaultRadii::Horizontal},
      {DefaultRadii::All, 2.5, "2", DefaultRadii::All},
      {DefaultRadii::Major, 2.5, "9", DefaultRadii::Major},
      {DefaultRadii::Minor, 2.5, "10", DefaultRadii::Minor},
      {DefaultRadii::Vertical, 2.5, "12", DefaultRadii::Vertical},
      {set(5), 2.5, "13", set(5)},
      {set(6), 2.5, "14", set(6)},
      // the vertical radius no choice: read as following
      {DefaultRadii::Horizontal, 0, "1", DefaultRadii::All},
      {DefaultRadii::Horizontal, -999, "1", DefaultRadii::All},
      {DefaultRadii::None, 0, "0", DefaultRadii::None},
      {DefaultRadii::Major, -999, "9", DefaultRadii::Major},
  };
  // The first eight cases come back as written. In the two with Horizontal and a vertical radius
  // of 0 or -999, the stored number is still 1 and only the reading turns it into All, so the
  // change belongs to the reader and not to the writer.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    // The vertical radius is part of the file name because the stored number alone repeats: 1
    // occurs with 2.5, 0 and -999.
    auto database = NewTable(std::string("set-") + c.stored + "-" + std::to_string(c.vertical) + ".kvd");
    clsGeospatialParameters written = DistinctSettings(0);
    written.setVerticalSearchRadius(c.vertical);
    written.setSearchRadiiDefaults(c.defaults);
    clsRemedialDesign remedial;
    bool ok = false;
    db::WriteGeospatialParametersRow(*database, 1, 0, written, remedial, 0, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Rows(*database, "SELECT [Default Search Radii] FROM [Geospatial Parameters]"),
              (std::vector<std::vector<std::string>>{{c.stored}}));
    clsGeospatialParameters read;
    double dose = 0, cost = 0;
    db::ReadGeospatialParametersRow(*database, 1, read, remedial, dose, cost, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(long(read.SearchRadiiDefaults()), long(c.read));
    // The radius itself comes back as 0 or -999 even where the choice is read as All. The reader
    // changes who decides the radius, not its value; a new value comes only when the defaults are
    // set over a site.
    EXPECT_EQ(read.VerticalSearchRadius(), c.vertical);
  }
  // Values no release writes keep the radii as stored.
  for (const char *stored : {"3", "7", "16", "8.5", "-1"}) {
    SCOPED_TRACE(stored);
    auto database = NewTable(std::string("odd-") + stored + ".kvd");
    clsRemedialDesign remedial;
    bool ok = false;
    db::WriteGeospatialParametersRow(*database, 1, 0, DistinctSettings(0), remedial, 0, ok);
    database->Execute(std::string("UPDATE [Geospatial Parameters] SET [Default Search Radii] = ") + stored);
    clsGeospatialParameters read;
    double dose = 0, cost = 0;
    db::ReadGeospatialParametersRow(*database, 1, read, remedial, dose, cost, ok);
    EXPECT_EQ(read.SearchRadiiDefaults(), DefaultRadii::None);
  }
}

// The defaults follow a site by the record's choice, never by their number: radii the analyst
// gave that equal the former or the new defaults stay, a vertical radius the analyst gave stays
// under horizontal radii that follow, and a move can be put back.
TEST_F(GeospatialParametersTableTest, OnlyDefaultRadiiTakeTheDefaultsOverANewSite) {
  using DefaultRadii = clsGeospatialParameters::DefaultRadii;
  struct Entry {
    DefaultRadii defaults;
    double major, minor, vertical;
  };
  // Arsenic's samples span 100..300 by 200..320 on the surface (defaults 100 by 60 by 0); the new
  // site spans 105..405 by 205..265 (150 by 30) and 0..1.5 m: one layer 1.1 x 1.5 = 1.65 m thick
  // over it, estimated at its middle, so half its thickness plus the 0.825 m to its top, 1.65.
  const std::vector<Entry> entries = {
      {DefaultRadii::All, 100, 60, 0},       {DefaultRadii::None, 100, 60, 0},
      {DefaultRadii::None, 150, 30, 1.65},   {DefaultRadii::None, 77, 33, 2},
      {DefaultRadii::All, 150, 30, 1.65},    {DefaultRadii::Horizontal, 100, 60, 2},
      {DefaultRadii::Horizontal, 150, 30, 0}};
  colGeospatialParameters settings;
  // Entry i becomes record i + 1, as the keys count from 1. That shift returns in the checks
  // below, where entries 0 and 5 are records "1" and "6".
  for (size_t i = 0; i < entries.size(); ++i) {
    auto s = std::make_shared<clsGeospatialParameters>();
    s->setSearchRadiiDefaults(entries[i].defaults);
    s->setSearchRadiusAlongMajorAxis(entries[i].major);
    s->setSearchRadiusAlongMinorAxis(entries[i].minor);
    s->setVerticalSearchRadius(entries[i].vertical);
    settings.Add(std::to_string(i + 1), s);
  }
  clsDataSpatialExtent site;
  site.setEastingMinimum(105);
  site.setEastingMaximum(405);
  site.setNorthingMinimum(205);
  site.setNorthingMaximum(265);
  site.setVerticalMinimum(0);
  site.setVerticalMaximum(1.5);
  // Returns one item per record whose radii really changed, with what is needed to put the old
  // ones back. Of the seven records, four have radii that follow the site, and two of those
  // already hold the values they would get, so only records 1 and 6 are listed. Listing unchanged
  // ones would make a caller report a change that did not happen.
  const auto moved = db::SetDefaultSearchRadiiOver(settings, site);
  ASSERT_EQ(moved.size(), 2u) << "the fifth and the last record held their defaults already";
  EXPECT_EQ(moved[0].settings, settings.Item("1"));
  EXPECT_EQ(moved[1].settings, settings.Item("6"));
  // Record 1 takes all three defaults. Record 2 holds the same numbers but was given them by the
  // analyst, and keeps them. Record 6 takes 150 and 30 but keeps its vertical 2, and record 7
  // keeps its vertical 0, because Horizontal leaves that radius to the analyst.
  const std::vector<db::SearchRadii> after = {{150, 30, 1.65}, {100, 60, 0}, {150, 30, 1.65}, {77, 33, 2},
                                              {150, 30, 1.65}, {150, 30, 2}, {150, 30, 0}};
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto &s = *settings.Item(std::to_string(i + 1));
    EXPECT_EQ((db::SearchRadii{s.SearchRadiusAlongMajorAxis(), s.SearchRadiusAlongMinorAxis(),
                               s.VerticalSearchRadius()}),
              after[i])
        << i;
    // Moving the radii leaves the choice alone; a record that lost it here would no longer follow
    // the next change of the site.
    EXPECT_EQ(s.SearchRadiiDefaults(), entries[i].defaults) << i;
  }
  // Works from the list of moved records alone and does not need the former site. Record 1 returns
  // to 100, 60, 0 and record 6 to 100, 60, 2.
  db::PutBackSearchRadii(moved);
  for (const size_t i : {0u, 5u}) {
    const auto &s = *settings.Item(std::to_string(i + 1));
    EXPECT_EQ((db::SearchRadii{s.SearchRadiusAlongMajorAxis(), s.SearchRadiusAlongMinorAxis(),
                               s.VerticalSearchRadius()}),
              (db::SearchRadii{entries[i].major, entries[i].minor, entries[i].vertical}))
        << i;
  }
}

TEST_F(GeospatialParametersTableTest, EveryWriterLeavesTheTableAsBeforeWhenAWriteFails) {
  colGeospatialParameters settings;
  for (long n = 1; n <= 4; ++n)
    settings.Add(std::to_string(n), std::make_shared<clsGeospatialParameters>(DistinctSettings(n)));
  // Element 0 is a filler again, so the four contaminants need vectors of five.
  const std::vector<double> dose = {0, 1, 2, 3, 4}, cost = {0, 5, 6, 7, 8};
  clsRemedialDesign remedial;
  remedial.setDensity(1.25);
  // Makes a preparation step: a table with the given number of default rows, where 0 leaves it
  // empty. The inner function captures `rows` by value because it runs after withRows has
  // returned.
  auto withRows = [](long rows) {
    return [rows](dao::Database &d) {
      bool ok = false;
      db::CreateGeospatialParametersTable(d, ok, kova::NoFeedback());
      db::BuildDefaultGeospatialParameters(rows, d, 0, 0, 10, 10, 0, 1);
    };
  };
  // The save entries share this flag only because the functions ask for one. The checks rest on
  // the error raised and on the database's content, so its value is not looked at.
  bool ok = false;
  // An entry is a name, a step that prepares the database and the write to be tested. Only the
  // last is meant to meet failures. A new function that writes this table belongs in the list,
  // with one entry for each state of the table that takes it down a different path.
  ExpectEveryWriterKeepsTheDatabase({
      {"create", [](dao::Database &) {},
       [](dao::Database &d) {
         bool created = false;
         db::CreateGeospatialParametersTable(d, created, kova::NoFeedback());
       }},
      {"default rows", withRows(0),
       [](dao::Database &d) { db::BuildDefaultGeospatialParameters(13, d, 100, 50, 300, 150, 0, 10); }},
      {"save over every row", withRows(4),
       [&](dao::Database &d) { db::SaveAllGeospatialParameters(d, 4, settings, dose, remedial, cost, ok); }},
      {"save adding rows", withRows(2),
       [&](dao::Database &d) { db::SaveAllGeospatialParameters(d, 4, settings, dose, remedial, cost, ok); }},
      {"one row", withRows(4),
       [&](dao::Database &d) {
         // Row 3 exists with default values and is overwritten with record 2's settings, so a
         // write that got only partly through would leave a row differing from the one before.
         db::WriteGeospatialParametersRow(d, 3, 9, *settings.Item("2"), remedial, 9, ok);
       }},
      {"save over an older file's table",
       [](dao::Database &d) {
         // The longest path of the save: it has to add the missing field, replace rows 1 and 2 and
         // add rows 3 and 4. A failure at a late row must also take back the new field, or the
         // older file would be left with a changed layout and unsaved settings.
         CreateTheTableOfAnOlderFile(d);
         d.Execute("INSERT INTO [Geospatial Parameters] ([TableIndexer], [Radius]) VALUES (1, 10), (2, 20)");
       },
       [&](dao::Database &d) { db::SaveAllGeospatialParameters(d, 4, settings, dose, remedial, cost, ok); }},
      {"one row of an older file's table",
       [](dao::Database &d) {
         // Writing one row adds the missing field too, so the change of layout and the row have to
         // succeed or fail together here as well.
         CreateTheTableOfAnOlderFile(d);
         d.Execute("INSERT INTO [Geospatial Parameters] ([TableIndexer], [Radius]) VALUES (1, 10)");
       },
       [&](dao::Database &d) {
         db::WriteGeospatialParametersRow(d, 1, 9, *settings.Item("1"), remedial, 9, ok);
       }},
      {"upgrade",
       [](dao::Database &d) {
         // Two fields are enough, since the upgrade concerns only the two it adds and the rows it
         // fills. The INSERT below names no fields and so depends on the table having exactly
         // these two, in this order.
         projecttables::CreateKeyedTable(d, "Geospatial Parameters",
                                         {{"TableIndexer", dao::dbLong}, {"Radius", dao::dbDouble}});
         d.Execute("INSERT INTO [Geospatial Parameters] VALUES (1, 10), (2, 20)");
       },
       [](dao::Database &d) { db::AddEstimationFieldsToGeospatialParameters(d); }},
  });
}

} // namespace
