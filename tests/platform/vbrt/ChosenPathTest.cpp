// A save window's answer whose folder is not there.
#include "platform/vbrt/ChosenPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestHome.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with an existing subfolder, out, and a plain file, plain.csv; the cases name
// paths relative to root.
class ChosenPath : public ::testing::Test {
protected:
  void SetUp() override {
    root = kova::test::MakeScratchFolder("chosen-path");
    fs::create_directories(root / "out");
    std::ofstream(root / "plain.csv") << "x";
  }
  std::string At(const std::string &relative) const { return (root / relative).string(); }
  fs::path root;
};

TEST_F(ChosenPath, AFolderThatIsNotThereIsNamedAndTheWindowOpensInTheNearestOneAbove) {
  struct Case {
    // An empty missing means that no folder is reported. In that case reopened is not compared.
    const char *path, *missing, *reopened;
  } cases[] = {
      {"out/grid.csv", "", "out/grid.csv"},
      {"out/new/grid.csv", "out/new", "out/grid.csv"},
      {"gone/deeper/grid.csv", "gone/deeper", "grid.csv"},
      // A file where the folder should stand is not missing: writing there is refused by its check.
      {"plain.csv/inner.csv", "", "plain.csv/inner.csv"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    const std::string missing = vbrt::MissingFolderOf(At(c.path));
    // The whole folder part of the path is reported, not its first absent level: gone/deeper
    // although gone is absent too. An empty entry must stay an empty string, since At("") would
    // give the root.
    EXPECT_EQ(missing, *c.missing ? At(c.missing) : std::string());
    if (*c.missing)
      EXPECT_EQ(vbrt::InNearestExistingFolder(At(c.path)), At(c.reopened));
  }
  EXPECT_EQ(vbrt::MissingFolderOf("grid.csv"), "") << "a name alone names no folder";
  EXPECT_EQ(vbrt::MissingFolderMessage("/data/new"),
            "The folder /data/new does not exist. Choose a folder that exists, or create it first.");
}

} // namespace
