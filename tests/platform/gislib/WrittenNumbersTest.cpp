// An output's numbers handed from the library to the reader in place of its text, and the
// comparison of a file with bytes kept in memory. The hand-over is sound only because every
// kept number is the one its text reads back to; that is checked here against the reader's
// own parsing and against strtod.
#include "platform/gislib/WorkFiles.h"
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace gislib::test {
namespace {

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

// Values of every magnitude and of the kinds the outputs carry: any bit pattern, values in
// ordinary ranges, short decimals, whole numbers around the digits a double holds, and the
// edges of the normal range.
std::vector<double> ValuesOfEveryKind() {
  const double max = std::numeric_limits<double>::max(), min = std::numeric_limits<double>::min();
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                -1,
                                0.1,
                                1.0 / 3,
                                1e-4,
                                1e15,
                                1e16,
                                1e17,
                                1e22,
                                1e23,
                                -1e20,
                                1e20,
                                -999,
                                max,
                                -max,
                                min,
                                -min,
                                1e-300,
                                0.30000000000000004,
                                9007199254740993.0,
                                123456789012345.6,
                                5e-5,
                                120000,
                                1.2e6};
  std::mt19937_64 random(61);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> power(-30, 30);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(std::bit_cast<double>(random()));
    values.push_back((unit(random) - 0.5) * std::pow(10.0, power(random)));
    values.push_back(double(std::int64_t(random() % 2000001) - 1000000) / std::pow(10.0, i % 9));
    values.push_back(std::floor(unit(random) * std::pow(10.0, 14 + i % 5)));
  }
  return values;
}

TEST(WrittenNumbers, EveryNumberKeptIsTheNumberItsTextReadsBackTo) {
  for (double value : ValuesOfEveryKind()) {
    if (!(value == 0 || std::isnormal(value)))
      continue;
    std::string text;
    AppendNumber(text, value);
    double parsed = -1;
    ASSERT_TRUE(ParseNumber(text, parsed)) << text;
    const double unsignedValue = value == 0 ? 0.0 : value;
    ASSERT_EQ(Bits(parsed), Bits(unsignedValue)) << text;
    ASSERT_EQ(Bits(std::strtod(text.c_str(), nullptr)), Bits(unsignedValue)) << text;
  }
}

TEST(WrittenNumbers, AreHandedOverOnceAndOnlyForTheirOwnText) {
  KeepWrittenNumbers({" 1 2.5\r\n", {1, 2.5}});
  EXPECT_EQ(TakeWrittenNumbers(" 1 2.6\r\n"), nullptr);
  EXPECT_EQ(TakeWrittenNumbers(" 1 2.5"), nullptr);
  const auto taken = TakeWrittenNumbers(" 1 2.5\r\n");
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->items, (std::vector<double>{1, 2.5}));
  EXPECT_EQ(TakeWrittenNumbers(" 1 2.5\r\n"), nullptr);
  // A later output replaces an earlier one that was not taken.
  KeepWrittenNumbers({"1", {1}});
  KeepWrittenNumbers({"2", {2}});
  EXPECT_EQ(TakeWrittenNumbers("1"), nullptr);
  EXPECT_NE(TakeWrittenNumbers("2"), nullptr);
}

// Numbers whose text does not read back to them (not finite) or that the reader might read
// otherwise (subnormal) are never handed over: the reader parses that text itself.
TEST(WrittenNumbers, NumbersThatMightNotReadBackAreNotKept) {
  for (double odd : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::nan(""), std::numeric_limits<double>::denorm_min(), 1e-310}) {
    std::string text = "1 ";
    AppendNumber(text, odd);
    KeepWrittenNumbers({text, {1, odd}});
    EXPECT_EQ(TakeWrittenNumbers(text), nullptr) << text;
  }
}

TEST(WrittenNumbers, AFileHoldsOnlyExactlyTheKeptBytes) {
  const fs::path folder = Scratch("fileholds");
  // Longer than one piece of the reading, so that a difference deep in the file counts.
  std::string content;
  for (int i = 0; content.size() < 200000; ++i)
    content += std::to_string(i) + " 1.5 -2.25\r\n";
  const fs::path file = folder / "temp.dat";
  WriteText(file, content);
  EXPECT_TRUE(FileHolds(file, content));
  std::string changed = content;
  changed[150000] = changed[150000] == '1' ? '2' : '1';
  EXPECT_FALSE(FileHolds(file, changed));
  EXPECT_FALSE(FileHolds(file, content.substr(0, content.size() - 1)));
  EXPECT_FALSE(FileHolds(file, content + " "));
  EXPECT_FALSE(FileHolds(folder / "absent.dat", content));
  EXPECT_FALSE(FileHolds(folder, ""));
  WriteText(file, "");
  EXPECT_TRUE(FileHolds(file, ""));
  EXPECT_FALSE(FileHolds(file, content));
}

} // namespace
} // namespace gislib::test
