/*
 * Turns lines of numbers into four parallel vectors and remembers the last result. LoadSamples
 * compares the file with the bytes it kept and, when they or the columns differ, reads it and has
 * ParseSamples build a new set. The single cache entry is shared between threads under a mutex,
 * and callers receive the same read-only set that it holds.
 */
#include "platform/gislib/SampleData.h"

#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace gislib {

std::shared_ptr<const SampleSet> ParseSamples(const std::string &content, const SampleColumns &columns) {
  auto set = std::make_shared<SampleSet>();
  const int needed = std::max({columns.x, columns.y, columns.z, columns.value});
  if (columns.x < 1 || columns.y < 1 || columns.value < 1 || columns.z < 0)
    throw InputError("the column line names no easting, northing or value column");
  std::string_view all(content);
  std::size_t start = 0, lineNumber = 0;
  bool firstNonEmpty = true;
  double items[64];
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos)
      end = all.size();
    std::string_view line = all.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    auto tokens = SplitItems(line);
    if (tokens.empty())
      continue;
    // A lone item passes as a header just on the first line that has items; on a later line it
    // fails the item check below.
    const bool header = firstNonEmpty && tokens.size() == 1;
    firstNonEmpty = false;
    const std::size_t count = std::min<std::size_t>(tokens.size(), 64);
    for (std::size_t i = 0; i < count; ++i)
      if (!ParseNumber(tokens[i], items[i]))
        throw InputError("temp.dat line " + std::to_string(lineNumber) + ": \"" + std::string(tokens[i]) +
                         "\" is not a number");
    if (header)
      continue; // the item count line some methods put first
    // Items past the 64th were dropped, so a column number above 64 fails here on the first sample
    // line.
    if (static_cast<int>(count) < std::max(needed, 3))
      throw InputError("temp.dat line " + std::to_string(lineNumber) + " has too few items");
    ++set->linesRead;
    const double value = items[columns.value - 1];
    // The lower limit is inclusive, the upper one not: with limits 0 and 10, a value of 0 stays
    // and 10 goes.
    if (value < columns.tmin || value >= columns.tmax)
      continue;
    set->x.push_back(items[columns.x - 1]);
    set->y.push_back(items[columns.y - 1]);
    set->z.push_back(columns.z > 0 ? items[columns.z - 1] : 0.0);
    set->v.push_back(value);
  }
  return set;
}

namespace {
struct CacheEntry {
  std::shared_ptr<const std::string> content;
  SampleColumns columns;
  std::shared_ptr<const SampleSet> samples;
};
std::mutex cacheMutex;
CacheEntry cache;
} // namespace

std::shared_ptr<const SampleSet> LoadSamples(const std::filesystem::path &file,
                                             const SampleColumns &columns) {
  // The copy shares ownership of text and samples, so the file can be compared without the lock
  // even if another thread replaces the entry.
  CacheEntry kept;
  {
    std::lock_guard lock(cacheMutex);
    kept = cache;
  }
  // The file is compared with the kept bytes as it is read, with no copy of its own.
  if (kept.samples && kept.columns == columns && FileHolds(file, *kept.content))
    return kept.samples;
  auto content = std::make_shared<const std::string>(ReadWholeFile(file));
  auto samples = ParseSamples(*content, columns);
  // A parse that throws never gets here, which leaves the earlier entry in place.
  std::lock_guard lock(cacheMutex);
  cache = CacheEntry{std::move(content), columns, samples};
  return samples;
}

} // namespace gislib
