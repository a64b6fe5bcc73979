#pragma once
// A report on a small real project for the section writer tests: the QuickStart samples as a
// project with lead current, a report whose working copy holds the page head, the lines a
// section appended after it, and the HTML5 check of a written page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/core/clsHTMLReport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace sectionstest {

// The lines of a file split at CR LF; a line end of any other kind fails the test.
std::vector<std::string> CrLfLines(const std::string &path);
std::string FileText(const std::string &path);

// What an HTML5 parser says of the file: its parse errors, one a line; empty when there are
// none. Sets `available` false when no parser is installed.
std::string Html5ParseErrors(const std::string &path, bool &available);

class SectionsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The lines appended to the working copy since the page head.
  std::vector<std::string> Appended() const;
  // Makes the report's folder unwritable to a new line: the working copy is replaced by a
  // folder of that name, so every append fails.
  void BreakTheWorkingCopy() const;

  clsHTMLReport report;
  std::string reportFolder;
  long leadRows = 0;
  kova::test::FakeAnalystPrompts prompts;
  std::size_t headLines = 0;
};

} // namespace sectionstest
