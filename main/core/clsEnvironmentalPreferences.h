#pragma once
// The analyst's start-up preference kept in the settings database: whether the opening
// wizard is hidden at start-up (false after construction, so the wizard is shown when
// nothing was stored), and the limits of reading an Access file the analyst picks (its
// conversion runs in a child process that is stopped beyond them).
#include <string>

class clsEnvironmentalPreferences {
public:
  const std::string &HideOpenWizardAtStartupDescription() const { return mvarDescription; }
  void setHideOpenWizardAtStartup(bool abHideOpenWizardAtStartup) { mvarHide = abHideOpenWizardAtStartup; }
  bool HideOpenWizardAtStartup() const { return mvarHide; }

  static constexpr const char *kAccessMemoryDescription = "Access conversion memory limit (MB)";
  static constexpr const char *kAccessSecondsDescription = "Access conversion time limit (seconds)";
  long AccessConversionMemoryMB() const { return mvarAccessMemoryMB; }
  void setAccessConversionMemoryMB(long megabytes) { mvarAccessMemoryMB = megabytes; }
  long AccessConversionSeconds() const { return mvarAccessSeconds; }
  void setAccessConversionSeconds(long seconds) { mvarAccessSeconds = seconds; }

private:
  std::string mvarDescription = "Hide OpenWizard at startup";
  bool mvarHide = false;
  long mvarAccessMemoryMB = 1024;
  long mvarAccessSeconds = 60;
};
