/*
 * Checks which report services are in force and what the default ones do. Without a viewer
 * installed, saving copies the edited working file to the report's own file, and a failure is
 * reported to the analyst. Installing other services returns those in force before, and installing
 * null brings the default back.
 */
#include "main/results/ReportServices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "main/core/clsHTMLReport.h"
#include "main/results/ReportServicesWithoutViewer.h"
#include "tests/main/results/ReportServicesFake.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that the bytes compare exactly; a file that cannot be opened gives an empty
// text.
std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Without windows there is no viewer, but a save still writes the report file or says why not.
TEST(ReportServices, WithoutWindowsReportsAreSavedForReal) {
  kova::test::FakeAnalystPrompts prompts;
  results::ReportServices &services = results::CurrentReportServices();
  ASSERT_NE(dynamic_cast<results::ReportServicesWithoutViewer *>(&services), nullptr);
  const fs::path folder = fs::path(::testing::TempDir()) / "services_without_viewer";
  // Clears what an interrupted earlier run may have left.
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportDirectory(folder.string() + "/");
  report->setReportName("Site.htm");
  std::ofstream(report->WorkingReportName(), std::ios::binary) << "<html>edited</html>";
  std::string reason;
  EXPECT_TRUE(services.SaveReport(*report, reason)) << reason;
  EXPECT_EQ(Read(report->FullReportName()), "<html>edited</html>");
  colHTMLReports reports;
  reports.Add(report);
  // Without its working copy the report cannot be saved, so saving all must turn ok to false and
  // tell the analyst once.
  fs::remove(report->WorkingReportName());
  bool ok = true;
  services.SaveAllReports(reports, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_FALSE(services.ViewerIsVisible());
  fs::remove_all(folder);
}

TEST(ReportServices, InstalledServicesServeUntilTheDefaultIsRestored) {
  ReportServicesFake fake;
  EXPECT_NE(dynamic_cast<results::ReportServicesWithoutViewer *>(results::SetReportServices(&fake)), nullptr);
  results::CurrentReportServices().ShowReportManager();
  EXPECT_EQ(fake.log, std::vector<std::string>{"report manager"});
  // The fake lives on this test's stack, so it must be uninstalled before the test ends.
  EXPECT_EQ(results::SetReportServices(nullptr), &fake);
  EXPECT_NE(dynamic_cast<results::ReportServicesWithoutViewer *>(&results::CurrentReportServices()), nullptr);
}

} // namespace
