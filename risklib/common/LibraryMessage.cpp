#include "risklib/common/LibraryMessage.h"

#include <QString>

#include "platform/forms/MsgBox.h"

namespace plova {

void Inform(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbInformation, QStringLiteral("KOVA"));
}

} // namespace plova
