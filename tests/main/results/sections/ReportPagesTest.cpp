// A report page is a complete, valid HTML document whatever wrote to it last: an update with
// every section for each kind of picture, the information grid, the risk and statistics
// library through the hand-over, and the saved report file. A section that meets a full disk
// leaves the page as it was before that section, and a save killed at any step leaves the old
// or the new report and nothing beside it once the report is opened again.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/ReportHandOver.h"
#include "main/results/ReportUpdate.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "risklib/common/HTMLOutput.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/results/sections/SectionsTestSupport.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

class Picture : public results::ReportPictureSource {
public:
  QImage VisiblePicture() override {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
};

std::size_t Count(const std::string &text, const std::string &piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

class ReportPages : public sectionstest::SectionsTest {
protected:
  void SetUp() override {
    SectionsTest::SetUp();
    modHTMLOutput::BeginHTMLPage(report.FullReportName(), "Site");
    std::string reason;
    ASSERT_TRUE(modAutoDocumentationHTML::MakeWorkingCopy(report, reason)) << reason;
  }
  void TickEverything() {
    for (long item = 0; item <= 27; ++item) {
      tracker.AutoDocumentation(item)->setAvailable(true);
      tracker.AutoDocumentation(item)->setValue(true);
    }
  }
  // The page ends with its closing tags, once, and an HTML5 parser finds nothing wrong.
  void ExpectACompleteValidPage(const std::string &path, const std::string &what) {
    SCOPED_TRACE(what);
    const std::string page = sectionstest::FileText(path);
    const std::string end = modHTMLOutput::kPageEnd;
    ASSERT_GE(page.size(), end.size());
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
    EXPECT_EQ(Count(page, "</body>"), 1u);
    EXPECT_EQ(Count(page, "</html>"), 1u);
    EXPECT_NE(page.find("<title>Site</title>"), std::string::npos);
    bool available = false;
    const std::string errors = sectionstest::Html5ParseErrors(path, available);
    ASSERT_TRUE(available) << "python3-html5lib (scripts/install-deps.sh) is needed";
    EXPECT_EQ(errors, "");
  }

  clsDocumentationTracker tracker;
  Picture picture;
};

TEST_F(ReportPages, EveryKindOfReportPageIsACompleteValidDocument) {
  ExpectACompleteValidPage(report.FullReportName(), "a new report");
  TickEverything();
  // The pictures whose data table differs: samples, histogram, new samples, estimates and
  // the cross validation.
  for (const long content : {1L, 2L, 13L, 8L, 36L}) {
    (void)results::UpdateReport(kova::CurrentSession(), &report, tracker, content, picture);
    ExpectACompleteValidPage(report.WorkingReportName(), "an update of picture " + std::to_string(content));
  }
  const kova::test::FixedGrid grid({"Name", "Value"}, {{QString("Lead"), 0.5}, {QString(), QVariant()}});
  ASSERT_TRUE(modAutoDocumentationHTML::WriteInformationGridToReport(report, grid));
  ExpectACompleteValidPage(report.WorkingReportName(), "the information grid");

  // The risk and statistics library appends to the current report through the hand-over.
  const auto reportsBefore = kova::CurrentSession().Records().htmlReports;
  auto reports = std::make_shared<colHTMLReports>();
  auto current = std::make_shared<clsHTMLReport>(report);
  current->setActive(true);
  reports->Add(current);
  kova::CurrentSession().Records().htmlReports = reports;
  const results::ReportPlace place = results::ReleaseCurrentReport(kova::CurrentSession());
  ASSERT_EQ(place.workingReportName, report.WorkingReportName());
  HTMLOutput().MakeTableFromArray(place.workingReportName, "Risk Table",
                                  {{"Pathway", "Risk"}, {"Soil", "1E-06"}});
  results::ReloadCurrentReport(kova::CurrentSession());
  kova::CurrentSession().Records().htmlReports = reportsBefore;
  ExpectACompleteValidPage(report.WorkingReportName(), "a table of the risk library");
  const std::string page = sectionstest::FileText(report.WorkingReportName());
  EXPECT_LT(page.find("Risk Table"), page.find("</body>"));

  std::string reason;
  ASSERT_TRUE(modAutoDocumentationHTML::SaveReport(report, reason)) << reason;
  ExpectACompleteValidPage(report.FullReportName(), "the saved report");
  EXPECT_EQ(sectionstest::FileText(report.FullReportName()), page);
}

// A report made before its page was kept complete gets its closing tags at its next update.
TEST_F(ReportPages, AnOlderReportWithoutClosingTagsIsClosedAtItsNextUpdate) {
  const std::string head =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Site</title>\r\n</head>\r\n<body>\r\n";
  std::ofstream(report.WorkingReportName(), std::ios::binary) << head << "<p>earlier</p>\r\n";
  tracker.AutoDocumentation(22)->setAvailable(true);
  tracker.AutoDocumentation(22)->setValue(true);
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 1, picture));
  ExpectACompleteValidPage(report.WorkingReportName(), "an older report after an update");
  const std::string page = sectionstest::FileText(report.WorkingReportName());
  EXPECT_LT(page.find("<p>earlier</p>"), page.find("Media Type"));
}

// The date line differs from one update to the next; masked, equal outcomes are one.
std::string WithoutTheDate(const std::string &page) {
  static const std::regex date("<br> <i> [^<]* </i>");
  return std::regex_replace(page, date, "<br> <i> DATE </i>");
}

// The disk fills up at every write of an update in turn (the working copy may not grow past
// the limit): whatever the limit, the page is complete, each section is there whole or not at
// all (no table cut off, the sample table with all its rows), a section after a failed one that
// depends on it is not written, and saving the report afterwards writes that page.
TEST_F(ReportPages, AnUpdateOnAFullDiskLeavesEachSectionWholeOrAsBefore) {
  tracker.AutoDocumentation(21)->setAvailable(true);
  tracker.AutoDocumentation(21)->setValue(true);
  tracker.AutoDocumentation(22)->setAvailable(true);
  tracker.AutoDocumentation(22)->setValue(true);
  const std::string before = sectionstest::FileText(report.WorkingReportName());
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 1, picture));
  const std::string whole = sectionstest::FileText(report.WorkingReportName());
  ASSERT_GT(leadRows, 10);
  // Every write of the update in turn: byte by byte over the separator, the spacer and the
  // table's opening and over its closing and the media line; the sample rows go in one write.
  std::set<std::uintmax_t> limits;
  for (std::uintmax_t at = 0; at <= 160; at += 5)
    limits.insert(before.size() + at);
  for (std::uintmax_t at = before.size(); at <= whole.size(); at += 97)
    limits.insert(at);
  for (std::uintmax_t at = whole.size() - 120; at <= whole.size() + 8; at += 5)
    limits.insert(at);
  std::set<std::string> outcomes;
  for (const std::uintmax_t limit : limits) {
    SCOPED_TRACE(limit);
    std::ofstream(report.WorkingReportName(), std::ios::binary) << before;
    const int code = kova::test::RunWithFileSizeLimit(limit, [&] {
      return results::UpdateReport(kova::CurrentSession(), &report, tracker, 1, picture) ? 0 : 1;
    });
    ASSERT_EQ(code, 0) << "the update ends, having told what failed";
    const std::string page = sectionstest::FileText(report.WorkingReportName());
    ASSERT_EQ(page.rfind(before.substr(0, before.size() - std::strlen(modHTMLOutput::kPageEnd)), 0), 0u);
    ASSERT_EQ(page.substr(page.size() - std::strlen(modHTMLOutput::kPageEnd)), modHTMLOutput::kPageEnd);
    EXPECT_EQ(Count(page, "<table"), Count(page, "</table>")) << page;
    const bool table = page.find("Included Data Points") != std::string::npos;
    EXPECT_EQ(Count(page, "<tr>"), table ? static_cast<std::size_t>(leadRows + 1) : 0u) << page;
    if (!table)
      EXPECT_EQ(page.find("Media Type"), std::string::npos) << "written after a failed section";
    EXPECT_EQ(page.find("<hr>") == std::string::npos, page == before) << "the separator alone";
    // Once there is room again, the report saved is the page as it is.
    std::string reason;
    ASSERT_TRUE(modAutoDocumentationHTML::SaveReport(report, reason)) << reason;
    EXPECT_EQ(sectionstest::FileText(report.FullReportName()), page);
    outcomes.insert(WithoutTheDate(page));
  }
  EXPECT_GE(outcomes.size(), 4u) << "the old page, the separator, the table and the whole update";
  for (const std::string &outcome : outcomes) {
    std::ofstream(report.WorkingReportName(), std::ios::binary) << outcome;
    ExpectACompleteValidPage(report.WorkingReportName(), "an outcome on a full disk");
  }
}

// Saving the report killed at every step: the report file is the old or the new page, never
// a part of one, and what the broken-off save left beside it is gone once the report is opened
// again (its working copy made), saved again or closed.
TEST_F(ReportPages, ASaveKilledAtAnyStepLeavesTheOldOrTheNewReportAndNoLeftover) {
  const std::string old = sectionstest::FileText(report.FullReportName());
  tracker.AutoDocumentation(21)->setAvailable(true);
  tracker.AutoDocumentation(21)->setValue(true);
  ASSERT_TRUE(results::UpdateReport(kova::CurrentSession(), &report, tracker, 1, picture));
  const std::string updated = sectionstest::FileText(report.WorkingReportName());
  const std::vector<std::string> files = kova::test::FileNamesIn(reportFolder);
  int exitCode = -1;
  long olds = 0, leftovers = 0;
  const long kills = kova::test::KillAtEverySystemCall(
      [&] {
        std::ofstream(report.FullReportName(), std::ios::binary) << old;
        std::ofstream(report.WorkingReportName(), std::ios::binary) << updated;
      },
      [&] {
        std::string reason;
        return modAutoDocumentationHTML::SaveReport(report, reason) ? 0 : 1;
      },
      [&](bool killed) {
        const std::string saved = sectionstest::FileText(report.FullReportName());
        EXPECT_TRUE(saved == old || saved == updated) << saved.size() << " bytes";
        olds += saved == old;
        leftovers += kova::test::FileNamesIn(reportFolder) != files;
        if (!killed)
          EXPECT_EQ(saved, updated);
        std::string reason;
        ASSERT_TRUE(modAutoDocumentationHTML::MakeWorkingCopy(report, reason)) << reason;
        EXPECT_EQ(kova::test::FileNamesIn(reportFolder), files);
      },
      exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(kills, 5);
  EXPECT_GT(olds, 0);
  EXPECT_GT(leftovers, 0) << "some kills leave the new copy beside the report";
}

} // namespace
