#pragma once
// The analyst's start-up preference kept in the settings database: whether the opening
// wizard is hidden at start-up (false after construction, so the wizard is shown when
// nothing was stored).
#include <string>

class clsEnvironmentalPreferences {
public:
  const std::string &HideOpenWizardAtStartupDescription() const { return mvarDescription; }
  void setHideOpenWizardAtStartup(bool abHideOpenWizardAtStartup) { mvarHide = abHideOpenWizardAtStartup; }
  bool HideOpenWizardAtStartup() const { return mvarHide; }

private:
  std::string mvarDescription = "Hide OpenWizard at startup";
  bool mvarHide = false;
};
