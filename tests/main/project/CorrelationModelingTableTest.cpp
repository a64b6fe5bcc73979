// The stored variography sets: "Correlation Modeling Table" and "Variography Table" as a
// reader of the file sees them, default rows, whole-set round trips, failed writes, and a
// project's sets across save, close and reopen.
#include "main/project/CorrelationModelingTable.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/VariographyTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/SqliteFileTestSupport.h"
#include "tests/main/project/VariographySetsTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <fstream>
#include <functional>

using namespace projecttest;
using namespace variographytest;
using Table = std::vector<std::vector<std::string>>;
namespace db = modDatabaseOperations;

namespace {

using CorrelationModelingTableTest = VariographySetTablesTest;

// Checks names, order, types, zero-length flags and the index in the file itself, because other
// readers of the file depend on them and a round trip through the same code would not notice a
// changed name.
TEST_F(CorrelationModelingTableTest, SchemaAsTheFileHoldsIt) {
  // The database is closed before the file is read through the sqlitefile helpers, so what they
  // see is what was stored and not the state of an open connection.
  const std::string file = Closed(Tables("schema.kvd"), "schema.kvd");
  struct Expected {
    const char *table;
    std::vector<std::string> names;
  } tables[] = {{kModels, ExpectedModelFields()}, {kDirections, ExpectedDirectionFields()}};
  for (const Expected &t : tables) {
    const auto columns = sqlitefile::Columns(file, t.table);
    std::vector<std::string> names;
    for (const auto &c : columns)
      names.push_back(c.name);
    EXPECT_EQ(names, t.names) << t.table;
    EXPECT_EQ(sqlitefile::Rows(file, std::string("SELECT COUNT(*) FROM \"") + t.table + "\""),
              (Table{{"0"}}));
    EXPECT_EQ(sqlitefile::Rows(file, std::string("SELECT IndexName, Fields, IsPrimary, IsUnique FROM "
                                                 "MSysDaoIndexes WHERE TableName = '") +
                                         t.table + "'"),
              (Table{{"TableIndexer", "+TableIndexer", "1", "1"}}))
        << t.table;
  }
  // One key field and 11 groups of 18 fields, one group for each position 0 to 10: 1 + 11 * 18 =
  // 199. Group 0 takes fields 2 to 19, so group 1 starts at field 20.
  EXPECT_EQ(ExpectedModelFields().size(), 199u);
  // One key field, 11 cutoff keys, then 10 blocks of 22 fields (11 positions with 2 directions
  // each): 1 + 11 + 10 * 22 = 232. Within a block the direction changes fastest, so the lag number
  // of position 10, direction 2 is field 13 + 10 * 2 + 1 = 34.
  EXPECT_EQ(ExpectedDirectionFields().size(), 232u);

  // Single fields by position (1-based), type and zero-length flag.
  struct Field {
    const char *table;
    size_t position;
    const char *name;
    int type;
    bool zeroLength;
  } fields[] = {
      {kModels, 1, "TableIndexer", dao::dbLong, false},
      {kModels, 2, "Cutoff Key 0", dao::dbText, false},
      {kModels, 3, "Nugget 0", dao::dbDouble, false},
      {kModels, 4, "First Major Range 0", dao::dbDouble, false},
      {kModels, 12, "First Rotation 0", dao::dbDouble, false},
      {kModels, 14, "First Structure 0", dao::dbLong, false},
      {kModels, 15, "Second Structure 0", dao::dbLong, false},
      {kModels, 19, "Second Z Range 0", dao::dbDouble, false},
      {kModels, 20, "Cutoff Key 1", dao::dbText, false},
      {kModels, 199, "Second Z Range 10", dao::dbDouble, false},
      {kDirections, 1, "TableIndexer", dao::dbLong, false},
      {kDirections, 2, "CutoffKey 0", dao::dbText, false},
      {kDirections, 12, "CutoffKey 10", dao::dbText, false},
      {kDirections, 13, "LagNumber_Cutoff_01", dao::dbLong, false},
      {kDirections, 14, "LagNumber_Cutoff_02", dao::dbLong, false},
      {kDirections, 34, "LagNumber_Cutoff_102", dao::dbLong, false},
      {kDirections, 35, "LagDistance_Cutoff_01", dao::dbDouble, false},
      {kDirections, 211, "Legend_Cutoff0_Direction_1", dao::dbText, true},
      {kDirections, 232, "Legend_Cutoff10_Direction_2", dao::dbText, true},
  };
  for (const Field &f : fields) {
    const auto columns = sqlitefile::Columns(file, f.table);
    // Ends the test before the index below could run past the columns when the table has too few
    // fields.
    ASSERT_GE(columns.size(), f.position) << f.table;
    const auto &c = columns[f.position - 1];
    EXPECT_EQ(c.name, f.name) << f.table << " " << f.position;
    EXPECT_EQ(c.type, f.type) << f.name;
    EXPECT_EQ(c.allowZeroLength, f.zeroLength) << f.name;
  }
}

// Default rows hold -999 in the numeric fields. The exceptions matter to a reader of the file: the
// key of position 0 is Null, the other cutoff keys are the text -999, the direction table's own
// cutoff keys are Null and the legends are empty texts.
TEST_F(CorrelationModelingTableTest, DefaultRowsAsTheFileHoldsThem) {
  auto database = Tables("defaults.kvd");
  db::BuildDefaultCorrelationModels(3, *database);
  const std::string file = Closed(database, "defaults.kvd");
  const std::string models = "\"Correlation Modeling Table\"";
  const std::string directions = "\"Variography Table\"";
  EXPECT_EQ(sqlitefile::Rows(file, "SELECT TableIndexer FROM " + models + " ORDER BY 1"),
            (Table{{"1"}, {"2"}, {"3"}}));
  EXPECT_EQ(sqlitefile::Rows(file, "SELECT TableIndexer FROM " + directions + " ORDER BY 1"),
            (Table{{"1"}, {"2"}, {"3"}}));
  for (long row = 1; row <= 3; ++row) {
    const std::string where = " WHERE TableIndexer = " + std::to_string(row);
    const auto names = ExpectedModelFields();
    // Starts at 1 because field 0 of the list is TableIndexer, which holds the row's own number.
    for (size_t k = 1; k < names.size(); ++k) {
      // The storage type is read along with the value, since a cutoff key has to be the text -999
      // and not the number. The other fields are compared as numbers, so it does not matter
      // whether the cell prints as -999 or -999.0.
      const auto cell = sqlitefile::Rows(file, "SELECT \"" + names[k] + "\", typeof(\"" + names[k] +
                                                   "\") FROM " + models + where);
      if (names[k] == "Cutoff Key 0")
        EXPECT_EQ(cell, (Table{{"<null>", "null"}}));
      else if (names[k].rfind("Cutoff Key ", 0) == 0)
        EXPECT_EQ(cell, (Table{{"-999", "text"}})) << names[k];
      else
        EXPECT_EQ(std::stod(cell.at(0).at(0)), -999) << names[k];
    }
    for (const std::string &name : ExpectedDirectionFields()) {
      if (name == "TableIndexer")
        continue;
      // A legend has to be an empty text and not Null: a Null caption makes a later read of the
      // row fail with error 94.
      const auto cell = sqlitefile::Rows(file, "SELECT \"" + name + "\", typeof(\"" + name + "\") FROM " +
                                                   directions + where);
      if (name.rfind("CutoffKey ", 0) == 0)
        EXPECT_EQ(cell, (Table{{"<null>", "null"}})) << name;
      else if (name.rfind("Legend_", 0) == 0)
        EXPECT_EQ(cell, (Table{{"", "text"}})) << name;
      else
        EXPECT_EQ(std::stod(cell.at(0).at(0)), -999) << name;
    }
  }
}

// Follows a default row through the read. The ten indicator positions are unset, so the set counts
// no cutoffs, while position 0 keeps its stored -999 model and takes the cutoff 0 although its key
// is Null in the file.
TEST_F(CorrelationModelingTableTest, ADefaultRowReadsAsAResetSetWithUnsetModels) {
  auto database = Tables("default-read.kvd");
  db::BuildDefaultCorrelationModels(1, *database);
  clsVariographySet set;
  db::ReadCorrelationModels(*database, 1, set);
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(set.Cutoff(0).Cutoff, 0);
  EXPECT_EQ(set.Cutoff(0).Nugget, -999);
  for (const clsCorrelationStructure *s :
       {&set.Cutoff(0).CorrelationFirst, &set.Cutoff(0).CorrelationSecond}) {
    EXPECT_EQ(s->StructureID, -999);
    EXPECT_EQ(s->MajorRange, -999);
    EXPECT_EQ(s->ZRange, -999);
  }
  // The directions are checked at all 11 positions, the free ones included, because a free
  // position still answers with unset values.
  for (long i = 0; i <= 10; ++i) {
    EXPECT_EQ(set.Cutoff(i).Major.LagNumber, -999) << i;
    EXPECT_EQ(set.Cutoff(i).Minor.ZBandwidth, -999) << i;
    EXPECT_EQ(set.Cutoff(i).Minor.Caption, "") << i;
  }
  for (long i = 1; i <= 10; ++i)
    EXPECT_EQ(set.Cutoff(i).Cutoff, -999) << i;
}

// Writes sets of different sizes and reads each back into a set that is already in use. The cases
// cover no indicator cutoff, all ten positions taken, and values that a shortened text would
// damage, such as 1/3 and 5e-324, the smallest positive double.
TEST_F(CorrelationModelingTableTest, EveryMemberOfASetComesBack) {
  struct Case {
    const char *what;
    std::vector<double> cutoffs;
  } cases[] = {
      {"no indicator cutoff", {}},
      {"cutoffs 5, 10, 20", {5, 10, 20}},
      {"ten cutoffs", {0.1, 1.0 / 3, 2, 3, 4, 5, 6, 7, 8, 1e20}},
      {"tiny and negative cutoffs", {-2.5, 5e-324, 1e-7}},
  };
  auto database = Tables("roundtrip.kvd");
  long contaminant = 0;
  for (const Case &c : cases) {
    // Each case gets a contaminant number of its own, so the rows of earlier cases stay in the
    // tables and a read that took the wrong row would show.
    ++contaminant;
    const clsVariographySet written = FilledSet(contaminant, c.cutoffs);
    db::WriteCorrelationModels(*database, contaminant, written);
    // The set read into already holds other cutoffs; none of them survives.
    clsVariographySet read = FilledSet(99, {1, 2, 3, 4});
    db::ReadCorrelationModels(*database, contaminant, read);
    ExpectSameSet(read, written, c.what);
    // Position 0 is not an indicator cutoff and is left out of this count: the cutoffs 5, 10, 20
    // give 3 and the empty list gives 0.
    EXPECT_EQ(read.NumberOfIndicatorCutoffs(), static_cast<long>(c.cutoffs.size())) << c.what;
  }
}

// A second write for the same contaminant has to replace its row in both tables. The two sets
// differ in their values and in their number of cutoffs, so anything left over from the first
// write would break the comparison.
TEST_F(CorrelationModelingTableTest, RewritingAContaminantKeepsOneRowWithTheLastValues) {
  auto database = Tables("rewrite.kvd");
  db::WriteCorrelationModels(*database, 4, FilledSet(1, {5}));
  const clsVariographySet second = FilledSet(2, {7, 8});
  db::WriteCorrelationModels(*database, 4, second);
  // COUNT and MIN together show that a single row is left and that it belongs to contaminant 4.
  EXPECT_EQ(Rows(*database, "SELECT COUNT(*), MIN(TableIndexer) FROM [Correlation Modeling Table]"),
            (Table{{"1", "4"}}));
  EXPECT_EQ(Rows(*database, "SELECT COUNT(*), MIN(TableIndexer) FROM [Variography Table]"),
            (Table{{"1", "4"}}));
  clsVariographySet read;
  db::ReadCorrelationModels(*database, 4, read);
  ExpectSameSet(read, second, "second write");
  // The direction fields nobody writes stay empty.
  const std::string file = Closed(database, "rewrite.kvd");
  // These are the fields spelled "CutoffKey" in the direction table. The cutoffs themselves are
  // stored under "Cutoff Key" in the model table, so a change that looks for them here would find
  // Null.
  for (int i = 0; i <= 10; ++i)
    EXPECT_EQ(
        sqlitefile::Rows(file, "SELECT \"CutoffKey " + std::to_string(i) + "\" FROM \"Variography Table\""),
        (Table{{"<null>"}}));
}

// The cutoffs are given out of order and stored ascending, since the set sorts them by value:
// 5E-324 lands in key 1 and 1E+20 in key 4. Each text is the shortest that reads back to the same
// double, so 1/3 keeps 16 digits and 0.1 stays 0.1. Key 5 is the first free position and holds
// -999.
TEST_F(CorrelationModelingTableTest, StoredCutoffKeysAreShortestRoundTripTexts) {
  auto database = Tables("keys.kvd");
  db::WriteCorrelationModels(*database, 1, FilledSet(1, {1.0 / 3, 0.1, 1e20, 5e-324}));
  const std::string file = Closed(database, "keys.kvd");
  EXPECT_EQ(sqlitefile::Rows(file,
                             "SELECT \"Cutoff Key 1\", \"Cutoff Key 2\", \"Cutoff Key 3\", \"Cutoff Key 4\", "
                             "\"Cutoff Key 5\" FROM \"Correlation Modeling Table\""),
            (Table{{"5E-324", "0.1", "0.3333333333333333", "1E+20", "-999"}}));
}

// A read that fails must raise the error that tells the cause and leave the caller's set like a
// new one, never half filled. The cutoffs 5 and 10 take positions 1 and 2, so the Nulls at
// positions 3, 4 and 10 show that free positions are read strictly too.
TEST_F(CorrelationModelingTableTest, ReadingFailsOnAMissingRowOrANullAndLeavesTheSetReset) {
  struct Case {
    const char *what;
    const char *damage; // SQL run on the stored rows of contaminant 1
    long contaminant;
    long error;
  } cases[] = {
      {"no row", nullptr, 2, dao::errNoCurrentRecord},
      {"no direction row", "DELETE FROM [Variography Table]", 1, dao::errNoCurrentRecord},
      {"Null nugget", "UPDATE [Correlation Modeling Table] SET [Nugget 3] = NULL", 1, 94},
      {"Null cutoff key", "UPDATE [Correlation Modeling Table] SET [Cutoff Key 10] = NULL", 1, 94},
      {"Null caption", "UPDATE [Variography Table] SET [Legend_Cutoff4_Direction_2] = NULL", 1, 94},
      {"cutoff key not a number", "UPDATE [Correlation Modeling Table] SET [Cutoff Key 2] = 'five'", 1, 13},
  };
  for (const Case &c : cases) {
    // The index of the case, 0 to 5, goes into the file name, so each case damages a database of
    // its own.
    auto database = Tables(std::string("damaged-") + std::to_string(&c - cases) + ".kvd");
    db::WriteCorrelationModels(*database, 1, FilledSet(1, {5, 10}));
    // The "no row" case needs no damage: it asks for contaminant 2 while only contaminant 1 is
    // stored.
    if (c.damage)
      database->Execute(c.damage);
    // The set starts with other cutoffs, so it can equal a new set afterwards only if the failed
    // read cleared it.
    clsVariographySet set = FilledSet(3, {1, 2});
    try {
      db::ReadCorrelationModels(*database, c.contaminant, set);
      ADD_FAILURE() << c.what << " was read";
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), c.error) << c.what;
    }
    ExpectSameSet(set, clsVariographySet(), c.what);
  }
}

// A stored group whose cutoff key is -999 is skipped and the groups after it move down. Here group
// 1 is unset, so the cutoff 10 from group 2 ends at position 1.
TEST_F(CorrelationModelingTableTest, AStoredGroupWithAnUnsetCutoffIsDroppedAndPositionZeroIsZero) {
  auto database = Tables("dropped.kvd");
  db::WriteCorrelationModels(*database, 1, FilledSet(1, {5, 10}));
  database->Execute("UPDATE [Correlation Modeling Table] SET [Cutoff Key 1] = '-999', [Cutoff Key 0] = '42'");
  clsVariographySet set;
  db::ReadCorrelationModels(*database, 1, set);
  // Position 0 has the cutoff 0 by rule; the 42 stored in its key is ignored.
  EXPECT_EQ(set.Cutoff(0).Cutoff, 0);
  EXPECT_EQ(set.Count(), 1);
  EXPECT_EQ(set.Cutoff(1).Cutoff, 10);
  // The nugget belongs to the model written at position 2, which shows that the whole model moved
  // down and not just its cutoff.
  EXPECT_EQ(set.Cutoff(1).Nugget, Stored(1, 2, 1));
}

// A file edited elsewhere may hold its indicator cutoffs out of order: each model is placed
// by its value and takes its own directions along.
TEST_F(CorrelationModelingTableTest, CutoffsStoredOutOfOrderKeepTheirOwnDirections) {
  auto database = Tables("order.kvd");
  // The cutoffs 5 and 20 are written as groups 1 and 2. The two models differ in their values, so
  // the checks below can tell which one ended where.
  const clsVariographySet written = FilledSet(1, {5, 20});
  db::WriteCorrelationModels(*database, 1, written);
  // Swap the two stored cutoff values: group 1 now says 20 and group 2 says 5.
  database->Execute("UPDATE [Correlation Modeling Table] SET [Cutoff Key 1] = '20', [Cutoff Key 2] = '5'");
  clsVariographySet read;
  db::ReadCorrelationModels(*database, 1, read);
  ASSERT_EQ(read.Count(), 2);
  // Group 2 now says 5, the smaller value, so it must come back at position 1 with the nugget,
  // caption and lag number it was written with. Sorting the cutoffs without their directions would
  // pass this line and fail the captions below.
  EXPECT_EQ(read.Cutoff(1).Cutoff, 5);
  EXPECT_EQ(read.Cutoff(1).Nugget, written.Cutoff(2).Nugget);
  EXPECT_EQ(read.Cutoff(1).Major.Caption, written.Cutoff(2).Major.Caption);
  EXPECT_EQ(read.Cutoff(1).Minor.LagNumber, written.Cutoff(2).Minor.LagNumber);
  EXPECT_EQ(read.Cutoff(2).Nugget, written.Cutoff(1).Nugget);
  EXPECT_EQ(read.Cutoff(2).Minor.Caption, written.Cutoff(1).Minor.Caption);
}

// The one pass over both tables gives every contaminant the set its own read gives, with rows
// stored in any order, rows of contaminants beyond those read, and cutoffs out of order.
TEST_F(CorrelationModelingTableTest, ReadingAllInOnePassGivesEachContaminantItsOwnSet) {
  auto database = Tables("pass.kvd");
  // Entry n - 1 belongs to contaminant n: contaminant 1 has no cutoffs and contaminant 2 has 5 and
  // 20. The fifth list is the contaminant that the pass is not asked to read.
  const std::vector<std::vector<double>> cutoffs = {{}, {5, 20}, {1}, {2, 3, 4}, {7}};
  // Written last to first, so that the rows are not stored in key order.
  for (long n = static_cast<long>(cutoffs.size()); n >= 1; --n)
    db::WriteCorrelationModels(*database, n, FilledSet(n, cutoffs[static_cast<size_t>(n - 1)]));
  // Contaminant 2 gets its two keys swapped, so the pass over all rows has to sort cutoffs just as
  // the single read does.
  database->Execute("UPDATE [Correlation Modeling Table] SET [Cutoff Key 1] = '20', [Cutoff Key 2] = '5' "
                    "WHERE [TableIndexer] = 2");
  const long count = 4;
  // Each entry starts with an unrelated set, so one that the pass skipped would not match its own
  // read below.
  colVariographySets sets;
  for (long n = 1; n <= count; ++n)
    sets.Add(std::to_string(n), std::make_shared<clsVariographySet>(FilledSet(9, {8})));
  db::ReadAllCorrelationModels(*database, count, sets);
  for (long n = 1; n <= count; ++n) {
    // The single read serves as the reference, which ties the two ways of reading together: a
    // change to how one of them treats a row has to be made in the other as well.
    clsVariographySet alone;
    db::ReadCorrelationModels(*database, n, alone);
    ExpectSameSet(*sets.Item(std::to_string(n)), alone, "contaminant " + std::to_string(n));
  }
  // Guards against both readers being wrong in the same way: the smaller cutoff has to come first
  // although it was stored in key 2.
  EXPECT_EQ(sets.Item("2")->Cutoff(1).Cutoff, 5);
}

// The read of all sets names the table and, for a missing row, the contaminant, so that the user
// can be told what is damaged. All three damages hit contaminant 2 or 3, which leaves contaminant
// 1 readable.
TEST_F(CorrelationModelingTableTest, ReadingAllStopsAtAMissingRowNamingItsTable) {
  struct Case {
    const char *damage;
    const char *names;
  } cases[] = {
      {"DELETE FROM [Correlation Modeling Table] WHERE [TableIndexer] = 2",
       "the table \"Correlation Modeling Table\" has no row for contaminant 2"},
      {"DELETE FROM [Variography Table] WHERE [TableIndexer] = 3",
       "the table \"Variography Table\" has no row for contaminant 3"},
      {"UPDATE [Variography Table] SET [Legend_Cutoff4_Direction_2] = NULL WHERE [TableIndexer] = 2",
       "the table \"Variography Table\" holds a value that cannot be read (Invalid use of Null)"},
  };
  for (const Case &c : cases) {
    auto database = Tables(std::string("pass-damaged-") + std::to_string(&c - cases) + ".kvd");
    for (long n = 1; n <= 3; ++n)
      db::WriteCorrelationModels(*database, n, FilledSet(n, {static_cast<double>(n)}));
    database->Execute(c.damage);
    colVariographySets sets;
    for (long n = 1; n <= 3; ++n)
      sets.Add(std::to_string(n));
    try {
      db::ReadAllCorrelationModels(*database, 3, sets);
      ADD_FAILURE() << c.damage << " was read";
    } catch (const vbrt::RtError &e) {
      // Only a part of the description is compared, so other text around the cause does not
      // matter.
      EXPECT_NE(e.Description().find(c.names), std::string::npos) << e.Description();
    }
    clsVariographySet first;
    db::ReadCorrelationModels(*database, 1, first);
    // Nothing is taken back when the pass stops: the set of contaminant 1, read before the damaged
    // row, stays in the collection. Callers must not take a filled entry as a sign that the whole
    // read succeeded.
    ExpectSameSet(*sets.Item("1"), first, "the contaminant read before the damage");
  }
}

// The count decides what is written, not the size of the collection: of the three sets only those
// with keys 1 and 2 get rows.
TEST_F(CorrelationModelingTableTest, SavingAllWritesTheSetsOfTheContaminantsGiven) {
  auto database = Tables("all.kvd");
  colVariographySets sets;
  for (long n = 1; n <= 3; ++n)
    sets.Add(std::to_string(n), std::make_shared<clsVariographySet>(FilledSet(n, {static_cast<double>(n)})));
  db::SaveAllCorrelationModels(*database, 2, sets);
  EXPECT_EQ(Rows(*database, "SELECT TableIndexer FROM [Correlation Modeling Table] ORDER BY 1"),
            (Table{{"1"}, {"2"}}));
  for (long n = 1; n <= 2; ++n) {
    clsVariographySet read;
    db::ReadCorrelationModels(*database, n, read);
    ExpectSameSet(read, *sets.Item(std::to_string(n)), "contaminant " + std::to_string(n));
  }
}

// Writing back a set as it was read changes no row, so a project whose sets nobody changed is
// saved unchanged: a default row stays a default row, and a free indicator position (whose
// model a read drops) is stored with the default model whatever the set held there.
TEST_F(CorrelationModelingTableTest, ASetWrittenBackAsItWasReadLeavesItsRowsAsTheyWere) {
  // Row 1 is a default row. Row 2 has cutoffs at positions 1 and 2 and stray values put at the
  // free position 5, which the write must replace by -999.
  auto database = Tables("read-back.kvd");
  db::BuildDefaultCorrelationModels(1, *database);
  clsVariographySet withFree = FilledSet(2, {5, 10});
  withFree.Cutoff(5).Nugget = 3;
  withFree.Cutoff(5).CorrelationFirst.StructureID = 2;
  db::WriteCorrelationModels(*database, 2, withFree);
  EXPECT_EQ(Rows(*database, "SELECT [Nugget 5], [First Structure 5], [Second Structure 5] FROM [Correlation "
                            "Modeling Table] ORDER BY [TableIndexer]"),
            (Table{{"-999", "-999", "-999"}, {"-999", "-999", "-999"}}));
  // Taken before the sets are read and written back. The comparison at the end covers both
  // contaminants, so the Null key of position 0 in the default row has to be written as Null
  // again.
  const std::vector<std::string> stored = Content(*database);
  for (long n = 1; n <= 2; ++n) {
    clsVariographySet read;
    db::ReadCorrelationModels(*database, n, read);
    db::WriteCorrelationModels(*database, n, read);
  }
  EXPECT_EQ(Content(*database), stored);
}

// Two contaminants and the eleven pooled entries behind them (3 to 13), each set its own.
colVariographySets EntriesOfTwoContaminants(long mark) {
  // The mark keeps two collections apart: entry n is filled from mark + n and has the single
  // cutoff n. With mark 100, entry 3 is filled from 103 and has the cutoff 3, so a set stored
  // under a wrong number is noticed.
  colVariographySets sets;
  for (long n = 1; n <= 2 + 11; ++n)
    sets.Add(std::to_string(n),
             std::make_shared<clsVariographySet>(FilledSet(mark + n, {static_cast<double>(n)})));
  return sets;
}

// With 2 contaminants the pooled entries have the numbers 3 to 13. Saving and reading them must
// pass over entries 1 and 2, which have their own writer and reader.
TEST_F(CorrelationModelingTableTest, ThePooledEntriesSetsAreWrittenAndReadBackUnderTheirNumbers) {
  auto database = Tables("pooled.kvd");
  const colVariographySets sets = EntriesOfTwoContaminants(100);
  db::SavePooledCorrelationModels(*database, 2, sets);
  Table keys;
  for (long n = 3; n <= 13; ++n)
    keys.push_back({std::to_string(n)});
  for (const char *table : {kModels, kDirections})
    EXPECT_EQ(Rows(*database, std::string("SELECT TableIndexer FROM [") + table + "] ORDER BY 1"), keys)
        << "only the pooled entries are written: " << table;
  // Filled with mark 500 before the read. Afterwards entries 3 to 13 must carry the stored mark
  // 100, while 1 and 2 still carry 500.
  colVariographySets read = EntriesOfTwoContaminants(500);
  db::ReadPooledCorrelationModels(*database, 2, read);
  for (long n = 3; n <= 13; ++n)
    ExpectSameSet(*read.Item(std::to_string(n)), FilledSet(100 + n, {static_cast<double>(n)}),
                  "pooled entry " + std::to_string(n));
  for (long n = 1; n <= 2; ++n)
    ExpectSameSet(*read.Item(std::to_string(n)), FilledSet(500 + n, {static_cast<double>(n)}),
                  "contaminant " + std::to_string(n) + " is not the pooled reader's");
}

// A file made before the pooled entries were kept has no rows for them: their sets stay as
// they are, and one entry whose rows are missing in only one table is not read either.
TEST_F(CorrelationModelingTableTest, PooledEntriesWithoutRowsKeepTheirSets) {
  // Entry 5 has a row in the model table only and entry 6 has rows in both tables, so entry 6
  // alone is read. The others keep their sets of mark 500, and unlike the read of a single
  // contaminant, a missing row raises no error here.
  auto database = Tables("pooled-missing.kvd");
  for (long n = 1; n <= 2; ++n)
    db::WriteCorrelationModels(*database, n, FilledSet(n, {}));
  db::WriteCorrelationModels(*database, 5, FilledSet(70, {3}));
  database->Execute("DELETE FROM [Variography Table] WHERE [TableIndexer] = 5");
  db::WriteCorrelationModels(*database, 6, FilledSet(80, {4}));
  colVariographySets read = EntriesOfTwoContaminants(500);
  db::ReadPooledCorrelationModels(*database, 2, read);
  for (long n = 3; n <= 13; ++n)
    ExpectSameSet(*read.Item(std::to_string(n)),
                  n == 6 ? FilledSet(80, {4}) : FilledSet(500 + n, {static_cast<double>(n)}),
                  "pooled entry " + std::to_string(n));
}

// A new contaminant after the two registered ones: the pooled rows move one number up with
// every value, in both tables.
TEST_F(CorrelationModelingTableTest, RoomForANewContaminantMovesThePooledRowsUp) {
  auto database = Tables("pooled-move.kvd");
  const colVariographySets sets = EntriesOfTwoContaminants(100);
  // A count of 13 takes in the two contaminants and the eleven pooled entries, so every row that
  // could be moved, or moved by mistake, exists.
  db::SaveAllCorrelationModels(*database, 13, sets);
  // Rows 3 to 13 become 4 to 14, which frees number 3 for the new contaminant. The numbers are
  // unique in each table, so a row can only take a number that its neighbour has already left.
  db::MovePooledCorrelationModelsUp(*database, 2, 1);
  for (const char *table : {kModels, kDirections})
    EXPECT_EQ(Rows(*database, std::string("SELECT COUNT(*) FROM [") + table + "] WHERE TableIndexer = 3"),
              (Table{{"0"}}))
        << table;
  for (long n = 1; n <= 13; ++n) {
    // Contaminants 1 and 2 stay where they are and pooled entries go up by one: entry 3 is looked
    // for at 4 and entry 13 at 14.
    const long at = n <= 2 ? n : n + 1;
    clsVariographySet read;
    db::ReadCorrelationModels(*database, at, read);
    ExpectSameSet(read, FilledSet(100 + n, {static_cast<double>(n)}),
                  "entry " + std::to_string(n) + " at " + std::to_string(at));
  }
}

// Each case names a writer, prepares a database and then runs the writer that is made to fail.
// Whatever the step, the database must be as the preparation left it, so a writer that touches
// both tables must undo both.
TEST_F(CorrelationModelingTableTest, AFailedWriteLeavesEveryRowAsItWas) {
  auto tables = [](dao::Database &d) {
    db::CreateCorrelationModelingTable(d);
    db::CreateVariographyTable(d);
  };
  // Contaminant 1 has a cutoff and contaminant 2 has none, which gives the writers below rows to
  // replace as well as numbers that are still free.
  auto withRows = [&](dao::Database &d) {
    tables(d);
    db::WriteCorrelationModels(d, 1, FilledSet(1, {5}));
    db::WriteCorrelationModels(d, 2, FilledSet(2, {}));
  };
  colVariographySets sets;
  for (long n = 1; n <= 3; ++n)
    sets.Add(std::to_string(n), std::make_shared<clsVariographySet>(FilledSet(n + 10, {1, 2})));
  ExpectEveryWriterKeepsTheDatabase({
      {"create the correlation model table", [](dao::Database &) {},
       [](dao::Database &d) { db::CreateCorrelationModelingTable(d); }},
      {"create the variography table", [](dao::Database &) {},
       [](dao::Database &d) { db::CreateVariographyTable(d); }},
      {"write a new contaminant", withRows,
       [](dao::Database &d) { db::WriteCorrelationModels(d, 3, FilledSet(3, {4})); }},
      {"rewrite a contaminant", withRows,
       [](dao::Database &d) {
         db::WriteCorrelationModels(d, 1, FilledSet(5, {1, 2, 3}));
       }},
      {"a choice of directions into a table without the choices", withRows,
       [](dao::Database &d) {
         // The table has no place yet for a chosen direction, so this write has to add one before
         // it stores the 2. A failure must take back that addition along with the changed row.
         clsVariographySet both = FilledSet(1, {5});
         both.Cutoff(0).DirectionIndex = 2;
         db::WriteCorrelationModels(d, 1, both);
       }},
      {"another choice into a table with the choices",
       [&](dao::Database &d) {
         // The preparation already stores one choice, so the write under test finds the place for
         // choices there and changes values only.
         withRows(d);
         clsVariographySet both = FilledSet(1, {5});
         both.Cutoff(0).DirectionIndex = 2;
         db::WriteCorrelationModels(d, 1, both);
       },
       [](dao::Database &d) {
         clsVariographySet nothing = FilledSet(2, {});
         nothing.Cutoff(0).DirectionIndex = 3;
         db::WriteCorrelationModels(d, 2, nothing);
       }},
      {"save every set", withRows, [&](dao::Database &d) { db::SaveAllCorrelationModels(d, 3, sets); }},
      {"default rows", tables, [](dao::Database &d) { db::BuildDefaultCorrelationModels(3, d); }},
      {"save the pooled entries' sets", withRows,
       [](dao::Database &d) { db::SavePooledCorrelationModels(d, 2, EntriesOfTwoContaminants(20)); }},
      {"move the pooled rows up",
       [&](dao::Database &d) {
         // Thirteen entries are stored and the pooled rows then go from 3 to 13 up to 5 to 15. Old
         // and new numbers overlap, so a move left half done would mix up the entries.
         tables(d);
         db::SaveAllCorrelationModels(d, 13, EntriesOfTwoContaminants(30));
       },
       [](dao::Database &d) { db::MovePooledCorrelationModelsUp(d, 2, 2); }},
  });
}

// A project with data: the sets that the step panel wrote survive the save, a close and
// the reopening, and the contaminants nobody edited keep their default rows.
class CorrelationModelsInAProjectTest : public ProjectTest {
protected:
  void CreateWithData(const std::string &path) {
    const std::string csv = dir + "/samples.csv";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the project is created from it. One sample each of Lead, Zinc and Arsenic makes
    // three contaminants.
    std::ofstream(csv) << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                          "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                          "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                          "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";
    std::string projectPath = path;
    // Column names are counted from 1, so entry 0 is empty and the nine numbers passed below match
    // the nine columns of the file in order.
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    bool back = false;
    modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                             "Version 4.1.50", media, {1, 1e-6, 1}, types,
                                             frmCreationProgress::DefaultInstance(), back);
  }
  void Reopen(const std::string &path) {
    // The session is emptied first and checked to hold no database, so the sets compared after the
    // reopening come from the file and not from memory. A failed assertion in here leaves only
    // this helper, which is why the callers assert the state again.
    modMiscellaneousCode::ResetSession();
    ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  }
};

TEST_F(CorrelationModelsInAProjectTest, CreationWritesADefaultRowPerContaminantAndOpenReadsEverySet) {
  const std::string path = dir + "/models.kvd";
  CreateWithData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  // Creation wrote one default row per contaminant and per pooled entry (4 to 14).
  Table keys;
  // Three contaminants and eleven pooled entries give the keys 1 to 14 in both tables.
  for (long key = 1; key <= 3 + 11; ++key)
    keys.push_back({std::to_string(key)});
  for (const char *table : {kModels, kDirections})
    EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                   std::string("SELECT TableIndexer FROM [") + table + "] ORDER BY 1"),
              keys)
        << table;
  Reopen(path);
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  ASSERT_TRUE(kova::CurrentSession().Records().variographySets);
  // One set for each contaminant and pooled entry.
  EXPECT_EQ(kova::CurrentSession().Records().variographySets->Count(), 3 + 11);
  // A default row reads as position 0 with the default model; the default models of the
  // free positions are dropped with them.
  clsVariographySet defaults;
  // Builds the expected set by the same defaults the program uses: the default model at position 0
  // and the default lags, with no indicator cutoffs.
  db::SetDefaultCorrelationModelForCutoff(defaults.Cutoff(0));
  db::SetDefaultVariographyLags(defaults);
  // The contaminant shown at open ("3", the first by name) has had the step's values stored
  // for its first picture, the data plot, which runs no step: the vertical settings a minor
  // direction takes in a project without depths (dip 0, tolerance 90, bandwidth 1e10), which
  // its step does not show, are not stored for it.
  ASSERT_EQ(kova::CurrentSession().CurrentContaminant(), 3);
  // Contaminant 3, the one shown, is held to the same defaults as the two that were never
  // displayed, so opening a project must not alter its set.
  for (const char *key : {"1", "2", "3"})
    ExpectSameSet(*kova::CurrentSession().Records().variographySets->Item(key), defaults,
                  std::string("new contaminant ") + key);
  for (long key = 4; key <= 3 + 11; ++key)
    ExpectSameSet(*kova::CurrentSession().Records().variographySets->Item(std::to_string(key)), defaults,
                  "pooled entry " + std::to_string(key));
  EXPECT_EQ(
      kova::CurrentSession().Records().variographySets->Item("2")->Cutoff(0).CorrelationFirst.StructureID,
      -999);
}

// Without data there are no contaminants and no rows, yet the session still needs sets to work on.
// The reopened project has twelve of them with keys 0 to 11, whereas the project with three
// contaminants has keys 1 to 14 and none at 0.
TEST_F(CorrelationModelsInAProjectTest, ASiteWithoutDataHasEmptyTablesAndTwelveSets) {
  const std::string path = dir + "/site.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  for (const char *table : {kModels, kDirections})
    EXPECT_EQ(
        Rows(*kova::CurrentSession().ProjectDatabase(), std::string("SELECT COUNT(*) FROM [") + table + "]"),
        (Table{{"0"}}))
        << table;
  Reopen(path);
  ASSERT_TRUE(kova::CurrentSession().Records().variographySets);
  EXPECT_EQ(kova::CurrentSession().Records().variographySets->Count(), 12);
  // Every key must lead to a set whose position 0 has the cutoff 0, as in a new set.
  for (long key = 0; key <= 11; ++key)
    EXPECT_EQ(kova::CurrentSession().Records().variographySets->Item(std::to_string(key))->Cutoff(0).Cutoff,
              0)
        << key;
}

} // namespace
