/*
 * Builds the report that the section tests write into and reads back what they wrote. SetUp
 * creates a project with lead as the current contaminant, names the report and starts its page;
 * BeginPageAgain records how long the page head is, and Appended uses that count to cut out the
 * lines added since. The page must therefore be started before Appended is called. The free
 * functions split a page into lines, build the expected lines of a table, or hand the page to
 * html5lib in a Python process and return its errors or tables.
 */
#include "tests/main/results/sections/SectionsTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/results/sections/modHTMLOutput.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/support/TestHome.h"

namespace sectionstest {

using namespace modGlobalVariables;

// Reads in binary mode so that CR LF arrives unchanged on every platform. A file that can't be
// opened gives an empty string.
std::string FileText(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each line must be closed by CR LF: "a", CR LF, "b", CR LF gives two lines, and an empty file
// gives none.
std::vector<std::string> CrLfLines(const std::string &path) {
  const std::string text = FileText(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // Text after the last CR LF is reported and left out of the result.
      ADD_FAILURE() << "the file does not end with CR LF: " << text.substr(start);
      break;
    }
    const std::string line = text.substr(start, end - start);
    // The search above stops at whole CR LF pairs, so a lone CR or LF would otherwise stay hidden
    // inside a line.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line end in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

std::string Html5ParseErrors(const std::string &path, bool &available) {
  const QString python = "/usr/bin/python3";
  QProcess probe;
  probe.start(python, {"-c", "import html5lib"});
  // The exit code means something only after a normal exit, so it is tested last. A Python that is
  // missing or hangs ends up as not available.
  available =
      probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
  if (!available)
    return {};
  // The path is passed as an argument instead of being pasted into the script, so it needs no
  // quoting.
  const char *script = "import sys, html5lib\n"
                       "p = html5lib.HTMLParser()\n"
                       "p.parse(open(sys.argv[1], 'rb').read())\n"
                       "for pos, code, data in p.errors: print(pos, code, data)\n";
  QProcess parser;
  parser.start(python, {"-c", script, QString::fromStdString(path)});
  parser.waitForFinished(60000);
  // Error output is added too, so a crash of the script can't pass for a page without errors.
  return parser.readAllStandardOutput().toStdString() + parser.readAllStandardError().toStdString();
}

std::vector<ParsedTable> PythonTables(const char *script, const std::vector<std::string> &arguments,
                                      bool &available) {
  QProcess python;
  QStringList args{"-c", script};
  for (const auto &argument : arguments)
    args << QString::fromStdString(argument);
  python.start("/usr/bin/python3", args);
  python.waitForFinished(60000);
  const QByteArray output = python.readAllStandardOutput();
  if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
    const QByteArray errors = python.readAllStandardError();
    // Tells a missing library, which lets the caller skip its check, from a script that really
    // failed, which fails the test.
    available = !errors.contains("No module named 'html5lib'");
    if (available)
      ADD_FAILURE() << "the Python script failed: " << errors.toStdString();
    return {};
  }
  available = true;
  std::vector<ParsedTable> tables;
  // Output that is not valid JSON parses to an empty document and so yields no tables.
  for (const QJsonValue &table : QJsonDocument::fromJson(output).array()) {
    ParsedTable rows;
    for (const QJsonValue &row : table.toArray()) {
      std::vector<std::string> cells;
      for (const QJsonValue &cell : row.toArray())
        cells.push_back(cell.toString().toStdString());
      rows.push_back(cells);
    }
    tables.push_back(rows);
  }
  return tables;
}

std::vector<ParsedTable> Html5Tables(const std::string &path, bool &available) {
  // Turning off the namespace lets the script find tags by their plain names. Non-breaking spaces
  // become ordinary ones before the trim, so a cell written as "&nbsp; 20" reads as "20".
  const char *script = "import sys, json, html5lib\n"
                       "doc = html5lib.parse(open(sys.argv[1], 'rb').read(), namespaceHTMLElements=False)\n"
                       "cell = lambda c: ''.join(c.itertext()).replace('\\xa0', ' ').strip()\n"
                       "print(json.dumps([[[cell(c) for c in tr if c.tag in ('td', 'th')]\n"
                       "                   for tr in t.iter('tr')] for t in doc.iter('table')]))\n";
  return PythonTables(script, {path}, available);
}

std::vector<std::string> TableLines(const std::string &caption,
                                    const std::vector<std::vector<std::string>> &rows) {
  // The first row decides the width, so there must be at least one: 3 columns give 300, while 10
  // would give 1000 and are held at 900.
  const std::size_t columns = rows.front().size();
  std::vector<std::string> lines{
      "<br><b>" + caption + "</b>",
      "<table width= " + std::to_string(std::min<std::size_t>(900, 100 * columns)) + " border= 1 > "};
  for (const auto &row : rows) {
    lines.emplace_back("<tr>");
    for (const auto &cell : row)
      lines.push_back("     <td> &nbsp; " + cell + "</td>");
    lines.emplace_back("</tr>");
  }
  lines.emplace_back("</table> ");
  return lines;
}

std::vector<std::string> SectionsTest::ExpectEachFailsAndTells(const std::vector<TrappedWriter> &writers) {
  std::vector<std::string> messages;
  for (const auto &[message, write] : writers) {
    // Cleared for each writer, so the count below concerns that writer alone.
    prompts.told.clear();
    EXPECT_FALSE(write()) << message;
    EXPECT_EQ(prompts.told.size(), 1u) << message;
    // A silent writer has already failed the check above; going on avoids reading a message that
    // isn't there. It also means the returned list can be shorter than the list of writers.
    if (prompts.told.empty())
      continue;
    EXPECT_EQ(prompts.told[0].rfind(message, 0), 0u) << prompts.told[0];
    messages.push_back(prompts.told[0]);
  }
  // Leaves the prompts empty, so a test can go on to check that a later call tells nothing.
  prompts.told.clear();
  return messages;
}

void SectionsTest::SetUp() {
  projecttest::ProjectTest::SetUp();
  CreateProjectWithData(dir + "/quick.kvd", QuickStartRows(leadRows));
  // Contaminants are numbered from 1. The current one stays unset if the data has no lead, which
  // the assertion below catches before any samples are fetched.
  for (long i = 1; i <= kova::CurrentSession().Contaminants().count; ++i)
    if (kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)] == "Lead")
      kova::CurrentSession().SetCurrentContaminant(i);
  ASSERT_GT(kova::CurrentSession().CurrentContaminant(), 0);
  kova::Feedback feedback;
  (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(
      kova::CurrentSession(), kova::CurrentSession().CurrentContaminant(), feedback);
  // The slash is added because file names are appended to this folder as plain text.
  reportFolder = kova::test::MakeScratchFolder("report") + "/";
  report.setReportDirectory(reportFolder);
  report.setReportName("Site.htm");
  BeginPageAgain();
}

// The head's length is measured, not assumed: a fresh page of 10 lines gives 8, since its last 2
// are the closing tags.
void SectionsTest::BeginPageAgain() {
  modHTMLOutput::BeginHTMLPage(report.WorkingReportName(), report.ReportName());
  // The page head, then the closing tags the page keeps at its end.
  headLines = CrLfLines(report.WorkingReportName()).size() - 2;
}

void SectionsTest::TearDown() {
  glPictureContent = 0;
  projecttest::ProjectTest::TearDown();
}

std::vector<std::string> SectionsTest::Appended() const {
  auto lines = CrLfLines(report.WorkingReportName());
  // Whatever a section wrote, the page stays closed.
  const std::vector<std::string> closing{"</body>", "</html>"};
  // The length is tested first, because stepping back 2 from the end is valid only when that many
  // lines exist.
  if (lines.size() < headLines + 2 || !std::equal(closing.begin(), closing.end(), lines.end() - 2)) {
    ADD_FAILURE() << "the page does not end with its closing tags";
    return lines;
  }
  lines.resize(lines.size() - 2);
  return {lines.begin() + static_cast<std::ptrdiff_t>(headLines), lines.end()};
}

void SectionsTest::BreakTheWorkingCopy() const {
  // The file has to go first, as a folder can't be created under a name already in use.
  std::filesystem::remove(report.WorkingReportName());
  std::filesystem::create_directory(report.WorkingReportName());
}

} // namespace sectionstest
