#pragma once
// What saves of a report that were broken off (the program killed) left beside the report
// file, settled by the one rule of every replaced file (platform/vbrt/ReplacementLeftovers.h):
// a part of a new page goes while the report file is whole; the complete new page of a
// hard-linked report that was being copied in is put back in place, or, when it cannot be, it
// is kept and becomes the report's working copy, so that the analyst loses nothing of it and
// the next save of the report puts it in place. Copies of the report that earlier versions
// left (".<name>.saving", "<name>.partXXXXXX") go: their report file was always whole.
#include <string>
#include <vector>

#include "platform/vbrt/ReplacementLeftovers.h"

namespace reportfiles {

// Settles the leftovers of saves of the report file `reportFile`; gives the complete new
// contents of it that had to be kept.
std::vector<vbrt::KeptLeftover> SettleLeftoversOfSaves(const std::string &reportFile);

// The file the working copy of `reportFile` is made from: the report file, or the complete
// new content of it that a broken-off save left and that could not be put back; `note` then
// names it for the analyst (empty otherwise).
std::string WorkingCopySource(const std::string &reportFile, std::string &note);

} // namespace reportfiles
