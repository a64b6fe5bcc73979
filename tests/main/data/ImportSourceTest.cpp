/*
 * Writes small files with chosen bytes, or takes a sample Access database, and runs them through
 * the import: the kind is decided, the column names are read and checked, and the rows are
 * converted into a project database. A scripted responder stands in for the analyst and collects
 * the prompts, so tests can compare both the wording and the number of messages.
 * ReadImportColumnNames, CheckImportHeaderNames and ConvertImportFile run in that order and hand
 * on the same column count, names and ok flag. Refusals are checked from two sides: as a prompt
 * with ok set to false, and as an RtError when the file is opened directly as a source.
 */
#include "main/data/ImportSource.h"

#include "main/data/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/risklib/common/PythonReader.h"
#include "tests/support/ChildWithTimeLimit.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace modDatabaseOperations;

namespace {

// Copies the prompts in the order they were shown. The responder goes on collecting until it is
// cleared, so a test that checks two steps separately must clear it between them.
std::vector<std::string> Messages(forms::ScriptedResponder &r) {
  std::vector<std::string> texts;
  for (const auto &text : r.promptTexts())
    texts.push_back(text.toStdString());
  return texts;
}

TEST(ImportSource, RowsOfATextFileComeWithTheLineTheyStartOn) {
  auto source =
      OpenImportSource(datatest::WriteFile("lines.csv", "Name,Note\nLead,\"two\nlines\"\nZinc,x\n"), "");
  // Names are 1-based behind an empty entry at index 0, while cells are 0-based: names[1], "Name",
  // heads cells[0].
  EXPECT_EQ(source->ColumnNames(), (std::vector<std::string>{"", "Name", "Note"}));
  std::vector<dao::Value> cells;
  ASSERT_TRUE(source->NextRow(cells));
  EXPECT_EQ(source->RowPlace(), "line 2");
  EXPECT_EQ(cells[1].AsString(), "two\nlines");
  ASSERT_TRUE(source->NextRow(cells));
  EXPECT_EQ(source->RowPlace(), "line 4");
  EXPECT_EQ(cells[0].AsString(), "Zinc");
  EXPECT_FALSE(source->NextRow(cells));
  // The fraction is checked only after NextRow has returned false, when the whole file has been
  // read.
  EXPECT_DOUBLE_EQ(source->FractionRead(), 1.0);
}

TEST(ImportSource, ARowAfterBlankLinesStartsOnItsOwnLine) {
  auto source =
      OpenImportSource(datatest::WriteFile("gaps.csv", "Name,Note\n\nLead,a\r\n  \r\n\r\nZinc,b\n"), "");
  std::vector<dao::Value> cells;
  ASSERT_TRUE(source->NextRow(cells));
  EXPECT_EQ(source->RowPlace(), "line 3");
  EXPECT_EQ(cells[0].AsString(), "Lead");
  ASSERT_TRUE(source->NextRow(cells));
  EXPECT_EQ(source->RowPlace(), "line 6");
  EXPECT_EQ(cells[0].AsString(), "Zinc");
  EXPECT_EQ(cells[1].AsString(), "b");
  EXPECT_FALSE(source->NextRow(cells));
}

// A spreadsheet's "CSV UTF-8" begins with a byte-order mark: the first column keeps its own
// name, passes the header check and names its field in the project.
TEST(ImportSource, AByteOrderMarkIsNoPartOfTheFirstColumnName) {
  const std::string path = datatest::WriteFile("utf8.csv", "\xEF\xBB\xBFName,Value\r\nBlei,1\r\n");
  long columns = 0;
  std::vector<std::string> names;
  // Starts as false, so a call that never sets it fails the assertion. Tests that expect a refusal
  // mostly start from true for the same reason.
  bool ok = false;
  ReadImportColumnNames(path, kImportDelimitedText, "", columns, names, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(names, (std::vector<std::string>{"", "Name", "Value"}));
  CheckImportHeaderNames(names, ok);
  EXPECT_TRUE(ok);
  auto db = datatest::NewDatabase("utf8");
  ConvertImportFile(*db, path, "", columns, names, ok, "Original Data", kova::NoFeedback(), {1});
  ASSERT_TRUE(ok);
  // TableIndexer is not in the file: the conversion adds it after the file's own columns and
  // numbers the rows from 1.
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            (std::vector<std::string>{"Name=Blei;Value=1;TableIndexer=1;"}));
}

// A pipe or a folder chosen as the import file is refused at once, with a message, before it
// is opened: opening a pipe for reading waits for a writer for ever.
TEST(ImportSource, OnlyRegularFilesAreImported) {
  // The added ending gives a path next to a file just written at which nothing exists yet. This
  // matters because mkfifo fails when its path is already taken.
  const std::string pipe = datatest::WriteFile("samples-placeholder", "") + ".fifo";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = datatest::WriteFile("folder-placeholder", "") + ".csv";
  // The folder's name ends in .csv, so the name alone looks like an importable file and only the
  // file system can tell the difference.
  std::filesystem::create_directory(folder);
  for (const std::string &path : {pipe, folder}) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    long type = 0;
    bool ok = true;
    // No process ever writes to the pipe and no time limit guards this call, so a check that
    // opened the pipe first would hang the test rather than fail it.
    DetermineImportFileType(path, type, ok);
    EXPECT_FALSE(ok) << path;
    const auto messages = Messages(responder);
    ASSERT_EQ(messages.size(), 1u) << path;
    EXPECT_NE(messages[0].find(std::filesystem::path(path).filename().string() + " is not a regular file"),
              std::string::npos)
        << messages[0];
    // Opening directly must refuse as well, for callers that did not ask for the file type first;
    // here the refusal is an exception.
    EXPECT_THROW(OpenImportSource(path, ""), vbrt::RtError) << path;
  }
}

TEST(ImportSource, RecordsOfAnAccessTableComeWithTheirNumbers) {
  // The second argument picks the table inside a database file; the text files in these tests pass
  // an empty string there.
  auto source = OpenImportSource(datatest::FixturePath("mdb/nwind.mdb"), "Shippers");
  const auto names = source->ColumnNames();
  // Stops the test before the subtraction below can mislead: the size is unsigned, so an empty
  // list minus one would wrap round to a huge number.
  ASSERT_GT(names.size(), 1u);
  std::vector<dao::Value> cells;
  long records = 0;
  while (source->NextRow(cells)) {
    ++records;
    // Database rows have no line, so their place is a record number counted from 1.
    EXPECT_EQ(source->RowPlace(), "record " + std::to_string(records));
    EXPECT_EQ(cells.size(), names.size() - 1);
  }
  EXPECT_EQ(records, 3); // the three shippers of the sample database
}

TEST(ImportSource, TheKindIsDecidedByTheFilesFirstBytes) {
  struct Case {
    // Several names contradict their content on purpose, such as text in text.mdb and a database
    // in sqlite.csv, so a decision by extension would fail.
    const char *name;
    // Contents with NUL bytes are built with an explicit length, because a string made from a bare
    // literal ends at its first NUL. The length must match the literal: the Jet start is 4 bytes,
    // 15 letters and a NUL, 20 in all.
    std::string content;
    ImportFileKind kind;
  };
  const Case cases[] = {
      {"text.mdb", "a,b\n1,2\n", ImportFileKind::DelimitedText},
      {"empty.csv", "", ImportFileKind::DelimitedText},
      {"sqlite.csv", std::string("SQLite format 3\0", 16) + std::string(100, '\0'),
       ImportFileKind::SqliteDatabase},
      {"jet.csv", std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(100, 'x'),
       ImportFileKind::AccessDatabase},
      {"ace.txt", std::string("\0\1\0\0Standard ACE DB\0", 20), ImportFileKind::AccessDatabase},
      {"note.csv", "Name,Value\nLead,1\n" + std::string("Zi\0nc", 5) + ",2\n", ImportFileKind::DelimitedText},
      // Tabs as blanks around comma-delimited names, or inside a quoted name, divide nothing.
      {"blanks.csv", "Name\t,\tValue\t\nLead,1\n", ImportFileKind::DelimitedText},
      {"quoted.csv", "\"Site\tnorth\"\nA\n", ImportFileKind::DelimitedText},
      {"one.csv", "\tName\t\nLead\n", ImportFileKind::DelimitedText},
      {"windows.csv", "Value (\xB5g/kg),Site\n1,B\xE4rlocher\n", ImportFileKind::DelimitedText},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ImportFileKindOf(datatest::WriteFile(c.name, c.content)), c.kind) << c.name;
}

// What choosing the file as the data file gives, in a child stopped after ten seconds: whether
// it passed, and the analyst's messages.
std::string OutcomeOfChoosing(const std::string &path) {
  // The child hands its result back as text instead of using EXPECT, since a failure recorded in a
  // child process does not reach the parent's test result. The responder is created inside for the
  // same reason: prompts shown in the child are collected there.
  const kova::test::TimedChildRun run =
      kova::test::RunInChildWithTimeLimit(std::chrono::seconds(10), [&path]() -> std::string {
        forms::ScriptedResponder responder;
        forms::ScopedResponder scope(responder);
        long type = 0;
        bool ok = true;
        DetermineImportFileType(path, type, ok);
        // The outcome is one string, "refused|first message|second message", so a single
        // comparison covers the flag, the wording and the number of messages.
        std::string outcome = ok ? "passed" : "refused";
        for (const auto &text : Messages(responder))
          outcome += "|" + text;
        return outcome;
      });
  // A run that was stopped yields a text that equals no expected outcome, so endless reading shows
  // up as a failed comparison.
  return run.ended ? run.text : "(still reading after ten seconds)";
}

// A workbook or another file that is no text is never read as rows of text (its bytes as column
// names): choosing it says what the file is and which files the import reads, and opening it as
// a source raises the same.
TEST(DetermineImportFileType, AWorkbookOrABinaryFileIsRefusedSayingWhatItIs) {
  // Closes each message. It starts with the full stop that ends the sentence before it, so the
  // texts in the table below must not end with one.
  const std::string reads = ". The data import reads comma-delimited text files (.csv) and database files "
                            "(Microsoft Access .mdb or .accdb, SQLite).";
  const std::string asCsv =
      "save the workbook's sheet of samples as CSV (comma delimited) and import that file";
  struct Case {
    const char *name;
    // `says` is the part between the file name and `reads`. The literal of program.csv is split
    // after \x7F because a hex escape takes in all hex digits that follow, and the E of ELF is
    // one. In quoted.tsv the only comma lies inside quotes, so the tab remains the divider;
    // short.csv breaks off within the Access signature and therefore counts as binary, not as a
    // database.
    std::string content, says;
  } cases[] = {
      {"samples.xlsx",
       std::string("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14) + "[Content_Types].xml" +
           std::string(200, '\0'),
       "is a workbook (.xlsx) or another zip archive, not comma-delimited text; " + asCsv},
      {"empty.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'),
       "is a workbook (.xlsx) or another zip archive, not comma-delimited text; " + asCsv},
      {"samples.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(500, '\0'),
       "is an Excel 97-2003 workbook (.xls) or another file of the older Office format, not comma-delimited "
       "text; " +
           asCsv},
      {"unicode.txt", std::string("\xFF\xFEN\0a\0m\0e\0,\0V\0\r\0\n\0", 18),
       "is text saved as UTF-16 (Unicode Text), which the import does not read; save it as CSV (comma "
       "delimited) or CSV UTF-8 and import that file"},
      {"program.csv",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0\0\0",
                   12) +
           std::string(300, 'x'),
       "is not a text file: its first line holds NUL bytes, as binary files do"},
      {"short.csv", std::string("\0\1\0\0Stand", 9),
       "is not a text file: its first line holds NUL bytes, as binary files do"},
      // A PNG's signature ends its first line before any NUL byte; a PDF starts as text.
      {"map.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(100, '\0'),
       "is a PNG picture, not comma-delimited text"},
      {"photo.csv", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + std::string(100, 'x'),
       "is a JPEG picture, not comma-delimited text"},
      {"logo.csv", std::string("GIF89a\x10\0\x10\0", 10), "is a GIF picture, not comma-delimited text"},
      {"report.csv", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n",
       "is a PDF document, not comma-delimited text"},
      {"terminal.csv", "\x1B[0mName\x01\x02\nLead\n",
       "is not a text file: its first line holds control characters, as binary files do"},
      {"samples.txt", "Easting\tNorthing\tName\tValue\n1\t2\tLead\t5\n",
       "is text separated by tabs (its first line divides the column names with tabs), not comma-delimited "
       "text; save it as CSV (comma delimited) and import that file"},
      {"quoted.tsv", "\"Easting\"\t\"Value, total\"\n1\t2\n",
       "is text separated by tabs (its first line divides the column names with tabs), not comma-delimited "
       "text; save it as CSV (comma delimited) and import that file"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = datatest::WriteFile(c.name, c.content);
    const std::string file = std::filesystem::path(path).filename().string();
    EXPECT_EQ(OutcomeOfChoosing(path),
              "refused|The data file cannot be imported: " + file + " " + c.says + reads);
    try {
      // Reaching the next line means that nothing was thrown, which must be reported explicitly or
      // the case would pass unnoticed.
      OpenImportSource(path, "");
      ADD_FAILURE() << "opened as a source";
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), kNotAnImportFileError);
      // The error carries the same sentence as the prompt, without the prompt's opening words and
      // without the final full stop, which substr cuts off.
      EXPECT_EQ(error.Description(), file + " " + c.says + reads.substr(0, reads.size() - 1));
    }
  }
}

// Writes the first `bytes` of the sample Access database: a damaged copy.
std::string TruncatedAccessFile(std::size_t bytes) {
  std::ifstream in(datatest::FixturePath("mdb/nwind.mdb"), std::ios::binary);
  std::string content(bytes, '\0');
  in.read(content.data(), static_cast<std::streamsize>(bytes));
  // Keeps only the bytes really read. Without this, a sample shorter than the request would be
  // padded with NUL bytes and would no longer be a plain truncated copy.
  content.resize(static_cast<std::size_t>(in.gcount()));
  return datatest::WriteFile("damaged-" + std::to_string(bytes) + ".mdb", content);
}

TEST(DetermineImportFileType, ADamagedAccessFileIsReportedAsDamagedNeverReadAsText) {
  // Each cut is longer than the 20-byte start that marks an Access file in the test of kinds
  // above, so the file is still known as Access and the damage lies behind its signature.
  for (std::size_t bytes : {std::size_t(64), std::size_t(2048), std::size_t(4096)}) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    long type = 0;
    bool ok = true;
    DetermineImportFileType(TruncatedAccessFile(bytes), type, ok);
    EXPECT_FALSE(ok) << bytes;
    const auto messages = Messages(responder);
    ASSERT_EQ(messages.size(), 1u) << bytes;
    // Only the word and the file name are required, so the remaining wording may change. The size
    // limit below keeps file content from spilling into the message.
    EXPECT_NE(messages[0].find("damaged"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("damaged-" + std::to_string(bytes) + ".mdb"), std::string::npos)
        << messages[0];
    EXPECT_LT(messages[0].size(), 1000u);
  }
}

// Hostile comma-delimited files converted into a project that holds an earlier conversion:
// each ends in one message that says what is wrong and where, in a few lines, and the
// project as it was.
TEST(ConvertImportFile, HostileTextFilesAreRefusedWithAShortMessageThatSaysWhere) {
  const std::string header = "Name,Value,Note\n";
  // 10 << 20 gives 10,485,760 letters, and the NUL comes after the last of them. The name has to
  // be examined to its end to find the fault, yet the message may show only an excerpt.
  const std::string megabyteName = "Lead" + std::string(10 << 20, 'b') + std::string(1, '\0');
  struct Case {
    const char *what;
    std::string csv;
    // Parts are searched for separately, so their order and the words between them are not fixed
    // by the test.
    std::vector<std::string> expected; // parts the message must hold
  };
  const Case cases[] = {
      {"header only", header, {"hostile.csv holds column names but no rows of data."}},
      {"empty", "", {"hostile.csv is empty"}},
      {"only line ends", "\n\r\n", {"hostile.csv is empty"}},
      {"NUL in a name",
       header + "Lead,1,a\n" + std::string("Zi\0nc", 5) + ",2,b\n",
       {"hostile.csv has a contaminant name that is not readable text", "column 1 (Name)", "\"Zi?nc\"",
        "starts on line 3 of the file"}},
      {"a control character in a name of Windows text",
       header + "Lead,1,a\nZinc,2,b\nBlei\xFF\x01,3,c\n",
       {"not readable text", "column 1 (Name)", "\"Blei\xC3\xBF?\"", "starts on line 4 of the file"}},
      {"ten megabytes in a name", header + megabyteName + ",1,a\n", {"not readable text", "line 2", "..."}},
      {"short row",
       header + "Lead,1,a\nZinc\n",
       {"line 3 holds 1 value where the header line names 3 columns"}},
      {"one value too many",
       header + "Lead,1,a\nZinc,2,b,c\nTin,3,d\n",
       {"line 3 holds 4 values where the header line names 3 columns"}},
      {"a quote never closed",
       header + "Lead,1,a\n\"Zinc,2,b\nTin,3,d\n",
       {"the double quote that opens a field on line 3 is never closed"}},
      {"text after a closing quote",
       header + "\"Lead\" ore,1,a\n",
       {"on line 2 text follows the closing double quote", "written twice"}},
      {"a hundred kilobytes in a name",
       header + "Lead,1,a\n" + std::string(100 << 10, 'b') + ",2,b\n",
       {"has a contaminant name of 102400 characters (at most 64 are allowed)", "column 1 (Name)",
        "starts on line 3 of the file", "..."}},
      {"65 characters in a name",
       header + std::string(65, 'z') + ",1,a\n",
       {"of 65 characters", "starts on line 2"}},
  };
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto db = datatest::NewDatabase("hostile");
    bool ok = false;
    // Fills the table with one good row first, so that a refused import has something to lose.
    ConvertImportFile(*db, datatest::WriteFile("earlier.csv", "Name,Value,Note\nOld,9,y\n"), "", 3,
                      {"", "Name", "Value", "Note"}, ok, "Original Data", kova::NoFeedback(), {1});
    ASSERT_TRUE(ok);
    // The whole database is dumped, not just the one table, so a leftover helper table or a
    // half-written row would also show as a difference.
    const auto before = datatest::DumpDatabase(*db);
    const std::string path = datatest::WriteFile("hostile.csv", c.csv);
    long columns = 0;
    std::vector<std::string> names;
    // Some files are refused while their names are read, such as the empty one, and others only
    // during conversion. Both calls run without a check in between, so a conversion that follows a
    // failed reading must leave ok false and add no second message.
    ReadImportColumnNames(path, kImportDelimitedText, "", columns, names, ok);
    ConvertImportFile(*db, path, "", columns, names, ok, "Original Data", kova::NoFeedback(), {1});
    EXPECT_FALSE(ok) << c.what;
    const auto messages = Messages(responder);
    ASSERT_EQ(messages.size(), 1u) << c.what;
    for (const auto &part : c.expected)
      EXPECT_NE(messages[0].find(part), std::string::npos) << c.what << ": " << messages[0];
    EXPECT_LT(messages[0].size(), 1000u) << c.what;
    EXPECT_EQ(datatest::DumpDatabase(*db), before) << c.what;
  }
}

// A file saved as "CSV (comma delimited)" by a spreadsheet program on Windows is code page
// 1252: its names and cells are stored as UTF-8, which every other reader of the project
// reads, and the analyst is told once how the file was read.
TEST(ConvertImportFile, AFileThatIsNotUtf8IsStoredAsUtf8AndTheAnalystIsToldOnce) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = datatest::NewDatabase("windows");
  // In Windows-1252, \xE4 is an a with diaeresis, and \x93 and \x94 are curly quotation marks.
  // These are not the double quotes that enclose a field, so they must survive as part of the
  // text.
  std::string rows;
  for (int i = 0; i < 600; ++i) // more rows than one progress step
    rows += "B\xE4rlocher,\"" + std::to_string(i) + "\",\x93north\x94\n";
  const std::string path =
      datatest::WriteFile("windows.csv", "Site,Value (\xB5g/kg),Note \x80\n" + rows + "Lead,1,caf\xE9\n");
  long columns = 0;
  std::vector<std::string> names;
  bool ok = false;
  ReadImportColumnNames(path, kImportDelimitedText, "", columns, names, ok);
  ASSERT_TRUE(ok);
  // The byte \x80 tells Windows-1252 from Latin-1: it becomes the euro sign, E2 82 AC, where
  // Latin-1 has a control character.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Site", "Value (\xC2\xB5g/kg)", "Note \xE2\x82\xAC"}));
  CheckImportHeaderNames(names, ok);
  ASSERT_TRUE(ok);
  ConvertImportFile(*db, path, "", columns, names, ok, "Original Data", kova::NoFeedback(), {1});
  ASSERT_TRUE(ok);
  const auto table = datatest::DumpTable(*db, "Original Data");
  // 600 generated rows plus the Lead row at the end. The last one is checked too, since it is
  // written after more than one progress step.
  ASSERT_EQ(table.size(), 601u);
  EXPECT_EQ(table[0],
            "Site=B\xC3\xA4rlocher;Value (\xC2\xB5g/kg)=0;Note \xE2\x82\xAC=\xE2\x80\x9Cnorth\xE2\x80\x9D;"
            "TableIndexer=1;");
  EXPECT_EQ(table[600], "Site=Lead;Value (\xC2\xB5g/kg)=1;Note \xE2\x82\xAC=caf\xC3\xA9;TableIndexer=601;");
  // Another reader of the project file (Python's sqlite3) reads its names and texts.
  const std::string read = kova::test::RunPython(
      "import sqlite3,sys\n"
      "try:\n"
      "  c = sqlite3.connect(sys.argv[1])\n"
      "  print(ascii([r[1] for r in c.execute(\"pragma table_info([Original Data])\")]))\n"
      "  print(ascii(c.execute(\"select * from [Original Data] order by TableIndexer\").fetchone()))\n"
      "except Exception as e:\n"
      "  print(\"unreadable\", e)\n",
      db->Name());
  // An empty answer skips the comparison, so the test does not depend on Python giving a result.
  // ascii() writes accented characters as escapes, which keeps the expected output the same under
  // any locale. The quotes around '0' show that the value is stored as text.
  if (!read.empty())
    EXPECT_EQ(read, "['Site', 'Value (\\xb5g/kg)', 'Note \\u20ac', 'TableIndexer']\n"
                    "('B\\xe4rlocher', '0', '\\u201cnorth\\u201d', 1)\n");
  // The file is read twice, once for its names and once for its rows, but comparing the whole list
  // allows just one notice.
  EXPECT_EQ(
      Messages(responder),
      std::vector<std::string>{"The file " + std::filesystem::path(path).filename().string() +
                               " is not UTF-8 text: it was read as Windows-1252 (Western European) text, as "
                               "a spreadsheet program on Windows saves CSV files, and its column names and "
                               "values were stored as UTF-8."});
  // A UTF-8 file is taken as it stands, without a word.
  responder.clear();
  // The same characters as before, already in UTF-8. Converting them again would turn each
  // two-byte letter into four bytes.
  const std::string utf8 = datatest::WriteFile("utf8.csv", "Site,Value (\xC2\xB5g/kg)\nB\xC3\xA4rlocher,1\n");
  ReadImportColumnNames(utf8, kImportDelimitedText, "", columns, names, ok);
  ConvertImportFile(*db, utf8, "", columns, names, ok, "Original Data", kova::NoFeedback(), {1});
  ASSERT_TRUE(ok);
  // One row numbered 1 and no Note column: the second import replaces the table of 601 rows
  // instead of adding to it.
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            std::vector<std::string>{"Site=B\xC3\xA4rlocher;Value (\xC2\xB5g/kg)=1;TableIndexer=1;"});
  EXPECT_TRUE(Messages(responder).empty());
}

// Column names of a Windows-1252 file are measured in characters once read as UTF-8: 38 of them
// with five accented, and 40 accented ones (80 bytes), become the columns of the table.
TEST(ConvertImportFile, AccentedColumnNamesWithinFortyCharactersAreImported) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = datatest::NewDatabase("accented");
  const std::string thirtyEight = "Teneur en \xE9l\xE9ments m\xE9tal d\xE9tect\xE9s mgkg"; // 38
  // Each \xE9 takes two bytes in UTF-8, so this name grows to 80 bytes and the one above from 38
  // to 43. Measured in bytes, both would exceed the limit of 40.
  const std::string forty(40, '\xE9');
  ASSERT_EQ(thirtyEight.size(), 38u);
  const std::string path =
      datatest::WriteFile("accented.csv", "Site," + thirtyEight + "," + forty + "\nB\xE4rlocher,1,2\n");
  long columns = 0;
  std::vector<std::string> names;
  bool ok = false;
  ReadImportColumnNames(path, kImportDelimitedText, "", columns, names, ok);
  ASSERT_TRUE(ok);
  // Must stop the test on failure, because names[2] and names[3] are read next. The count is the
  // three columns plus the empty entry at index 0.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[2].size(), 43u) << "five letters of two bytes";
  EXPECT_EQ(names[3].size(), 80u);
  CheckImportHeaderNames(names, ok);
  // The streamed text is evaluated only when the assertion fails, and the test for an empty list
  // keeps front() from being called without a prompt.
  ASSERT_TRUE(ok) << (responder.promptTexts().isEmpty() ? "" : responder.promptTexts().front().toStdString());
  ConvertImportFile(*db, path, "", columns, names, ok, "Original Data", kova::NoFeedback(), {1});
  ASSERT_TRUE(ok) << Messages(responder).back();
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            std::vector<std::string>{"Site=B\xC3\xA4rlocher;" + names[2] + "=1;" + names[3] +
                                     "=2;TableIndexer=1;"});
}

// Names are measured in characters: 64 of them pass however many bytes they take.
TEST(ConvertImportFile, ReadableNamesInOtherScriptsAreStored) {
  auto db = datatest::NewDatabase("names");
  bool ok = false;
  std::string longest;
  for (int i = 0; i < 64; ++i)
    longest += "\xC3\xA9"; // e acute, two bytes
  // The names are passed by hand here, so only the conversion is tested. The second contaminant is
  // a single character of three bytes. The longest has 64 characters in 128 bytes, the upper edge
  // of the limit whose first refused length, 65, is tested above.
  ConvertImportFile(
      *db, datatest::WriteFile("names.csv", "Name,Value\nBlei (Pb),1\n\xE9\x89\x9B,2\n" + longest + ",3\n"),
      "", 2, {"", "Name", "Value"}, ok, "Original Data", kova::NoFeedback(), {1});
  ASSERT_TRUE(ok);
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            (std::vector<std::string>{"Name=Blei (Pb);Value=1;TableIndexer=1;",
                                      "Name=\xE9\x89\x9B;Value=2;TableIndexer=2;",
                                      "Name=" + longest + ";Value=3;TableIndexer=3;"}));
}

} // namespace
