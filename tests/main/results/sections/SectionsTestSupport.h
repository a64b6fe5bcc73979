#pragma once
// A report on a small real project for the section writer tests: the QuickStart samples as a
// project with lead current, a report whose working copy holds the page head, the lines a
// section appended after it, and the HTML5 check of a written page.
#include <gtest/gtest.h>

#include <functional>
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

// A table as an HTML5 parser reads it: its rows, each row the texts of its cells.
using ParsedTable = std::vector<std::vector<std::string>>;

// What Python (/usr/bin/python3) prints as JSON when it runs the script with the arguments,
// read back as tables of texts (a list of lists of lists of strings). Sets `available`
// false when that Python lacks html5lib.
std::vector<ParsedTable> PythonTables(const char *script, const std::vector<std::string> &arguments,
                                      bool &available);

// Every table of the page as html5lib reads it, in page order: cell texts with their white
// space trimmed and a non-breaking space read as nothing.
std::vector<ParsedTable> Html5Tables(const std::string &path, bool &available);

// The lines of a captioned table in the report format (width 100 per column, at most 900).
std::vector<std::string> TableLines(const std::string &caption,
                                    const std::vector<std::vector<std::string>> &rows);

// A writer with its own trap and the message it opens with.
struct TrappedWriter {
  const char *message;
  std::function<bool()> write;
};

class SectionsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The lines written into the working copy's page since its head (the page's closing tags,
  // which must stay at its end, left out).
  std::vector<std::string> Appended() const;
  // Starts the working copy afresh with the page head.
  void BeginPageAgain();
  // Makes the report's folder unwritable to a new line: the working copy is replaced by a
  // folder of that name, so every append fails.
  void BreakTheWorkingCopy() const;

  // Each writer fails and tells the analyst exactly one message that opens with its own;
  // gives the messages told.
  std::vector<std::string> ExpectEachFailsAndTells(const std::vector<TrappedWriter> &writers);

  clsHTMLReport report;
  std::string reportFolder;
  long leadRows = 0;
  kova::test::FakeAnalystPrompts prompts;
  std::size_t headLines = 0;
};

} // namespace sectionstest
