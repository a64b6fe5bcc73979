// The estimation libraries' output files as the program reads them back: a file that
// cannot be read, one that ends early and an item that is not a number each keep the
// runtime's number and tell the analyst what happened and what to do.
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(LibraryOutputTest, ReadsNumbersAndSaysWhatIsWrongWithAFileItCannotUse) {
  const fs::path file = estimation::EstimationWorkFolder() / "kt3d.out";
  std::ofstream(file, std::ios::binary) << " 1.5, -2e3\r\n x7 ";
  estimation::LibraryOutput out(file);
  EXPECT_EQ(out.Next(), 1.5);
  EXPECT_EQ(out.Next(), -2000);
  try {
    out.Next();
    FAIL() << "an item that is not a number was read";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 13);
    EXPECT_EQ(e.Description(),
              "The results of the estimation (kt3d.out) hold \"x7\" where a number belongs. Run "
              "the estimation again; if it fails again, check the estimation settings.");
  }
  try {
    out.Next();
    FAIL() << "a number was read past the end";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 62);
    EXPECT_EQ(e.Description().rfind("The results of the estimation (kt3d.out) end before the last block.", 0),
              0u)
        << e.Description();
  }
  fs::remove(file);
  try {
    estimation::LibraryOutput missing(file);
    FAIL() << "a missing file was read";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 53);
    EXPECT_EQ(e.Description().rfind("The results of the estimation (kt3d.out) could not be read", 0), 0u)
        << e.Description();
  }
}

// The node coordinates before a block's values are passed over without being read as numbers;
// passing over an item past the end is still the runtime's error 62.
TEST(LibraryOutputTest, SkipsAnItemWithoutReadingItAndStopsAtTheEnd) {
  const fs::path file = estimation::EstimationWorkFolder() / "kt3d.out";
  std::ofstream(file, std::ios::binary) << "5 x7,\t1e400 2.25 -0.5\r\n";
  estimation::LibraryOutput out(file);
  for (int skipped = 0; skipped < 3; ++skipped)
    out.Skip();
  EXPECT_EQ(out.Next(), 2.25);
  EXPECT_EQ(out.Next(), -0.5);
  try {
    out.Skip();
    FAIL() << "an item was passed over past the end";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 62);
  }
  fs::remove(file);
}

} // namespace
