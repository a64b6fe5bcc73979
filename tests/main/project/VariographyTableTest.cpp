// "Variography Table": the directions of each position kept apart, captions as texts, and
// the default lag settings.
#include "main/project/VariographyTable.h"
#include "main/core/clsVariographySet.h"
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
