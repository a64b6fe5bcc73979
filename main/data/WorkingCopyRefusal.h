#pragma once
// Why a write into KOVA's working copy of the project was refused, when the disk or the
// program folder refused it (the analyst's data are not at fault then).
#include <string>

namespace modDataManagerFunctions {

// The words that name the disk or the folder of the working copy `workingCopy` and what to do
// before `retry` ("submit again", "open the editor again"), for a failure of the given error
// description and number; empty when the failure is of another kind.
std::string WorkingCopyRefusal(const std::string &description, long number, const std::string &workingCopy,
                               const std::string &retry);

} // namespace modDataManagerFunctions
