#pragma once
// The error trap of the modelling routines that trap their own errors: a run-time error
// inside the statement stores its number and description in the error record, and the
// routine returns with the location still naming it. An array read past its end counts as
// the runtime's bad index (9).
#include <stdexcept>
#include <string>
#include <utility>

#include "main/core/clsErrorReport.h"
#include "platform/vbrt/RtError.h"

namespace model {

// Ends a modelling call as a refusal: error -1 with the description the caller shows.
inline void Refuse(clsErrorReport &errors, const std::string &description) {
  errors.setErrorDescription(description);
  errors.setErrorID(-1);
}

// Gives true when the statement completed.
template <class Statement> bool TrapErrors(clsErrorReport &errors, Statement &&statement) {
  try {
    std::forward<Statement>(statement)();
    return true;
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  } catch (const std::out_of_range &) {
    // An array shorter than the count it came with: the runtime's bad index.
    errors.setErrorDescription(vbrt::StandardDescription(9));
    errors.setErrorID(9);
  }
  return false;
}

} // namespace model
