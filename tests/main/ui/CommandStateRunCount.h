#pragma once
// Counts the runs of the main window's command state rules while it exists.
#include <QObject>

#include "main/ui/mainwindow/frmTheMainForm.h"

class CommandStateRunCount {
public:
  explicit CommandStateRunCount(frmTheMainForm &frame) {
    QObject::connect(&frame, &frmTheMainForm::CommandStateApplied, &mWatch, [this] { ++mRuns; });
  }
  int count() const { return mRuns; }

private:
  QObject mWatch; // its end ends the connection
  int mRuns = 0;
};
