#pragma once
// Where the viewer's own trapped errors go: one line in the error log, nothing shown.
#include <string>

namespace oxel::modErrorHandling {

// `flag` is accepted for the callers' sake and not used: this path never shows anything.
void HandleError(const std::string &moduleText, const std::string &procedureText,
                 const std::string &description, long number, long line, bool flag = false);

} // namespace oxel::modErrorHandling
