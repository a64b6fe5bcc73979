/*
 * Tests the file helpers on names alone, on files in scratch folders, and through file dialogs
 * answered by a scripted responder. Answers are queued before the call that opens the dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "viewer3d/util/modFileUtilities.h"

using namespace oxel::modFileUtilities;
namespace fs = std::filesystem;

namespace {
void Write(const std::string &path, const std::string &text) {
  // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
  // statement, so the text is on disk before a test reads it.
  std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST(modFileUtilities, FileNamesAndExtensionsAcceptBothSeparators) {
  struct Case {
    const char *path, *name, *extension;
  };
  // The extension is taken from the file name, not the whole path: the dot in "views.d" does not
  // count. A trailing dot gives an empty extension.
  for (const Case &c : {Case{"C:\\views\\a.b.oxv", "a.b.oxv", "oxv"}, Case{"C:\\views.d\\name", "name", ""},
                        Case{"name.", "name.", ""}, Case{"/home/v/site.oxv", "site.oxv", "oxv"},
                        Case{"plain", "plain", ""}, Case{"", "", ""}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(strGetFileNamefromString(c.path), c.name);
    EXPECT_EQ(getExtension(c.path), c.extension);
  }
}

TEST(modFileUtilities, ReadFileLinesFillsPositionsOneToN) {
  const std::string folder = kova::test::MakeScratchFolder("lines");
  Write(folder + "/three.txt", "a\r\nb\nc");
  Write(folder + "/empty.txt", "");
  // Starts as true so that the first call has to clear it.
  bool failed = true;
  std::string message;
  vbrt::Array<std::string> lines;
  ReadFileLines(folder + "/three.txt", failed, message, lines);
  EXPECT_FALSE(failed);
  // Position 0 is an unused empty entry, so the upper bound equals the number of lines: "\r\n",
  // "\n" and the unterminated end give three. An empty file leaves bounds 0 to 0.
  ASSERT_EQ(lines.UBound(), 3);
  EXPECT_EQ(lines(0), "");
  EXPECT_EQ(lines(1), "a");
  EXPECT_EQ(lines(3), "c");
  ReadFileLines(folder + "/empty.txt", failed, message, lines);
  EXPECT_FALSE(failed);
  EXPECT_EQ(lines.LBound(), 0);
  EXPECT_EQ(lines.UBound(), 0);
  ReadFileLines(folder + "/none.txt", failed, message, lines);
  EXPECT_TRUE(failed);
  EXPECT_EQ(message, "Error 53; File '" + folder + "/none.txt' not found.");
  // A folder does not count as a file, nor does an empty name.
  EXPECT_FALSE(bFileExists(folder));
  EXPECT_FALSE(bFileExists(""));
}

TEST(modFileUtilities, ListingGivesFilesThenFoldersAndFiltersExtensions) {
  const std::string folder = kova::test::MakeScratchFolder("list");
  for (const char *name : {"b.oxv", "A.OXV", "c.txt"})
    Write(folder + "/" + name, "x");
  // A folder whose name ends in the wanted extension; the filter below must leave it out, while it
  // accepts "A.OXV" despite the capitals.
  fs::create_directory(folder + "/zz.oxv");
  fs::create_directory(folder + "/Sub");
  vbrt::Array<std::string> list;
  long attributes = 0;
  ListDirectory(folder, list, attributes);
  EXPECT_EQ(attributes, vbDirectory);
  // Three files and two folders follow the empty entry at position 0.
  ASSERT_EQ(list.UBound(), 5);
  const std::vector<std::string> expected{"", "A.OXV", "b.oxv", "c.txt", "Sub", "zz.oxv"};
  for (long i = 0; i <= 5; ++i)
    EXPECT_EQ(list(i), expected[static_cast<size_t>(i)]);
  vbrt::Array<std::string> files;
  getFilesWithExtension("oxv", folder, files);
  ASSERT_EQ(files.UBound(), 2);
  EXPECT_EQ(files(1), "A.OXV");
  EXPECT_EQ(files(2), "b.oxv");
}

TEST(modFileUtilities, FileDialogAnswersTheChosenNameOrCancel) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  forms::CommonDialog dialog;
  responder.queueOpenFile("/data/views/a.oxv");
  bool cancelled = true;
  EXPECT_EQ(strGetFileNameUseCommonDialog(dialog, "oxv", "Views|*.oxv", "Open a view", cancelled, true),
            "/data/views/a.oxv");
  EXPECT_FALSE(cancelled);
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs().front().dialogTitle, "Open a view");
  responder.queueDialogCancel();
  EXPECT_EQ(strGetFileNameUseCommonDialog(dialog, "oxv", "Views|*.oxv", "Save", cancelled, false), "");
  EXPECT_TRUE(cancelled);
}

TEST(modFileUtilities, DirectoryChooserReturnsTheChosenFolder) {
  const std::string folder = kova::test::MakeScratchFolder("choose");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  forms::CommonDialog dialog;
  // The named file is never created; what counts is the folder part of the chosen path.
  responder.queueOpenFile(QString::fromStdString(folder + "/anything.oxv"));
  const std::string before = fs::current_path().string();
  EXPECT_EQ(strGetDirectoryUseCommonDialog(dialog, "Views folder", "/tmp"), folder);
  // Choosing a folder must not change the process's working directory.
  EXPECT_EQ(fs::current_path().string(), before);
  responder.queueDialogCancel();
  // Cancelling gives an empty text, not the "/tmp" passed in.
  EXPECT_EQ(strGetDirectoryUseCommonDialog(dialog, "Views folder", "/tmp"), "");
}
