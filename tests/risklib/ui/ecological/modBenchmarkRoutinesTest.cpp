/*
 * Fills benchmark grids from a small ecological database and checks their texts, bold marks, row
 * order and column widths. The database file is written once for the suite; each test opens it
 * again, queries the benchmark rows it needs, describes site data and a request, and reads the
 * cells back from a grid that lives for that test. A test that builds again from the same
 * recordset first moves it back to the first record. What a test writes to the tables stays in the
 * shared file, so it has to be put back before the test ends.
 */
#include "risklib/ui/ecological/modBenchmarkRoutines.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/ecological/EcoTestSupport.h"

namespace {

using modBenchmarkRoutines::GridKind;
using Texts = std::vector<std::string>;

class BenchmarkGridTest : public ::testing::Test {
protected:
  // The grids take what the benchmark tables hold, even a benchmark below 0 (which the set-up
  // refuses from an outside file): ARSENIC III's Tolvan R4 acute benchmark is -1.
  static void SetUpTestSuite() {
    ecotest::EcoFileOptions options;
    options.more = [](dao::Database &db) {
      db.Execute(
          "UPDATE [Ecological SW Benchmarks] SET [Tolvan R4- Acute] = -1 WHERE Analyte = 'ARSENIC III'");
    };
    sPath = ecotest::WriteEcoFile("eco-grids", options);
  }
  void SetUp() override { db = dao::DBEngine().OpenDatabase(sPath); }
  void TearDown() override { db->Close(); }

  // Binds the analytes as parameters, one mark each: two analytes give IN (?, ?) and two keys. The
  // table name is pasted in as text, since a parameter cannot stand for a table. There is no ORDER
  // BY, so the order of the list does not set the order of the records. The list needs at least
  // one analyte, or IN () is left with nothing in it.
  std::shared_ptr<dao::Recordset> Records(const std::string &table, const Texts &analytes) {
    std::string marks;
    std::vector<dao::Value> keys;
    for (const std::string &a : analytes) {
      marks += (marks.empty() ? "?" : ", ?");
      keys.emplace_back(a);
    }
    return db->OpenRecordset("SELECT * FROM [" + table + "] WHERE Analyte IN (" + marks + ")", keys);
  }
  // Site data for the analytes, concentration c_k, k detects of 10 samples.
  static modBenchmarkRoutines::SiteStatistics Site(const Texts &analytes,
                                                   const std::vector<double> &concentrations) {
    // The lists run in parallel: entry i of each belongs to analyte i. The concentrations are
    // indexed without a check, so there must be at least as many of them as analytes.
    modBenchmarkRoutines::SiteStatistics site;
    for (size_t i = 0; i < analytes.size(); ++i) {
      site.selectedAnalytes.push_back(analytes[i]);
      site.concentrations.push_back(concentrations[i]);
      // The count starts at 3, so the first analyte reads 3/10 and the second 4/10; the statistics
      // below are the same for each analyte.
      site.detects.push_back(static_cast<long>(i) + 3);
      site.n.push_back(10);
      site.means.push_back(1.5);
      site.ucl95s.push_back(2.25);
      site.maxDetects.push_back(4);
      site.medians.push_back(1);
      site.variances.push_back(0.125);
    }
    return site;
  }
  // The outcome comes back through the reference argument and stays false unless the load sets it.
  // Each build fills the fixture's one grid, which lets a test see whether a second build leaves
  // anything of the first behind.
  bool Build(dao::Recordset &records, const modBenchmarkRoutines::SiteStatistics &site,
             const modBenchmarkRoutines::GridRequest &request) {
    bool success = false;
    modBenchmarkRoutines::LoadBenchmarkGrid(window, records, grid, site, request, success);
    return success;
  }
  // Reads every column, those of width 0 too, so a hidden column shows up here as a text of its
  // own.
  Texts Row(int row) const {
    Texts cells;
    for (int c = 0; c < grid.Cols(); ++c)
      cells.push_back(grid.TextMatrix(row, c).toStdString());
    return cells;
  }
  // The grid tells the bold mark of its current cell only, so row and column are set first. That
  // moves the current cell, which is why this method cannot be const as Row is.
  bool Bold(int row, int col) {
    grid.SetRow(row);
    grid.SetCol(col);
    return grid.CellFontBold();
  }

  // Static because SetUpTestSuite runs before any fixture object exists.
  static inline std::string sPath;
  std::shared_ptr<dao::Database> db;
  QWidget window;
  // Declared after its parent window so that it is destroyed first and leaves the parent's list of
  // children. In the other order the window would delete a grid that is a member and not on the
  // heap.
  forms::FlexGrid grid{&window};
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it ends before the responder does.
  forms::ScopedResponder scope{responder};
};

TEST_F(BenchmarkGridTest, NothingTickedGivesTheSiteColumnsAndAnEmptyFourthColumn) {
  auto records = Records("Ecological SO Benchmarks", {"Copper"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  ASSERT_TRUE(Build(*records, Site({"Copper"}, {140}), request));
  // The trailing blanks belong to the heading texts and are compared with them.
  EXPECT_EQ(Row(0), (Texts{"Analyte", "Concentration", "Units    ", ""}));
  EXPECT_EQ(grid.ColWidth(3), 0);
  EXPECT_EQ(Row(1), (Texts{"Copper", "140", "mg/kg", ""}));
}

TEST_F(BenchmarkGridTest, StatisticsColumnsKeepTheirOrderAndBenchmarksFollowTheRecordset) {
  auto records = Records("Ecological SO Benchmarks", {"Copper"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  // Ticked in another order than the one the grid shows.
  request.fieldsToInclude = {"Analyte", "Tolvan R4", "Eco-SSL Plants"};
  request.statistics.variance = request.statistics.detectFrequency = request.statistics.median = true;
  request.statistics.maxDetect = request.statistics.ucl95 = request.statistics.mean = true;
  ASSERT_TRUE(Build(*records, Site({"Copper"}, {140}), request));
  // The statistics have a fixed order, from detect frequency to variance. Tolvan R4 is named
  // before Eco-SSL Plants in the request but comes after it here, as it does among the recordset's
  // fields.
  EXPECT_EQ(Row(0), (Texts{"Analyte", "Concentration", "Units    ", "Det Freq ", "Mean    ", "UCL95   ",
                           "Max Detect ", "Median ", "Variance ", "Eco-SSL Plants", "Tolvan R4"}));
  // Detects and sample count are joined into one text with a leading blank: 3 of 10 gives " 3/10".
  EXPECT_EQ(Row(1), (Texts{"Copper", "140", "mg/kg", " 3/10", "1.5", "2.25", "4", "1", "0.125", "70", "40"}));
}

TEST_F(BenchmarkGridTest, SuppressedConcentrationsLeaveTheAnalyteAndTheTickedBenchmarks) {
  auto records = Records("Ecological SO Benchmarks", {"Copper"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  request.suppressConcentrations = true;
  request.statistics.mean = true;
  request.fieldsToInclude = {"Analyte", "Dutch Target"};
  ASSERT_TRUE(Build(*records, Site({"Copper"}, {140}), request));
  // The mean is ticked, yet it has no column: suppression takes out the statistics along with
  // Concentration and Units.
  EXPECT_EQ(Row(0), (Texts{"Analyte", "Dutch Target"}));
  EXPECT_EQ(Row(1), (Texts{"Copper", "36"}));
}

// Ratio = concentration / benchmark (by hand: 140/70 = 2, 140/36 = 3.8888889 to seven
// decimals); a 0 benchmark gives 9999 with its message, a negative one 0.
TEST_F(BenchmarkGridTest, RatiosAndScreensOfEachCell) {
  auto records = Records("Ecological SW Benchmarks", {"Arsenic", "ARSENIC III"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 1;
  request.fieldsToInclude = {"Analyte", "NAWQC- Acute", "Tolvan R4- Acute", "EC20 Daphnids"};
  const auto site = Site({"Arsenic", "ARSENIC III"}, {0.68, 0.17});
  request.kind = GridKind::Ratios;
  ASSERT_TRUE(Build(*records, site, request));
  // Arsenic's three benchmarks are 0.34, 0.36 and 0: 0.68 / 0.34 = 2, 0.68 / 0.36 = 1.8888889, and
  // the zero gives 9999.
  EXPECT_EQ(Row(1), (Texts{"Arsenic", "0.68", "mg/L", "2", "1.8888889", "9999"}));
  // The benchmark of -1 gives 0 and not -0.17. The others divide as usual: 0.17 / 0.34 = 0.5.
  EXPECT_EQ(Row(2), (Texts{"ARSENIC III", "0.17", "mg/L", "0.5", "0", "0.1888889"}));
  // Only one of the six benchmarks is 0, so there is one message; the negative one raises none.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Divide by zero error. Ratio will be assigned a value of 9999."});
  request.kind = GridKind::Screens;
  records->MoveFirst();
  ASSERT_TRUE(Build(*records, site, request));
  EXPECT_EQ(Row(1), (Texts{"Arsenic", "0.68", "mg/L", "Yes", "Yes", "Yes"}));
  // A screen compares concentration and benchmark directly and is not read off the ratio: 0.17 is
  // above -1, so the cell says Yes although its ratio was 0. Against 0.34 the same concentration
  // gives No.
  EXPECT_EQ(Row(2), (Texts{"ARSENIC III", "0.17", "mg/L", "No", "Yes", "No"}));
}

TEST_F(BenchmarkGridTest, NullBenchmarkIsAnEmptyCellInEveryMode) {
  auto records = Records("Ecological SW Benchmarks", {"Pentachlorophenol"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 1;
  request.fieldsToInclude = {"Analyte", "EC20 Daphnids", "Canadian WQG"};
  for (GridKind kind : {GridKind::Values, GridKind::Ratios, GridKind::Screens}) {
    request.kind = kind;
    records->MoveFirst();
    ASSERT_TRUE(Build(*records, Site({"Pentachlorophenol"}, {0.001}), request));
    EXPECT_EQ(grid.TextMatrix(1, 3).toStdString(), "") << static_cast<int>(kind);
    // The neighbouring benchmark has a value, which shows that the empty cell comes from the Null
    // and not from a row left unfilled.
    EXPECT_FALSE(grid.TextMatrix(1, 4).isEmpty()) << static_cast<int>(kind);
  }
}

// A benchmark the language would read as 16 or 10 is no benchmark of a laboratory's file: its
// cell stays empty in every mode, as a Null's does.
TEST_F(BenchmarkGridTest, AHexadecimalOrDExponentBenchmarkIsAnEmptyCell) {
  modBenchmarkRoutines::GridRequest request;
  request.medium = 1;
  request.fieldsToInclude = {"Analyte", "EC20 Daphnids", "Canadian WQG"};
  for (const char *text : {"&H10", "1d1"}) {
    db->Execute(
        "UPDATE [Ecological SW Benchmarks] SET [EC20 Daphnids] = ? WHERE Analyte = 'Pentachlorophenol'",
        {dao::Value(std::string(text))});
    // Opened anew for each text, after the update, so that the records hold what was just written.
    auto records = Records("Ecological SW Benchmarks", {"Pentachlorophenol"});
    for (GridKind kind : {GridKind::Values, GridKind::Ratios, GridKind::Screens}) {
      request.kind = kind;
      records->MoveFirst();
      ASSERT_TRUE(Build(*records, Site({"Pentachlorophenol"}, {0.001}), request));
      EXPECT_EQ(grid.TextMatrix(1, 3).toStdString(), "") << text << " " << static_cast<int>(kind);
      EXPECT_FALSE(grid.TextMatrix(1, 4).isEmpty()) << text << " " << static_cast<int>(kind);
    }
  }
  // The file is shared by the suite, and the test of the Null benchmark reads this same field, so
  // the Null is put back.
  db->Execute(
      "UPDATE [Ecological SW Benchmarks] SET [EC20 Daphnids] = NULL WHERE Analyte = 'Pentachlorophenol'");
}

// An analyte of the recordset that matches a selected analyte only without case has no
// site values: its concentration, statistics, ratios and screens stay empty.
TEST_F(BenchmarkGridTest, AnalyteNotAmongTheSelectedExactlyHasEmptySiteAndRatioCells) {
  auto records = Records("Ecological SO Benchmarks", {"Copper"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  request.kind = GridKind::Ratios;
  request.statistics.mean = true;
  request.fieldsToInclude = {"Analyte", "Dutch Target"};
  ASSERT_TRUE(Build(*records, Site({"COPPER"}, {140}), request));
  // The units stay because they do not depend on a match with the site data; concentration, mean
  // and ratio do.
  EXPECT_EQ(Row(1), (Texts{"Copper", "", "mg/kg", "", ""}));
  // A missing concentration is not a division by zero: the cell is left empty and no message
  // appears.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Adjusted values (see the adjustment tests for the equations) are bold; a rebuild
// without adjustment leaves no bold mark behind.
TEST_F(BenchmarkGridTest, AdjustedBenchmarksAreBoldAndARebuildClearsTheMarks) {
  auto records = Records("Ecological SW Benchmarks", {"Copper", "Pentachlorophenol", "Arsenic"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 1;
  request.fieldsToInclude = {"Analyte", "NAWQC- Acute", "NAWQC- Chronic"};
  // Giving a database here turns the adjustment on; further down, nullptr turns it off again.
  request.physical.database = db.get();
  request.physical.waterType = 1;
  const auto site = Site({"Copper", "Pentachlorophenol", "Arsenic"}, {1, 1, 1});
  ASSERT_TRUE(Build(*records, site, request));
  EXPECT_EQ(Row(1), (Texts{"Copper", "1", "mg/L", "0.0134391", "0.0089558"}));
  EXPECT_EQ(Row(2), (Texts{"Pentachlorophenol", "1", "mg/L", "0.0194919", "0.0149543"}));
  // Arsenic keeps its table values of 0.34 and 0.15 under the same request, so its cells are not
  // bold.
  EXPECT_EQ(Row(3), (Texts{"Arsenic", "1", "mg/L", "0.34", "0.15"}));
  EXPECT_TRUE(Bold(1, 3));
  EXPECT_TRUE(Bold(2, 4));
  EXPECT_FALSE(Bold(3, 3));
  // The mark belongs to single cells: the analyte name in an adjusted row stays plain.
  EXPECT_FALSE(Bold(1, 0));
  const Texts first = Row(1);
  records->MoveFirst();
  ASSERT_TRUE(Build(*records, site, request));
  // The same request gives the same texts again, so an adjustment starts from the table's value
  // and does not pile up on the one before.
  EXPECT_EQ(Row(1), first);
  request.physical.database = nullptr;
  records->MoveFirst();
  ASSERT_TRUE(Build(*records, site, request));
  // Without the adjustment the table's own 0.013 is back in place of 0.0134391.
  EXPECT_EQ(Row(1), (Texts{"Copper", "1", "mg/L", "0.013", "0.009"}));
  EXPECT_FALSE(Bold(1, 3));
  EXPECT_FALSE(Bold(2, 4));
}

TEST_F(BenchmarkGridTest, SedimentOrganicsFollowTheOrganicCarbonInBold) {
  auto records =
      db->OpenRecordset("SELECT * FROM [Ecological SD Benchmarks] WHERE Analyte IN ('Pyrene', 'Copper')");
  modBenchmarkRoutines::GridRequest request;
  request.medium = 4;
  request.suppressConcentrations = true;
  request.fieldsToInclude = {"Analyte", "ARCS TEC", "Washington NEL"};
  request.physical.database = db.get();
  request.physical.organicCarbonSediment = 0.02;
  ASSERT_TRUE(Build(*records, Site({"Pyrene", "Copper"}, {1, 1}), request));
  // Pyrene stays ahead of Copper, so these rows are not sorted by analyte. With the concentrations
  // suppressed, the benchmarks begin at column 1, which is where the bold checks look.
  EXPECT_EQ(Row(1), (Texts{"Pyrene", "20", "2"}));
  EXPECT_EQ(Row(2), (Texts{"Copper", "28", "390"}));
  EXPECT_TRUE(Bold(1, 1));
  EXPECT_TRUE(Bold(1, 2));
  EXPECT_FALSE(Bold(2, 1));
}

TEST_F(BenchmarkGridTest, SoilAndBiotaValuesAreSortedByAnalyteRatiosKeepRecordOrder) {
  auto records = db->OpenRecordset("SELECT * FROM [Ecological SO Benchmarks]");
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  request.suppressConcentrations = true;
  request.fieldsToInclude = {"Analyte", "Tolvan R4"};
  const auto site = Site({"Copper", "Arsenic", "Pyrene"}, {1, 1, 1});
  // The kind is left at its default, which shows values. Copper comes before Arsenic in the
  // records, as the ratios below show, so the sort has something to change.
  ASSERT_TRUE(Build(*records, site, request));
  EXPECT_EQ(grid.TextMatrix(1, 0).toStdString(), "Arsenic");
  EXPECT_EQ(grid.TextMatrix(2, 0).toStdString(), "Copper");
  EXPECT_EQ(grid.TextMatrix(3, 0).toStdString(), "Pyrene");
  request.kind = GridKind::Ratios;
  request.suppressConcentrations = false;
  records->MoveFirst();
  ASSERT_TRUE(Build(*records, site, request));
  EXPECT_EQ(grid.TextMatrix(1, 0).toStdString(), "Copper");
  EXPECT_EQ(grid.TextMatrix(2, 0).toStdString(), "Arsenic");
}

TEST_F(BenchmarkGridTest, EmptyRecordsetGivesTheHeaderRowAlone) {
  auto records = Records("Ecological SO Benchmarks", {"Tin"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 2;
  request.fieldsToInclude = {"Analyte", "Tolvan R4"};
  ASSERT_TRUE(Build(*records, Site({"Tin"}, {1}), request));
  // Rows come from the records and not from the selected analytes: Tin has a concentration but no
  // record, so it gets no row, and the build still succeeds.
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(Row(0), (Texts{"Analyte", "Concentration", "Units    ", "Tolvan R4"}));
}

// The line names the file the benchmarks were read from, whatever its name; a project set up
// before its source was recorded is told as set up from a file it does not name.
TEST_F(BenchmarkGridTest, VersionTextComesFromTheFirstVersionRowAndNamesTheFile) {
  EXPECT_EQ(modBenchmarkRoutines::GetBenchmarkVersionText(*db, "tox 2024.mdb"),
            "Benchmark information is from tox 2024.mdb version 4.1. Dated 5/12/2004.");
  EXPECT_EQ(
      modBenchmarkRoutines::GetBenchmarkVersionText(*db, ""),
      "Benchmark information is from the ecological parameters file the project was set up from, version "
      "4.1. Dated 5/12/2004.");
  // This empty text is what the wording without a file name, checked above, is given as its
  // source.
  EXPECT_EQ(modBenchmarkRoutines::SetupSourceOf(*db), "") << "no record of a source";
}

// Statistics and benchmarks longer than their headings (and the bold adjusted ones) widen
// their columns: no heading, number or name is cut.
TEST_F(BenchmarkGridTest, EveryHeadingAndValueFitsItsColumn) {
  auto records = Records("Ecological SD Benchmarks", {"Pyrene", "Copper"});
  modBenchmarkRoutines::GridRequest request;
  request.medium = 4;
  request.physical.database = db.get();
  // The many digits make the adjusted values long, and those are drawn in bold, the widest case
  // for a column.
  request.physical.organicCarbonSediment = 0.0234567;
  request.fieldsToInclude = {"Analyte", "ARCS TEC", "Washington NEL"};
  request.statistics.variance = request.statistics.detectFrequency = request.statistics.median = true;
  request.statistics.maxDetect = request.statistics.ucl95 = request.statistics.mean = true;
  auto site = Site({"Pyrene", "Copper"}, {140.123456, 20.4700797});
  // Each replaced list keeps two entries, one for each analyte, to stay parallel with the others.
  site.means = {20.4700797, 1234.56789};
  site.ucl95s = {25.1234567, 3.7654321};
  site.maxDetects = {123.456789, 4};
  site.medians = {0.12345678, 1};
  site.variances = {98765.4321, 0.125};
  ASSERT_TRUE(Build(*records, site, request));
  // The item view's text rectangle leaves this margin on either side of the text.
  const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  QFont bold = grid.font();
  bold.setBold(true);
  int boldCells = 0;
  for (int c = 0; c < grid.Cols(); ++c) {
    // A column of width 0 is hidden and has no text to fit.
    if (grid.ColWidth(c) == 0)
      continue;
    for (int r = 0; r < grid.Rows(); ++r) {
      const QString text = grid.TextMatrix(r, c);
      const bool isBold = Bold(r, c);
      boldCells += isBold;
      // Bold text usually runs wider than plain text, so each cell is measured in the font it is
      // drawn with.
      const int needed = QFontMetrics(isBold ? bold : grid.font()).horizontalAdvance(text) + margin;
      EXPECT_GE(grid.columnWidth(c), needed) << "row " << r << ", column " << c << ": " << text.toStdString();
    }
  }
  // Without a bold cell the loop would pass without having tested the bold widths at all.
  EXPECT_GT(boldCells, 0);
}

} // namespace
