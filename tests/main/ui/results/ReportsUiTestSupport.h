#pragma once
// A report in a folder of its own under the test's scratch folder, with its file and its
// working copy, for the report windows' tests.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>

#include "main/core/clsHTMLReport.h"
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"

namespace reportsuitest {

inline std::string Read(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Write(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh scratch folder named after the running test.
inline std::filesystem::path ScratchFolder() {
  const auto folder =
      std::filesystem::path(::testing::TempDir()) /
      ("reports_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::shared_ptr<clsHTMLReport> MakeReport(const std::filesystem::path &parent, const std::string &base,
                                                 const std::string &text) {
  const auto folder = parent / base;
  std::filesystem::create_directories(folder);
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportDirectory(folder.string() + "/");
  report->setReportName(base + ".html");
  Write(report->FullReportName(), text);
  Write(report->WorkingReportName(), text);
  return report;
}

// Clicking `help` (on a shown window) opens the shipped help page of the context id.
inline void ExpectHelpOpensTopic(QAbstractButton &help, long context) {
  kova::test::ShippedHelpTopics topics;
  forms::HelpViewer::instance().installF1Handler(); // a window's Help button asks for help as F1 does
  kova::test::ExpectHelpOpensTopic(help, context);
}

} // namespace reportsuitest
