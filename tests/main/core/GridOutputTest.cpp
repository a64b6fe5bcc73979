#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "main/core/GridOutputSource.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/TestHome.h"

using namespace modMiscellaneousCode;
using kova::test::FixedGrid;
using kova::test::NumberedGrid;

namespace {

std::string ReadAll(const std::string &path) {
  QFile f(QString::fromStdString(path));
  f.open(QIODevice::ReadOnly);
  return f.readAll().toStdString();
}

} // namespace

TEST(GridOutput, ClipboardTextHasTabsBetweenCellsAndCarriageReturnsAfterRows) {
  FixedGrid grid({"A", "B"}, {{QVariant("1"), QVariant("two")}, {QVariant(""), QVariant(3.5)}});
  EXPECT_EQ(GridClipboardText(grid), "1\ttwo\r\t3.5\r");
  CopyGridToClipboard(grid);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1\ttwo\r\t3.5\r");
}

TEST(GridOutput, CommaDelimitedFileQuotesWhatNeedsIt) {
  const std::string path = kova::test::MakeScratchFolder("csv") + "/out.csv";
  FixedGrid grid({"Name", "Value, mg/kg", "Note"},
                 {{QVariant("Lead"), QVariant("1,5"), QVariant("")},
                  {QVariant(""), QVariant(2.25), QVariant("said \"high\"")},
                  {QVariant("a \"b\""), QVariant("line\nbreak"), QVariant("plain")}});
  WriteGridToCSVStream(grid, path);
  EXPECT_EQ(ReadAll(path), "Name,\"Value, mg/kg\",Note\r\n"
                           "\"Lead\",\"1,5\",\r\n"
                           "\"\",2.25,\"said \"\"high\"\"\"\r\n"
                           "\"a \"\"b\"\"\",\"line\nbreak\",plain\r\n");
}

TEST(GridOutput, CommaDelimitedFileThatCannotBeWrittenRaisesItsMessage) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  try {
    WriteGridToCSVStream(NumberedGrid(2), "/nonexistent-folder/out.csv");
    ADD_FAILURE() << "the write was reported as done";
  } catch (const vbrt::RtError &failure) {
    EXPECT_EQ(failure.Description(),
              "Error writing to the output file.  Make sure the file is not in use by another application.");
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
}

TEST(GridOutput, CommaDelimitedFileChosenThroughTheDialog) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string path = kova::test::MakeScratchFolder("csv") + "/chosen.csv";
  responder.queueOpenFile(QString::fromStdString(path));
  WriteGridToCSVFile(NumberedGrid(1));
  EXPECT_EQ(ReadAll(path), "Label,Value,Note\r\n\"S0\",0,x\r\n");
  responder.queueDialogCancel();
  WriteGridToCSVFile(NumberedGrid(3)); // cancelled: the file stays as it was
  EXPECT_EQ(ReadAll(path), "Label,Value,Note\r\n\"S0\",0,x\r\n");
}

TEST(GridOutput, FittingShortensFromBothEndsStartingAtTheEnd) {
  auto chars = [](const std::string &t) { return double(t.size()); };
  EXPECT_EQ(FitTextToWidth("ABCDEFGH", 4, chars), "CDEF");
  EXPECT_EQ(FitTextToWidth("ABCDEFGH", 5, chars), "BCDEF");
  EXPECT_EQ(FitTextToWidth("ABCDEFGH", 8, chars), "ABCDEFGH");
  EXPECT_EQ(FitTextToWidth("AB", 1, chars), "");
  EXPECT_EQ(FitTextToWidth("ABC", 1, chars), "");
}

TEST(GridOutput, SpreadsheetExportKeepsNumbersAndPlacesCaptionsInRowOne) {
  std::string opened;
  SetDocumentOpener([&](const std::string &path) {
    opened = path;
    return true;
  });
  const std::string path = ExportGridToExcel(NumberedGrid(10), 0, 9, 0, 2);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(opened, path);
  const auto cells = kova::test::ReadFirstSheet(path);
  EXPECT_EQ(cells.at("A1").value, "Label");
  EXPECT_EQ(cells.at("B1").value, "Value");
  EXPECT_EQ(cells.at("C1").value, "Note");
  EXPECT_EQ(cells.at("A2").value, "S0");
  EXPECT_EQ(cells.at("A11").value, "S9");
  EXPECT_TRUE(cells.at("B11").isNumber);
  EXPECT_EQ(cells.at("B11").value, "13.5");
  EXPECT_EQ(cells.at("C11").value, "x");
  EXPECT_EQ(cells.count("A12"), 0u);
  EXPECT_EQ(cells.count("D1"), 0u);

  // A part of the grid lands at the sheet's top left.
  const auto part = kova::test::ReadFirstSheet(ExportGridToExcel(NumberedGrid(10), 4, 5, 1, 1));
  EXPECT_EQ(part.at("A1").value, "Value");
  EXPECT_EQ(part.at("A2").value, "6");
  EXPECT_EQ(part.at("A3").value, "7.5");
  EXPECT_EQ(part.size(), 3u);
  SetDocumentOpener([](const std::string &) { return true; });
}

namespace {

TEST(GridOutput, AWorkbookNoProgramOpensIsToldWhereItLies) {
  kova::test::FakeAnalystPrompts prompts;
  modMiscellaneousCode::SetDocumentOpener([](const std::string &) { return false; });
  const std::string path = modMiscellaneousCode::ExportGridToExcel(kova::test::NumberedGrid(2), 0, 1, 0, 2);
  modMiscellaneousCode::SetDocumentOpener([](const std::string &) { return true; });
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(prompts.told, (std::vector<std::string>{"The workbook was written to " + path +
                                                    ". No program to open workbooks was found; open it "
                                                    "from there."}));
  QFile::remove(QString::fromStdString(path));
}

} // namespace
