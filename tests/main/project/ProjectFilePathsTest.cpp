/*
 * Checks the helpers that judge and complete project paths: sorting open errors into classes,
 * wording each class, trying a file, adding the extension, making a path absolute, and vetting
 * Save As targets and recent items. A TestOpenResult links the first steps, as error codes and
 * trial opens both yield one and TestOpenMessage turns it into text. Where a helper returns a
 * problem as text, an empty string means there is none. Most tests run a table of cases and stream
 * the input into the failure message.
 */
#include "main/project/ProjectFilePaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/support/TestHome.h"

namespace {

using projectfile::TestOpenResult;
namespace fs = std::filesystem;

// Zero, meaning no error, counts as opened. Refused permission (EACCES, EPERM) shares a class with
// a missing file, so the user sees the same message for both. EMFILE and ENOMEM say nothing about
// the path and stand for the codes that end up in OtherError.
TEST(ProjectFilePaths, SystemErrorsFallIntoTheirMessageClasses) {
  struct Case {
    int error;
    TestOpenResult expected;
  } cases[] = {
      {0, TestOpenResult::Opened},
      {ENAMETOOLONG, TestOpenResult::BadName},
      {EINVAL, TestOpenResult::BadName},
      {EILSEQ, TestOpenResult::BadName},
      {ENOENT, TestOpenResult::NotFound},
      {ENOTDIR, TestOpenResult::NotFound},
      {EACCES, TestOpenResult::NotFound},
      {EPERM, TestOpenResult::NotFound},
      {ELOOP, TestOpenResult::LinkLoop},
      {EISDIR, TestOpenResult::Folder},
      {ENODEV, TestOpenResult::DeviceUnavailable},
      {ENXIO, TestOpenResult::DeviceUnavailable},
      {EIO, TestOpenResult::DriveNotReady},
      {ENOMEDIUM, TestOpenResult::DriveNotReady},
      {EAGAIN, TestOpenResult::DriveNotReady},
      {EMFILE, TestOpenResult::OtherError},
      {ENOMEM, TestOpenResult::OtherError},
  };
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::ClassOfOpenError(c.error), c.expected) << c.error;
}

// Opened has an empty message. The texts are compared in full, including the double spaces inside
// some of them.
TEST(ProjectFilePaths, EachClassHasItsOwnMessage) {
  struct Case {
    TestOpenResult result;
    const char *message;
  } cases[] = {
      {TestOpenResult::Opened, ""},
      {TestOpenResult::BadName, "File name was invalid. Try again."},
      {TestOpenResult::NotFound, "File was not found. Try again."},
      {TestOpenResult::Folder, "That name is a folder, not a file. Choose a file and try again."},
      {TestOpenResult::LinkLoop, "The file cannot be reached: its name is a symbolic link that leads round "
                                 "in a loop of links. Try again."},
      {TestOpenResult::DeviceUnavailable, "Device is not available. Try again."},
      {TestOpenResult::DriveNotReady, "Drive not ready.  Please close the drive door."},
      {TestOpenResult::OtherError,
       "An error has occurred.  Please check the format of the file and file path and retry"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::TestOpenMessage(c.result), c.message);
  // A file that is not found is named where its name is given.
  EXPECT_EQ(projectfile::TestOpenMessage(TestOpenResult::NotFound, "/p/gone.kvd"),
            "The file /p/gone.kvd was not found. Try again.");
  // A name passed along with this class leaves the text unchanged, in contrast to NotFound above.
  EXPECT_EQ(projectfile::TestOpenMessage(TestOpenResult::DeviceUnavailable, "/dev/zero"),
            "Device is not available. Try again.");
}

// Runs against real file system entries, so the outcome depends on both the system's error codes
// and the kind of file found. /dev/null would open without an error, so refusing it takes a look
// at what the path is.
TEST(ProjectFilePaths, TheTestOpenReadsOnlyPlainFiles) {
  const std::string dir = kova::test::MakeScratchFolder("testopen");
  const std::string file = dir + "/project.kvd";
  std::ofstream(file) << "x";
  const std::string fifo = dir + "/pipe.kvd";
  // Without the pipe the last case would meet a missing file and fail for a misleading reason.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Two links that lead to each other.
  const std::string loop = dir + "/loop.kvd";
  // A relative link target is resolved from the folder of the link, so the bare names find each
  // other inside dir. A link may be created before its target exists, which lets the loop be
  // closed by the second call.
  fs::create_symlink("other-loop.kvd", loop);
  fs::create_symlink("loop.kvd", dir + "/other-loop.kvd");
  struct Case {
    // A std::string rather than a C string, because one case holds a zero byte: "a\0b" with length
    // 3 would otherwise be cut to "a" and tested as an ordinary name.
    std::string path;
    TestOpenResult expected;
  } cases[] = {
      {file, TestOpenResult::Opened},
      {"", TestOpenResult::BadName},
      {std::string("a\0b", 3), TestOpenResult::BadName},
      {dir + "/" + std::string(5000, 'n') + ".kvd", TestOpenResult::BadName},
      {dir + "/missing.kvd", TestOpenResult::NotFound},
      {dir + "/no folder/missing.kvd", TestOpenResult::NotFound},
      {file + "/inside.kvd", TestOpenResult::NotFound},
      {dir, TestOpenResult::Folder},
      {loop, TestOpenResult::LinkLoop},
      {"/dev/null", TestOpenResult::DeviceUnavailable},
      // A pipe without a writer would block a reader: it is refused without being opened.
      {fifo, TestOpenResult::OtherError},
  };
  // The trace is cut to 80 characters because one path has a name of 5000.
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::TestOpenForReading(c.path), c.expected) << c.path.substr(0, 80);
}

// Only the last part of the path decides. The dot in "/data/site.2024/project" belongs to the
// folder, so .kvd is still added, while "project.old" already has an extension and keeps it. A
// path ending in a slash has no file name to extend and comes back unchanged.
TEST(ProjectFilePaths, SaveAsAppendsTheExtensionOnlyToANameWithoutOne) {
  struct Case {
    const char *chosen;
    const char *written;
  } cases[] = {
      {"/data/site/project", "/data/site/project.kvd"},
      {"/data/site.2024/project", "/data/site.2024/project.kvd"},
      {"/data/site/project.kvd", "/data/site/project.kvd"},
      {"/data/site/project.old", "/data/site/project.old"},
      {"/data/site.2024/project.kvd", "/data/site.2024/project.kvd"},
      {"/data/site/", "/data/site/"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::WithProjectExtension(c.chosen), c.written) << c.chosen;
}

TEST(ProjectFilePaths, RelativePathsBecomeAbsolute) {
  // Empty stays empty; joined to the current folder it would turn into the path of a folder.
  EXPECT_EQ(projectfile::AbsoluteProjectPath(""), "");
  // The ".." is folded away in the text: "b/.." cancels out, and no such folder has to exist.
  EXPECT_EQ(projectfile::AbsoluteProjectPath("/a/b/../c.kvd"), "/a/c.kvd");
  EXPECT_EQ(projectfile::AbsoluteProjectPath("c.kvd"), (fs::current_path() / "c.kvd").string());
}

TEST(ProjectFilePaths, SaveAsRefusesAFolderAndTheWorkingCopy) {
  const std::string dir = kova::test::MakeScratchFolder("saveastarget");
  const std::string working = dir + "/kvd123.tmp";
  std::ofstream(working) << "x";
  EXPECT_EQ(projectfile::SaveAsTargetProblem(dir + "/new.kvd", working), "");
  // An empty second argument stands for no working copy, and the target is then accepted.
  EXPECT_EQ(projectfile::SaveAsTargetProblem(dir + "/new.kvd", ""), "");
  EXPECT_EQ(projectfile::SaveAsTargetProblem(dir, working),
            "The name " + dir + " is a folder.  Choose a file name for the KOVA file.");
  // The "/./" spells the same file differently, so comparing the two strings as they are would
  // miss the match. The message repeats the path as it was chosen, not its tidied form.
  EXPECT_EQ(projectfile::SaveAsTargetProblem(dir + "/./kvd123.tmp", working),
            "The file " + dir +
                "/./kvd123.tmp is KOVA's working copy of the open project and is deleted when the project "
                "closes.  Choose another name for the KOVA file.");
}

// A bare "project.kvd" is refused as an invalid name instead of being looked up in the current
// folder. Only the not-found message carries the path; the other classes use their fixed text.
TEST(ProjectFilePaths, RecentItemsMustBeFullPathsOfPlainFiles) {
  const std::string dir = kova::test::MakeScratchFolder("recent");
  const std::string file = dir + "/project.kvd";
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    std::string problem;
  } cases[] = {
      {file, ""},
      // A file known to have gone is told before the open project is closed for it.
      {dir + "/deleted.kvd", "The file " + dir + "/deleted.kvd was not found. Try again."},
      {dir + "/no such folder/project.kvd",
       "The file " + dir + "/no such folder/project.kvd was not found. Try again."},
      {file + "/project.kvd", "The file " + file + "/project.kvd was not found. Try again."},
      {"project.kvd", "File name was invalid. Try again."},
      {"", "File name was invalid. Try again."},
      {dir, "That name is a folder, not a file. Choose a file and try again."},
      {"/dev/zero", "Device is not available. Try again."},
  };
  for (const Case &c : cases)
    EXPECT_EQ(projectfile::RecentProjectProblem(c.path), c.problem) << c.path;
}

} // namespace
