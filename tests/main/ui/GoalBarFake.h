#pragma once
// The main window's goal bar as a step panel under test reaches it: a goal list whose
// Click is that panel's goal change, offered by a host that is otherwise the main form's
// own but for the relay of the steps, which goes to the panel under test. The main form's
// host is in place again afterwards.
#include <memory>

#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/RtError.h"

class GoalBarFake {
public:
  explicit GoalBarFake(frmControlPanel &panel) : mPanel(panel) {
    QObject::connect(&mList, &forms::FormsComboBox::Click, &mList,
                     [&panel] { vbrt::IgnoreErrors([&panel] { panel.InterviewListHasChangedEvent(); }); });
  }
  forms::FormsComboBox &List() { return mList; }
  frmControlPanel &Panel() { return mPanel; }

private:
  frmControlPanel &mPanel;
  forms::FormsComboBox mList;
};

class GoalBarHost : public MainFormStepPanelHost {
public:
  explicit GoalBarHost(GoalBarFake &bar)
      : MainFormStepPanelHost(frmTheMainForm::DefaultInstance()), mBar(bar) {}
  forms::FormsComboBox *GoalList() override { return &mBar.List(); }
  // A change of interpolation method lays out the steps of the panel under test.
  void RelayTheSteps() override { mBar.Panel().RelayTheSteps(); }

private:
  GoalBarFake &mBar;
};

// A goal bar installed for the life of the object.
class ScopedGoalBar : public GoalBarFake {
public:
  explicit ScopedGoalBar(frmControlPanel &panel) : GoalBarFake(panel) {
    InstallStepPanelHost(std::make_unique<GoalBarHost>(*this));
  }
  ~ScopedGoalBar() {
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  }
  ScopedGoalBar(const ScopedGoalBar &) = delete;
  ScopedGoalBar &operator=(const ScopedGoalBar &) = delete;
};
