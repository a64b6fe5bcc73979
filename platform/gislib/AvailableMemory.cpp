/*
 * Turns kernel text into a byte count: the system's available memory, lowered to the room left in
 * the control group when both its limit and its use are known. Infinity marks an unknown figure.
 */
#include "platform/gislib/AvailableMemory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace gislib {

namespace {

constexpr double kUnknown = std::numeric_limits<double>::infinity();

std::string ReadSmallFile(const char *path) {
  std::ifstream in(path);
  std::ostringstream text;
  // A file that cannot be opened yields empty text, which the parsers turn into kUnknown.
  if (in)
    text << in.rdbuf();
  return text.str();
}

// A whole number of bytes at the start of the text; kUnknown for "max", nothing or garbage.
double Bytes(const std::string &text) {
  char *end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  return end == text.c_str() ? kUnknown : double(value);
}

double MemAvailable(const std::string &meminfo) {
  std::istringstream lines(meminfo);
  std::string name;
  double kilobytes = 0;
  while (lines >> name >> kilobytes) {
    if (name == "MemAvailable:")
      return kilobytes * 1024;
    lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return kUnknown;
}

} // namespace

double AvailableMemory(const std::string &meminfo, const std::string &groupMaximum,
                       const std::string &groupCurrent) {
  const double system = MemAvailable(meminfo);
  const double maximum = Bytes(groupMaximum), current = Bytes(groupCurrent);
  // An unknown use would otherwise give the limit minus infinity, clamped to 0, and report no
  // memory at all.
  if (maximum == kUnknown || current == kUnknown)
    return system;
  // Use above the limit counts as no room: 1000 allowed and 1200 used gives 0, not -200.
  return std::min(system, std::max(0.0, maximum - current));
}

double AvailableMemory() {
  return AvailableMemory(ReadSmallFile("/proc/meminfo"), ReadSmallFile("/sys/fs/cgroup/memory.max"),
                         ReadSmallFile("/sys/fs/cgroup/memory.current"));
}

} // namespace gislib
