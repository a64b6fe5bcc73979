#pragma once
// What every part of the program or of the library that is not built yet does when it is
// called: it does no work, never reports success, and says "<feature> is not available
// yet." either to the analyst or into the caller's error record.
#include <string>

namespace plova {

// The error number a feature not built yet leaves in an error record. It is not -1, which
// the modelling chain reads as the analyst's cancel and passes over without a word.
inline constexpr long kNotAvailableErrorID = 1;

// "<feature> is not available yet." or, with a consequence, "<feature> is not available
// yet; <consequence>."
std::string NotAvailableText(const std::string &feature, const std::string &consequence = {});

// Tells the text as an information note (a message box once the windows are installed).
void SayNotAvailable(const std::string &feature, const std::string &consequence = {});

// Leaves the text and kNotAvailableErrorID in an error record (anything with
// setErrorID and setErrorDescription, so that the library needs no program type).
template <class ErrorRecord> void RefuseNotAvailable(ErrorRecord &errors, const std::string &feature) {
  errors.setErrorID(kNotAvailableErrorID);
  errors.setErrorDescription(NotAvailableText(feature));
}

} // namespace plova
