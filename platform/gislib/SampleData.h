#pragma once
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

// The samples of "temp.dat" as one estimation call uses them: the columns that hold
// easting, northing, depth and value, and the samples kept by the trimming limits.
namespace gislib {

struct SampleColumns {
  int x = 1, y = 2, z = 3, value = 4; // 1-based; 0 for depth means "no depth column" (depth 0)
  // No trimming unless the parameter file has a trimming line.
  double tmin = -std::numeric_limits<double>::infinity(), tmax = std::numeric_limits<double>::infinity();
  bool operator==(const SampleColumns &) const = default;
};

struct SampleSet {
  std::vector<double> x, y, z, v;
  std::size_t linesRead = 0; // sample lines in the file, before trimming
  std::size_t size() const { return v.size(); }
};

// Parses the file, or returns the set parsed before when the file's bytes and the
// columns are the same as on the last call (a run reads one temp.dat for every super
// block). Throws InputError for a missing or malformed file.
std::shared_ptr<const SampleSet> LoadSamples(const std::filesystem::path &file, const SampleColumns &columns);

// Parses sample lines from memory (the file's content).
std::shared_ptr<const SampleSet> ParseSamples(const std::string &content, const SampleColumns &columns);

} // namespace gislib
