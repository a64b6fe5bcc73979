// The estimation libraries' output files as the program reads them back: a file that
// cannot be read, one that ends early and an item that is not a number each keep the
// runtime's number and tell the analyst what happened and what to do.
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "platform/gislib/EstimationGrid.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

gislib::NodeGrid ThreeByTwo() {
  gislib::NodeGrid grid;
  grid.nx = 3;
  grid.ny = 2;
  grid.nz = 1;
  grid.xmn = -12.5;
  grid.xsiz = 0.1;
  grid.ymn = 1e6 / 3;
  grid.ysiz = 2.5;
  return grid;
}

// Every item of the file as strtod reads its text.
std::vector<double> ReadByStrtod(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<double> items;
  for (std::string_view item : gislib::SplitItems(text))
    items.push_back(std::strtod(std::string(item).c_str(), nullptr));
  return items;
}

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

// An output read right after the library wrote it gives, bit for bit, the numbers its text
// reads back to, in order, whether lines are skipped or not; a file changed after it was
// written is read as it stands.
TEST(LibraryOutputTest, AnOutputJustWrittenReadsAsItsText) {
  const fs::path file = estimation::EstimationWorkFolder() / "kt3d.out";
  const std::vector<double> estimate = {-0.0, 1e-300, 0.1, 1.0 / 3, -1e20, 123456.789};
  const std::vector<double> variance = {1e300, 2.5, 0, 7e-5, -1e20, 0.30000000000000004};
  gislib::WriteNodeRecords(file, ThreeByTwo(), {&estimate, &variance});
  const std::vector<double> expected = ReadByStrtod(file);
  ASSERT_EQ(expected.size(), 30u);
  {
    estimation::LibraryOutput out(file);
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(Bits(i % 5 < 3 ? (out.Skip(), expected[i]) : out.Next()), Bits(expected[i])) << i;
    EXPECT_THROW(out.Next(), vbrt::RtError);
  }
  gislib::WriteNodeRecords(file, ThreeByTwo(), {&estimate, &variance});
  {
    estimation::LibraryOutput out(file);
    EXPECT_EQ(Bits(out.Next()), Bits(expected[0]));
    EXPECT_EQ(Bits(out.Next()), Bits(expected[1]));
    ASSERT_TRUE(out.SkipLine());
    for (std::size_t i = 5; i < expected.size(); ++i)
      ASSERT_EQ(Bits(out.Next()), Bits(expected[i])) << i;
    EXPECT_THROW(out.Next(), vbrt::RtError);
  }
  gislib::WriteNodeRecords(file, ThreeByTwo(), {&estimate, &variance});
  {
    // The same length, one estimate changed: 0.1 becomes 0.7.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto at = text.find(" 0.1 ");
    ASSERT_NE(at, std::string::npos);
    text[at + 3] = '7';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    estimation::LibraryOutput out(file);
    for (int node = 0; node < 2; ++node)
      for (int item = 0; item < 5; ++item)
        out.Skip();
    for (int item = 0; item < 3; ++item)
      out.Skip();
    EXPECT_EQ(out.Next(), 0.7);
  }
  fs::remove(file);
}

// A value that does not read back as a number (not finite) is still refused when read.
TEST(LibraryOutputTest, AnOutputJustWrittenWithAValueThatIsNoNumberIsRefused) {
  const fs::path file = estimation::EstimationWorkFolder() / "kt3d.out";
  const std::vector<double> estimate = {1, 2, std::nan(""), 4, 5, 6};
  gislib::WriteNodeRecords(file, ThreeByTwo(), {&estimate});
  estimation::LibraryOutput out(file);
  for (int item = 0; item < 11; ++item)
    out.Next();
  try {
    out.Next();
    FAIL() << "a value that is not a number was read";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 13);
  }
  fs::remove(file);
}

} // namespace
