// One "Update" of a report: the dated separator, then the ticked sections in their order.
#include "main/results/ReportUpdate.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/ReportLaterSections.h"
#include "main/results/sections/ReportPictureSource.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct PictureFake : results::ReportPictureSource {
  QImage VisiblePicture() override {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
  }
};

// Later sections that write one marker line each and succeed or fail as the test says.
struct LaterSectionsFake : results::ReportLaterSections {
  std::vector<results::LaterSection> written;
  std::set<results::LaterSection> failing;
  bool Write(results::LaterSection section, const clsHTMLReport &report) override {
    written.push_back(section);
    std::ofstream(report.WorkingReportName(), std::ios::binary | std::ios::app)
        << "<p>section " << static_cast<int>(section) << "</p>\r\n";
    return !failing.count(section);
  }
};

class ReportUpdate : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / "report_update" / "Site";
    fs::remove_all(folder);
    fs::create_directories(folder);
    report.setReportDirectory(folder.string() + "/");
    report.setReportName("Site.html");
    std::ofstream(report.WorkingReportName(), std::ios::binary) << "<html><body>\r\n";
    previous = results::SetReportLaterSections(&later);
  }
  void TearDown() override {
    results::SetReportLaterSections(previous == &later ? nullptr : previous);
    fs::remove_all(folder.parent_path());
  }
  void Tick(std::initializer_list<long> items) {
    for (long i : items) {
      tracker.AutoDocumentation(i)->setAvailable(true);
      tracker.AutoDocumentation(i)->setValue(true);
    }
  }
  // The working copy after its first line.
  std::string Appended() {
    return Read(report.WorkingReportName()).substr(std::string("<html><body>\r\n").size());
  }

  fs::path folder;
  clsHTMLReport report;
  clsDocumentationTracker tracker;
  PictureFake picture;
  LaterSectionsFake later;
  results::ReportLaterSections *previous = nullptr;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ReportUpdate, NothingTickedAppendsOnlyTheRuleAndTheDateLine) {
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 8, picture));
  const std::regex separator("<br><hr><br>\r\n<br> <i> [0-9]{1,2}/[0-9]{1,2}/[0-9]{4} "
                             "[0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM) </i>\r\n");
  EXPECT_TRUE(std::regex_match(Appended(), separator)) << Appended();
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ReportUpdate, NoReportOrOneNamedNoneWritesNothing) {
  EXPECT_FALSE(results::UpdateReport(nullptr, tracker, 8, picture));
  clsHTMLReport none;
  none.setReportName("NONE");
  EXPECT_FALSE(results::UpdateReport(&none, tracker, 8, picture));
  EXPECT_EQ(prompts.told, std::vector<std::string>(2, "First Choose a valid Report."));
}

TEST_F(ReportUpdate, PowerAndMarssimItemsWriteNothing) {
  Tick({11, 24});
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 42, picture));
  const std::string text = Appended();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_TRUE(later.written.empty());
}

TEST_F(ReportUpdate, AFailedSectionStopsTheDependentSectionsButTheUngatedOnesRun) {
  using S = results::LaterSection;
  Tick({12, 18, 19, 22});
  later.failing = {S::DecisionFramework};
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 9, picture));
  EXPECT_EQ(later.written, std::vector<S>{S::DecisionFramework});
  later.written.clear();
  later.failing.clear();
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 9, picture));
  EXPECT_EQ(later.written,
            (std::vector<S>{S::DecisionFramework, S::DecisionCriteria, S::CostParameters, S::MediaData}));
}

TEST_F(ReportUpdate, AsciiResultsFollowThePictureContent) {
  using S = results::LaterSection;
  Tick({21});
  const std::pair<long, std::vector<S>> cases[] = {{2, {S::HistogramValues}},
                                                   {6, {S::HistogramValues}},
                                                   {36, {S::CrossValidatedDataPoints}},
                                                   {8, {S::IncludedDataPoints}},
                                                   {1, {S::IncludedDataPoints}}};
  for (const auto &[content, sections] : cases) {
    later.written.clear();
    ASSERT_TRUE(results::UpdateReport(&report, tracker, content, picture));
    EXPECT_EQ(later.written, sections) << content;
  }
}

TEST_F(ReportUpdate, EachPictureGetsItsOwnFileAndNoSavedPictureIsOverwritten) {
  Tick({0});
  // The saved report already shows KOVAPic2.jpg, while the counter restarted at 2.
  std::ofstream(folder / "KOVAPic2.jpg", std::ios::binary) << "saved picture";
  report.setNumberOfJPG(2);
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 8, picture));
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 8, picture));
  EXPECT_EQ(Read(folder / "KOVAPic2.jpg"), "saved picture");
  EXPECT_TRUE(fs::exists(folder / "KOVAPic3.jpg"));
  EXPECT_TRUE(fs::exists(folder / "KOVAPic4.jpg"));
  EXPECT_EQ(report.NumberOfJPG(), 5);
  const std::string text = Appended();
  EXPECT_NE(text.find("The Following Picture is the JPG file named: KOVAPic3.jpg"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<img src = \"KOVAPic3.jpg\">"), std::string::npos) << text;
  EXPECT_NE(text.find("<img src = \"KOVAPic4.jpg\">"), std::string::npos) << text;
}

TEST_F(ReportUpdate, AMissingEstimationEntryEndsTheUpdateWithAnError) {
  Tick({8});
  modGlobalVariables::gcolGeospatialParameters = std::make_shared<colGeospatialParameters>();
  EXPECT_THROW(results::UpdateReport(&report, tracker, 8, picture), vbrt::RtError);
  modGlobalVariables::gcolGeospatialParameters.reset();
  EXPECT_TRUE(later.written.empty());
}

TEST_F(ReportUpdate, WithoutItsSectionsInstalledALaterSectionSaysSoAndIsNotWritten) {
  results::SetReportLaterSections(nullptr);
  Tick({19, 22});
  ASSERT_TRUE(results::UpdateReport(&report, tracker, 12, picture));
  // Cost failed (not available), so the flag-gated media section after it did not run.
  EXPECT_EQ(prompts.told, std::vector<std::string>{"The cost parameters section is not available yet."});
  const std::string text = Appended();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

} // namespace
