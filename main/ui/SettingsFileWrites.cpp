/*
 * Runs writes of the settings file so that a vbrt::RtError becomes a message and a false result,
 * while other exceptions pass on to the caller. The wizard preference is set in memory first,
 * because the write takes its values from the preferences object, and is put back when the write
 * fails.
 */
#include "main/ui/SettingsFileWrites.h"

#include <QString>
#include <string>

#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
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

bool StoreHideOpenWizardAtStartup(bool hide) {
  clsEnvironmentalPreferences &prefs = kova::CurrentSession().Preferences();
  const bool before = prefs.HideOpenWizardAtStartup();
  prefs.setHideOpenWizardAtStartup(hide);
  if (!StoreOrSay([&prefs] {
        modKOVAINIFileOperations::WriteEnvironmentPreferences(modGlobalVariables::gdbSettings, prefs);
      }))
    prefs.setHideOpenWizardAtStartup(before);
  // Read back from the preferences, so a failed write gives the old value.
  return prefs.HideOpenWizardAtStartup();
}

} // namespace settingsfile
