/*
 * Turns requested sizes into either an empty string or a refusal text. GridRefusal and
 * VariogramRefusal test the count first and ask the system for its free memory only when the count
 * passes. Nothing is allocated or remembered here, so a memory answer holds only for the moment of
 * the call.
 */
#include "main/model/EstimationLimits.h"

#include "platform/gislib/AvailableMemory.h"

#include <cstdio>

namespace estimation {

namespace {

std::string Count(long long n) {
  return std::to_string(n);
}

// "2.6 GB", "310 MB": what an analyst compares with the machine's memory.
std::string Size(double bytes) {
  char text[32];
  // The unit is chosen before rounding and is decimal: 2,560,000,000 bytes read "2.6 GB",
  // 310,000,000 read "310 MB".
  if (bytes >= 1e9)
    std::snprintf(text, sizeof text, "%.1f GB", bytes / 1e9);
  else
    std::snprintf(text, sizeof text, "%.0f MB", bytes / 1e6);
  return text;
}

} // namespace

std::string BlockCountRefusal(long long nx, long long ny, long long layers) {
  // Each factor is a 32-bit count, so the product of the three stays within 2^93 as a double.
  const double blocks = double(nx) * double(ny) * double(layers);
  // The limit itself passes: 1000 x 1000 blocks in 20 layers are exactly 20,000,000 and give an
  // empty string, while 21 layers are refused.
  if (blocks <= double(kMaximumBlocks))
    return {};
  char total[48];
  // Printed from the double because the product can exceed a 64-bit integer; even 2^93 has only 28
  // digits, which fit the buffer.
  std::snprintf(total, sizeof total, "%.0f", blocks);
  return "The grid of " + Count(nx) + " x " + Count(ny) + " blocks in " + Count(layers) + " layer(s) holds " +
         total + " blocks; an estimation can take at most " + Count(kMaximumBlocks) +
         " blocks. Use larger blocks, fewer blocks or fewer layers and try again.";
}

std::string LagCountRefusal(long long lags) {
  if (lags <= kMaximumLags)
    return {};
  return "The number of lags (" + Count(lags) + ") is above the limit of " + Count(kMaximumLags) +
         " lags. Enter at most " + Count(kMaximumLags) + " lags and try again.";
}

std::string MemoryRefusal(double needed, double available, const std::string &what) {
  if (needed <= available)
    return {};
  return what + " needs about " + Size(needed) + " of memory, but only " + Size(available) +
         " are free. Close other programs or make the computation smaller, and try again.";
}

double EstimationMemory(long long blocks) {
  return double(blocks) * kBytesPerBlock;
}

double VariogramMemory(long long lags, std::size_t azimuths) {
  // At 10,000 lags this is 7,687,680 + 15,363,072 = 23,050,752 bytes per azimuth. With 73 azimuths
  // and the 15,847,920 bytes of result lists, the total is about 1.7 GB.
  const double perAzimuth = 3.0 * 32 * double(lags + 10) * sizeof(double) + 64.0 * double(lags + 2) * 24;
  const double results = 11.0 * 6 * 3 * double(lags + 5) * sizeof(double);
  return double(azimuths) * perAzimuth + results;
}

std::string EstimationMemoryRefusal(long long blocks) {
  return MemoryRefusal(EstimationMemory(blocks), gislib::AvailableMemory(),
                       "The estimation of " + Count(blocks) + " blocks");
}

std::string GridRefusal(long long nx, long long ny, long long layers) {
  const std::string refusal = BlockCountRefusal(nx, ny, layers);
  // The integer product is formed only after the check in doubles has passed, so for positive
  // counts it is at most 20,000,000 and cannot overflow.
  return refusal.empty() ? EstimationMemoryRefusal(nx * ny * layers) : refusal;
}

std::string VariogramRefusal(long long lags, std::size_t azimuths) {
  const std::string refusal = LagCountRefusal(lags);
  return refusal.empty() ? MemoryRefusal(VariogramMemory(lags, azimuths), gislib::AvailableMemory(),
                                         "The experimental variogram of " + Count(lags) + " lags")
                         : refusal;
}

} // namespace estimation
