/*
 * Turns a control name from the command state rules into references to live widgets and actions.
 * The lookups run in a fixed order and the first that finds something wins, so a name gives either
 * a whole group or one control.
 */
#include "main/ui/mainwindow/MainFormTargets.h"

#include <QAction>
#include <QComboBox>

#include "main/ui/mainwindow/frmTheMainForm.h"

namespace commandstate {

// Nothing is cached: each call reads the form again, so items added since the last call are found.
std::vector<ControlRef> MainFormTargets::Controls(const QString &name) {
  if (name == kEveryToolBarButton) {
    std::vector<ControlRef> buttons;
    for (QAction *button : mForm.TheMainToolBar->actions())
      buttons.emplace_back(button);
    return buttons;
  }
  // An item array that is empty falls through to the lookups below.
  if (std::vector<ControlRef> members = ArrayMembers(name); !members.empty())
    return members;
  if (ControlRef window = Window(name); window.Exists())
    return {window};
  if (QAction *item = mForm.MenuItem(name))
    return {ControlRef(item)};
  if (mForm.TheMainToolBar->HasButton(name))
    return {ControlRef(mForm.TheMainToolBar->Button(name))};
  if (auto *combo = mForm.findChild<QComboBox *>(name))
    return {ControlRef(combo)};
  // An unknown name gives an empty list and raises no error.
  return {};
}

std::vector<ControlRef> MainFormTargets::ArrayMembers(const QString &name) const {
  std::vector<ControlRef> members;
  if (name == "mnuPreviousWorkspaceNames") {
    for (QAction *item : mForm.mnuPreviousWorkspaceNames)
      members.emplace_back(item);
  } else if (name == "mnuReportName") {
    for (int i = 0; i < mForm.ReportNameItemCount(); ++i)
      members.emplace_back(mForm.ReportNameItem(i));
  }
  return members;
}

// Gives an empty reference for other names, which Controls tests with Exists().
ControlRef MainFormTargets::Window(const QString &name) const {
  if (name == "TheMainToolBar")
    return ControlRef(mForm.TheMainToolBar);
  if (name == "frmTheMainForm")
    return ControlRef(static_cast<QWidget *>(&mForm));
  if (name == "frmControlPanel")
    return ControlRef(static_cast<QWidget *>(&mForm.ControlPanel()));
  if (name == "pbxInterview")
    return ControlRef(mForm.ControlPanel().pbxInterview);
  if (name == "frmMap")
    return ControlRef(static_cast<QWidget *>(&mForm.Map()));
  return {};
}

} // namespace commandstate
