#pragma once
// The destinations a writer that replaces a file must keep as they are: a private plain file
// (mode 600), a symbolic link to a file of mode 640, and one name of a file with two hard
// links (mode 600). Prepare() lays one out with its old content; after a write, Kept() tells
// whether its names, links and mode are still as laid out, and Leftovers() which other files
// the writer left in the folder.
#include "tests/support/SystemCallFaults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace kova::test {

enum class DestinationKind { Plain, SymbolicLink, HardLink };

inline const char *NameOf(DestinationKind kind) {
  switch (kind) {
  case DestinationKind::Plain:
    return "a plain file of mode 600";
  case DestinationKind::SymbolicLink:
    return "a symbolic link to a file of mode 640";
  case DestinationKind::HardLink:
    return "a file of mode 600 with a second hard link";
  }
  return "";
}

inline const DestinationKind kEveryDestinationKind[] = {DestinationKind::Plain, DestinationKind::SymbolicLink,
                                                        DestinationKind::HardLink};

inline std::string BytesOf(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string OctalMode(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode & 07777));
  return text;
}

class ReplacedDestination {
public:
  // `name` is the file name the writer is given, in `folder` (which must exist).
  ReplacedDestination(std::string folder, const std::string &name, DestinationKind kind)
      : mFolder(std::move(folder)), mKind(kind), mPath(mFolder + "/" + name) {
    mTarget = kind == DestinationKind::SymbolicLink ? mFolder + "/target-of-" + name : mPath;
    mOther = kind == DestinationKind::HardLink ? mFolder + "/other-name-of-" + name : std::string();
  }

  const std::string &Path() const { return mPath; }
  DestinationKind Kind() const { return mKind; }
  mode_t Mode() const { return mKind == DestinationKind::SymbolicLink ? 0640 : 0600; }

  void Prepare(const std::string &old) const {
    namespace fs = std::filesystem;
    for (const auto &entry : fs::directory_iterator(mFolder))
      fs::remove_all(entry.path());
    std::ofstream(mTarget, std::ios::binary) << old;
    ::chmod(mTarget.c_str(), Mode());
    if (mKind == DestinationKind::SymbolicLink)
      fs::create_symlink(fs::path(mTarget).filename(), mPath);
    if (mKind == DestinationKind::HardLink)
      fs::create_hard_link(mTarget, mOther);
  }

  // The content the name shows (through the link).
  std::string Content() const { return BytesOf(mPath); }

  ::testing::AssertionResult Kept() const {
    struct stat name {};
    struct stat target {};
    if (::lstat(mPath.c_str(), &name) != 0 || ::stat(mTarget.c_str(), &target) != 0)
      return ::testing::AssertionFailure() << "a name is gone";
    if (mKind == DestinationKind::SymbolicLink && !S_ISLNK(name.st_mode))
      return ::testing::AssertionFailure() << "the link became a file";
    if ((target.st_mode & 07777) != Mode())
      return ::testing::AssertionFailure() << "the mode became " << OctalMode(target.st_mode);
    if (mKind == DestinationKind::HardLink) {
      struct stat other {};
      if (::stat(mOther.c_str(), &other) != 0 || other.st_ino != name.st_ino)
        return ::testing::AssertionFailure() << "the hard link was lost";
    }
    return ::testing::AssertionSuccess();
  }

  // Files in the folder besides the destination's own names.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(mFolder)) {
      const std::string path = entry.path().string();
      if (path != mPath && path != mTarget && path != mOther)
        names.push_back(path);
    }
    return names;
  }

private:
  std::string mFolder;
  DestinationKind mKind;
  std::string mPath;
  std::string mTarget;
  std::string mOther;
};

// What a writer under test says: 0 it wrote the file, 1 it reported a failure with a
// message, 2 it failed without saying why.
using ReplacingWrite = std::function<int(const std::string &path)>;
// Whether a file's content is the complete new one (by default: equal to a clean write's).
using IsNewContent = std::function<bool(const std::string &content, const std::string &clean)>;

// Runs `write` on every kind of destination (or those given) holding `old`, once per step with a full disk
// from that step on and once per step with a kill at it, and expects every run to end with
// the destination's names, link and mode kept, and either the new content written (a success)
// or the old content untouched (a reported failure or a kill). The one exception is a file
// with other hard links, which is rewritten in place: when that copy is cut short the complete
// new content must lie beside it. No run may leave another file behind unless it was killed.
inline void ExpectOldOrNewUnderEveryFault(
    const std::string &folder, const std::string &name, const std::string &old, const ReplacingWrite &write,
    const IsNewContent &isNew = nullptr,
    const std::vector<DestinationKind> &kinds = {DestinationKind::Plain, DestinationKind::SymbolicLink,
                                                 DestinationKind::HardLink},
    long limit = 2000) {
  if (!SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const auto same = [&](const std::string &content, const std::string &clean) {
    return isNew ? isNew(content, clean) : content == clean;
  };
  // The work's own temporary files (a library's, in TMPDIR) go to a folder of their own, so
  // that those a killed run leaves are not left in the system's.
  const std::string scratch = folder + ".tmp";
  std::filesystem::create_directories(scratch);
  const auto prepare = [&](const ReplacedDestination &destination) {
    destination.Prepare(old);
    for (const auto &entry : std::filesystem::directory_iterator(scratch))
      std::filesystem::remove_all(entry.path());
  };
  for (DestinationKind kind : kinds) {
    SCOPED_TRACE(NameOf(kind));
    const ReplacedDestination destination(folder, name, kind);
    destination.Prepare(old);
    ASSERT_EQ(write(destination.Path()), 0) << "a clean write failed";
    const std::string clean = destination.Content();
    ASSERT_TRUE(destination.Kept());
    ASSERT_TRUE(destination.Leftovers().empty());
    ASSERT_NE(clean, old);
    for (SystemCallFault fault : {SystemCallFault::DiskFull, SystemCallFault::Kill}) {
      const char *what = fault == SystemCallFault::Kill ? "killed at step " : "disk full from write ";
      const long runs = ForEverySystemCallFault(
          fault, limit, [&] { prepare(destination); },
          [&] {
            ::setenv("TMPDIR", scratch.c_str(), 1);
            return write(destination.Path());
          },
          [&](long n, const FaultedRun &run) {
            SCOPED_TRACE(what + std::to_string(n));
            EXPECT_TRUE(destination.Kept());
            const std::string content = destination.Content();
            const std::vector<std::string> left = destination.Leftovers();
            const bool keptAside =
                kind == DestinationKind::HardLink && left.size() == 1 && same(BytesOf(left.front()), clean);
            if (run.exited && run.code == 0) {
              EXPECT_TRUE(same(content, clean)) << "a success with another content";
              EXPECT_TRUE(left.empty());
              return;
            }
            EXPECT_TRUE(fault == SystemCallFault::Kill || run.exited) << "the writer crashed";
            EXPECT_NE(run.code, 2) << "a failure without its reason";
            EXPECT_TRUE(content == old || (fault == SystemCallFault::Kill && same(content, clean)) ||
                        keptAside)
                << "neither the old nor the new content (" << content.size() << " bytes)";
            if (fault == SystemCallFault::DiskFull) {
              EXPECT_TRUE(left.empty() || keptAside) << left.front();
            }
          });
      EXPECT_GT(runs, 0);
      EXPECT_LT(runs, limit) << "the writer never got to its end";
    }
  }
  std::filesystem::remove_all(scratch);
}

} // namespace kova::test
