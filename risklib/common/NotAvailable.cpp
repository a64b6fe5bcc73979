/*
 * Words the not-available notice and tells it through the installed messages as an information
 * note without a title of its own.
 */
#include "risklib/common/NotAvailable.h"

#include "risklib/common/LibraryMessage.h"

namespace plova {

std::string NotAvailableText(const std::string &feature, const std::string &consequence) {
  return feature + " is not available yet" + (consequence.empty() ? "" : "; " + consequence) + ".";
}

void SayNotAvailable(const std::string &feature, const std::string &consequence) {
  Tell({NotAvailableText(feature, consequence), true, std::nullopt});
}

} // namespace plova
