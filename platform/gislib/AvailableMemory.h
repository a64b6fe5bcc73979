#pragma once
#include <string>

// The memory the system can still give this process, for the checks that refuse an
// estimation before it asks for more than there is (the system would end the program).
namespace gislib {

// Bytes available now: the kernel's estimate of what can be allocated without swapping
// ("MemAvailable"), bounded by the room left under the process's control-group limit when
// there is one. Infinity when neither can be read (no check is then made).
double AvailableMemory();

// The same from the texts of /proc/meminfo and of the control group's "memory.max" and
// "memory.current" (either may be empty: not known).
double AvailableMemory(const std::string &meminfo, const std::string &groupMaximum,
                       const std::string &groupCurrent);

} // namespace gislib
