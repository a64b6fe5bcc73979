// The MARSSIM design section of a report on the QuickStart project: its rows by the survey
// unit class and the scan instrument test, compared line by line with the report format.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Neither text is escaped here; a test that expects escaped characters passes them in already
// escaped.
std::string Row(const std::string &name, const std::string &value) {
  return " <tr><td>" + name + "</td><td>" + value + "</td></tr>";
}

// Each test works on its own design record, which stands in the session in place of the one found
// there. The values set are the ones the expected rows below are written from.
class MARSSIMSection : public sectionstest::SectionsTest {
protected:
  void SetUp() override {
    sectionstest::SectionsTest::SetUp();
    // Keeps the session's record alive while the test's record takes its place; TearDown puts it
    // back.
    saved = kova::CurrentSession().Records().marssimSampleDesign;
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    clsMARSSIMSampleDesign &d = Design();
    d.setStatisticalTest(1);
    d.setGridType(1);
    d.setDCGL(12.0);
    d.setLBGR(6.5);
    d.setAlpha(0.05);
    d.setBeta(0.1);
    d.setSigma(2.25);
    d.setAreaFactor(1.5);
    d.setDCGLemc(18);
    d.setMDC(4);
    d.setRevisedDCGLemc(36.5);
    d.setDEDUVUGridArea(125);
    d.setOriginalNumberOfSamples(14);
    d.setAlternativeNumberOfSamples(20);
    d.setNumberOfSamples(20);
    // The easting minimum is not set, and the expected boundary shows it as 0.
    d.SiteBoundaries()->setEastingMaximum(1500.5);
    d.SiteBoundaries()->setNorthingMinimum(200);
    d.SiteBoundaries()->setNorthingMaximum(900);
  }
  void TearDown() override {
    // The record goes back before the base class tears down, in the reverse order of SetUp.
    kova::CurrentSession().Records().marssimSampleDesign = saved;
    sectionstest::SectionsTest::TearDown();
  }
  // Fetches the record on each call and dereferences it, so it must not be used after a test has
  // reset the pointer.
  clsMARSSIMSampleDesign &Design() { return *kova::CurrentSession().Records().marssimSampleDesign; }
  // The writer gives no result to check; a failure leaves it as an exception.
  Lines Written() {
    BeginPageAgain();
    DocumentMARSSIMDesignParameters(kova::CurrentSession(), report);
    return Appended();
  }
  // The section around the rows: heading, table tag, rows, table end.
  static Lines Section(const Lines &rows) {
    Lines lines{"<br> <b> MARSSIM Design Parameters:  </b>", " <table width = 500 border = 1>"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.emplace_back(" </table>");
    return lines;
  }
  std::shared_ptr<clsMARSSIMSampleDesign> saved;
};

// The values set above in the general number form (Python format(x, '.15G')).
const std::string kEasting = Row("Easting Boundary", "(0,1500.5)");
const std::string kNorthing = Row("Northing Boundary", "(200,900)");
// The rows that class 1 and class 3 share, in report order. Class-specific rows come before and
// after them.
const Lines kCommon{Row("DCGLw", "12"), Row("LBGR", "6.5"), Row("Alpha", "0.05"), Row("Beta", "0.1"),
                    Row("Sigma", "2.25")};

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(MARSSIMSection, ClassOneRowsWithAPassedOrFailedInstrumentTest) {
  // The class is stored from 0, so 0 is reported as class 1, 1 as class 2 and 2 as class 3.
  Design().setClass(0);
  Design().setInstrumentSensitivityPassed(true);
  const Lines elevated{Row("Area Factor", "1.5"), Row("DCGLemc", "18"), Row("MDC", "4")};
  EXPECT_EQ(
      Written(),
      Section(Joined({{Row("Class", "1"), Row("Test", "Sign Test"), Row("Design", "Square Grid")},
                      kCommon,
                      elevated,
                      {Row("Instrument Test", "Passed"), Row("Adjusted DCGLemc", "NA"),
                       Row("Adjusted Grid Area", "NA"), Row("Original Number Of Samples", "14"),
                       Row("Alternative Number Of Samples", "NA"), Row("Selected Number Of Samples", "20"),
                       Row("Polygon Layer", "None Used"), kEasting, kNorthing}})));
  // With the test failed, the adjusted values and the alternative number of samples appear as
  // 36.5, 125 and 20. They were set in the passed case too, where the report must show NA instead.
  Design().setInstrumentSensitivityPassed(false);
  // A named polygon layer is marked as locked in the report; without a name the row says that none
  // is used.
  Design().setPolygonLevelName("Unit A");
  EXPECT_EQ(
      Written(),
      Section(Joined({{Row("Class", "1"), Row("Test", "Sign Test"), Row("Design", "Square Grid")},
                      kCommon,
                      elevated,
                      {Row("Instrument Test", "Failed"), Row("Adjusted DCGLemc", "36.5"),
                       Row("Adjusted Grid Area", "125"), Row("Original Number Of Samples", "14"),
                       Row("Alternative Number Of Samples", "20"), Row("Selected Number Of Samples", "20"),
                       Row("Polygon Layer", "Unit A(Locked)"), kEasting, kNorthing}})));
}

TEST_F(MARSSIMSection, ClassThreeHasNoDesignOrElevatedMeasurementRows) {
  Design().setClass(2);
  Design().setStatisticalTest(2);
  // The name goes into HTML, so its angle brackets and ampersand must be escaped, while the added
  // mark stays as it is.
  Design().setPolygonLevelName("<Unit & B>");
  EXPECT_EQ(Written(),
            Section(Joined({{Row("Class", "3"), Row("Test", "Wilcoxon Rank Sum")},
                            kCommon,
                            {Row("Selected Number Of Samples", "20"),
                             Row("Polygon Layer", "&lt;Unit &amp; B&gt;(Locked)"), kEasting, kNorthing}})));
}

TEST_F(MARSSIMSection, UnknownGridTypeOrTestGiveEmptyCells) {
  Design().setClass(1);
  // Neither grid type 3 nor test 7 has a name. Their rows must still be written with an empty
  // cell, so that the rows after them keep their place.
  Design().setGridType(3);
  Design().setStatisticalTest(7);
  const Lines lines = Written();
  // Entries 0 and 1 are the heading and the table tag, so the rows start at 2. The check guards
  // the reads up to entry 4.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], Row("Class", "2"));
  EXPECT_EQ(lines[3], Row("Test", ""));
  EXPECT_EQ(lines[4], Row("Design", ""));
  Design().setGridType(2);
  EXPECT_EQ(Written()[4], Row("Design", "Triangular Grid"));
}

TEST_F(MARSSIMSection, AFailureReachesTheCallerWithTheHeadingWritten) {
  // With no record the writer fails on its first value. By then the heading is on the page, but
  // the table is not yet opened.
  kova::CurrentSession().Records().marssimSampleDesign.reset();
  BeginPageAgain();
  EXPECT_THROW(DocumentMARSSIMDesignParameters(kova::CurrentSession(), report), vbrt::RtError);
  EXPECT_EQ(Appended(), Lines{"<br> <b> MARSSIM Design Parameters:  </b>"});
  BreakTheWorkingCopy();
  EXPECT_THROW(DocumentMARSSIMDesignParameters(kova::CurrentSession(), report), vbrt::RtError);
  // In both failures the writer only throws; it tells the analyst nothing itself.
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(MARSSIMSection, EveryUpdateAppendsTheSectionAgain) {
  Design().setClass(2);
  const Lines once = Written();
  // Called directly and not through Written, which would begin the page again and lose the first
  // section.
  DocumentMARSSIMDesignParameters(kova::CurrentSession(), report);
  EXPECT_EQ(Appended(), Joined({once, once}));
}

} // namespace
