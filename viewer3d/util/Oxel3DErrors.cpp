/*
 * Builds the description of a numbered error and throws it to the host. The fixed text comes from
 * the current control when one is set, otherwise from ErrorListText. The control is one shared
 * pointer that is not owned here, so it must be replaced or set to null before that control is
 * destroyed.
 */
#include "viewer3d/util/Oxel3DErrors.h"

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace oxel::Oxel3DErrors {

namespace {
const ErrorRaisingControl *gCurrentControl = nullptr;
}

std::string ErrorListText(long errorNumber) {
  switch (errorNumber) {
  case ERR_ARRAY_HAS_WRONG_DIMENSIONS:
    return "Array has the wrong number of dimensions";
  case ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID:
    return "Array is not consistent with the grid";
  case ERR_ILLEGAL_GRID_SETUP_PARAMETER:
    return "Illegal grid setup parameter";
  case ERR_CANNOT_TRANSLATE_DXF_FILE:
    return "Error translating DXF file";
  // The map file type and inconsistent dimensions errors land here, so without a control their
  // description starts with the ";".
  default:
    return {};
  }
}

void setCurrentControl(const ErrorRaisingControl *control) {
  gCurrentControl = control;
}

const ErrorRaisingControl *currentControl() {
  return gCurrentControl;
}

void RaiseControlError(long errorNumber, const std::string &source, const std::string &message) {
  const std::string text =
      gCurrentControl ? gCurrentControl->getErrorMessage(errorNumber) : ErrorListText(errorNumber);
  const std::string description = text + ";" + message;
  // The box has to come before the throw, which ends the function.
  if (gCurrentControl && gCurrentControl->DebugMode())
    forms::MsgBox(QString::fromStdString("Debug mode: About to call raise error: " +
                                         std::to_string(errorNumber) + ", " + source + description),
                  forms::vbOKOnly);
  throw vbrt::RtError(errorNumber, description, source);
}

} // namespace oxel::Oxel3DErrors
