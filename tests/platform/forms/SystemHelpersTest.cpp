/*
 * Drives the registry, process, URL, clipboard and chooser helpers against real files, programs
 * and scripts in scratch folders, and checks what they return or leave behind. The registry file,
 * the URL opener and the PATH belong to the whole process, so a test that replaces one puts it
 * back, or clears it, before it ends. Openers are lambdas that record what reaches them. Where the
 * desktop itself is consulted, scripts placed first on the PATH note their arguments in files that
 * the test then reads.
 */
#include <gtest/gtest.h>

#include "tests/platform/forms/FormsTestSupport.h"

#include "platform/forms/Clipboard.h"
#include "platform/forms/DirList.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/FileList.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/Registry.h"
#include "platform/forms/ShellAndWait.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QThread>

using namespace forms;
using forms::test::ErrorNumberOf;

namespace {
// Creates an empty file, or empties an existing one. ASSERT_TRUE returns only from this helper, so
// a failure here is recorded while the calling test goes on.
void touch(const QString &path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(Registry, ResultCodesAndTypedValues) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("registry"));
  Registry::SetFileName(folder + "/registry.ini");
  const QString key = "SOFTWARE\\ESRI\\ArcView GIS Version 3.0\\currentVersion";
  long handle = 0;
  EXPECT_EQ(Registry::OpenKey(HKEY_LOCAL_MACHINE, key, handle), Registry::ERROR_FILE_NOT_FOUND);

  Registry::SetString(HKEY_LOCAL_MACHINE, key, "PATH", "/opt/av30:with colon");
  Registry::SetDword(HKEY_LOCAL_MACHINE, key, "Build", 4711);
  ASSERT_EQ(Registry::OpenKey(HKEY_LOCAL_MACHINE, "software\\esri\\ArcView GIS Version 3.0\\CurrentVersion",
                              handle),
            Registry::ERROR_SUCCESS)
      << "keys compare without case";
  QString value;
  // Value names compare without case as well: it was stored as "PATH" and is asked for as "Path".
  EXPECT_EQ(Registry::QueryValue(handle, "Path", value), Registry::ERROR_SUCCESS);
  EXPECT_EQ(value, "/opt/av30:with colon") << "text without a terminating zero";
  // A number comes back through the same text parameter, as decimal digits.
  EXPECT_EQ(Registry::QueryValue(handle, "Build", value), Registry::ERROR_SUCCESS);
  EXPECT_EQ(value, "4711");
  EXPECT_EQ(Registry::QueryValue(handle, "Missing", value), Registry::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Registry::CloseKey(handle), Registry::ERROR_SUCCESS);
  // A closed handle is refused by a query and by a second close alike.
  EXPECT_EQ(Registry::QueryValue(handle, "Path", value), Registry::ERROR_BAD_HANDLE);
  EXPECT_EQ(Registry::CloseKey(handle), Registry::ERROR_BAD_HANDLE);
  // A parent of a key with values exists too.
  EXPECT_EQ(Registry::OpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\ESRI", handle), Registry::ERROR_SUCCESS);
  Registry::CloseKey(handle);
  // The two roots are separate: the key written under HKEY_LOCAL_MACHINE is not found under
  // HKEY_CURRENT_USER.
  EXPECT_EQ(Registry::OpenKey(HKEY_CURRENT_USER, key, handle), Registry::ERROR_FILE_NOT_FOUND);
  Registry::DeleteKey(HKEY_LOCAL_MACHINE, key);
  EXPECT_EQ(Registry::OpenKey(HKEY_LOCAL_MACHINE, key, handle), Registry::ERROR_FILE_NOT_FOUND);
  Registry::SetFileName({});
}

TEST(ShellAndWait, ArgumentsTravelAsAListAndResultsFollowTheContract) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("shell"));
  // A legal file name that a shell would split at the semicolon and expand at $(...). The run
  // starts in `folder`, so either injected command would leave its file where the checks below
  // look.
  const QString target = folder + "/out; touch injected $(touch injected2)";
  // Starts at a value the program does not return, so the 0 below shows that the code was written.
  int code = -5;
  // The argument holds shell syntax; it must reach the program as one plain argument.
  EXPECT_EQ(ShellAndWait("/usr/bin/touch", {target}, -1, &code, folder), kShellEnded);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_FALSE(QFile::exists(folder + "/injected"));
  EXPECT_FALSE(QFile::exists(folder + "/injected2"));
  // A non-zero exit still counts as ended; the status travels only through `code`.
  EXPECT_EQ(ShellAndWait("/bin/sh", {"-c", "exit 3"}, -1, &code), kShellEnded);
  EXPECT_EQ(code, 3);
  // Five seconds of sleep outlast the limit of 100, whereas the -1 above waited for the end.
  EXPECT_EQ(ShellAndWait("/usr/bin/sleep", {"5"}, 100), kShellTimedOut);
  // A program that cannot be started has a result of its own, apart from one that ran and returned
  // an error.
  EXPECT_EQ(ShellAndWait(folder + "/no-such-program", {}), kShellFailed);
}

TEST(OpenUrl, AddressesAndPathsReachTheOpener) {
  QList<QUrl> opened;
  SetUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  EXPECT_TRUE(OpenUrl("https://example.org/report?id=1"));
  EXPECT_TRUE(OpenUrl("/tmp/report folder/index.html"));
  EXPECT_FALSE(OpenUrl("   "));
  // The opener holds a reference to `opened`, so it must be replaced before that list goes out of
  // scope.
  SetUrlOpener({});
  // Three calls but two entries: the blank address never reached the opener. The assertion also
  // guards the indexing below.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].scheme(), "https");
  EXPECT_TRUE(opened[1].isLocalFile());
  EXPECT_EQ(opened[1].toLocalFile(), "/tmp/report folder/index.html");
}

TEST(Clipboard, TextAndPictureRoundTrip) {
  // Tabs, lone carriage returns and the trailing one must come back unchanged, with no line-end
  // conversion.
  Clipboard::SetText("a\tb\rc\td\r");
  EXPECT_EQ(Clipboard::GetText(), "a\tb\rc\td\r");
  // Width and height differ so that swapped sides would show.
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  Clipboard::SetImage(image);
  const QImage back = Clipboard::GetImage();
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(8, 4));
  EXPECT_EQ(QColor(back.pixel(3, 2)), QColor(Qt::red));
}

TEST(FileChoosers, PatternsFoldersAndErrors) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("choosers"));
  QDir(folder).mkpath("sub B");
  QDir(folder).mkpath("a sub");
  touch(folder + "/site.kvd");
  touch(folder + "/Other.KVD");
  touch(folder + "/view.oxv");
  touch(folder + "/notes");

  FileList files;
  files.SetPath(folder);
  files.SetPattern("*.kvd");
  ASSERT_EQ(files.ListCount(), 2) << "patterns compare without case";
  EXPECT_EQ(files.List(0), "Other.KVD");
  EXPECT_EQ(files.List(1), "site.kvd");
  // A semicolon separates patterns: one .oxv file and two .kvd files make three.
  files.SetPattern("*.oxv;*.kvd");
  EXPECT_EQ(files.ListCount(), 3);
  files.SetPattern("*.*");
  EXPECT_EQ(files.ListCount(), 4) << "*.* also lists names without an extension";
  // Indexes start at 0, so 3 is the last of the four names.
  files.SetListIndex(3);
  EXPECT_EQ(files.FileName(), "view.oxv");
  EXPECT_EQ(ErrorNumberOf([&] { files.SetPath(folder + "/missing"); }), 76);

  DirList dirs;
  dirs.SetPath(folder + "/.");
  EXPECT_EQ(dirs.Path(), QDir::cleanPath(folder));
  EXPECT_EQ(dirs.ListCount(), 2);
  EXPECT_EQ(dirs.List(0), folder + "/a sub");
  // Subfolders count from 0; -1 is the current folder and -2 its parent.
  EXPECT_EQ(dirs.List(-1), QDir::cleanPath(folder));
  EXPECT_EQ(dirs.List(-2), QFileInfo(folder).absolutePath());
  // A path that exists but is a file raises the same error as a missing folder.
  EXPECT_EQ(ErrorNumberOf([&] { dirs.SetPath(folder + "/site.kvd"); }), 76);

  DriveList drives;
  EXPECT_EQ(drives.itemText(0), "/");
  drives.SetDrive(folder); // a folder chooses its file system
  EXPECT_FALSE(drives.Drive().isEmpty());
  EXPECT_EQ(ErrorNumberOf([&] { drives.SetDrive("Z:"); }), 68);
}

namespace {

// The desktop's query for a file type's program and its launcher, as scripts on the PATH that note
// what they were asked; the query answers `answer`. The PATH is put back when it goes.
class FakeDesktop {
public:
  // The old PATH is read before the body replaces it. The scratch folder goes first, so its
  // scripts are found ahead of installed programs of the same names.
  explicit FakeDesktop(const QString &answer) : mPath(qgetenv("PATH")) {
    mFolder = QString::fromStdString(kova::test::MakeScratchFolder("desktop"));
    Script("xdg-mime", QStringLiteral("echo \"$@\" > '%1/asked'\nprintf '%2'\n").arg(mFolder, answer));
    Script("xdg-open", QStringLiteral("echo \"$@\" > '%1/launched'\n").arg(mFolder));
    qputenv("PATH", (mFolder + ":/usr/bin:/bin").toUtf8());
  }
  ~FakeDesktop() { qputenv("PATH", mPath); }
  QString Asked() const { return Read("asked"); }
  // What the launcher was started with, waited for up to `waitMs`: it runs on its own.
  QString Launched(int waitMs = 2000) const {
    for (int waited = 0; waited < waitMs && !QFile::exists(mFolder + "/launched"); waited += 20)
      QThread::msleep(20);
    // The shell creates the file on redirection, before echo writes to it, so its existence alone
    // does not mean that the text is there yet.
    QThread::msleep(20);
    return Read("launched");
  }

private:
  void Script(const char *name, const QString &body) {
    QFile script(mFolder + "/" + name);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\n" + body).toUtf8());
    // Closing flushes the text, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // A missing file reads as empty text, so a script that never ran gives "". Trimming removes the
  // line feed that echo adds.
  QString Read(const char *name) const {
    QFile file(mFolder + "/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
  }
  QByteArray mPath;
  QString mFolder;
};

} // namespace

// A workbook the desktop names no program for is not handed to its launcher: the export says it
// could not be opened, instead of starting a launcher that fails out of sight.
TEST(OpenUrl, ADocumentTheDesktopHasNoProgramForIsNotOpened) {
  const QString workbook = QString::fromStdString(kova::test::MakeScratchFolder("doc")) + "/grid.xlsx";
  // The file is empty, so the spreadsheet type expected in the query below cannot come from its
  // contents.
  touch(workbook);
  {
    const FakeDesktop none(QString{});
    EXPECT_TRUE(DesktopNamesNoProgramFor(workbook));
    EXPECT_FALSE(OpenDocument(workbook));
    EXPECT_EQ(none.Asked(),
              "query default application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    // Absence can only be shown by waiting, so this check takes the full 300 ms when it passes.
    EXPECT_EQ(none.Launched(300), "") << "the launcher was started";
  }
  {
    const FakeDesktop calc(QStringLiteral("calc.desktop"));
    EXPECT_FALSE(DesktopNamesNoProgramFor(workbook));
    EXPECT_TRUE(OpenDocument(workbook));
    EXPECT_EQ(calc.Launched(), workbook);
  }
  // A replaced opener decides alone.
  const FakeDesktop none(QString{});
  // The query still names no program here, yet the call succeeds through the opener.
  SetUrlOpener([](const QUrl &) { return true; });
  EXPECT_TRUE(OpenDocument(workbook));
  SetUrlOpener({});
  // Without the desktop's query nothing can be told.
  qputenv("PATH", QByteArray("/nonexistent-folder"));
  // An unavailable query counts as unknown, not as "no program". The destructor of `none` then
  // restores the PATH it saved, undoing this change too.
  EXPECT_FALSE(DesktopNamesNoProgramFor(workbook));
}

TEST(OpenUrl, OnlyHttpAndHttpsAddressesOpenAsWebPages) {
  QList<QUrl> opened;
  SetUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  struct Case {
    const char *address;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/report?id=1", true},
      {"http://example.org", true},
      {"  https://example.org/padded  ", true},
      {"HTTPS://example.org/path", true},
      {"file:///usr/bin/xterm", false},
      {"file:/etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"C:\\Windows\\notepad.exe", false},
      {"example.org", false},
      {"ftp://example.org/file", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"https://", false},
      {"", false},
  };
  for (const Case &c : cases) {
    opened.clear();
    EXPECT_EQ(OpenWebAddress(c.address), c.opens) << c.address;
    EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
    // Skips the scheme check when nothing was opened, so a failed case does not index an empty
    // list.
    if (c.opens && !opened.isEmpty())
      EXPECT_TRUE(opened[0].scheme() == "http" || opened[0].scheme() == "https") << c.address;
  }
  SetUrlOpener({});
}
