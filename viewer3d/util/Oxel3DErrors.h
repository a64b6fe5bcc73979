#pragma once
// The numbered errors the viewer raises back to its host when the host handed it
// something it cannot use (an array of the wrong shape, an illegal grid parameter). The
// numbers are the object-defined error base plus 513 to 518, as the host's runtime sees
// them.
#include <string>

namespace oxel {

enum ERROR_LIST : long {
  ERR_ARRAY_HAS_WRONG_DIMENSIONS = -2147220991,
  ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID = -2147220990,
  ERR_ILLEGAL_GRID_SETUP_PARAMETER = -2147220989,
  ERR_CANNOT_TRANSLATE_DXF_FILE = -2147220988,
  ERR_UNSUPPORTED_MAPFILE_TYPE = -2147220987,
  ERR_INCONSISTENT_ARRAY_DIMENSIONS = -2147220986,
};

// What the raiser asks of the control that raises: whether it runs in debug mode (then
// each raise is announced first) and the fixed text of an error number.
class ErrorRaisingControl {
public:
  virtual ~ErrorRaisingControl() = default;
  virtual bool DebugMode() const = 0;
  virtual std::string getErrorMessage(long errorNumber) const = 0;
};

namespace Oxel3DErrors {

// The fixed text of each error number; empty for the numbers without one.
std::string ErrorListText(long errorNumber);

// The control whose debug mode and texts the raiser uses: the most recently initialised
// one. Without one, the fixed texts apply and no raise is announced.
void setCurrentControl(const ErrorRaisingControl *control);
const ErrorRaisingControl *currentControl();

// Raises vbrt::RtError(errorNumber) with `source` and the description text + ";" + message.
[[noreturn]] void RaiseControlError(long errorNumber, const std::string &source, const std::string &message);

} // namespace Oxel3DErrors
} // namespace oxel
