/*
 * Saves sets of axis formats to a database table and reads them back, checking values, row layout
 * and failure behaviour. Each test gets a new database from the fixture, builds or reads the sets,
 * stores them with SaveAxisFormats and then compares either the objects read again or the raw
 * rows. The number of custom values is not taken from the table by the caller but passed to each
 * read, so it has to match what was saved.
 */
#include "main/project/AxisFormatsTable.h"

#include <gtest/gtest.h>

#include "main/core/clsAxisFormats.h"
#include "main/core/clsResult.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modDatabaseOperations;
using namespace projecttest;

namespace {

class AxisFormatsTableTest : public ProjectTest {
protected:
  void SetUp() override {
    // The base class is set up first, before its NewDatabase is used.
    ProjectTest::SetUp();
    db = NewDatabase("axes.kvd");
  }
  std::shared_ptr<colAxisFormats> Read(long customCount) {
    // Starts out null on each call, so whatever is returned was produced by this read and not left
    // from an earlier one.
    std::shared_ptr<colAxisFormats> sets;
    ReadAxisFormats(*db, sets, customCount, results);
    return sets;
  }
  std::shared_ptr<dao::Database> db;
  colResults results;
};

// Gives a set values that are easily spoilt in storage: doubles that need all their digits, very
// large and very small magnitudes, negative numbers and empty strings. Custom values are keyed by
// their number as text, from "1" to customCount.
void Fill(clsAxisFormats &s, long customCount) {
  s.XAxisFontBold = true;
  s.XAxisFontItalic = true;
  s.XAxisFontName = "Arial";
  s.XAxisFontSize = 9;
  // Not equal to 0.3 as a double: the sum is 0.30000000000000004, so rounding to 15 digits on the
  // way would show in the exact comparison.
  s.XAxisYPosition().setGeneralGraph(0.1 + 0.2);
  s.XAxisXPosition().setXYView(1.0 / 7.0);
  s.XAxisYPosition().setXYView(-1e-300);
  s.YAxisFontBold = true;
  s.YAxisFontName = "";
  s.YAxisFontSize = 12;
  s.YAxisXPosition().setGeneralGraph(2e20);
  s.YAxisXPosition().setXYView(-0.0625);
  s.YAxisYPosition().setXYView(0.125);
  s.XAxisNumberFormat = "0.00";
  s.YAxisNumberFormat = "";
  s.LegendAxisFontItalic = true;
  s.LegendAxisFontName = "Symbol";
  s.LegendAxisFontSize = 7;
  s.LegendAxisXPosition = 0.3;
  s.LegendAxisYPosition = 1e-7;
  clsPrimaryTitles &f = s.LegendNumberFormat();
  f.setAnalysisDependent(true);
  f.setConcentrationBased("Fixed");
  f.setHumanHealthBased("#.##E-####");
  f.setEcologyBased(1, "Standard");
  f.setEcologyBased(2, "0.0");
  for (long i = 1; i <= customCount; ++i)
    f.setCustomBased(std::to_string(i), "custom " + std::to_string(i));
}

TEST_F(AxisFormatsTableTest, EveryStoredMemberRoundTripsAndTheRestComesBackAsCreated) {
  std::shared_ptr<colAxisFormats> sets;
  CreateAxisFormatSets(sets, results);
  clsAxisFormats &s = *sets->Item("12");
  Fill(s, 3);
  // Not stored: the z axis, the legend's own dependence flag, the MARSSIM legend format and
  // the graph values of the x axis's x and the y axis's y position.
  s.ZAxisFontName = "Lost";
  s.ZAxisFontSize = 30;
  s.ZAxisXPosition().setXYView(5);
  s.LegendAxisIsAnalysisDependent = true;
  s.LegendNumberFormat().setMARSSIMBased("Lost");
  s.XAxisXPosition().setGeneralGraph(5);
  SaveAxisFormats(*db, *sets);
  // The count equals the 3 passed to Fill, as the custom rows are part of the set's block.
  auto back = Read(3);
  const clsAxisFormats &b = *back->Item("12");
  EXPECT_EQ(b.XAxisFontBold, s.XAxisFontBold);
  EXPECT_EQ(b.XAxisFontItalic, s.XAxisFontItalic);
  EXPECT_EQ(b.XAxisFontName, s.XAxisFontName);
  EXPECT_EQ(b.XAxisFontSize, s.XAxisFontSize);
  // Doubles are compared with EXPECT_EQ, without tolerance, so the stored value must come back bit
  // for bit apart from the sign of zero.
  EXPECT_EQ(b.XAxisYPosition().GeneralGraph(), s.XAxisYPosition().GeneralGraph());
  EXPECT_EQ(b.XAxisXPosition().XYView(), s.XAxisXPosition().XYView());
  EXPECT_EQ(b.XAxisYPosition().XYView(), s.XAxisYPosition().XYView());
  EXPECT_EQ(b.YAxisFontBold, s.YAxisFontBold);
  EXPECT_EQ(b.YAxisFontItalic, s.YAxisFontItalic);
  EXPECT_EQ(b.YAxisFontName, s.YAxisFontName);
  EXPECT_EQ(b.YAxisFontSize, s.YAxisFontSize);
  EXPECT_EQ(b.YAxisXPosition().GeneralGraph(), s.YAxisXPosition().GeneralGraph());
  EXPECT_EQ(b.YAxisXPosition().XYView(), s.YAxisXPosition().XYView());
  EXPECT_EQ(b.YAxisYPosition().XYView(), s.YAxisYPosition().XYView());
  EXPECT_EQ(b.XAxisNumberFormat, s.XAxisNumberFormat);
  EXPECT_EQ(b.YAxisNumberFormat, s.YAxisNumberFormat);
  EXPECT_EQ(b.LegendAxisFontBold, s.LegendAxisFontBold);
  EXPECT_EQ(b.LegendAxisFontItalic, s.LegendAxisFontItalic);
  EXPECT_EQ(b.LegendAxisFontName, s.LegendAxisFontName);
  EXPECT_EQ(b.LegendAxisFontSize, s.LegendAxisFontSize);
  EXPECT_EQ(b.LegendAxisXPosition, s.LegendAxisXPosition);
  EXPECT_EQ(b.LegendAxisYPosition, s.LegendAxisYPosition);
  const clsPrimaryTitles &f = b.LegendNumberFormat();
  EXPECT_TRUE(f.AnalysisDependent());
  EXPECT_EQ(f.ConcentrationBased(), "Fixed");
  EXPECT_EQ(f.HumanHealthBased(), "#.##E-####");
  EXPECT_EQ(f.EcologyBased(1), "Standard");
  EXPECT_EQ(f.EcologyBased(2), "0.0");
  EXPECT_EQ(f.CustomBased("3"), "custom 3");
  // From here on the expected values are those of a newly created set, not the ones assigned
  // before saving.
  EXPECT_EQ(f.MARSSIMBased(), "");
  EXPECT_EQ(b.ZAxisFontName, "");
  EXPECT_EQ(b.ZAxisFontSize, 0);
  EXPECT_EQ(b.ZAxisXPosition().XYView(), 0);
  EXPECT_FALSE(b.LegendAxisIsAnalysisDependent);
  EXPECT_EQ(b.XAxisXPosition().GeneralGraph(), 0);
}

TEST_F(AxisFormatsTableTest, BlocksOfTwentyEightRowsAndTheCustomRowsAfterHumanHealth) {
  std::shared_ptr<colAxisFormats> sets;
  CreateAxisFormatSets(sets, results);
  // No custom values, so each of the 60 sets takes 28 rows: 60 * 28 = 1680.
  SetDefaultAxisFormats(*sets, 0);
  SaveAxisFormats(*db, *sets);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Axis Formats]"),
            (std::vector<std::vector<std::string>>{{"1680"}}));
  // Three custom values lengthen the first set's block to 28 + 3 = 31 rows, which is why the query
  // stops at 31. The second save must replace the first: with the old rows still in front, row 28
  // would not be a custom one.
  Fill(*sets->Item("1"), 3);
  SaveAxisFormats(*db, *sets);
  auto d = Rows(
      *db, "SELECT [Description] FROM [Axis Formats] WHERE [TableIndexer] <= 31 ORDER BY [TableIndexer]");
  ASSERT_EQ(d.size(), 31u);
  // Each description is the set's key followed by the member's name, hence the leading 1.
  EXPECT_EQ(d[0][0], "1Picture Key");
  EXPECT_EQ(d[24][0], "1Legend Number Format Ecology Benchmark Basis");
  EXPECT_EQ(d[26][0], "1Legend Number Format Human Health Based");
  // The custom rows push the closing Analysis Dependent row from index 27 to index 30.
  EXPECT_EQ(d[27][0], "1Legend Number Format Custom Based (1)");
  EXPECT_EQ(d[30][0], "1Legend Number Format Analysis Dependent");
}

TEST_F(AxisFormatsTableTest, MissingTableGivesTheDefaultsAndADamagedOneFails) {
  // Nothing has been saved yet, so this read finds no table and fills the sets with defaults,
  // including the 2 custom values asked for.
  auto defaults = Read(2);
  ASSERT_EQ(defaults->Count(), 60);
  EXPECT_EQ(defaults->Item("9")->LegendNumberFormat().ConcentrationBased(), "Fixed");
  EXPECT_EQ(defaults->Item("10")->LegendNumberFormat().CustomBased("2"), "Standard");
  EXPECT_EQ(defaults->Item("9")->LegendNumberFormat().NumberOfCustomBasedValues(), 2);
  SaveAxisFormats(*db, *defaults);
  // Now the table exists, so the defaults come from stored rows.
  auto again = Read(2);
  EXPECT_EQ(again->Item("12")->LegendNumberFormat().HumanHealthBased(), "#.##E-####");
  EXPECT_EQ(again->Item("38")->YAxisNumberFormat, "#.e-##");

  // Removes a single row from the block of set 17; the table is still there, so the read must not
  // fall back to the defaults.
  db->Execute("DELETE FROM [Axis Formats] WHERE [Description] = '17Legend Number Format Analysis Dependent'");
  auto kept = again;
  EXPECT_THROW(ReadAxisFormats(*db, kept, 2, results), vbrt::RtError);
  // Compares the pointers, not the contents: a failed read must leave the caller's collection in
  // place.
  EXPECT_EQ(kept, again);
}

} // namespace
