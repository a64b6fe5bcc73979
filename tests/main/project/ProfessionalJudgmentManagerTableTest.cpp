// "Professional Judgment Manager": the empty list of priors a project starts with.
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Creates the table that lists a project's priors and updates the threshold of a listed one. The
// tests add rows with plain SQL, then check that a refused or failed call raises an error and
// leaves the database content as it was.
class ProfessionalJudgmentManagerTableTest : public ProjectTest {};

TEST_F(ProfessionalJudgmentManagerTableTest, CreatedEmptyAndNeverOverAnExistingTable) {
  auto db = NewDatabase("p.kvd");
  bool ok = false;
  CreateProfessionalJudgmentManagerTable(*db, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Professional Judgment Manager]"), (Table{{"0"}}));
  // A row as the new-prior command adds it.
  db->Execute(
      "INSERT INTO [Professional Judgment Manager] ([Name], [Threshold], [EastingMinimum], "
      "[EastingMaximum], [NorthingMinimum], [NorthingMaximum], [EastingBlockResolution], "
      "[NorthingBlockResolution], [Layer Design], [HasOnlyDefaultValues]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?)",
      {dao::Value("Prior A"), 2.5, 0.0, 500.0, 0.0, 100.0, 50L, 10L, dao::Value("Geobayesian 1"), true});
  // HasUserDefinedAlphaAndBetaValues is left out of the INSERT above, so a row can be added
  // without it. The stored true reads back as the text "True".
  EXPECT_EQ(Rows(*db, "SELECT [Name], [HasOnlyDefaultValues] FROM [Professional Judgment Manager]"),
            (Table{{"Prior A", "True"}}));
  const std::vector<std::string> before = Content(*db);
  // Set to true so that the call has to clear it before raising.
  ok = true;
  // The table now holds Prior A; creating it again must raise an error rather than replace it with
  // an empty one.
  EXPECT_THROW(CreateProfessionalJudgmentManagerTable(*db, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(*db), before);
}

TEST_F(ProfessionalJudgmentManagerTableTest, AFailedCreationLeavesNoTable) {
  // The preparation does nothing, so the creation starts without the table and a failure must not
  // leave one behind.
  ExpectEveryWriterKeepsTheDatabase({{"create", [](dao::Database &) {},
                                      [](dao::Database &db) {
                                        bool ok = false;
                                        CreateProfessionalJudgmentManagerTable(db, ok);
                                      }}});
}

} // namespace

namespace {

// The threshold of a listed prior is stored; one for a prior the list does not hold stores
// nothing and says so instead of passing for a success.
TEST_F(ProfessionalJudgmentManagerTableTest, AThresholdIsStoredOnlyForAListedPrior) {
  auto db = NewDatabase("t.kvd");
  bool ok = false;
  CreateProfessionalJudgmentManagerTable(*db, ok);
  ASSERT_TRUE(ok);
  db->Execute("INSERT INTO [Professional Judgment Manager] ([Name], [Threshold]) VALUES (?, ?)",
              {dao::Value("Prior A"), 2.5});
  WriteProfessionalJudgmentThreshold(*db, "Prior A", 0.75);
  // 0.75 replaces the 2.5 inserted above, and the list still has its single row.
  EXPECT_EQ(Rows(*db, "SELECT [Name], [Threshold] FROM [Professional Judgment Manager]"),
            (Table{{"Prior A", "0.75"}}));
  const std::vector<std::string> before = Content(*db);
  // An UPDATE that matches no row is no error in SQL, so the function has to notice this itself
  // and raise.
  EXPECT_THROW(WriteProfessionalJudgmentThreshold(*db, "Prior B", 0.5), vbrt::RtError);
  EXPECT_EQ(Content(*db), before);
}

} // namespace
