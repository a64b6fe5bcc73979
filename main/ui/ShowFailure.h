#pragma once
// Where a command of the windows meets a failure the headless layers return: the analyst
// is told the failure's own text, and the command goes no further.
#include <QString>

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace ui {

// Runs `step`; true when it completed, false after telling the analyst why it did not.
template <class Step> bool RunShowingFailure(Step &&step) {
  try {
    step();
    return true;
  } catch (const vbrt::RtError &failure) {
    forms::MsgBox(QString::fromStdString(failure.Description()), forms::vbOKOnly);
  }
  return false;
}

} // namespace ui
