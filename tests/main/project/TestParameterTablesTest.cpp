// The statistical test parameter tables: exact round trips through their Text cells, reads
// by row number, missing rows and tables, and rewrites that fail keeping the old table.
#include "main/project/TestParameterTables.h"
#include "main/core/clsSampleDesignParameters.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

class TestParameterTablesTest : public ProjectTest {
protected:
  // Sets the table name alone, so the rest of the record keeps the constructor's values. Stored,
  // those give the rows 0.05, 0.05, 0 and 0.8 that the first test expects.
  static clsSignTestParameters Record(const std::string &table) {
    clsSignTestParameters p;
    p.setTableName(table);
    return p;
  }
};

TEST_F(TestParameterTablesTest, DefaultRecordIsStoredAsItsFourRows) {
  auto db = NewDatabase("d.kvd");
  const clsSignTestParameters p = Record("Sign Test Parameters");
  // Starts false, so the expectation below holds only if the save itself sets it.
  bool ok = false;
  SaveTestParameters(*db, p, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "SELECT * FROM [Sign Test Parameters] ORDER BY [TableIndexer]"),
            (Table{{"Alpha", "0.05", "1"},
                   {"Beta", "0.05", "2"},
                   {"LBGR", "0", "3"},
                   {"Standard Deviation", "0.8", "4"}}));
  // Saving again replaces the rows.
  SaveTestParameters(*db, p, ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Sign Test Parameters]"), (Table{{"4"}}));
}

TEST_F(TestParameterTablesTest, EveryMemberRoundTripsExactly) {
  auto db = NewDatabase("r.kvd");
  const struct {
    // These values show any rounding on the way through text: 0.1 + 0.2 is 0.30000000000000004 and
    // would come back as 0.3 from a text of 15 digits. 4.9e-324 is the smallest positive double
    // and becomes 0 if the conversion underflows.
    double alpha, beta, lbgr, sd;
  } cases[] = {{0.1 + 0.2, 1.0 / 3, -1e20, 1e-300}, {0.025, 0.2, 17.5, 4.9e-324}, {-999, 1e20, 0, 2.0 / 3}};
  for (const auto &c : cases) {
    clsWilcoxonRankSumParameters p;
    p.setTableName("Wilcoxon Rank Sum Parameters");
    p.setAlpha(c.alpha);
    p.setBeta(c.beta);
    p.setLBGR(c.lbgr);
    p.setStandardDeviation(c.sd);
    bool ok = false;
    SaveTestParameters(*db, p, ok);
    // A fresh record, so a member that the read skips shows its initial value and not the saved
    // one.
    clsWilcoxonRankSumParameters back;
    back.setTableName("Wilcoxon Rank Sum Parameters");
    ReadTestParameters(*db, back, ok);
    EXPECT_TRUE(ok);
    // EXPECT_EQ compares doubles exactly, with no tolerance, so one lost bit fails the test.
    EXPECT_EQ(back.Alpha(), c.alpha);
    EXPECT_EQ(back.Beta(), c.beta);
    EXPECT_EQ(back.LBGR(), c.lbgr);
    EXPECT_EQ(back.StandardDeviation(), c.sd);
  }
}

TEST_F(TestParameterTablesTest, RowsAreFoundByTheirNumberAlone) {
  auto db = NewDatabase("o.kvd");
  // The table is chosen by the record's name and not by its class: a sign test record makes the
  // table that a quantile test record reads below.
  clsSignTestParameters p = Record("Quantile Test Parameters");
  bool ok = false;
  SaveTestParameters(*db, p, ok);
  // Rows in another physical order, a changed description, an extra row and the plain
  // decimal texts of older files.
  db->Execute("DELETE FROM [Quantile Test Parameters]");
  // Row 4 is described as "x" and still has to arrive as the standard deviation, 0.8. Row 5
  // belongs to no member and must not disturb the read.
  const std::vector<std::vector<dao::Value>> rows = {
      {"x", "0.8", 4L}, {"Extra", "9", 5L}, {"LBGR", "3", 3L}, {"Alpha", "0.01", 1L}, {"Beta", "1E-05", 2L}};
  for (const auto &row : rows)
    db->Execute(
        "INSERT INTO [Quantile Test Parameters] ([Description], [Value], [TableIndexer]) VALUES (?, ?, ?)",
        row);
  clsQuantileTestParameters back;
  back.setTableName("Quantile Test Parameters");
  ReadTestParameters(*db, back, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(back.Alpha(), 0.01);
  EXPECT_EQ(back.Beta(), 1e-5);
  EXPECT_EQ(back.LBGR(), 3);
  EXPECT_EQ(back.StandardDeviation(), 0.8);
  // The save replaces the whole table, so the extra row 5 goes and four rows are left.
  SaveTestParameters(*db, back, ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Quantile Test Parameters]"), (Table{{"4"}}));
}

TEST_F(TestParameterTablesTest, AReadStopsAtAMissingRowOrTable) {
  auto db = NewDatabase("m.kvd");
  clsSignTestParameters p = Record("Sign Test Parameters");
  p.setAlpha(0.2);
  p.setBeta(0.3);
  p.setLBGR(4);
  bool ok = false;
  SaveTestParameters(*db, p, ok);
  db->Execute("DELETE FROM [Sign Test Parameters] WHERE [TableIndexer] = 4");
  clsSignTestParameters back = Record("Sign Test Parameters");
  // 7 is neither the stored nor the initial value, so finding it after the read proves that the
  // member was not assigned.
  back.setStandardDeviation(7);
  // Rows 1 to 3 are copied into the record before row 4 is found missing. A caller that catches
  // the error therefore holds a partly loaded record.
  EXPECT_THROW(ReadTestParameters(*db, back, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(back.Alpha(), 0.2);
  EXPECT_EQ(back.Beta(), 0.3);
  EXPECT_EQ(back.LBGR(), 4);
  EXPECT_EQ(back.StandardDeviation(), 7);

  clsSignTestParameters missing = Record("No Such Parameters");
  missing.setAlpha(0.5);
  EXPECT_THROW(ReadTestParameters(*db, missing, ok), vbrt::RtError);
  EXPECT_EQ(missing.Alpha(), 0.5);
}

TEST_F(TestParameterTablesTest, EveryFailedRewriteKeepsThePreviousTable) {
  clsSignTestParameters p = Record("MARSSIM Sign Test Parameters");
  // Differs from the initial 0.05, so a rewrite that got through would change the stored rows.
  p.setAlpha(0.125);
  // Each case gives a name, a step that prepares the database, and the writer to be tried on it.
  ExpectEveryWriterKeepsTheDatabase({
      {"first write", [](dao::Database &) {},
       [&](dao::Database &db) {
         bool ok = false;
         SaveTestParameters(db, p, ok);
       }},
      {"rewrite",
       [](dao::Database &db) {
         bool ok = false;
         SaveTestParameters(db, Record("MARSSIM Sign Test Parameters"), ok);
       },
       [&](dao::Database &db) {
         // Starts true, so finding it false in the handler shows that the failing save cleared it.
         // The error is thrown on so that the helper sees it too.
         bool ok = true;
         try {
           SaveTestParameters(db, p, ok);
         } catch (const vbrt::RtError &) {
           EXPECT_FALSE(ok);
           throw;
         }
         EXPECT_TRUE(ok);
       }},
  });
}

} // namespace
