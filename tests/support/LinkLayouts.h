#pragma once
// Folders and symbolic links that a writer must see as the system sees them: a link whose
// relative target goes through a linked folder and back up ("linkdir/../t.csv"), a working
// folder reached through a link holding a link up and over ("../common/points.csv"), chains of
// relative and absolute links, and loops of links (of files and of folders). Each layout also
// holds an unrelated file where a reading of the link as text would lead. The file the system
// resolves the written name to is asked of the system itself (realpath); after the writer ran,
// that file must hold the new content and every other file, link and folder of the layout must
// be as it was, or, for a loop, the writer must have said why it wrote nothing.
#include "tests/support/ReplacedFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kova::test {

struct LinkLayout {
  const char *name;
  std::vector<std::string> folders;                       // made first
  std::vector<std::pair<std::string, std::string>> links; // path, link text ("@" = the root)
  std::vector<std::string> files;                         // each with an old content of its own
  std::string written;                                    // the name the writer is given
  bool loop;                                              // the system refuses the name
};

inline std::vector<LinkLayout> EveryLinkLayout(const std::string &extension) {
  const std::string e = extension;
  return {
      {"a link through a linked folder and back up",
       {"real/sub"},
       {{"linkdir", "real/sub"}, {"a" + e, "linkdir/../t" + e}},
       {"real/t" + e, "t" + e},
       "a" + e,
       false},
      {"a link up and over in a working folder reached through a link",
       {"projects/site/work", "projects/site/common", "common"},
       {{"work", "projects/site/work"}, {"projects/site/work/a" + e, "../common/points" + e}},
       {"projects/site/common/points" + e, "common/points" + e},
       "work/a" + e,
       false},
      {"an absolute link to a relative one in a linked folder",
       {"real/sub", "links"},
       {{"linkdir", "real/sub"}, {"links/rel" + e, "../linkdir/../t" + e}, {"abs" + e, "@/links/rel" + e}},
       {"real/t" + e, "t" + e},
       "abs" + e,
       false},
      {"a name in a folder reached through two links",
       {"deep/er"},
       {{"one", "deep"}, {"two", "one/er"}},
       {"deep/er/f" + e},
       "two/f" + e,
       false},
      {"a loop of links", {}, {{"a" + e, "b" + e}, {"b" + e, "a" + e}}, {"c" + e}, "a" + e, true},
      {"a loop of linked folders", {}, {{"x", "y"}, {"y", "x"}}, {"c" + e}, "x/f" + e, true},
  };
}

class LaidOutLinks {
public:
  LaidOutLinks(std::string root, const LinkLayout &layout) : mRoot(std::move(root)), mLayout(layout) {}

  const std::string &Root() const { return mRoot; }
  std::string Written() const { return mRoot + "/" + mLayout.written; }

  // Lays the layout out afresh, each file holding "old <its path>".
  void Prepare() {
    namespace fs = std::filesystem;
    for (const auto &entry : fs::directory_iterator(mRoot))
      fs::remove_all(entry.path());
    for (const std::string &folder : mLayout.folders)
      fs::create_directories(mRoot + "/" + folder);
    for (const std::string &file : mLayout.files)
      std::ofstream(mRoot + "/" + file, std::ios::binary) << "old " << file;
    for (const auto &[path, text] : mLayout.links)
      fs::create_symlink(text.rfind('@', 0) == 0 ? mRoot + text.substr(1) : text, mRoot + "/" + path);
    mBefore = Snapshot();
    char resolved[PATH_MAX];
    mResolved = ::realpath(Written().c_str(), resolved) ? std::string(resolved) : std::string();
  }

  // Puts `bytes` into the file the written name resolves to, as its old content.
  void PutResolved(const std::string &bytes) {
    std::ofstream(mResolved, std::ios::binary | std::ios::trunc) << bytes;
    mBefore = Snapshot();
  }

  // The file the system resolves the written name to ("" for a loop).
  const std::string &Resolved() const { return mResolved; }

  // Every entry under the root by its path: a file's size and hash, a link's text, a folder's
  // mark.
  std::map<std::string, std::string> Snapshot() const {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(mRoot); it != fs::recursive_directory_iterator(); ++it) {
      const std::string path = it->path().string();
      if (it->is_symlink())
        entries[path] = "link to " + fs::read_symlink(it->path()).string();
      else if (it->is_directory())
        entries[path] = "folder";
      else
        entries[path] = "file of " + std::to_string(fs::file_size(it->path())) + " bytes, hash " +
                        std::to_string(std::hash<std::string>()(BytesOf(path)));
    }
    return entries;
  }

  // After the writer: the resolved file holds what `isNew` accepts, everything else is as it
  // was; for a loop, the writer told a failure (`result` 1) and nothing changed.
  void Check(int result, const std::function<bool(const std::string &)> &isNew) const {
    std::map<std::string, std::string> after = Snapshot();
    if (mLayout.loop) {
      EXPECT_EQ(result, 1) << "a loop of links must be refused with its reason";
      EXPECT_EQ(after, mBefore);
      return;
    }
    ASSERT_EQ(result, 0) << "the write failed";
    ASSERT_FALSE(mResolved.empty());
    ASSERT_TRUE(after.count(mResolved)) << mResolved;
    EXPECT_TRUE(after[mResolved].rfind("file ", 0) == 0 && isNew(BytesOf(mResolved)))
        << mResolved << " does not hold the new content";
    std::map<std::string, std::string> others = mBefore;
    others.erase(mResolved);
    after.erase(mResolved);
    EXPECT_EQ(after, others) << "another file, link or folder changed";
  }

private:
  std::string mRoot;
  LinkLayout mLayout;
  std::map<std::string, std::string> mBefore;
  std::string mResolved;
};

// Runs `write` over every layout, in a fresh folder under `folder` for each.
inline void ExpectEveryLinkLayoutWritten(const std::string &folder, const std::string &extension,
                                         const ReplacingWrite &write,
                                         const std::function<bool(const std::string &)> &isNew) {
  const std::vector<LinkLayout> layouts = EveryLinkLayout(extension);
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const LinkLayout &layout = layouts[i];
    SCOPED_TRACE(layout.name);
    const std::string root = folder + "/" + std::to_string(i);
    std::filesystem::create_directories(root);
    LaidOutLinks links(root, layout);
    links.Prepare();
    ASSERT_EQ(links.Resolved().empty(), layout.loop) << "the layout is not what the system makes of it";
    links.Check(write(links.Written()), isNew);
  }
}

} // namespace kova::test
