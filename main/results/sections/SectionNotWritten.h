#pragma once
// What a report section that cannot be written yet answers: it tells the analyst so and is
// never taken as written.
#include <string>

namespace modAutoDocumentationHTML {

inline constexpr const char *kSectionNotAvailable = "This report section is not available yet.";
bool TellSectionNotWritten();
bool SectionNotWritten(std::string &errorDescription);

} // namespace modAutoDocumentationHTML
