#pragma once
// The sizes an estimation may take: the blocks of a grid over its layers and the lags of an
// experimental variogram, and the memory a run needs against what the system has free.
// The limits fit the machines the program runs on (24 GB of memory, of which an estimation
// may hold a few): a grid at the block limit needs about 2.6 GB (kBytesPerBlock), a rose of
// 73 azimuths at the lag limit about 1.7 GB. Everything is refused before an array is sized,
// with a message that names the limit, so that a typed number can never make the system end
// the program and lose the analyst's unsaved work.
#include <cstddef>
#include <string>

namespace estimation {

inline constexpr long long kMaximumBlocks = 20'000'000;
inline constexpr long long kMaximumLags = 10'000;

// Bytes an estimation picture holds per block at its peak: the estimate and variance of the
// run and the method's working arrays (kriged values and variances, and their logarithms for
// log-normal kriging: 48 bytes measured by bench_estimation_memory, 16 for inverse
// distance), on top of the previous picture's arrays (about 32) still held while the new one
// is made; rounded up to leave room for the drawing and the pictures that keep a second map.
inline constexpr double kBytesPerBlock = 128;

// The refusal of a grid of nx x ny blocks in `layers` layers above kMaximumBlocks; empty
// when the grid is within it.
std::string BlockCountRefusal(long long nx, long long ny, long long layers);
// The refusal of more than kMaximumLags lags; empty when within.
std::string LagCountRefusal(long long lags);
// The refusal of a computation that needs `needed` bytes when `available` are free; empty
// when it fits. `what` names the computation ("The estimation of 20000000 blocks").
std::string MemoryRefusal(double needed, double available, const std::string &what);

// Bytes an estimation of `blocks` blocks needs.
double EstimationMemory(long long blocks);
// Bytes the experimental variograms of `azimuths` azimuths with `lags` lags need: the
// library's output arrays and the partial sums of its pass over the pairs for each azimuth,
// and the program's result lists.
double VariogramMemory(long long lags, std::size_t azimuths);

// The refusal of an estimation of `blocks` blocks whose memory the system does not have
// free now; empty when it fits.
std::string EstimationMemoryRefusal(long long blocks);
// The refusal of an estimation grid: its block count, then its memory against what the
// system has free now; empty when it can be estimated.
std::string GridRefusal(long long nx, long long ny, long long layers);
// The refusal of experimental variograms: the lag count, then their memory; empty when
// they can be computed.
std::string VariogramRefusal(long long lags, std::size_t azimuths);

} // namespace estimation
