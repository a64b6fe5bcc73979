/*
 * Gives the two failing answers of an unwritten section: one prompts the analyst itself, the other
 * hands the same text to its caller.
 */
#include "main/results/sections/SectionNotWritten.h"

#include "main/core/AnalystPrompts.h"

namespace modAutoDocumentationHTML {

bool TellSectionNotWritten() {
  kova::Prompts().Tell(kSectionNotAvailable);
  return false;
}

bool SectionNotWritten(std::string &errorDescription) {
  errorDescription = kSectionNotAvailable;
  return false;
}

} // namespace modAutoDocumentationHTML
