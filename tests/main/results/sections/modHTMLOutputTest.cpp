// The report's lines as the primitives write them: the page head, styled text lines, tables,
// the rule and pictures, each line ending in CR LF, data texts escaped, and what a failure
// leaves behind.
#include "main/results/sections/modHTMLOutput.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "main/core/clsHTMLReport.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/results/sections/SectionsTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestHome.h"

namespace {

using sectionstest::CrLfLines;

// Functions that take a path are tested on `file`, while those that take the report write to its
// WorkingReportName(). Messages meant for the analyst are collected in prompts.told.
class HTMLOutput : public ::testing::Test {
protected:
  void SetUp() override {
    // The slash is added here because file names are appended directly to `folder`, and the report
    // directory is given in the same form.
    folder = kova::test::MakeScratchFolder("html") + "/";
    file = folder + "page.htm";
    report.setReportDirectory(folder);
    report.setReportName("Site.htm");
  }
  std::string folder;
  std::string file;
  clsHTMLReport report;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(HTMLOutput, PageHeadReplacesTheFileAndDeclaresUtf8) {
  // The old text must be gone afterwards: the comparison covers the whole file, so a page head
  // that was appended instead would fail.
  std::ofstream(file) << "old report text\n";
  modHTMLOutput::BeginHTMLPage(file, "A&B <site>");
  EXPECT_EQ(CrLfLines(file),
            (std::vector<std::string>{"<!DOCTYPE html>", "<html>", "<head>",
                                      "<title>A&amp;B &lt;site&gt;</title>", "<meta charset=\"utf-8\">",
                                      "</head>", "<body bgcolor=\"#FFFFFF\">", "</body>", "</html>"}));
}

// The members after the name follow the order of WriteText's arguments after the text. A size or
// colour of 0 means that no font tag is written for it; the name labels a failed case.
struct TextCase {
  const char *name;
  long size;
  bool lineBreak, paragraph, bold, italic, listItem;
  long color;
  const char *line;
};

TEST_F(HTMLOutput, TextLineNestsItsStylesInTheirOrder) {
  const TextCase cases[] = {
      {"no style", 0, false, false, false, false, false, 0, " T"},
      {"paragraph and bold", 0, false, true, true, false, false, 0, " <p> <b> T </b> </p>"},
      {"break and italic", 0, true, false, false, true, false, 0, "<br> <i> T </i>"},
      {"break and size -1", -1, true, false, false, false, false, 0, "<br> <font size = \"-1\"> T </font>"},
      // 255 is pure red as a BGR number.
      {"colour alone", 0, false, false, false, false, false, 255, "<font color = \"#FF0000\"> T </font>"},
      {"colour 0x00FF00 in BGR is green", 0, false, false, false, false, false, 0x00FF00,
       "<font color = \"#00FF00\"> T </font>"},
      {"every option", 2, true, true, true, true, true, 0xFF0000,
       "<br> <li> <p> <b> <i> <font size = \"2\"><font color = \"#0000FF\"> T </font> </font> </i> </b> </p> "
       "</li>"},
  };
  for (const auto &c : cases) {
    // WriteText appends, so without removing the file each case would also read the lines of the
    // cases before it. The write creates the file again.
    std::filesystem::remove(file);
    modHTMLOutput::WriteText(file, "T", c.size, c.lineBreak, c.paragraph, c.bold, c.italic, c.listItem,
                             c.color);
    EXPECT_EQ(CrLfLines(file), std::vector<std::string>{c.line}) << c.name;
  }
}

TEST_F(HTMLOutput, TableWidthIsAHundredPerColumnUpToNineHundred) {
  // Three columns give 3 * 100 = 300 and nine give exactly 900; twelve would give 1200 and are
  // held at 900. Zero columns give width 0 and no error.
  const std::pair<long, const char *> cases[] = {{3, "<table width= 300 border= 1 > "},
                                                 {9, "<table width= 900 border= 1 > "},
                                                 {12, "<table width= 900 border= 1 > "},
                                                 {0, "<table width= 0 border= 1 > "}};
  for (const auto &[columns, opening] : cases) {
    std::filesystem::remove(file);
    modHTMLOutput::BeginTable(file, columns, "Grid & <Blocks>");
    EXPECT_EQ(CrLfLines(file), (std::vector<std::string>{"<br><b>Grid &amp; &lt;Blocks&gt;</b>", opening}))
        << columns;
  }
}

TEST_F(HTMLOutput, RowWritesTheCountedCellsEscapedAndTheTableCloses) {
  // The count decides how many cells are written, not the length of the list: the fourth text is
  // left out here. A count of 0 still writes an empty row.
  modHTMLOutput::WriteTableRow(file, {"X", "Y", "Value", "not written"}, 3);
  modHTMLOutput::WriteTableRow(file, {"<script>", "a\"b"}, 2);
  modHTMLOutput::WriteTableRow(file, {}, 0);
  modHTMLOutput::EndTable(file);
  EXPECT_EQ(CrLfLines(file),
            (std::vector<std::string>{
                "<tr>", "     <td> &nbsp; X</td>", "     <td> &nbsp; Y</td>", "     <td> &nbsp; Value</td>",
                "</tr>", "<tr>", "     <td> &nbsp; &lt;script&gt;</td>", "     <td> &nbsp; a&quot;b</td>",
                "</tr>", "<tr>", "</tr>", "</table> "}));
  // This comes after the file has been compared, so whatever the failing call may leave behind
  // does not affect the expected lines.
  EXPECT_THROW(modHTMLOutput::WriteTableRow(file, {"X"}, 2), vbrt::RtError) << "fewer cells than counted";
}

TEST_F(HTMLOutput, WritingIntoAMissingFolderRaisesAndCreatesNothing) {
  // The folder "gone" is never made. Each primitive has to raise the error itself, and the last
  // check shows that none of them creates the folder on the way.
  const std::string missing = folder + "gone/page.htm";
  EXPECT_THROW(modHTMLOutput::BeginHTMLPage(missing, "t"), vbrt::RtError);
  EXPECT_THROW(modHTMLOutput::WriteText(missing, "t", 0, false, false, false, false, false, 0),
               vbrt::RtError);
  EXPECT_THROW(modHTMLOutput::BeginTable(missing, 2, "c"), vbrt::RtError);
  EXPECT_THROW(modHTMLOutput::EndTable(missing), vbrt::RtError);
  EXPECT_FALSE(std::filesystem::exists(folder + "gone"));
}

TEST_F(HTMLOutput, RuleIsAppendedOrTheAnalystIsTold) {
  EXPECT_TRUE(modHTMLOutput::WriteHorizontalRule(report));
  EXPECT_EQ(CrLfLines(report.WorkingReportName()), std::vector<std::string>{"<br><hr><br>"});
  // The same failure that makes the primitives throw ends here in a false result and a message, so
  // callers of WriteHorizontalRule must look at its return value.
  report.setReportDirectory(folder + "gone/");
  EXPECT_FALSE(modHTMLOutput::WriteHorizontalRule(report));
  EXPECT_EQ(prompts.told, std::vector<std::string>{"Error Writing Horizontal Line."});
}

// Lowers the size this process's files may reach: from here on no write may pass `limit`.
void LimitFileSize(std::uintmax_t limit) {
  // Just the soft limit is lowered. The hard limit stays unlimited, as a lowered one could not be
  // raised again without privileges.
  const rlimit rl{static_cast<rlim_t>(limit), RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &rl);
}

// A section that is not kept, whose page then cannot be put back (the disk filled up below
// the page's own end), tells the analyst that the page may keep part of the section.
TEST_F(HTMLOutput, APageThatCannotBePutBackAfterAFailedSectionIsTold) {
  modHTMLOutput::BeginHTMLPage(file, "t");
  const std::string before = sectionstest::FileText(file);
  const std::size_t closing = std::strlen(modHTMLOutput::kPageEnd);
  // The checks inside the lambda are reported through its return code: 0 is success, and 2, 3 and
  // 4 each name the step that went wrong.
  const int code = kova::test::RunWithFileSizeLimit(RLIM_INFINITY, [&] {
    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write fails with the error "File too large", which the expected message quotes.
    std::signal(SIGXFSZ, SIG_IGN);
    {
      // The inner block ends the section's life before the messages are counted, so what its
      // destructor tells is included.
      modHTMLOutput::PageSection section(file);
      modHTMLOutput::WriteText(file, std::string(200, 'x'), 0, false, true, false, false, false, 0);
      // The limit lies one byte below the place where the page's closing lines start, so they
      // cannot be written back. For a page of 150 bytes with an end of 20, the end starts at 130
      // and the limit is 129.
      LimitFileSize(before.size() - closing - 1);
      if (section.Keep(false))
        return 2;
    }
    if (prompts.told.size() != 1)
      return 3;
    const std::string expected = "The report page " + file + " could not be put back as it was before a " +
                                 "failed section (File too large): it may keep part of that section.";
    return prompts.told[0] == expected ? 0 : 4;
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(sectionstest::FileText(file), before) << "the page keeps part of the section";
}

// A failed write inside nested sections: the inner section cannot put the page back (the disk
// is full below its start), the outer one can, and the page is as before with nothing to tell.
TEST_F(HTMLOutput, AnOuterSectionThatPutsThePageBackCoversTheInnerOne) {
  // The order of the steps sets the two restore points: the outer section starts at the bare page,
  // the inner one after the 300 letters 'a' have been written.
  modHTMLOutput::BeginHTMLPage(file, "t");
  const std::string before = sectionstest::FileText(file);
  const int code = kova::test::RunWithFileSizeLimit(RLIM_INFINITY, [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    modHTMLOutput::PageSection outer(file);
    modHTMLOutput::WriteText(file, std::string(300, 'a'), 0, false, true, false, false, false, 0);
    {
      modHTMLOutput::PageSection inner(file);
      modHTMLOutput::WriteText(file, std::string(300, 'b'), 0, false, true, false, false, false, 0);
      // The limit falls between the two restore points. The page as the inner section found it is
      // more than 300 bytes longer than `before` and no longer fits; the page as the outer one
      // found it does, with 100 bytes to spare.
      LimitFileSize(before.size() + 100);
      try {
        modHTMLOutput::WriteText(file, std::string(300, 'c'), 0, false, true, false, false, false, 0);
        return 2;
      } catch (const vbrt::RtError &) {
      }
      // Neither section may be kept after the failed write, although the exception was caught in
      // between: the inner Keep() and the outer one both have to return false.
      if (inner.Keep())
        return 3;
    }
    if (outer.Keep())
      return 4;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(sectionstest::FileText(file), before);
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(HTMLOutput, PictureIsSavedAsJpegBesideTheReportWithItsImageLine) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The counter gives the picture its number, so 3 leads to KOVAPic3.jpg both in the folder and in
  // the image line.
  report.setNumberOfJPG(3);
  ASSERT_TRUE(modHTMLOutput::InsertPictureBox(picture, report));
  EXPECT_EQ(CrLfLines(report.WorkingReportName()),
            std::vector<std::string>{" <p> <img src = \"KOVAPic3.jpg\"> </p>"});
  QImageReader reader(QString::fromStdString(folder + "KOVAPic3.jpg"));
  // Format and size are compared but not the pixels, since JPEG is lossy and the blue may not come
  // back exactly.
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage read = reader.read();
  EXPECT_EQ(read.size(), QSize(40, 30));
  EXPECT_TRUE(prompts.told.empty());
}

// A report saved in an earlier session shows its pictures; a counter that restarted lower
// must not overwrite them.
TEST_F(HTMLOutput, APictureNeverOverwritesOneTheFolderHolds) {
  std::ofstream(folder + "KOVAPic0.jpg") << "picture of a saved report";
  std::ofstream(folder + "KOVAPic1.jpg") << "another";
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // Numbers 0 and 1 are taken by files in the folder, so the next free one is 2. Asking does not
  // use the number up: the insertion that follows still saves KOVAPic2.jpg.
  EXPECT_EQ(modHTMLOutput::NextPictureNumber(report), 2);
  ASSERT_TRUE(modHTMLOutput::InsertPictureBox(picture, report));
  EXPECT_EQ(sectionstest::FileText(folder + "KOVAPic0.jpg"), "picture of a saved report");
  EXPECT_TRUE(std::filesystem::exists(folder + "KOVAPic2.jpg"));
  EXPECT_EQ(CrLfLines(report.WorkingReportName()),
            std::vector<std::string>{" <p> <img src = \"KOVAPic2.jpg\"> </p>"});
}

TEST_F(HTMLOutput, APictureThatWasNotSavedGetsNoImageLine) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  report.setReportDirectory(folder + "gone/");
  EXPECT_FALSE(modHTMLOutput::InsertPictureBox(picture, report));
  ASSERT_EQ(prompts.told.size(), 1u);
  // rfind with position 0 tests whether the message starts with this text; the error description
  // after it is left open.
  EXPECT_EQ(prompts.told[0].rfind("Error during the import of a picbox to an HTML file.  Err: ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(report.WorkingReportName()));
  report.setReportDirectory(folder);
  // The directory is valid again here, so the failure comes from the null image alone, and it too
  // must leave the report without a line.
  EXPECT_FALSE(modHTMLOutput::InsertPictureBox(QImage(), report)) << "no picture to save";
  EXPECT_FALSE(std::filesystem::exists(report.WorkingReportName()));
}

TEST_F(HTMLOutput, BitmapIsCopiedWithItsCaptionAndImageLines) {
  const std::string source = kova::test::MakeScratchFolder("pictures");
  std::ofstream(source + "/squares.bmp") << "BM bitmap bytes";
  // A file of the same name already lies beside the report, and the copy must replace it. The
  // bytes are no real bitmap, so the insertion has to copy them without decoding.
  std::ofstream(folder + "squares.bmp") << "an older copy";
  ASSERT_TRUE(modHTMLOutput::InsertBitmapFile(report, source, "squares", "Square"));
  EXPECT_EQ(sectionstest::FileText(folder + "squares.bmp"), "BM bitmap bytes");
  EXPECT_EQ(CrLfLines(report.WorkingReportName()),
            (std::vector<std::string>{"<br> <b> Square </b>", " <p> <img src = \"squares.bmp\"> </p>"}));
}

TEST_F(HTMLOutput, AMissingBitmapIsToldAndWritesNoLine) {
  EXPECT_FALSE(modHTMLOutput::InsertBitmapFile(report, folder + "nowhere", "squares", "Square"));
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("Error during insert of BMP file. Error: ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(report.WorkingReportName()));
}

TEST(HTMLText, EscapesEveryMarkupCharacterAndKeepsUtf8) {
  // Each markup character is replaced once: '<' becomes "&lt;" and its ampersand is not escaped
  // again. The two bytes of the UTF-8 letter pass unchanged, which suits the charset that the page
  // head declares.
  EXPECT_EQ(modHTMLOutput::HtmlText("Bleiglanz \xC3\xA4 <b>&'\"x\"</b>"),
            "Bleiglanz \xC3\xA4 &lt;b&gt;&amp;&#39;&quot;x&quot;&lt;/b&gt;");
  EXPECT_EQ(modHTMLOutput::HtmlText("plain"), "plain");
}

} // namespace
