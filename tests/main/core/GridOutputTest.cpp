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
#include "tests/support/FileFaults.h"
#include "tests/support/FullDisks.h"
#include "tests/support/StrictCsv.h"
#include "tests/support/TestHome.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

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

// Rows end as this desktop's clipboard readers take a line end (a bare carriage return pasted
// every row into one); the grid's empty line for a new row is left out.
TEST(GridOutput, ClipboardTextHasTabsBetweenCellsAndLineEndsAfterRows) {
  FixedGrid grid({"A", "B"},
                 {{QVariant("1"), QVariant("two")}, {QVariant(""), QVariant(3.5)}, {QVariant(""), QVariant("")}});
  EXPECT_EQ(GridClipboardText(grid), "1\ttwo\r\n\t3.5\r\n");
  CopyGridToClipboard(grid);
  const QString pasted = QGuiApplication::clipboard()->text();
  EXPECT_EQ(pasted.toStdString(), "1\ttwo\r\n\t3.5\r\n");
  EXPECT_EQ(pasted.split('\n', Qt::SkipEmptyParts).size(), 2);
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
              "Error writing to the output file.  Make sure the file is not in use by another application. "
              "(/nonexistent-folder/out.csv: No such file or directory)");
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
}

// The grid's empty new-row line (and the two empty lines of a grid without blocks) are no
// data: the file holds the data rows only, each with as many values as the header.
TEST(GridOutput, CommaDelimitedFileHoldsTheDataRowsOnly) {
  const std::string folder = kova::test::MakeScratchFolder("csv");
  const QVariant none;
  const std::vector<QVariant> emptyLine{QVariant(""), none, QVariant("")};
  struct Case {
    const char *what;
    std::vector<std::vector<QVariant>> rows;
    const char *file;
  } cases[] = {
      {"two samples and the new-row line",
       {{QVariant("1"), QVariant(2.5), QVariant("a")}, {QVariant("2"), QVariant(3.0), none}, emptyLine},
       "A,B,C\r\n\"1\",2.5,a\r\n\"2\",3,\r\n"},
      {"no block included: two empty lines", {emptyLine, emptyLine}, "A,B,C\r\n"},
      {"a row with one value only stays", {{QVariant(""), none, QVariant("x")}}, "A,B,C\r\n\"\",,x\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder + "/grid.csv";
    WriteGridToCSVStream(FixedGrid({"A", "B", "C"}, c.rows), path);
    EXPECT_EQ(ReadAll(path), c.file);
    EXPECT_EQ(kova::test::StrictCsvFaults(path), "");
  }
}

namespace {

using kova::test::FileNamesIn;

// The file the writer replaces, its content before and the complete new one.
struct Replacement {
  std::string folder = kova::test::MakeScratchFolder("csv_faults");
  std::string path = folder + "/grid.csv";
  std::string before = "Label,Value,Note\r\n\"old\",1,kept\r\n";
  std::string whole;
  FixedGrid grid = NumberedGrid(5);

  Replacement() {
    WriteGridToCSVStream(grid, path);
    whole = ReadAll(path);
    Restore();
  }
  void Restore() {
    for (const std::string &name : FileNamesIn(folder))
      std::filesystem::remove(folder + "/" + name);
    std::ofstream(path, std::ios::binary) << before;
  }
  // The child's result: 0 written, 1 refused with its reason, 2 refused without one.
  int Write() {
    try {
      WriteGridToCSVStream(grid, path);
      return 0;
    } catch (const vbrt::RtError &failure) {
      return failure.Description().find(path + ": ") != std::string::npos ? 1 : 2;
    }
  }
};

} // namespace

// A disk that fills up at every byte of the new file in turn: the export either succeeds
// whole or says why it failed, and then the previous file is there as it was, with nothing
// left beside it.
TEST(GridOutput, CommaDelimitedFileOnAFullDiskKeepsThePreviousFileAndSaysWhy) {
  Replacement file;
  ASSERT_GT(file.whole.size(), 60u);
  long written = 0;
  for (std::uintmax_t limit = 0; limit <= file.whole.size(); ++limit) {
    SCOPED_TRACE(limit);
    file.Restore();
    const int code = kova::test::RunWithFileSizeLimit(limit, [&] { return file.Write(); });
    ASSERT_TRUE(code == 0 || code == 1) << "exit " << code;
    written += code == 0;
    EXPECT_EQ(ReadAll(file.path), code == 0 ? file.whole : file.before);
    EXPECT_EQ(FileNamesIn(file.folder), std::vector<std::string>{"grid.csv"});
  }
  EXPECT_EQ(written, 1) << "only a disk with room for the whole file takes it";
}

// Copy to File on a full disk says that the disk is full, names the file, and keeps the
// previous file; it does not blame another program.
TEST(GridOutput, CommaDelimitedFileOnAFullDiskSaysTheDiskIsFull) {
#if defined(__x86_64__) && defined(__linux__)
  Replacement file;
  const std::string folder = std::filesystem::canonical(file.folder).string();
  const std::string path = folder + "/grid.csv";
  const std::string said = kova::test::MakeScratchFolder("csv_full_said") + "/said.txt";
  const kova::test::FaultedRun run = kova::test::RunWithFullFolder(folder, [&] {
    try {
      WriteGridToCSVStream(file.grid, path);
      return 2;
    } catch (const vbrt::RtError &failure) {
      std::ofstream(said) << failure.Number() << " " << failure.Description();
      return 0;
    }
  });
  ASSERT_TRUE(run.exited);
  ASSERT_EQ(run.code, 0) << "the export was reported as done";
  const std::string told = ReadAll(said);
  EXPECT_EQ(told.rfind("61 The file " + path + " could not be written: the disk is full.", 0), 0u) << told;
  EXPECT_EQ(told.find("another application"), std::string::npos) << told;
  EXPECT_EQ(ReadAll(path), file.before);
#else
  GTEST_SKIP() << "the full disk is made by tracing the system calls of x86-64 Linux";
#endif
}

// The program killed at every step of the export: the file is the previous one or the
// complete new one, never a part.
TEST(GridOutput, CommaDelimitedFileKilledAtAnyStepIsOldOrNew) {
  Replacement file;
  int exitCode = -1;
  long olds = 0;
  const long kills = kova::test::KillAtEverySystemCall([&] { file.Restore(); }, [&] { return file.Write(); },
                                                       [&](bool killed) {
                                                         const std::string now = ReadAll(file.path);
                                                         EXPECT_TRUE(now == file.before || now == file.whole)
                                                             << now;
                                                         olds += now == file.before;
                                                         if (!killed)
                                                           EXPECT_EQ(now, file.whole);
                                                       },
                                                       exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(kills, 3);
  EXPECT_GT(olds, 0);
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

// Export to Excel asks where the workbook goes, writes it there, opens it and says where it
// went; before, it wrote a workbook of a made-up name into the program folder.
TEST(GridOutput, SpreadsheetExportAsksWhereKeepsNumbersAndPlacesCaptionsInRowOne) {
  kova::test::FakeAnalystPrompts prompts;
  const std::string folder = kova::test::MakeScratchFolder("xlsx");
  std::string opened;
  SetDocumentOpener([&](const std::string &path) {
    opened = path;
    return true;
  });
  prompts.files = {folder + "/grid.xlsx", folder + "/part.xlsx"};
  const std::string path = ExportGridToExcel(NumberedGrid(10), 0, 9, 0, 2);
  EXPECT_EQ(path, folder + "/grid.xlsx");
  EXPECT_EQ(opened, path);
  EXPECT_EQ(prompts.told, std::vector<std::string>{"The workbook was written to " + path + "."});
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

  // Cancelled: nothing is written and nothing is said.
  prompts.told.clear();
  EXPECT_EQ(ExportGridToExcel(NumberedGrid(2), 0, 1, 0, 2), "");
  EXPECT_TRUE(prompts.told.empty());
  EXPECT_EQ(prompts.dialogs, 3);
  SetDocumentOpener([](const std::string &) { return true; });
}

namespace {

TEST(GridOutput, AWorkbookNoProgramOpensIsToldWhereItLies) {
  kova::test::FakeAnalystPrompts prompts;
  prompts.files = {kova::test::MakeScratchFolder("xlsx") + "/unopened.xlsx"};
  modMiscellaneousCode::SetDocumentOpener([](const std::string &) { return false; });
  const std::string path = modMiscellaneousCode::ExportGridToExcel(kova::test::NumberedGrid(2), 0, 1, 0, 2);
  modMiscellaneousCode::SetDocumentOpener([](const std::string &) { return true; });
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(prompts.told, (std::vector<std::string>{"The workbook was written to " + path +
                                                    ". No program to open workbooks was found; open it "
                                                    "from there."}));
}

// A workbook chosen in a folder that is not there: said so, the save window opens again in the
// nearest folder above with the name given, and the workbook goes where the analyst chooses then.
TEST(GridOutput, AWorkbookForAFolderThatIsNotThereIsChosenAgain) {
  kova::test::FakeAnalystPrompts prompts;
  const std::string folder = kova::test::MakeScratchFolder("xlsx");
  prompts.files = {folder + "/missing/deeper/grid.xlsx", folder + "/grid.xlsx"};
  const std::string path = modMiscellaneousCode::ExportGridToExcel(kova::test::NumberedGrid(2), 0, 1, 0, 2);
  EXPECT_EQ(path, folder + "/grid.xlsx");
  EXPECT_EQ(prompts.dialogs, 2);
  EXPECT_EQ(prompts.initialNames, (std::vector<std::string>{"*.xlsx", folder + "/grid.xlsx"}));
  ASSERT_FALSE(prompts.told.empty());
  EXPECT_EQ(prompts.told[0], "The folder " + folder +
                                 "/missing/deeper does not exist. Choose a folder that exists, or create it "
                                 "first.");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(std::filesystem::exists(folder + "/missing")) << "no folder is made";
}

// The grid's empty new-row line is no row of the workbook, and a workbook that cannot be
// written says why and leaves the file that was there.
TEST(GridOutput, AWorkbookHoldsTheDataRowsOnlyAndAFailedOneKeepsTheOldFile) {
  kova::test::FakeAnalystPrompts prompts;
  const std::string folder = kova::test::MakeScratchFolder("xlsx");
  const QVariant none;
  const FixedGrid grid({"A", "B"}, {{QVariant("x"), QVariant(1.5)}, {QVariant(""), none}});
  prompts.files = {folder + "/rows.xlsx"};
  const auto cells = kova::test::ReadFirstSheet(ExportGridToExcel(grid, 0, 1, 0, 1));
  EXPECT_EQ(cells.size(), 4u) << "captions and one data row";

  const std::string kept = folder + "/kept.xlsx";
  { std::ofstream(kept, std::ios::binary) << "the analyst's workbook"; }
  prompts.files = {kept};
  prompts.answers = {kova::QuestionAnswer::Yes};
  prompts.told.clear();
  const int code = kova::test::RunWithFileSizeLimit(10, [&] {
    const bool refused = ExportGridToExcel(grid, 0, 1, 0, 1).empty();
    return refused && prompts.told.size() == 1 &&
                   prompts.told[0].rfind("An error occurred exporting to excel. The workbook " + kept +
                                             " was not written: ",
                                         0) == 0
               ? 0
               : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(kept), "the analyst's workbook");
  EXPECT_EQ(FileNamesIn(folder), (std::vector<std::string>{"kept.xlsx", "rows.xlsx"}));
}

} // namespace
