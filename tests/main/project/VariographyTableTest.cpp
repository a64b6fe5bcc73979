// "Variography Table": the directions of each position kept apart, captions as texts, the
// directions chosen for each position, and the default lag settings.
#include "main/project/VariographyTable.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/project/CorrelationModelingTable.h"
#include "platform/dao/Database.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/SqliteFileTestSupport.h"
#include "tests/main/project/VariographySetsTestSupport.h"

using namespace projecttest;
using namespace variographytest;
using Table = std::vector<std::vector<std::string>>;
namespace db = modDatabaseOperations;

namespace {

using VariographyTableTest = VariographySetTablesTest;

TEST_F(VariographyTableTest, DirectionsOfPositionsOneAndTenStayApart) {
  auto database = Tables("apart.kvd");
  clsVariographySet set = FilledSet(1, {5});
  set.Cutoff(1).Minor.LagNumber = 12;
  set.Cutoff(10).Minor.LagNumber = 102;
  db::WriteCorrelationModels(*database, 1, set);
  EXPECT_EQ(Rows(*database, "SELECT [LagNumber_Cutoff_12], [LagNumber_Cutoff_102] FROM [Variography Table]"),
            (Table{{"12", "102"}}));
  clsVariographySet read;
  db::ReadCorrelationModels(*database, 1, read);
  EXPECT_EQ(read.Cutoff(1).Minor.LagNumber, 12);
  EXPECT_EQ(read.Cutoff(10).Minor.LagNumber, 102);
}

TEST_F(VariographyTableTest, ChangingOneCaptionChangesOnlyItsLegendField) {
  auto database = Tables("caption.kvd");
  clsVariographySet set = FilledSet(1, {5});
  db::WriteCorrelationModels(*database, 1, set);
  const auto before = Rows(*database, "SELECT * FROM [Variography Table]");
  set.Cutoff(0).Minor.Caption = "";
  db::WriteCorrelationModels(*database, 1, set);
  const auto after = Rows(*database, "SELECT * FROM [Variography Table]");
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  const auto names = ExpectedDirectionFields();
  std::vector<std::string> changed;
  for (size_t k = 0; k < names.size(); ++k)
    if (before[0][k] != after[0][k])
      changed.push_back(names[k]);
  EXPECT_EQ(changed, std::vector<std::string>{"Legend_Cutoff0_Direction_2"});
  const std::string file = Closed(database, "caption.kvd");
  EXPECT_EQ(
      sqlitefile::Rows(file, "SELECT typeof(\"Legend_Cutoff0_Direction_2\") FROM \"Variography Table\""),
      (Table{{"text"}}));
}

// The choice names of the stored format, built from its rule: "DirectionChoice_Cutoff" and the
// position.
std::string ChoiceField(int position) {
  return "DirectionChoice_Cutoff" + std::to_string(position);
}

// The field names of the table as SQLite lists them.
std::vector<std::string> ColumnsOf(const std::string &file) {
  std::vector<std::string> names;
  for (const auto &row : sqlitefile::Rows(file, "SELECT name FROM pragma_table_info('Variography Table')"))
    names.push_back(row.at(0));
  return names;
}

// "Both" at the standard variogram, "Minor" at the first indicator cutoff, "Nothing" at a free
// position: each comes back at its position, read alone or with every contaminant in one pass,
// and the file holds them as 2, 1 and 3 in fields after the 232 of the directions, "Major" as
// an empty field, as a row stored before the choices keeps it.
TEST_F(VariographyTableTest, TheDirectionsChosenForEachPositionComeBack) {
  auto database = Tables("choices.kvd");
  clsVariographySet set = FilledSet(1, {5});
  set.Cutoff(0).DirectionIndex = 2;
  set.Cutoff(1).DirectionIndex = 1;
  set.Cutoff(10).DirectionIndex = 3;
  db::WriteCorrelationModels(*database, 1, set);
  db::WriteCorrelationModels(*database, 2, FilledSet(2, {}));
  clsVariographySet read;
  db::ReadCorrelationModels(*database, 1, read);
  ExpectSameSet(read, set, "read alone");
  colVariographySets all;
  for (long n = 1; n <= 2; ++n)
    all.Add(std::to_string(n), std::make_shared<clsVariographySet>());
  db::ReadAllCorrelationModels(*database, 2, all);
  ExpectSameSet(*all.Item("1"), set, "read in one pass");
  ExpectSameSet(*all.Item("2"), FilledSet(2, {}), "the other contaminant");
  const std::string file = Closed(database, "choices.kvd");
  std::vector<std::string> expected = ExpectedDirectionFields();
  for (int i = 0; i <= 10; ++i)
    expected.push_back(ChoiceField(i));
  EXPECT_EQ(ColumnsOf(file), expected);
  EXPECT_EQ(sqlitefile::Rows(file, "SELECT [TableIndexer], [" + ChoiceField(0) + "], [" + ChoiceField(1) +
                                       "], [" + ChoiceField(5) + "], [" + ChoiceField(10) +
                                       "] FROM [Variography Table] ORDER BY 1"),
            (Table{{"1", "2", "1", "<null>", "3"}, {"2", "<null>", "<null>", "<null>", "<null>"}}));
}

// A table of an older release has no choice fields: sets that choose "Major" everywhere leave it
// as it is and read "Major"; the first other choice gives it the fields, and the rows written
// before read "Major" from the empty fields, as before.
TEST_F(VariographyTableTest, AnOlderTableGainsTheChoicesOnlyWithAChoiceOtherThanMajor) {
  auto database = Tables("older.kvd");
  db::WriteCorrelationModels(*database, 1, FilledSet(1, {5}));
  db::WriteCorrelationModels(*database, 2, FilledSet(2, {}));
  const std::string columns = "SELECT COUNT(*) FROM pragma_table_info('Variography Table')";
  EXPECT_EQ(Rows(*database, columns), (Table{{"232"}}));
  clsVariographySet read;
  db::ReadCorrelationModels(*database, 1, read);
  ExpectSameSet(read, FilledSet(1, {5}), "older table");

  clsVariographySet minor = FilledSet(1, {5});
  minor.Cutoff(0).DirectionIndex = 1;
  db::WriteCorrelationModels(*database, 1, minor);
  EXPECT_EQ(Rows(*database, columns), (Table{{"243"}}));
  EXPECT_EQ(
      Rows(*database, "SELECT [TableIndexer], [" + ChoiceField(0) + "] FROM [Variography Table] ORDER BY 1"),
      (Table{{"1", "1"}, {"2", "<null>"}}));
  colVariographySets all;
  for (long n = 1; n <= 2; ++n)
    all.Add(std::to_string(n), std::make_shared<clsVariographySet>());
  db::ReadAllCorrelationModels(*database, 2, all);
  ExpectSameSet(*all.Item("1"), minor, "the choice stored");
  ExpectSameSet(*all.Item("2"), FilledSet(2, {}), "a row stored before the choices");
  db::ReadCorrelationModels(*database, 2, read);
  ExpectSameSet(read, FilledSet(2, {}), "a row stored before the choices, read alone");
}

TEST_F(VariographyTableTest, DefaultModelsAndLagsLeaveTheCutoffValue) {
  clsVariographySet set = FilledSet(1, {5, 10});
  set.Cutoff(1).Major.Parameterized = true;
  db::SetDefaultVariographyLagsForCutoff(set.Cutoff(1));
  EXPECT_EQ(set.Cutoff(1).Cutoff, 5);
  EXPECT_EQ(set.Cutoff(1).Nugget, Stored(1, 1, 1)); // the model is not the lags' business
  for (const clsVariographyDirection *d : {&set.Cutoff(1).Major, &set.Cutoff(1).Minor}) {
    EXPECT_FALSE(d->Parameterized);
    EXPECT_EQ(d->Caption, "");
    for (double v :
         {static_cast<double>(d->LagNumber), d->LagLength, d->LagTolerance, d->HorizontalAngle,
          d->HorizontalAngleTolerance, d->HorizontalBandwidth, d->ZAngle, d->ZAngleTolerance, d->ZBandwidth})
      EXPECT_EQ(v, -999);
  }
  db::SetDefaultCorrelationModelForCutoff(set.Cutoff(2));
  EXPECT_EQ(set.Cutoff(2).Cutoff, 10);
  EXPECT_NE(set.Cutoff(2).Major.Caption, ""); // the directions are not the models' business
  EXPECT_EQ(set.Cutoff(2).Nugget, -999);
  for (const clsCorrelationStructure *s : {&set.Cutoff(2).CorrelationFirst, &set.Cutoff(2).CorrelationSecond})
    for (double v : {s->StructureID, s->MajorRange, s->MinorRange, s->HorizontalAngle, s->VerticalAngle,
                     s->RotationAboutMajorAxis, s->Contribution, s->ZRange})
      EXPECT_EQ(v, -999);
  // The whole-set defaults reset the set first: no indicator cutoff stays.
  db::SetDefaultCorrelationModels(set);
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(set.Cutoff(0).Cutoff, 0);
  EXPECT_EQ(set.Cutoff(3).CorrelationSecond.StructureID, -999);
}

} // namespace
