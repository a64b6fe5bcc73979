#pragma once
// A sample's place (easting, northing, depth) as a key of a hash table, for matching samples
// with points exactly: two places are equal when their doubles are (so -0 and +0 are one
// place and a coordinate that is not a number matches nothing).
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kova {

struct ExactPlace {
  double e, n, d;
  bool operator==(const ExactPlace &) const = default;
};

struct ExactPlaceHash {
  static std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v + 0.0); // -0 and +0 are one place
  }
  std::size_t operator()(const ExactPlace &p) const {
    std::uint64_t h = Bits(p.e);
    h = h * 0x9E3779B97F4A7C15ULL ^ Bits(p.n);
    h = h * 0x9E3779B97F4A7C15ULL ^ Bits(p.d);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

} // namespace kova
