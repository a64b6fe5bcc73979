// Every writer of the program that replaces a file the analyst has, against the faults a
// file meets: the system's temporary folder full, the destination disk filling up in the last
// 16 KiB of the write, a file-size limit (its signal left to the program's start-up), a file
// with a second hard link, a name that leads through a linked folder, and a FIFO in the file's
// place. Each writer runs in a child with a time limit, started as the program starts (a FIFO
// that is opened for writing would hang it); each row must end in one of two ways: a failure
// told with its reason and the old file byte-identical, or a success told with a file that
// reads back whole (the workbook's sheet ends with </worksheet>, a JPEG with FF D9, a bitmap
// has the size its header declares, the project opens whole with the new setting). Nothing
// else may be left in the folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QThreadPool>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <shapefil.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "main/app/AppWindows.h"
#include "main/core/Session.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/plot/PicturePrinting.h"
#include "platform/dao/Integrity.h"
#include "platform/forms/JpegWriter.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/gis/ShapeTranslator.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/ui/common/ReportPicture.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FullDisks.h"
#include "tests/support/LinkLayouts.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"
#include "tests/viewer3d/support/ViewFileText.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/view/modViewText.h"

namespace {

namespace fs = std::filesystem;
using kova::test::BytesOf;
using kova::test::FaultedRun;

constexpr double kRowSeconds = 120;
constexpr long long kLastBytes = 16 << 10;

std::string Real(const std::string &folder) {
  return fs::canonical(folder).string();
}

void WriteFile(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool EndsWith(const std::string &text, const std::string &tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What the row's child does.
struct WriteArgs {
  std::string path;
  unsigned long long fileSizeLimit = 0; // 0: none
  std::string temporaryFolder = {};     // the child's TMPDIR
  bool fifoAfterOpen = false;           // the project file becomes a FIFO once it is open
};

// A writer of the table: what it writes where, how a run of it ended, and what a whole file
// of it is.
struct Writer {
  std::string name;
  std::string fileName;
  std::string old; // the content of the file it is to replace
  // Runs in the row's child, started as the program starts; its result is the child's exit
  // code: 0 written, 1 a failure told with its reason, 2 a failure without one.
  std::function<int(const WriteArgs &)> write;
  // The told result of a run from the child's exit code, when the child does not give it as
  // its exit code (a program started in the child tells it in its output instead).
  std::function<int(int code)> told;
  // Whether a file holding `bytes` is a whole new file of the writer.
  std::function<bool(const std::string &bytes)> whole;
  // What the writer said, for a failure's message.
  std::function<std::string()> said = {};
};

std::string SaidBy(const Writer &writer) {
  return writer.said ? writer.said() : std::string();
}

// The program's start in the child, with the signal of a file-size limit at its default (as a
// process starts) and the limit set, so that the start is what keeps a limit from ending it.
void StartAsTheProgram(const WriteArgs &args) {
  std::signal(SIGXFSZ, SIG_DFL);
  if (!args.temporaryFolder.empty())
    ::setenv("TMPDIR", args.temporaryFolder.c_str(), 1);
  app::InstallAppWindows(kova::CurrentSession());
  if (args.fileSizeLimit > 0) {
    const rlimit limit{static_cast<rlim_t>(args.fileSizeLimit), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
}

// A writer of the program's own process: started as the program, then `write`.
std::function<int(const WriteArgs &)> InProcess(std::function<int(const std::string &)> write) {
  return [write](const WriteArgs &args) {
    StartAsTheProgram(args);
    return write(args.path);
  };
}

// A file read back with the tests' own readers, from its bytes.
std::string Scratch(const std::string &bytes, const std::string &name) {
  static const std::string folder = kova::test::MakeScratchFolder("read-back");
  const std::string path = folder + "/" + name;
  WriteFile(path, bytes);
  return path;
}

bool IsWholeJpeg(const std::string &bytes, QSize size) {
  QImage image;
  return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[bytes.size() - 2]) == 0xFF &&
         static_cast<unsigned char>(bytes[bytes.size() - 1]) == 0xD9 &&
         image.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "JPEG") &&
         image.size() == size;
}

bool IsWholeBitmap(const std::string &bytes) {
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
    return false;
  unsigned long declared = 0;
  for (int i = 3; i >= 0; --i)
    declared = declared << 8 | static_cast<unsigned char>(bytes[2 + i]);
  QImage image;
  return declared == bytes.size() &&
         image.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP");
}

// A project file that opens whole (the database layer's own check of the file) and whose
// `query` (read with SQLite alone) gives `expected`: the plot radius a save wrote, the samples
// a new project holds.
bool IsWholeProject(const std::string &bytes, const char *query, const std::string &expected) {
  const std::string path = Scratch(bytes, "project.kvd");
  if (!dao::QuickCheckFile(path).empty())
    return false;
  sqlite3 *db = nullptr;
  std::string value;
  const bool read = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                    sqlite3_exec(
                        db, query,
                        [](void *out, int, char **values, char **) {
                          *static_cast<std::string *>(out) = values[0] ? values[0] : "";
                          return 0;
                        },
                        &value, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return read && value == expected;
}

// A PDF that ends with its end marker after the cross-reference table that its last
// "startxref" points at.
bool IsWholePdf(const std::string &bytes) {
  const std::size_t start = bytes.rfind("startxref");
  if (bytes.rfind("%PDF-", 0) != 0 || start == std::string::npos ||
      bytes.find("%%EOF", start) == std::string::npos)
    return false;
  const unsigned long long offset = std::strtoull(bytes.c_str() + start + 9, nullptr, 10);
  return offset < start && bytes.compare(offset, 4, "xref") == 0;
}

// The grid the exports write: numbered rows of texts and numbers.
modOutputFunctions::GridCells ExportedCells() {
  return {2000, 3, [](long r, long c) {
            return r == 0   ? std::string(c == 0   ? "Sample"
                                          : c == 1 ? "Easting"
                                                   : "Lead")
                   : c == 0 ? "S-" + std::to_string(r)
                            : std::to_string(r * 1.5 + c);
          }};
}

QImage Picture() {
  QImage image(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  return image;
}

// What a writer that gives its failure's reason in a text told.
int ToldBy(bool written, const std::string &error) {
  return written ? 0 : error.empty() ? 2 : 1;
}

int ToldBy(const std::function<void()> &write) {
  try {
    write();
    return 0;
  } catch (const vbrt::RtError &error) {
    return error.Description().empty() ? 2 : 1;
  }
}

int ToldOf(const Writer &writer, int code) {
  return writer.told ? writer.told(code) : code;
}

// --- the rows' runs ------------------------------------------------------------------------

struct Outcome {
  bool hung = false;
  bool exited = false;
  int code = -1;
  int signal = 0;
  long long used = 0;
};

// Runs `traced` (which runs the writer in a child of its own, perhaps under a fault) in a
// child with a time limit, and brings its end back.
Outcome RunRow(const std::function<FaultedRun(long long &used)> &traced) {
  // A fork copies no thread: the workers that painting in this process started (the creation
  // progress window of the set-up's project) would be waited for by a painting child forever,
  // so they are let go before each child starts.
  QThreadPool::globalInstance()->waitForDone();
  static const std::string folder = kova::test::MakeScratchFolder("rows");
  const std::string result = folder + "/result";
  fs::remove(result);
  Outcome outcome;
  kova::test::RunWithTimeLimit(
      kRowSeconds,
      [&] {
        long long used = 0;
        const FaultedRun run = traced(used);
        std::ofstream(result) << run.exited << ' ' << run.code << ' ' << run.signal << ' ' << used;
        return 0;
      },
      &outcome.hung);
  std::ifstream(result) >> outcome.exited >> outcome.code >> outcome.signal >> outcome.used;
  return outcome;
}

FaultedRun Plainly(const Writer &writer, const WriteArgs &args) {
  return kova::test::RunUnderFileSizeLimit(RLIM_INFINITY, [&] { return writer.write(args); });
}

enum class Expected { Either, Success, Failure };

// Checks a row's end: a told success with a whole file at `target`, or a told failure with the
// old content; nothing but the destination's own names in `folder`.
void ExpectSoundEnd(const Writer &writer, const Outcome &outcome, Expected expected,
                    const std::string &target, const std::string &old,
                    const std::function<std::vector<std::string>()> &leftovers) {
  ASSERT_FALSE(outcome.hung) << "the writer hung";
  ASSERT_TRUE(outcome.exited) << "the writer was ended by signal " << outcome.signal;
  const int told = ToldOf(writer, outcome.code);
  ASSERT_TRUE(told == 0 || told == 1) << "a failure without its reason (" << told << ") " << SaidBy(writer);
  if (expected != Expected::Either) {
    EXPECT_EQ(told, expected == Expected::Success ? 0 : 1);
  }
  if (told == 0) {
    EXPECT_TRUE(writer.whole(BytesOf(target)))
        << "told written, but the file does not read back whole " << SaidBy(writer);
  } else {
    EXPECT_TRUE(BytesOf(target) == old) << "told failed, but the old file changed " << SaidBy(writer);
  }
  const std::vector<std::string> left = leftovers();
  EXPECT_TRUE(left.empty()) << left.front();
}

// --- the table -----------------------------------------------------------------------------

class FileWritersTest : public projecttest::ProjectTest {
protected:
  // The writers of the table, their old contents made.
  std::vector<Writer> Writers() {
    std::vector<Writer> writers;
    const std::string oldText = std::string(20000, 'o') + "\r\n";
    const auto sameAs = [](std::string clean) {
      return [clean](const std::string &bytes) { return bytes == clean; };
    };
    writers.push_back({"the grid export (comma-delimited)",
                       "grid.csv",
                       oldText,
                       InProcess([](const std::string &path) {
                         return ToldBy([&] {
                           modMiscellaneousCode::WriteGridToCSVStream(kova::test::NumberedGrid(3000), path);
                         });
                       }),
                       {},
                       {}});
    writers.push_back({"the risk library's comma-delimited file",
                       "table.csv",
                       oldText,
                       InProcess([](const std::string &path) {
                         std::string error;
                         return ToldBy(modOutputFunctions::WriteGridToCsv(ExportedCells(), path, error),
                                       error);
                       }),
                       {},
                       {}});
    writers.push_back(
        {"Export to Excel (the workbook)",
         "grid.xlsx",
         oldText,
         InProcess([](const std::string &path) {
           std::string error;
           return ToldBy(modOutputFunctions::ExportGridToWorkbook(ExportedCells(), path, error), error);
         }),
         {},
         [](const std::string &bytes) {
           const std::string path = Scratch(bytes, "book.xlsx");
           const auto cells = kova::test::ReadFirstSheet(path);
           return EndsWith(kova::test::ReadWorkbookPart(path, "xl/worksheets/sheet1.xml"), "</worksheet>") &&
                  cells.size() == 6000 && cells.count("A2000") && cells.at("A2000").value == "S-1999";
         }});
    const auto wholePicture = [](const std::string &bytes) { return IsWholeJpeg(bytes, QSize(640, 480)); };
    writers.push_back({"the report's picture (JPEG)",
                       "pic1.jpg",
                       oldText,
                       InProcess([](const std::string &path) {
                         return ToldBy(
                             [&] { forms::JpegWriter::Save(Picture(), QString::fromStdString(path)); });
                       }),
                       {},
                       wholePicture});
    writers.push_back({"the risk library's result picture (JPEG)",
                       "pic2.jpg",
                       oldText,
                       InProcess([](const std::string &path) {
                         QLabel label;
                         label.setPixmap(QPixmap::fromImage(Picture()));
                         label.resize(640, 480);
                         std::string error;
                         return ToldBy(modPbxToBMPorJPG::SavePictureBoxAsJpeg(label, path, error), error);
                       }),
                       {},
                       wholePicture});
    writers.push_back({"the ecological histogram's chart (BMP)",
                       "histogram.bmp",
                       oldText,
                       InProcess([](const std::string &path) {
                         frmEcoHistogramChart chart;
                         chart.resize(900, 700);
                         return chart.SaveHistogramPictureToFile(path) ? 0 : 1;
                       }),
                       {},
                       IsWholeBitmap});
    writers.push_back(
        {"a saved view",
         "site.oxv",
         oldText,
         InProcess([](const std::string &path) {
           oxel::CViewSaver saver;
           saver.saveStringValue("ZSCALE", "10");
           saver.saveStringValue("A", std::string(40000, 'x'));
           std::string message;
           return oxel::modViewText::writeViewFile(saver, path, message) ? 0 : message.empty() ? 2 : 1;
         }),
         {},
         {}});
    writers.push_back({"the shape translator's translation file",
                       "overlay.out",
                       oldText,
                       InProcess([this](const std::string &path) {
                         return ToldBy([&] { (void)gis::TranslateShapeFile(shapeFile, path); });
                       }),
                       {},
                       {}});
    writers.push_back({"a printout into a PDF file",
                       "grid.pdf",
                       oldText,
                       InProcess([this](const std::string &path) {
                         forms::FileDialogAnswer answer;
                         answer.accepted = true;
                         answer.fileName = QString::fromStdString(path);
                         responder.queueDialog(answer);
                         responder.queueMessage(forms::vbYes); // replace the earlier file
                         const bool printed = plotprinting::PrintOnThePrinterOrIntoAPdf(
                             "Grid",
                             [](QPrinter &printer) {
                               QPainter painter(&printer);
                               painter.drawImage(QRect(0, 0, 640, 480), Picture());
                             },
                             {});
                         return ToldBy(printed, responder.promptTexts().join("|").toStdString());
                       }),
                       {},
                       IsWholePdf});
    // The copy of a shipped picture into the analyst's report folder (a report's bitmap, a
    // risk model's intake equation).
    writers.push_back({"a picture copied into the report folder",
                       "equation.bmp",
                       oldText,
                       InProcess([this](const std::string &path) {
                         std::string error;
                         return ToldBy(vbrt::ReplaceWithCopy(shippedPicture, path, error), error);
                       }),
                       {},
                       IsWholeBitmap});
    // The clean new content of each, for those read back by comparison.
    for (Writer &writer : writers) {
      const std::string clean = CleanWrite(writer);
      if (!writer.whole)
        writer.whole =
            writer.name == "a saved view"
                ? std::function<bool(const std::string &)>([clean](const std::string &bytes) {
                    return bytes.find("SaveVersion=V1") != std::string::npos &&
                           kova::test::ViewTextWithoutTimes(bytes) == kova::test::ViewTextWithoutTimes(clean);
                  })
                : sameAs(clean);
    }
    // The project save and Save As, by the program started in the child, opening the project
    // and saving it with another plot radius.
    const std::string project = BytesOf(master);
    writers.push_back(
        {"the project save", "site.kvd", project,
         [this](const WriteArgs &args) {
           return RunProgram(args, {"open", args.path}, {"save"});
         },
         [this](int) { return ToldByProgram(); },
         [](const std::string &bytes) { return IsWholeProject(bytes, projecttest::kPlotRadiusQuery, "9"); },
         [this] { return BytesOf(programOutput); }});
    writers.push_back(
        {"the project's Save As", "copy.kvd", project,
         [this](const WriteArgs &args) {
           return RunProgram(args, {"open", source}, {"saveas", args.path});
         },
         [this](int) { return ToldByProgram(); },
         [](const std::string &bytes) { return IsWholeProject(bytes, projecttest::kPlotRadiusQuery, "9"); },
         [this] { return BytesOf(programOutput); }});
    // A new project written after the import of its samples, where an earlier file was.
    writers.push_back({"a new project from its samples",
                       "new.kvd",
                       project,
                       [this](const WriteArgs &args) {
                         StartAsTheProgram(args);
                         // A project whose file was refused stays open unsaved: the file
                         // written is what counts.
                         const bool written = StartCreatingProjectWithData(args.path, kSampleRows);
                         return ToldBy(written, responder.promptTexts().join("|").toStdString());
                       },
                       {},
                       [](const std::string &bytes) {
                         return IsWholeProject(bytes, "SELECT COUNT(*) FROM [Selected Data]", "2");
                       },
                       {}});
    return writers;
  }

  // What a clean run of the writer writes over a plain file.
  std::string CleanWrite(const Writer &writer) {
    const std::string folder = kova::test::MakeScratchFolder("clean");
    const std::string path = folder + "/" + writer.fileName;
    WriteFile(path, writer.old);
    const Outcome outcome = RunRow([&](long long &) { return Plainly(writer, {path}); });
    EXPECT_TRUE(outcome.exited && ToldOf(writer, outcome.code) == 0)
        << writer.name << ": a clean write failed";
    return BytesOf(path);
  }

  // Runs the program (the second program of the tests, started as the program starts) in
  // this child: `open` steps, the plot radius 9, the file-size limit and the FIFO asked for,
  // then `save` steps; its output goes to a file that ToldByProgram reads.
  int RunProgram(const WriteArgs &args, std::vector<std::string> open, const std::vector<std::string> &save) {
    std::signal(SIGXFSZ, SIG_DFL); // an ignored signal would stay ignored across exec
    // A program folder of its own: what it leaves there is no leftover of this program's.
    ::setenv("KOVA4_HOME", programHome.c_str(), 1);
    if (!args.temporaryFolder.empty())
      ::setenv("TMPDIR", args.temporaryFolder.c_str(), 1);
    std::vector<std::string> steps = {kova::test::BinaryDir() + "/bin/kova_second_program"};
    steps.insert(steps.end(), open.begin(), open.end());
    steps.insert(steps.end(), {"radius", "9"});
    if (args.fileSizeLimit > 0)
      steps.insert(steps.end(), {"limit", std::to_string(args.fileSizeLimit)});
    if (args.fifoAfterOpen)
      steps.insert(steps.end(), {"fifo", args.path});
    steps.insert(steps.end(), save.begin(), save.end());
    std::vector<char *> argv;
    for (std::string &step : steps)
      argv.push_back(step.data());
    argv.push_back(nullptr);
    const int out = ::open(programOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    return 2;
  }

  // 0 when the program said it saved, 1 when it said it did not and told why, 2 otherwise.
  int ToldByProgram() const {
    std::ifstream in(programOutput);
    bool asked = false;
    for (std::string line; std::getline(in, line);) {
      asked = asked || line.rfind("asked ", 0) == 0;
      if (line.rfind("saved ", 0) == 0)
        return 0;
      if (line.rfind("not saved ", 0) == 0)
        return asked ? 1 : 2;
    }
    return 2;
  }

  static constexpr const char *kSampleRows =
      "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\nZinc,,10,0,0,3,0,GW,3/1/2020\n";

  // A point shape file whose translation takes far more than 16 KiB.
  static std::string MakeShapeFile() {
    const std::string base = kova::test::MakeScratchFolder("shapes") + "/wells";
    SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
    for (int i = 0; i < 3000; ++i) {
      double x = 500000.125 + i * 1.5, y = 4100000.375 + i * 0.25;
      SHPObject *point = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
      SHPWriteObject(shp, -1, point);
      SHPDestroyObject(point);
    }
    SHPClose(shp);
    return base + ".shp";
  }

  void SetUp() override {
    ProjectTest::SetUp();
    shapeFile = MakeShapeFile();
    shippedPicture = kova::test::MakeScratchFolder("shipped") + "/equation.bmp";
    ASSERT_TRUE(Picture().save(QString::fromStdString(shippedPicture), "BMP"));
    const std::string made = MakeClosedProjectWithData("made.kvd", kSampleRows);
    const std::string sources = kova::test::MakeScratchFolder("sources");
    master = sources + "/master.kvd";
    source = sources + "/source.kvd";
    fs::copy_file(made, master);
    fs::copy_file(made, source);
    fs::remove(made);
    programOutput = kova::test::MakeScratchFolder("program") + "/output.txt";
    programHome = kova::test::MakeScratchFolder("program-home");
  }

  // The row's destination folder, fresh.
  std::string Folder() { return kova::test::MakeScratchFolder("destination"); }

  // The file named through a link whose text goes through a linked folder and back up: the
  // file the system names gets the whole new content, nothing else changes.
  void ExpectTheLinkedFolderRow(const Writer &writer) {
    const std::string extension = fs::path(writer.fileName).extension().string();
    kova::test::LaidOutLinks links(Folder(), kova::test::EveryLinkLayout(extension)[0]);
    links.Prepare();
    links.PutResolved(writer.old);
    const Outcome outcome = RunRow([&](long long &) { return Plainly(writer, {links.Written()}); });
    ASSERT_FALSE(outcome.hung) << "the writer hung";
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    SCOPED_TRACE(SaidBy(writer));
    links.Check(ToldOf(writer, outcome.code), writer.whole);
  }

  // A FIFO where the file was (for the project save: put there once the project is open): it
  // is refused with its reason, at once, and stays a FIFO.
  void ExpectTheFifoRow(const Writer &writer) {
    const std::string folder = Folder();
    const std::string path = folder + "/" + writer.fileName;
    const bool project = writer.name == "the project save";
    if (project)
      WriteFile(path, writer.old);
    else
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    WriteArgs args{path};
    args.fifoAfterOpen = project;
    const Outcome outcome = RunRow([&](long long &) { return Plainly(writer, args); });
    ASSERT_FALSE(outcome.hung) << "the writer hung on the FIFO " << SaidBy(writer);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(ToldOf(writer, outcome.code), 1) << "a FIFO must be refused with its reason";
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
    EXPECT_EQ(kova::test::FileNamesIn(folder), std::vector<std::string>{writer.fileName});
  }

  std::string master, source, programOutput, programHome, shapeFile, shippedPicture;
};

TEST_F(FileWritersTest, EveryWriterEndsWithTheOldFileOrAWholeNewOneUnderEveryFault) {
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  for (const Writer &writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string clean = CleanWrite(writer);
    // The rows over one destination of a kind: how it is run, and the end it must come to.
    struct Row {
      const char *condition;
      kova::test::DestinationKind kind;
      Expected expected;
      std::function<Outcome(const std::string &folder, const std::string &path)> run;
    };
    const Row rows[] = {
        {"the temporary folder full", kova::test::DestinationKind::Plain, Expected::Either,
         [&](const std::string &, const std::string &path) {
           const std::string temporary = kova::test::MakeScratchFolder("full-temporary");
           return RunRow([&](long long &) {
             return kova::test::RunWithFullFolder(Real(temporary), [&] {
               return writer.write({path, 0, temporary});
             });
           });
         }},
        {"the destination disk filling up in the last 16 KiB", kova::test::DestinationKind::Plain,
         Expected::Either,
         [&](const std::string &folder, const std::string &path) {
           // How much the whole write takes on the disk, asked of a run with room enough first.
           const std::string old = BytesOf(path);
           const Outcome counted = RunRow([&](long long &used) {
             return kova::test::RunWithDiskFillingUp(
                 Real(folder), LLONG_MAX, [&] { return writer.write({path}); }, &used);
           });
           EXPECT_GT(counted.used, kLastBytes) << "the writer wrote less than 16 KiB";
           WriteFile(path, old);
           return RunRow([&](long long &) {
             return kova::test::RunWithDiskFillingUp(Real(folder), counted.used - kLastBytes,
                                                     [&] { return writer.write({path}); });
           });
         }},
        {"a file-size limit, its signal left to the program's start", kova::test::DestinationKind::Plain,
         Expected::Failure,
         [&](const std::string &, const std::string &path) {
           return RunRow([&](long long &) { return Plainly(writer, {path, clean.size() / 2}); });
         }},
        {"a file with a second hard link", kova::test::DestinationKind::HardLink, Expected::Success,
         [&](const std::string &, const std::string &path) {
           return RunRow([&](long long &) { return Plainly(writer, {path}); });
         }},
    };
    for (const Row &row : rows) {
      SCOPED_TRACE(row.condition);
      const std::string folder = Folder();
      const kova::test::ReplacedDestination destination(folder, writer.fileName, row.kind);
      destination.Prepare(writer.old);
      const Outcome outcome = row.run(folder, destination.Path());
      ExpectSoundEnd(writer, outcome, row.expected, destination.Path(), writer.old,
                     [&] { return destination.Leftovers(); });
      EXPECT_TRUE(destination.Kept());
    }
    {
      SCOPED_TRACE("a name through a linked folder");
      ExpectTheLinkedFolderRow(writer);
    }
    {
      SCOPED_TRACE("a FIFO in the file's place");
      ExpectTheFifoRow(writer);
    }
  }
}

} // namespace
