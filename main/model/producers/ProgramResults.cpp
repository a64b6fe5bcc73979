#include "main/model/producers/ProgramResults.h"

#include "main/core/modMiscellaneousCode.h"

namespace producers {

ProgramResults &CurrentProgramResults() {
  static ProgramResults results;
  // A closed project's results must never show in the next one.
  static const bool emptiedAtReset = [] {
    modMiscellaneousCode::AddSessionResetAction(ResetProgramResults);
    return true;
  }();
  (void)emptiedAtReset;
  return results;
}

void ResetProgramResults() { CurrentProgramResults() = ProgramResults{}; }

} // namespace producers
