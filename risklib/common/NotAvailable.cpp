#include "risklib/common/NotAvailable.h"

#include "platform/forms/MsgBox.h"

#include <QString>

namespace plova {

std::string NotAvailableText(const std::string &feature, const std::string &consequence) {
  return feature + " is not available yet" + (consequence.empty() ? "" : "; " + consequence) + ".";
}

void SayNotAvailable(const std::string &feature, const std::string &consequence) {
  forms::MsgBox(QString::fromStdString(NotAvailableText(feature, consequence)), forms::vbInformation);
}

} // namespace plova
