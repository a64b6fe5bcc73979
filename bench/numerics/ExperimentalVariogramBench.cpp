/*
 * Times gamv3m on one synthetic sample set, built before the timed loop from a fixed seed. The
 * input arrays and the three result arrays are reused by every iteration, so neither sampling nor
 * allocation is measured. The second benchmark argument is the azimuth and also decides the
 * angular tolerance.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/variography/Variography.h"

namespace {

struct Data {
  std::vector<double> x, y, z, v;
};

Data Make(int n) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  Data d;
  for (int i = 0; i < n; ++i) {
    d.x.push_back(u(rng));
    d.y.push_back(u(rng));
    // All samples lie in one plane, so pairs differ only in x and y.
    d.z.push_back(0.0);
    d.v.push_back(10.0 + std::sin(d.x.back() / 80.0) * std::cos(d.y.back() / 60.0) + 0.3 * noise(rng));
  }
  return d;
}

// One direction of 10,000 samples with the arguments the program passes; lags of 25
// over a 1000 x 1000 site (range 0 .. 262.5).
void BM_Gamv3m(benchmark::State &state) {
  const Data d = Make(static_cast<int>(state.range(0)));
  const double nd = static_cast<double>(d.x.size()), a6 = 5, a9 = 4, a10 = 8, nlag = 10, a11 = nlag + 10;
  // L is 32 × 20 = 640 and sizes the three result arrays. A negative azimuth widens the tolerance
  // to 90, while 45 keeps 22.5.
  const double L = 32 * (nlag + 10), eps = 1e-6, azm = static_cast<double>(state.range(1)),
               atol = azm < 0 ? 90 : 22.5;
  // The lag tolerance is half the lag of 25, so neighbouring lag windows meet without a gap: 25 ±
  // 12.5 ends at 37.5, where 50 ± 12.5 begins.
  const double bandwh = 1e9, dip = 0, dtol = 90, bandwd = 1e9, tmin = -1e20, tmax = 1e20, xlag = 25,
               xltol = 12.5;
  const double one = 1, ivtype = 1, cut = 0;
  std::vector<double> dis(static_cast<std::size_t>(L)), gam(dis.size()), np(dis.size());
  for (auto _ : state) {
    variography::gamv3m(d.x.data(), d.y.data(), d.z.data(), d.v.data(), nd, a6, nd, L, a9, a10, a11, eps, azm,
                        atol, bandwh, dip, dtol, bandwd, tmin, tmax, nlag, xlag, xltol, one, one, one, one,
                        ivtype, dis.data(), gam.data(), np.data(), cut);
    benchmark::DoNotOptimize(gam.data());
  }
}
BENCHMARK(BM_Gamv3m)->Args({10000, -1})->Args({10000, 45})->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
