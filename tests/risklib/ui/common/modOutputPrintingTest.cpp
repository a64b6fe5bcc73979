#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <fstream>

#include "platform/forms/MsgBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/ui/common/modOutputChoice.h"
#include "risklib/ui/common/modOutputPrinting.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modOutputFunctions;

// Ten units a character.
double TenEach(const std::string &text) {
  return 10.0 * static_cast<double>(text.size());
}

TEST(FitText, LeftCutsTheEndCentredCutsBothEndsInTurn) {
  struct Case {
    const char *text;
    double width;
    const char *left, *centred;
  } cases[] = {{"abcdefgh", 45, "abcd", "cdef"},
               {"abcdefgh", 80, "abcdefgh", "abcdefgh"},
               {"abcdefgh", 5, "", ""},
               {"abc", 15, "a", "b"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.width));
    EXPECT_EQ(FitTextLeft(c.text, c.width, TenEach), c.left);
    EXPECT_EQ(FitTextCentered(c.text, c.width, TenEach), c.centred);
  }
}

// One header row ("Value", "DataSet", "Rank") and rows "r1" ... with two more columns.
GridCells NumberedRows(long rows) {
  return {rows, 3, [](long r, long c) {
            if (r == 0)
              return std::string(c == 0 ? "Value" : c == 1 ? "DataSet" : "Rank");
            return c == 0 ? "r" + std::to_string(r) : std::to_string(r * 10 + c);
          }};
}

class GridPrintingToPdf : public ::testing::Test {
protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  // The words of one page of the PDF, read back with poppler.
  QStringList PageWords(const std::string &path, int page) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QString::fromStdString(path), QStringLiteral("-")});
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput())
        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  }
  long Print(long rows, const std::string &path) {
    forms::PrinterCanvas printer;
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(QString::fromStdString(path));
    return PrintGrid(NumberedRows(rows), GridLayout{1, {1500, 1200, 1200}, 300}, printer);
  }
  std::string folder = kova::test::MakeScratchFolder("gridprint");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(GridPrintingToPdf, ThirtyDataRowsAPageUnderTheHeader) {
  struct Case {
    long rows, pages;
    long firstOnLastPage, lastOnLastPage;
  } cases[] = {{61, 2, 31, 60}, {51, 2, 31, 50}, {31, 1, 1, 30}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string path = folder + "/grid" + std::to_string(c.rows) + ".pdf";
    EXPECT_EQ(Print(c.rows, path), c.pages);
    EXPECT_TRUE(PageWords(path, c.pages + 1).isEmpty()) << "no page after the last";
    const QStringList last = PageWords(path, static_cast<int>(c.pages));
    EXPECT_TRUE(last.contains("DataSet")) << "the header is on every page";
    EXPECT_TRUE(last.contains(QString("r%1").arg(c.firstOnLastPage)));
    EXPECT_TRUE(last.contains(QString("r%1").arg(c.lastOnLastPage)));
    EXPECT_FALSE(last.contains(QString("r%1").arg(c.firstOnLastPage - 1)));
    EXPECT_EQ(last.filter(QRegularExpression("^r\\d+$")).size(), c.lastOnLastPage - c.firstOnLastPage + 1);
    EXPECT_TRUE(last.contains(QString::number(c.lastOnLastPage * 10 + 2)));
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(GridPrintingToPdf, AGridWithoutDataRowsPrintsNothing) {
  const std::string path = folder + "/header.pdf";
  EXPECT_EQ(Print(1, path), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

class FileChoice : public ::testing::Test {
protected:
  std::string folder = kova::test::MakeScratchFolder("filechoice");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(FileChoice, ANewFileIsTakenAndCancelGivesNothing) {
  responder.queueOpenFile(QString::fromStdString(folder + "/new.csv"));
  EXPECT_EQ(ChooseOutputFile("Univariate.csv", "csv"), folder + "/new.csv");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(responder.dialogs()[0].fileName, "Univariate.csv");
  EXPECT_EQ(responder.dialogs()[0].filter, "*.csv|*.csv");
  responder.queueDialogCancel();
  EXPECT_EQ(ChooseOutputFile("Univariate.csv", "csv"), "");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(FileChoice, AnExistingFileIsReplacedOnlyOnYesAndNoAsksAgain) {
  const std::string existing = folder + "/old.csv";
  std::ofstream(existing) << "kept";
  responder.queueOpenFile(QString::fromStdString(existing));
  responder.queueMessage(forms::vbNo);
  responder.queueOpenFile(QString::fromStdString(existing));
  responder.queueMessage(forms::vbYes);
  EXPECT_EQ(ChooseOutputFile("x.csv", "csv"), existing);
  EXPECT_EQ(responder.dialogs().size(), 2u);
  const QString question = QString::fromStdString(existing + " already exists.  Do you want to replace it?");
  EXPECT_EQ(responder.promptTexts(), QStringList({question, question}));
  EXPECT_EQ(responder.prompts()[0].buttons & 7, forms::vbYesNo);
  responder.queueOpenFile(QString::fromStdString(existing));
  responder.queueMessage(forms::vbNo);
  responder.queueDialogCancel();
  EXPECT_EQ(ChooseOutputFile("x.csv", "csv"), "") << "No, then Cancel: nothing is overwritten";
}

TEST_F(FileChoice, AFolderThatIsNotThereIsToldAndTheWindowOpensAgain) {
  responder.queueOpenFile(QString::fromStdString(folder + "/missing/new.csv"));
  responder.queueOpenFile(QString::fromStdString(folder + "/new.csv"));
  EXPECT_EQ(ChooseOutputFile("Univariate.csv", "csv"), folder + "/new.csv");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The folder " + folder +
                                               "/missing does not exist. Choose a folder that exists, or "
                                               "create it first.")});
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[1].fileName, QString::fromStdString(folder + "/new.csv"));
}

TEST_F(FileChoice, APathThatCannotBeCheckedIsNotReturned) {
  // A file stands where the path needs a folder: the path must not come back for writing.
  std::ofstream(folder + "/plain.csv") << "x";
  responder.queueOpenFile(QString::fromStdString(folder + "/plain.csv/inner.csv"));
  EXPECT_EQ(ChooseOutputFile("x.csv", "csv"), "");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
}

} // namespace
