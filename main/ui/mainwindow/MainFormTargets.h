#pragma once
// The controls of the main window by their names, for the command state rules: its menus
// and menu items, the recent-file and report-name item arrays, the main tool bar and its
// buttons by key, the combo boxes, the window itself, and the step panel and plot window
// (created when they do not exist yet) with the step panel's step picture box.
#include "main/ui/commandstate/CommandTargets.h"

class frmTheMainForm;

namespace commandstate {

class MainFormTargets : public CommandTargets {
public:
  explicit MainFormTargets(frmTheMainForm &form) : mForm(form) {}
  std::vector<ControlRef> Controls(const QString &name) override;

private:
  std::vector<ControlRef> ArrayMembers(const QString &name) const;
  ControlRef Window(const QString &name) const;
  frmTheMainForm &mForm;
};

} // namespace commandstate
