// Runs ordinary kriging over a 200 × 200 block grid through the work files for the
// samples of a CSV (x,y,v), writes the estimates and prints the elapsed and the
// processor time (all threads) in seconds; used by
// gstat_compare.sh.
//   gislib_krige_grid <samples.csv> <estimates.csv> <work folder> <nmax> <maxdist>
#include "bench/gislib/GridRun.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

int main(int argc, char **argv) {
  using namespace gislib;
  if (argc != 6) {
    std::fprintf(stderr, "usage: gislib_krige_grid samples.csv estimates.csv folder nmax maxdist\n");
    return 2;
  }
  const auto table = test::ReadCsv(argv[1]);
  std::vector<bench::Sample> samples;
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    samples.push_back({table.At(r, "x"), table.At(r, "y"), 0.0, table.At(r, "v")});
  bench::GridRun run;
  run.search = {1, std::stoi(argv[4]), 0, std::stod(argv[5])};
  run.nugget = 0.1;
  run.structures = {{1, 500, 1}};
  std::filesystem::create_directories(argv[3]);
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  const auto estimate = bench::Estimate(argv[3], run, samples, bench::Method::Kriging);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::ofstream out(argv[2]);
  out << "est\n";
  out.precision(17);
  for (double e : estimate)
    out << e << "\n";
  std::printf("%.6f %.6f\n", seconds, cpuSeconds);
  return 0;
}
