#pragma once
// Keeps the own Enabled and Visible settings of every control the main window's command
// state rules address, and the Custom menu's caption, and puts them back when it ends, so
// that a test of the rules leaves the shared main window as it found it.
#include <QAction>
#include <map>

#include "main/ui/commandstate/MainWindowRules.h"
#include "main/ui/mainwindow/MainFormTargets.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

class MainWindowStateKeeper {
public:
  explicit MainWindowStateKeeper(frmTheMainForm &frame)
      : mFrame(frame), mCustomCaption(frame.mnuCustom->text()) {
    for (QAction *action : frame.findChildren<QAction *>())
      mActions[action] = {EnabledWhenShown(action), action->isVisible()};
    for (QWidget *widget : Widgets())
      mWidgets[widget] = {!widget->testAttribute(Qt::WA_ForceDisabled), !widget->isHidden()};
  }
  ~MainWindowStateKeeper() {
    for (const auto &[action, state] : mActions) {
      action->setEnabled(state.first);
      action->setVisible(state.second);
    }
    for (const auto &[widget, state] : mWidgets) {
      widget->setEnabled(state.first);
      widget->setVisible(state.second);
    }
    mFrame.mnuCustom->setText(mCustomCaption);
  }

private:
  // A hidden action reports itself disabled; shown for a moment it tells its own setting.
  static bool EnabledWhenShown(QAction *action) {
    if (action->isVisible())
      return action->isEnabled();
    action->setVisible(true);
    const bool enabled = action->isEnabled();
    action->setVisible(false);
    return enabled;
  }
  std::vector<QWidget *> Widgets() const {
    return {&mFrame,
            mFrame.TheMainToolBar,
            &mFrame.ControlPanel(),
            mFrame.ControlPanel().pbxInterview,
            &mFrame.Map(),
            mFrame.cmbMedia,
            mFrame.cmbAnalysisType,
            mFrame.AnalyteComboBox,
            mFrame.LabelCombo,
            mFrame.cmbLayers,
            mFrame.cmbInterviewComboBox};
  }

  frmTheMainForm &mFrame;
  QString mCustomCaption;
  std::map<QAction *, std::pair<bool, bool>> mActions;
  std::map<QWidget *, std::pair<bool, bool>> mWidgets;
};
