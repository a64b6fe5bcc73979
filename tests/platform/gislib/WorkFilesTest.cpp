// Reading of the work files, and what every estimation function does with bad input:
// no output file (not even one left from an earlier call) and a reason in the debug file.
#include "platform/gislib/WorkFiles.h"
#include "platform/gislib/GisLib.h"
#include "tests/platform/gislib/GisLibTestSupport.h"
#include "tests/support/SystemCallFaults.h"

#include <gtest/gtest.h>

#include <functional>

namespace gislib::test {
namespace {

TEST(WorkFiles, FreeFormatNumbers) {
  const std::vector<std::pair<std::string, double>> good = {
      {"1E+20", 1e20},    {"1e+20", 1e20}, {"-3", -3},       {"+4", 4},
      {"0.0001", 0.0001}, {"1D3", 1000},   {"-1E+20", -1e20}};
  for (const auto &[text, value] : good) {
    double v = 0;
    EXPECT_TRUE(ParseNumber(text, v)) << text;
    EXPECT_EQ(v, value) << text;
  }
  for (const std::string text : {"", "x", "1.2.3", "3a", "'temp.dat'", "1e999", "nan", "inf"}) {
    double v;
    EXPECT_FALSE(ParseNumber(text, v)) << text;
  }
  const auto items = SplitItems(" 10  20,0\t 5 \r");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1], "20");
  EXPECT_EQ(items[2], "0");
}

TEST(WorkFiles, ParameterLinesAndNames) {
  ParameterFile par("p", "'temp.dat'\r\n 1  2  3  4 comment\r\nik3dSuperYSuperX1_11.out\n 'kt3d.out'   \r\n");
  EXPECT_EQ(par.Text(1, "data"), "temp.dat");
  EXPECT_EQ(par.Numbers(2, 4, "columns"), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(par.Text(3, "name"), "ik3dSuperYSuperX1_11.out");
  EXPECT_EQ(par.Text(4, "name"), "kt3d.out");
  EXPECT_THROW(par.Numbers(2, 5, "columns"), InputError); // "comment" is not a number
  EXPECT_THROW(par.Number(9, "missing"), InputError);
  EXPECT_THROW(par.Integer(1, 0, 1, "text"), InputError);
}

// A whole number of a parameter line: any number form that writes a whole number of the int
// range; a fraction or a number beyond the range is refused, never cut to a whole one.
TEST(WorkFiles, AWholeNumberItemTakesOnlyWholeNumbersOfTheIntRange) {
  const std::pair<const char *, int> taken[] = {{"3", 3},
                                                {"-4", -4},
                                                {"1e1", 10},
                                                {"+7", 7},
                                                {"2.0", 2},
                                                {"2147483647", 2147483647},
                                                {"-2147483648", -2147483647 - 1}};
  for (const auto &[text, number] : taken)
    EXPECT_EQ(ParameterFile("p", text).Integer(1, 0, 1, "count"), number) << text;
  for (const char *text : {"2.5", "-0.5", "1e-3", "2147483648", "-2147483649", "1e10"})
    EXPECT_THROW(ParameterFile("p", text).Integer(1, 0, 1, "count"), InputError) << text;
}

// A folder with a kt3d.par kriging the default grid's block centres with one structure.
fs::path KrigingFolder(const std::string &name) {
  const fs::path folder = Scratch(name);
  Grid g;
  g.x0 = 4.5;
  g.y0 = 4.5;
  WriteKt3dPar(folder, g, {}, 0, 0, {{1, 30, 1}}, false);
  return folder;
}

// A temp.dat with LF line ends, commas and blank lines, and the one-number first line of
// indicator kriging, reads like the program's own form.
TEST(WorkFiles, TempDatVariantsGiveTheSameEstimate) {
  const fs::path folder = KrigingFolder("variants");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}, {0, 10, 0, 5}});
  ASSERT_TRUE(DoKrig(folder));
  const std::string expected = ReadText(folder / "kt3d.out");
  for (const std::string content :
       {" 4 \r\n 0  0  0  1 \r\n 10  0  0  3 \r\n 0  10  0  5 \r\n", "0,0,0,1\n\n10,0,0,3\n0,10,0,5",
        "\r\n0 0 0 1 9\r\n10 0 0 3 9\r\n0 10 0 5 9\r\n"}) {
    WriteText(folder / "temp.dat", content);
    ASSERT_TRUE(DoKrig(folder)) << content;
    EXPECT_EQ(ReadText(folder / "kt3d.out"), expected) << content;
  }
}

// A temp.dat rewritten between two calls with the same length and one value changed is
// read anew: the second estimate is the one of a first reading of the new file.
TEST(WorkFiles, ATempDatChangedInPlaceIsReadAnew) {
  const fs::path folder = KrigingFolder("changedtemp");
  const auto krige = [&](const std::string &content) {
    WriteText(folder / "temp.dat", content);
    EXPECT_TRUE(DoKrig(folder));
    return ReadText(folder / "kt3d.out");
  };
  const std::string five = " 0  0  0  1 \r\n 10  0  0  3 \r\n 0  10  0  5 \r\n";
  const std::string seven = " 0  0  0  1 \r\n 10  0  0  3 \r\n 0  10  0  7 \r\n";
  const std::string before = krige(five);
  // Other bytes, the same samples as `seven`: read as a new file.
  const std::string expected = krige(seven + "\r\n");
  ASSERT_NE(expected, before);
  EXPECT_EQ(krige(five), before);
  EXPECT_EQ(krige(seven), expected);
}

// Outputs are replaced through a temporary file: nothing else is left in the folder.
TEST(WorkFiles, NoTemporaryFilesLeft) {
  const fs::path folder = Scratch("tmpfiles");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}});
  Grid g;
  WriteIdPar(folder, g, {}, 2);
  ASSERT_TRUE(DoInvDist(folder));
  ASSERT_TRUE(DoInvDist(folder));
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"id.out", "id.par", "temp.dat"}));
}

// A work file written while the disk fills up, or while the program is killed, is the old one
// or the complete new one; a write that fails says so and leaves no temporary behind.
TEST(WorkFiles, AWorkFileIsTheOldOrTheNewOneUnderEveryFault) {
  using kova::test::SystemCallFault;
  if (!kova::test::SystemCallFaultsSupported())
    GTEST_SKIP() << "system calls cannot be faulted on this platform";
  const fs::path folder = Scratch("faults");
  const fs::path file = folder / "kt3d.out";
  const std::string old = "old\r\n", fresh = "1 2 0 3.5 0.25\r\n4 2 0 3.75 0.5\r\n";
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
      names.push_back(e.path().filename().string());
    return names;
  };
  for (SystemCallFault fault : {SystemCallFault::DiskFull, SystemCallFault::Kill}) {
    const long runs = kova::test::ForEverySystemCallFault(
        fault, 200,
        [&] {
          fs::remove_all(folder);
          fs::create_directories(folder);
          WriteText(file, old);
        },
        [&] {
          try {
            WriteFileAtomically(file, fresh);
            return 0;
          } catch (const InputError &) {
            return 1;
          } catch (...) {
            return 2;
          }
        },
        [&](long n, const kova::test::FaultedRun &run) {
          SCOPED_TRACE((fault == SystemCallFault::Kill ? "killed at step " : "disk full from step ") +
                       std::to_string(n));
          const std::string content = ReadText(file);
          if (run.exited && run.code == 0) {
            EXPECT_EQ(content, fresh);
            EXPECT_EQ(files(), std::vector<std::string>{"kt3d.out"});
            return;
          }
          EXPECT_TRUE(content == old || (fault == SystemCallFault::Kill && content == fresh))
              << content.size() << " bytes";
          if (fault == SystemCallFault::DiskFull) {
            EXPECT_TRUE(run.exited && run.code == 1) << "a failure not reported as one";
            EXPECT_EQ(files(), std::vector<std::string>{"kt3d.out"});
          }
        });
    EXPECT_GT(runs, 0);
    EXPECT_LT(runs, 200);
  }
}

struct BadKrig {
  const char *name;
  std::function<void(const fs::path &)> spoil; // applied after a valid kt3d.par and temp.dat
  const char *reason;                          // part of the debug text
};

void Replace(const fs::path &file, const std::string &from, const std::string &to) {
  std::string text = ReadText(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteText(file, text);
}

class KrigingBadInput : public testing::TestWithParam<BadKrig> {};

TEST_P(KrigingBadInput, NoOutputAndAReason) {
  const BadKrig &c = GetParam();
  const fs::path folder = Scratch(c.name);
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}, {0, 10, 0, 5}});
  WriteKt3dPar(folder, Grid{}, {1, 8, 0, 50}, 3, 0.5, {{1, 30, 1, 10, 0, 0, 0.5, 1}}, true);
  ASSERT_TRUE(DoKrig(folder));
  ASSERT_TRUE(fs::exists(folder / "kt3d.out")); // an earlier call's result
  c.spoil(folder);
  EXPECT_FALSE(DoKrig(folder));
  EXPECT_FALSE(fs::exists(folder / "kt3d.out"));
  const std::string debug = ReadText(folder / "kt3d.dbg");
  EXPECT_NE(debug.find(c.reason), std::string::npos) << debug;
}

const fs::path kPar = "kt3d.par";
const std::string kStructure = Line({1, 30, 1});
const std::string kAngles = Line({10, 0, 0, 0.5, 1});

INSTANTIATE_TEST_SUITE_P(
    Cases, KrigingBadInput,
    testing::Values(
        // A structure reset to type 0 with unset range and contribution.
        BadKrig{"reset_structure",
                [](auto f) {
                  Replace(f / kPar, kStructure, Line({0, -999, -999}));
                },
                "unknown structure type"},
        BadKrig{"type_four",
                [](auto f) {
                  Replace(f / kPar, kStructure, Line({4, 30, 1}));
                },
                "unknown structure type"},
        BadKrig{"zero_range",
                [](auto f) {
                  Replace(f / kPar, kStructure, Line({1, 0, 1}));
                },
                "range"},
        BadKrig{"negative_contribution",
                [](auto f) {
                  Replace(f / kPar, kStructure, Line({1, 30, -1}));
                },
                "contribution"},
        // An unset vertical anisotropy (-999) written for three-dimensional data.
        BadKrig{"unset_anisotropy",
                [](auto f) {
                  Replace(f / kPar, kAngles, Line({10, 0, 0, 0.5, -999}));
                },
                "anisotropy"},
        BadKrig{"negative_nugget",
                [](auto f) {
                  Replace(f / kPar, Line({1, 0.5}), Line({1, -0.5}));
                },
                "nugget"},
        BadKrig{"missing_structure",
                [](auto f) {
                  Replace(f / kPar, Line({1, 0.5}), Line({2, 0.5}));
                },
                "missing"},
        BadKrig{"radius_unset", [](auto f) { Replace(f / kPar, Line({50}), Line({-999})); }, "radius"},
        BadKrig{"min_above_max",
                [](auto f) {
                  Replace(f / kPar, Line({1, 8}), Line({9, 8}));
                },
                "minimum"},
        BadKrig{"no_maximum",
                [](auto f) {
                  Replace(f / kPar, Line({1, 8}), Line({0, 0}));
                },
                "maximum"},
        BadKrig{"text_for_number", [](auto f) { Replace(f / kPar, Line({50}), "radius\r\n"); },
                "not a number"},
        BadKrig{"block_discretisation",
                [](auto f) {
                  Replace(f / kPar, Line({1, 1, 1}), Line({4, 4, 1}));
                },
                "point"},
        BadKrig{"truncated", [](auto f) { WriteText(f / kPar, ReadText(f / kPar).substr(0, 200)); },
                "missing"},
        BadKrig{"no_temp_dat", [](auto f) { fs::remove(f / "temp.dat"); }, "cannot open"},
        BadKrig{"bad_sample_line",
                [](auto f) { WriteText(f / "temp.dat", " 0  0  0  1 \r\n 5  x  0  2 \r\n"); },
                "not a number"},
        BadKrig{"short_sample_line", [](auto f) { WriteText(f / "temp.dat", " 0  0  0  1 \r\n 5  5 \r\n"); },
                "too few items"},
        BadKrig{"no_samples", [](auto f) { WriteText(f / "temp.dat", ""); }, "no sample"},
        // Nugget and every contribution 0: no correlation to krige with.
        BadKrig{"zero_sill",
                [](auto f) {
                  Replace(f / kPar, Line({1, 0.5}), Line({1, 0}));
                  Replace(f / kPar, kStructure, Line({1, 30, 0}));
                },
                "sill of 0"},
        BadKrig{"too_many_data_per_search",
                [](auto f) {
                  Replace(f / kPar, Line({1, 8}), Line({1, 1001}));
                },
                "exceeds the limit of 1000"},
        BadKrig{"zero_horizontal_search_anisotropy",
                [](auto f) {
                  Replace(f / kPar, Line({0, 0, 0, 1, 1}), Line({0, 0, 0, 0, 1}));
                },
                "horizontal search anisotropy"},
        // Two samples at one place that contradict each other; the place is named.
        BadKrig{
            "coincident_samples_with_different_values",
            [](auto f) { WriteText(f / "temp.dat", " 10  0  0  1 \r\n 0  5  0  2 \r\n 10  0  0  3 \r\n"); },
            "one place (10, 0, 0) with different values (1 and 3)"},
        BadKrig{"all_trimmed",
                [](auto f) {
                  Replace(f / kPar, Line({-1e20, 1e20}), Line({100, 200}));
                },
                "no sample"}),
    [](const auto &info) { return std::string(info.param.name); });

// The debug file is the one the parameter file names.
TEST(WorkFiles, ReasonGoesToTheNamedDebugFile) {
  const fs::path folder = Scratch("named_debug");
  WriteTempDat(folder, {});
  WriteKt3dPar(folder, Grid{}, {}, 0, 0, {{1, 30, 1}}, false);
  Replace(folder / kPar, "'kt3d.dbg'", "'run7.dbg'");
  EXPECT_FALSE(DoKrig(folder));
  EXPECT_NE(ReadText(folder / "run7.dbg").find("no sample"), std::string::npos);
}

// A debug file whose folder does not exist cannot take the reason: the caller still
// gets it.
TEST(WorkFiles, ReasonReachesTheCallerWhenTheDebugFileCannotBeWritten) {
  const fs::path folder = Scratch("debug_folder_missing");
  WriteTempDat(folder, {});
  WriteKt3dPar(folder, Grid{}, {}, 0, 0, {{1, 30, 1}}, false);
  Replace(folder / kPar, "'kt3d.dbg'", "'no such folder/run.dbg'");
  EXPECT_FALSE(DoKrig(folder));
  EXPECT_FALSE(fs::exists(folder / "no such folder"));
  EXPECT_NE(LastEstimationNote().find("no sample"), std::string::npos) << LastEstimationNote();
  WriteTempDat(folder, {{0, 0, 0, 1}});
  ASSERT_TRUE(DoKrig(folder));
  EXPECT_EQ(LastEstimationNote(), "");
}

// The maximum data per search may reach the limit but not pass it.
TEST(WorkFiles, MaximumDataPerSearchUpToTheLimitIsAccepted) {
  const fs::path folder = Scratch("max_data_limit");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}});
  WriteKt3dPar(folder, Grid{}, {1, kMaximumDataPerSearch, 0, 50}, 0, 0.5, {{1, 30, 1}}, false);
  EXPECT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
}

// The other functions follow the same rule.
TEST(WorkFiles, OtherFunctionsRefuseBadInput) {
  const fs::path folder = Scratch("others");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}}, true);
  WriteIk3dPar(folder, Grid{}, {}, {{5, 0.5, 0.1, {{1, 10, 1}}}, {4, 0.4, 0.1, {{1, 10, 1}}}}, false);
  WriteText(folder / "ik3d.out", "stale");
  EXPECT_FALSE(DoIK(folder));
  EXPECT_FALSE(fs::exists(folder / "ik3d.out"));
  EXPECT_NE(ReadText(folder / "ik3d.dbg").find("must not decrease"), std::string::npos);

  WriteIdPar(folder, Grid{}, {1, 8, 0, 0}, 2);
  WriteText(folder / "id.out", "stale");
  EXPECT_FALSE(DoInvDist(folder));
  EXPECT_FALSE(fs::exists(folder / "id.out"));
  EXPECT_NE(ReadText(folder / "id.dbg").find("radius"), std::string::npos);

  WritePostikPar(folder, "missing.out", 1, 0, {1, 2}, 0, 3, 1, 1);
  WriteText(folder / "postik.out", "stale");
  EXPECT_FALSE(DoPostIK(folder));
  EXPECT_FALSE(fs::exists(folder / "postik.out"));
  EXPECT_NE(ReadText(folder / "postik.dbg").find("missing.out"), std::string::npos);

  WriteText(folder / "nn.dat", Line({0, 0, 0}) + Line({1, 1, 0}));
  WriteText(folder / "nn.out", "stale");
  EXPECT_FALSE(DoNearNeighbor(folder));
  EXPECT_FALSE(fs::exists(folder / "nn.out"));
  EXPECT_NE(ReadText(folder / "nn.dbg").find("line 3"), std::string::npos);
}

// The forms without arguments work on the current folder.
TEST(WorkFiles, NoArgumentFormsUseTheCurrentFolder) {
  const fs::path folder = Scratch("current");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}});
  WriteIdPar(folder, Grid{}, {}, 2);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  const bool ok = DoInvDist();
  fs::current_path(before);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(fs::exists(folder / "id.out"));
}

} // namespace
} // namespace gislib::test
