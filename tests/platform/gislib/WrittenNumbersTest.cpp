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

WrittenNumbers Records(std::string text, std::vector<double> values) {
  WrittenNumbers written;
  written.text = std::move(text);
  written.recordItems = 2;
  written.leadingItems = 1;
  written.values = std::move(values);
  return written;
}

TEST(WrittenNumbers, AreHandedOverOnceAndOnlyForTheirOwnFileAndText) {
  const fs::path folder = Scratch("handover");
  const fs::path out = folder / "kt3d.out", data = folder / "id.out";
  WriteText(out, " 1 2.5\r\n 3 4\r\n");
  WriteText(data, " 7 8\r\n");
  KeepWrittenNumbers(out, Records(" 1 2.5\r\n 3 4\r\n", {2.5, 4}));
  KeepWrittenNumbers(data, Records(" 7 8\r\n", {8}));
  EXPECT_EQ(TakeWrittenNumbers(folder / "other.out"), nullptr);
  const auto taken = TakeWrittenNumbers(out);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->Items(), 4u);
  EXPECT_FALSE(taken->Kept(0));
  EXPECT_TRUE(taken->Kept(1));
  EXPECT_EQ(taken->Value(1), 2.5);
  EXPECT_FALSE(taken->Kept(2));
  EXPECT_EQ(taken->Value(3), 4);
  EXPECT_EQ(TakeWrittenNumbers(out), nullptr); // handed over once
  // A file that no longer holds the text written gives nothing (and the numbers are gone).
  KeepWrittenNumbers(out, Records(" 1 2.5\r\n 3 4\r\n", {2.5, 4}));
  WriteText(out, " 1 2.5\r\n 3 5\r\n");
  EXPECT_EQ(TakeWrittenNumbers(out), nullptr);
  WriteText(out, " 1 2.5\r\n 3 4\r\n");
  EXPECT_EQ(TakeWrittenNumbers(out), nullptr);
  // Other files keep theirs; a file written again replaces what was kept for it.
  KeepWrittenNumbers(out, Records(" 1 2.5\r\n 3 4\r\n", {9, 9}));
  KeepWrittenNumbers(out, Records(" 1 2.5\r\n 3 4\r\n", {2.5, 4}));
  const auto again = TakeWrittenNumbers(out);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->values, (std::vector<double>{2.5, 4}));
  const auto other = TakeWrittenNumbers(data);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->values, (std::vector<double>{8}));
  // Only two files are kept: the oldest goes first.
  for (int i = 0; i < 3; ++i) {
    const std::string text = "0 " + std::to_string(i) + "\r\n";
    WriteText(folder / (std::to_string(i) + ".out"), text);
    KeepWrittenNumbers(folder / (std::to_string(i) + ".out"), Records(text, {double(i)}));
  }
  EXPECT_EQ(TakeWrittenNumbers(folder / "0.out"), nullptr);
  EXPECT_NE(TakeWrittenNumbers(folder / "1.out"), nullptr);
  EXPECT_NE(TakeWrittenNumbers(folder / "2.out"), nullptr);
}

// Numbers whose text does not read back to them (not finite) or that the reader might read
// otherwise (subnormal) are never handed over: the reader parses that text itself.
TEST(WrittenNumbers, NumbersThatMightNotReadBackAreNotKept) {
  const fs::path file = Scratch("oddnumbers") / "kt3d.out";
  for (double odd : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::nan(""), std::numeric_limits<double>::denorm_min(), 1e-310}) {
    std::string text = "0 ";
    AppendNumber(text, odd);
    WriteText(file, text);
    KeepWrittenNumbers(file, Records(text, {odd}));
    EXPECT_EQ(TakeWrittenNumbers(file), nullptr) << text;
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
