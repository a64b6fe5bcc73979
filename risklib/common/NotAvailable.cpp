#include "risklib/common/NotAvailable.h"

#include "platform/forms/MsgBox.h"

#include <QString>

namespace plova {

void SayNotAvailable(const std::string &feature) {
  forms::MsgBox(QString::fromStdString(feature + " is not available yet."), forms::vbInformation);
}

} // namespace plova
