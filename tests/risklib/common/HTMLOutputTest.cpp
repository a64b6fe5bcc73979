#include "risklib/common/HTMLOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  Lines lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

class HTMLOutputTest : public ::testing::Test {
protected:
  std::string file = kova::test::MakeScratchFolder("html") + "/report.htm";
  HTMLOutput html;
};

TEST_F(HTMLOutputTest, PageIsUtf8AndItsTitleIsEscaped) {
  std::ofstream(file) << "old content\n";
  html.StartPage(file, "Lead & Zinc <2026>");
  html.EndPage(file);
  EXPECT_EQ(ReadLines(file), (Lines{"<html>", "<head>", "<title>Lead &amp; Zinc &lt;2026&gt;</title>",
                                    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
                                    "</head>", "<body bgcolor=\"#FFFFFF\">", "</body>", "</html>"}));
}

TEST_F(HTMLOutputTest, LineOfTextWithEveryOptionAndAlone) {
  html.AddLineOfText(file, "Result", 3, true, true, true, true);
  html.AddLineOfText(file, "plain", 0, false, false, false, false);
  html.Close();
  EXPECT_EQ(ReadLines(file), (Lines{"<br>", "<p>", "<b>", "<i>", "<font size = \"3\">", "Result", "</font>",
                                    "</i>", "</b>", "</p>", "plain"}));
}

TEST_F(HTMLOutputTest, TablesEscapeTheirTextsAndKeepUtf8) {
  html.MakeTableFromArray(file, "Cd<0.5 & \"Pb\"", {{"µg/kg", ""}, {"a<b", "c&d"}});
  EXPECT_EQ(ReadLines(file), (Lines{"<br><b>Cd&lt;0.5 &amp; &quot;Pb&quot;</b>", "<table width=200 border=1>",
                                    "<tr>", "<td>µg/kg</td>", "<td>&nbsp;</td>", "</tr>", "<tr>",
                                    "<td>a&lt;b</td>", "<td>c&amp;d</td>", "</tr>", "</table>"}));
}

// A conclusion's sentences end with carriage returns in the window; in the report they stay
// apart as line breaks ("rejected.\r\rAt alpha" must not read "rejected.At alpha").
TEST_F(HTMLOutputTest, LineEndsInACellAreBreaks) {
  html.MakeTableFromArray(file, "T", {{"rejected.\r\rAt alpha", "a\r\nb\nc"}});
  EXPECT_EQ(ReadLines(file),
            (Lines{"<br><b>T</b>", "<table width=200 border=1>", "<tr>", "<td>rejected.<br><br>At alpha</td>",
                   "<td>a<br>b<br>c</td>", "</tr>", "</table>"}));
}

TEST_F(HTMLOutputTest, NumberTableHasAHeaderRowAndBlanksTheHiddenValue) {
  html.MakeTableFromDoubleArray(file, "T", {{1.5, -1e20}, {0.1 + 0.2, 36}}, {"x", "y<"}, -1e20);
  EXPECT_EQ(ReadLines(file), (Lines{"<br><b>T</b>", "<table width=200 border=1>", "<tr>", "<td>x</td>",
                                    "<td>y&lt;</td>", "</tr>", "<tr>", "<td>1.5</td>", "<td>&nbsp;</td>",
                                    "</tr>", "<tr>", "<td>0.3</td>", "<td>36</td>", "</tr>", "</table>"}));
}

TEST_F(HTMLOutputTest, GridTableReadsEveryCellAndWidthIsCapped) {
  html.MakeTableFromGrid(file, "Ranks", 2, 12, [](long r, long c) { return std::to_string(r * 100 + c); });
  const Lines lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u + 2 * 14 + 1);
  EXPECT_EQ(lines[1], "<table width=900 border=1>");
  EXPECT_EQ(lines[3], "<td>0</td>");
  EXPECT_EQ(lines[2 + 14 + 1 + 11], "<td>111</td>"); // title, table, first row of 14 lines, <tr>
  EXPECT_EQ(HTMLOutput::TableWidth(4), 400);
  EXPECT_EQ(HTMLOutput::TableWidth(9), 900);
}

TEST_F(HTMLOutputTest, PictureLineNamesTheJpegBesideTheReport) {
  html.AddPicture(file, "x.jpg");
  EXPECT_EQ(ReadLines(file), (Lines{"<p>", "<img src = \"x.jpg\">", "</p>"}));
}

TEST_F(HTMLOutputTest, AFileThatCannotBeOpenedRaisesAndWritesNothing) {
  const std::string missing = kova::test::MakeScratchFolder("html") + "/no/such/folder/report.htm";
  EXPECT_THROW(html.StartPage(missing, "T"), vbrt::RtError);
  EXPECT_THROW(html.MakeTableFromArray(missing, "T", {{"a"}}), vbrt::RtError);
  EXPECT_FALSE(std::ifstream(missing).good());
}

} // namespace
