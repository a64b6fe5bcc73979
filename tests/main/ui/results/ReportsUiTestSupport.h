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
#include "platform/forms/HelpViewer.h"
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
  forms::HelpViewer &viewer = forms::HelpViewer::instance();
  const QString previous = viewer.topicFolder();
  viewer.setTopicFolder(
      QDir(QString::fromStdString(kova::test::SourceDir())).filePath(QStringLiteral("data/help")));
  viewer.installF1Handler();
  const QString expected = viewer.topicFile(context);
  ASSERT_FALSE(expected.isEmpty());
  viewer.showTopic(4020);
  viewer.window()->hide();
  help.click();
  QCoreApplication::processEvents();
  auto *browser = viewer.window()->findChild<QTextBrowser *>();
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->source().toLocalFile().toStdString(), expected.toStdString());
  EXPECT_TRUE(viewer.window()->isVisible());
  viewer.window()->hide();
  viewer.setTopicFolder(previous);
}

} // namespace reportsuitest
