#pragma once
// One estimation run over a block grid as the program makes it: temp.dat once, then for
// every super block of 50 × 50 blocks the parameter file, the library call and the
// reading of the output file.
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <vector>

namespace gislib::bench {

using test::Sample;

enum class Method { Kriging, InverseDistance, IndicatorKriging };

struct GridRun {
  int nx = 200, ny = 200;
  double xbegin = 0, ybegin = 0, xsize = 10, ysize = 10;
  double vip = 0, thickness = 0;
  bool threeD = false;
  test::Search search;
  double nugget = 0.1;
  std::vector<test::Structure> structures;
  std::vector<double> cutoffs; // indicator kriging
};

// Deterministic samples over the grid's area (depths 0..50 when threeD).
std::vector<Sample> MakeSamples(int count, const GridRun &run, unsigned seed);

// Writes temp.dat, then estimates every super block; returns the estimates in block grid
// order (the fourth number of every record; for indicator kriging the first cutoff's
// probability).
std::vector<double> Estimate(const std::filesystem::path &folder, const GridRun &run,
                             const std::vector<Sample> &samples, Method method, bool writeSamples = true);

} // namespace gislib::bench
