/*
 * Checks how sample text is turned into numbers and day numbers and back, how extents and date
 * ranges are found, and what a retrieval gives for a contaminant or a prior. The text and extent
 * cases run on plain values; the others build a small database or a project from inline
 * comma-delimited rows. Retrieved holds both the inputs and the outputs of a retrieval, so a test
 * seeds its members with stale values first and then sees whether Run replaced them. Entry 0 of
 * the names and sample arrays is unused throughout, so the first sample sits at index 1.
 */
#include "main/core/Feedback.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/PriorTables.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include "tests/support/CommaLocale.h"

using namespace modDatabaseOperations;

namespace {

TEST(SampleText, NumbersInTheCLocale) {
  // The whole text has to be one finite decimal number once the blanks around it are dropped.
  // "12abc" and "1.2.3" fail although each starts with a number, and "1e999" fails because it
  // overflows a double. "nan" and "0x10" fail too, although the C library's strtod would take
  // both.
  struct Case {
    const char *text;
    bool ok;
    double value;
  } cases[] = {{"12", true, 12},   {" -1.5 ", true, -1.5}, {"1e3", true, 1000}, {".5", true, 0.5},
               {"5.", true, 5},    {"+2E-2", true, 0.02},  {"", false, 0},      {"  ", false, 0},
               {"1,5", false, 0},  {"e3", false, 0},       {"1e", false, 0},    {"1.2.3", false, 0},
               {"0x10", false, 0}, {"nan", false, 0},      {"1e999", false, 0}, {"12abc", false, 0}};
  for (const Case &c : cases) {
    auto v = ParseNumberText(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    // The value is read only when one is expected and present, so a failed parse is reported by
    // the check above and an empty optional is not dereferenced.
    if (c.ok && v)
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

TEST(SampleText, DatesAsDayNumbers) {
  // Day numbers count from 1899-12-30: 1900-01-01 is 2, 2000-01-01 is 36526 (a textbook value
  // of the serial date system), 2020-02-29 is 43890.
  struct Case {
    // The time of day is a fraction of the day: 12:00 adds 0.5, 6:00 PM adds 18/24 = 0.75, and
    // 12:00 AM is midnight and adds nothing. Rejected are a 29 February outside a leap year, a
    // month 13, an hour 13 together with PM, and a year of two digits, whose century would be
    // open.
    const char *text;
    bool ok;
    double day;
  } cases[] = {{"1900-01-01", true, 2},
               {"2000-01-01", true, 36526},
               {"1/1/2000", true, 36526},
               {"2020-02-29", true, 43890},
               {"2/29/2020", true, 43890},
               {"2019-02-29", false, 0},
               {"2000-01-01 12:00", true, 36526.5},
               {"1/1/2000 6:00 PM", true, 36526.75},
               {"1/1/2000 12:00 AM", true, 36526},
               {"1/1/2000 13:00 PM", false, 0},
               {"2000-13-01", false, 0},
               {"01/01/00", false, 0},
               {"2000-01-01T06:00:00", true, 36526.25},
               {"yesterday", false, 0}};
  for (const Case &c : cases) {
    auto v = ParseDateText(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (c.ok && v)
      EXPECT_DOUBLE_EQ(*v, c.day) << c.text;
  }
  // The way back drops the time: 43890.75 is six in the evening of 2020-02-29 and gives the day
  // alone.
  EXPECT_EQ(DateTextOfDayNumber(43890.75), "2020-02-29");
  EXPECT_EQ(DateTextOfDayNumber(2), "1900-01-01");
  EXPECT_EQ(GeneralNumberText(1e20), "1E+20");
  EXPECT_EQ(GeneralNumberText(-0.25), "-0.25");
}

// The point-information grid and the extent messages show sample numbers through this text;
// under a comma locale it once wrote "-0,25".
TEST(SampleText, GeneralNumberTextKeepsThePointUnderACommaLocale) {
  kova::test::CommaLocale comma;
  // Without a comma locale in force the checks below would pass without testing anything, so the
  // test fails here instead.
  ASSERT_TRUE(comma.Active()) << "no comma locale on this machine (scripts/install-deps.sh makes one)";
  EXPECT_EQ(GeneralNumberText(-0.25), "-0.25");
  EXPECT_EQ(GeneralNumberText(1234.5678), "1234.5678");
  EXPECT_EQ(GeneralNumberText(1e-7), "1E-7");
  // The sum is 0.30000000000000004 as a double, so this holds only because the text is rounded to
  // fewer digits than a double can carry.
  EXPECT_EQ(GeneralNumberText(0.1 + 0.2), "0.3");
}

TEST(ComputeDataExtent, TwoDimensionalDataGetAVerticalRangeOfZeroToOneTenth) {
  clsDataSpatialExtent extent;
  bool spread = true;
  // With the fourth argument false the depths 7 and 8 are ignored and the vertical range is the
  // fixed 0 to 0.1. An easting minimum of 1 also shows that the 0 in entry 0 is not taken for a
  // sample.
  ComputeDataExtent({0, 3, 1}, {0, 5, 9}, {0, 7, 8}, false, spread, extent);
  EXPECT_FALSE(spread);
  EXPECT_EQ(extent.EastingMinimum(), 1);
  EXPECT_EQ(extent.EastingMaximum(), 3);
  EXPECT_EQ(extent.NorthingMaximum(), 9);
  EXPECT_EQ(extent.VerticalMinimum(), 0);
  EXPECT_EQ(extent.VerticalMaximum(), 0.1);
  spread = true;
  ComputeDataExtent({0, 3, 1}, {0, 5, 9}, {0, 7, 8}, true, spread, extent);
  EXPECT_TRUE(spread); // kept, never set
  EXPECT_EQ(extent.VerticalMinimum(), 7);
  // Two equal depths leave no vertical spread, so the flag is cleared even though depths are asked
  // for.
  ComputeDataExtent({0, 3, 1}, {0, 5, 9}, {0, 4, 4}, true, spread, extent);
  EXPECT_FALSE(spread);
  // Arrays without even the unused entry are accepted, and the extent is reset: the easting
  // maximum goes from 3 to 0.
  ComputeDataExtent({}, {}, {}, true, spread, extent);
  EXPECT_EQ(extent.EastingMaximum(), 0);
}

TEST(FindDateRange, PureDatesAndTheWholeDataSetExtent) {
  auto p =
      datatest::BuildProject(datatest::WriteFile("range.csv", "Easting,Northing,Depth,Name,Value,Media,Time\n"
                                                              "5,1,2,Lead,1,SO,2020-03-04 17:45\n"
                                                              "-2,8,0,Zinc,1,GW,2019-12-31 01:00\n"
                                                              "3,3,9,Lead,1,SO,2020-03-04\n"),
                             "range");
  std::string first, last;
  // The times are cut off, so 17:45 and the bare date of the third row both count as 2020-03-04.
  FindDateRange(*p.db, p.roles[kRoleTime], first, last);
  EXPECT_EQ(first, "2019-12-31");
  EXPECT_EQ(last, "2020-03-04");
  clsDataSpatialExtent extent;
  // The extent spans every contaminant and medium: the easting of -2 comes from the Zinc row in
  // GW, the 5 and the depth of 9 from Lead rows in SO.
  ScanSelectedDataExtent(*p.db, p.roles, extent);
  EXPECT_EQ(extent.EastingMinimum(), -2);
  EXPECT_EQ(extent.EastingMaximum(), 5);
  EXPECT_EQ(extent.NorthingMinimum(), 1);
  EXPECT_EQ(extent.VerticalMaximum(), 9);
}

// Keeps every text the retrieval tells.
struct TextFeedback : kova::Feedback {
  std::vector<std::string> texts;
  void SetText(const std::string &text) override { texts.push_back(text); }
};

// The table of the priors' settings rows.
void CreatePriorSettingsTable(dao::Database &db) {
  // The tests insert rows without naming columns, so a change in the order of these columns has to
  // be carried into each INSERT.
  db.Execute(
      "CREATE TABLE [Professional Judgment Manager] (Name TEXT, EastingMinimum DOUBLE, EastingMaximum "
      "DOUBLE, NorthingMinimum DOUBLE, NorthingMaximum DOUBLE, EastingBlockResolution LONG, "
      "NorthingBlockResolution LONG, [Layer Design] TEXT, Threshold DOUBLE, HasOnlyDefaultValues BIT)");
}

// What a retrieval gives back, over what its caller held before (`count` and `spread` in).
struct Retrieved {
  SampleArrays s;
  AnalyteFlags flags;
  // The -1 is no possible count, so a retrieval that left nonDetects unset would show.
  long count = 0, nonDetects = -1;
  bool spread = false;
  PriorSettings prior;
  clsDataSpatialExtent extent;
  clsAlphaBetaData alphaBeta;

  // The members are handed over as they stand, so whatever a test puts into count and spread is
  // what the retrieval finds. The duplicates record is new for each call.
  void Run(const datatest::Project &p, const clsMediaData &media, const AnalyteRequest &request,
           kova::Feedback &feedback) {
    const clsQueryParameters q = datatest::UnboundedQuery();
    clsDuplicatesData dups;
    const SampleSource source{media, dups, p.numberOfContaminants, q, p.fieldNames, p.roles};
    RetrieveAnalyteData(*p.db, source, request, spread, s, flags, count, nonDetects, extent, alphaBeta, prior,
                        feedback);
  }
};

TEST(RetrieveAnalyteData, NonDetectCountFlagsAndExtent) {
  auto p =
      datatest::BuildProject(datatest::WriteFile("analyte.csv", "Easting,Northing,Name,Value,Detect\n"
                                                                "1,1,Lead,1,0\n4,2,Lead,2,1\n2,6,Lead,3,0\n"),
                             "analyte");
  Retrieved r;
  // Both seeds differ from the expected results, 3 samples and no spread, so a value merely left
  // alone fails the test.
  r.count = 7;
  r.spread = true;
  TextFeedback feedback;
  r.Run(p, p.mediaRecord, {1, p.names, false}, feedback);
  EXPECT_EQ(feedback.texts, (std::vector<std::string>{"Retrieving ...", "Ready"}));
  EXPECT_EQ(r.count, 3);
  // Two of the three rows have Detect 0; all three are still included, as the flags below show.
  EXPECT_EQ(r.nonDetects, 2);
  EXPECT_EQ(r.flags.Include, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(r.flags.Third, (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(r.spread);
  EXPECT_EQ(r.extent.EastingMaximum(), 4);
  EXPECT_EQ(r.extent.VerticalMaximum(), 0.1);
}

// A prior shown after a contaminant of 20 samples holds its own blocks and no sample: none of
// the earlier samples is left at the origin, and every sample array (depths included) has
// the unused entry 0 alone.
TEST(RetrieveAnalyteData, APriorHoldsNoSamplesWhateverWasShownBefore) {
  auto p = datatest::BuildProject(
      datatest::WriteFile("prior.csv", "Easting,Northing,Name,Value\n1,1,Lead,1\n4,2,Lead,2\n"), "priordata");
  CreatePriorSettingsTable(*p.db);
  // The values follow the column order of the table: eastings 0 to 100, northings 10 to 50, then
  // 20 and 8 blocks, the design, the threshold and the flag.
  p.db->Execute("INSERT INTO [Professional Judgment Manager] VALUES ('Expert', 0, 100, 10, 50, 20, 8, "
                "'Expert design', 2.5, 1)");
  bool created = false;
  CreateAlphaBetaIndexValuesTable(*p.db, "Expert", clsAlphaBetaData(), created);
  ASSERT_TRUE(created);
  std::vector<std::string> names = p.names;
  names.push_back("Expert");
  // The prior is appended to the names, and as entry 0 is unused its number is the last index,
  // size minus one.
  const long priorNumber = static_cast<long>(names.size()) - 1;
  // The media id is changed on a copy, so the project's own media record stays as it was.
  clsMediaData geobayesian = p.mediaRecord;
  geobayesian.setMediaId(8);
  for (const bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D framework" : "2D framework");
    Retrieved r;
    r.count = 20;
    r.Run(p, geobayesian, {priorNumber, names, threeD}, kova::NoFeedback());
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.nonDetects, 0);
    for (const std::vector<double> *array : {&r.s.Values, &r.s.Eastings, &r.s.Northings, &r.s.Depths})
      EXPECT_EQ(array->size(), 1u);
    EXPECT_EQ(r.s.Detects.size(), 1u);
    EXPECT_EQ(r.flags.Include.size(), 1u);
    EXPECT_EQ(r.spread, threeD) << "the framework's flag, as no sample says otherwise";
    // The prior's own settings: its extent, design, threshold and blocks of 100 / 20 by 40 / 8.
    EXPECT_EQ(r.extent.EastingMaximum(), 100);
    EXPECT_EQ(r.extent.NorthingMinimum(), 10);
    EXPECT_EQ(r.prior.layerDesignName, "Expert design");
    EXPECT_EQ(r.prior.threshold, 2.5);
    EXPECT_TRUE(r.prior.hasOnlyDefaultValues);
    EXPECT_EQ(r.prior.eastingBlockSize, 5.0);
    EXPECT_EQ(r.prior.northingBlockSize, 5.0);
  }
}

TEST(RetrievePriorProbabilityData, BlockSizesFromTheSettingsRow) {
  auto db = datatest::NewDatabase("prior");
  CreatePriorSettingsTable(*db);
  // The name holds an apostrophe and is therefore bound as a parameter; inside a quoted SQL
  // literal it would end the text early. The retrieval has to find the row by the same name.
  db->Execute(
      "INSERT INTO [Professional Judgment Manager] VALUES (?, 0, 100, 10, 50, 20, 0, 'Default', 2.5, 0)",
      {dao::Value("O'Brien prior")});
  double threshold = 0, eb = 0, nb = 0;
  bool defaults = true;
  // The row has a northing resolution of 0, so the block size would be 40 / 0. The call raises a
  // runtime error instead of returning an infinite size.
  EXPECT_THROW(RetrievePriorProbabilityData(*db, "O'Brien prior", threshold, defaults, eb, nb),
               vbrt::RtError);
  db->Execute("UPDATE [Professional Judgment Manager] SET NorthingBlockResolution = 8");
  // With 8 blocks the same row works: 100 / 20 and 40 / 8 both give 5. The flag was seeded true,
  // so the false below must come from the row.
  RetrievePriorProbabilityData(*db, "O'Brien prior", threshold, defaults, eb, nb);
  EXPECT_EQ(eb, 5.0);
  EXPECT_EQ(nb, 5.0);
  EXPECT_EQ(threshold, 2.5);
  EXPECT_FALSE(defaults);
}

} // namespace
