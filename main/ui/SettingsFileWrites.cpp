#include "main/ui/SettingsFileWrites.h"

#include <QString>
#include <string>

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace settingsfile {

bool StoreOrSay(const std::function<void()> &write) {
  try {
    write();
    return true;
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(
        QString::fromStdString("The program's settings could not be stored, and are as they were (" +
                               error.Description() + ")."),
        forms::vbOKOnly);
  }
  return false;
}

} // namespace settingsfile
